#pragma once
// The appointments of a date range, all or one patient's, the patient picked from the
// register by code or name.

#include "reports/ReportFrame.h"

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

class Trep_appointment_cust : public reports::ReportFrame
{
    Q_OBJECT
public:
    explicit Trep_appointment_cust(QWidget *parent = nullptr);

    QGroupBox *RadioGroup1;     // เลือกชื่อ: all or one patient
    QButtonGroup *personChoice; // its items
    QWidget *Panel9;            // the patient picker, shown while one patient is being chosen
    QLineEdit *Edit1;           // the search text
    QPushButton *Button2;       // กลับ: closes the picker and runs
    QGroupBox *RadioGroup2;     // ค้นหาโดย: code or name
    QButtonGroup *searchChoice; // its items
    QTableView *DBGrid2;        // the patient list
    db::Query *list_cust;       // the patients; its current row is the chosen patient
    db::Query *Query3;          // servsys
    QPushButton *SpeedButton3;  // &ประมวลผล
    QPushButton *SpeedButton2;  // &รายงาน
    QPushButton *SpeedButton4;  // E&xport
    QPushButton *SpeedButton1;  // เ&ลิก

    // The chosen patient's name; empty when the last search matched nobody.
    QString chosenName() const;

public slots:
    void RadioGroup1Click();
    void RadioGroup2Click();
    void Edit1Change();
    void DBGrid2CellClick();
    void Button2Click();

protected:
    void firstActivation() override;
    void statement() override;
    void design(report::Report &report, int layout) override;
    int chosenLayout() const override;

private:
    void loadPatients();
    QString searchField() const;
    bool m_matched = true; // false after a search text that begins no patient's code or name
};
