#pragma once
// The service-code report on the older file: the visit lines of a date range whose code
// begins with a chosen two-digit prefix ("00" to "09"), previewed at once.

#include "reports/ReportFrame.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;

class Trep_service : public reports::ReportFrame
{
    Q_OBJECT
public:
    explicit Trep_service(QWidget *parent = nullptr);

    QGroupBox *RadioGroup1;    // the code prefix "00" to "09"
    QButtonGroup *prefix;      // the buttons of RadioGroup1
    QPushButton *SpeedButton2; // รายงาน: run and preview (also without rows)
    QPushButton *SpeedButton1; // เลิก

    static QVector<reports::Field> fields();
    QString prefixText() const;

public slots:
    void SpeedButton2Click();

protected:
    void statement() override;
    void design(report::Report &report, int layout) override;
    bool event(QEvent *event) override;
};
