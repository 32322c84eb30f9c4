#pragma once
// The doctors' work and share: all doctors' visits of a date range from state 1 on, or one
// doctor's visits in any state, with the amount, the share percent and the share amount.

#include "reports/visits/DoctorChoiceReport.h"

class QLabel;
class QPushButton;

class TfMaster6 : public reports::DoctorChoiceReport
{
    Q_OBJECT
public:
    explicit TfMaster6(QWidget *parent = nullptr);

    QPushButton *SpeedButton3; // &ประมวลผล
    QPushButton *SpeedButton2; // &รายงาน: layout qMak
    QPushButton *SpeedButton8; // Export CSV
    QPushButton *SpeedButton1; // เ&ลิก
    QLabel *Panel4;            // the share total of the listed rows
    db::Query *Query3;         // servsys

    static QVector<reports::Field> fields();
    const Money &shareTotal() const { return m_share; }

protected:
    void firstActivation() override;
    void statement() override;
    void afterRun() override;
    void design(report::Report &report, int layout) override;

private:
    Money m_share;
};
