#pragma once
// Visits of a date range in one chosen state, with the time the treatment ended.

#include "reports/ReportFrame.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;

class Trep_process : public reports::ReportFrame
{
    Q_OBJECT
public:
    explicit Trep_process(QWidget *parent = nullptr);

    QGroupBox *RadioGroup1;    // สถานะ: the state listed, 0 to 3
    QButtonGroup *stateChoice; // its items
    QLabel *Label3;            // the state legend above the grid
    QPushButton *SpeedButton3; // &ประมวลผล
    QPushButton *SpeedButton2; // &รายงาน
    QPushButton *SpeedButton8; // Export CSV
    QPushButton *SpeedButton1; // เ&ลิก

    static QVector<reports::Field> fields();

public slots:
    void RadioGroup1Click();

protected:
    void firstActivation() override;
    void statement() override;
    void design(report::Report &report, int layout) override;
};
