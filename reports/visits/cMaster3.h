#pragma once
// The treatment summary report: the visits of a date range not yet paid and handed over
// (states 0 to 2) with their totals, in two layouts.

#include "reports/visits/VisitStateReport.h"

class QPushButton;

class TfMaster3 : public reports::VisitStateReport
{
    Q_OBJECT
public:
    explicit TfMaster3(QWidget *parent = nullptr);

    QPushButton *SpeedButton3; // &ประมวลผล: the run
    QPushButton *SpeedButton2; // &รายงาน 1: layout 1, one line per visit
    QPushButton *SpeedButton4; // &รายงาน 2: layout 2, with the treatment line
    QPushButton *SpeedButton8; // Export CSV
    QPushButton *SpeedButton1; // เ&ลิก

    static QVector<reports::Field> fields();

protected:
    void statement() override;
    void design(report::Report &report, int layout) override;
};
