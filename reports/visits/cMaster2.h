#pragma once
// The income summary: every visit of a date range, in any state, with its amount and the
// range total.

#include "reports/ReportFrame.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfMaster2 : public reports::ReportFrame
{
    Q_OBJECT
public:
    explicit TfMaster2(QWidget *parent = nullptr);

    QGroupBox *RadioGroup1; // กำหนดเงื่อนไขโดย: hidden, always by the visit date
    QButtonGroup *dateChoice;  // its one item
    QPushButton *SpeedButton3; // &ประมวลผล
    QPushButton *SpeedButton4; // &พิมพ์รายงาน: layout qIncome
    QPushButton *SpeedButton2; // Export CSV
    QPushButton *SpeedButton1; // เ&ลิก
    QLineEdit *Edit2;          // the grey bar's caption "รวมเป็นเงิน"
    QLabel *Label3;            // the range total

    static QVector<reports::Field> fields();
    // Title and date caption of the layout by servsys CATAGORY.
    static QPair<QString, QString> captionsFor(const QString &catagory);

protected:
    void firstActivation() override;
    void statement() override;
    void afterRun() override;
    void design(report::Report &report, int layout) override;
};
