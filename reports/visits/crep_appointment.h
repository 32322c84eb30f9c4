#pragma once
// The appointments of a date range, all or one doctor's.

#include "reports/visits/DoctorChoiceReport.h"

class QPushButton;

class Trep_appointment : public reports::DoctorChoiceReport
{
    Q_OBJECT
public:
    explicit Trep_appointment(QWidget *parent = nullptr);

    QPushButton *SpeedButton3; // &ประมวลผล
    QPushButton *SpeedButton2; // &รายงาน: qCust for all, QuickRep2 for one doctor
    QPushButton *SpeedButton4; // Export CSV
    QPushButton *SpeedButton1; // เ&ลิก
    db::Query *Query3;         // servsys

protected:
    void firstActivation() override;
    void statement() override;
    void afterRun() override;
    void design(report::Report &report, int layout) override;
    int chosenLayout() const override;
    void showPanel(bool shown) override;
};
