#pragma once
// The use of drugs and supplies by one patient: the visit lines of a patient name as stored on
// the visits.

#include "reports/history/LookupWindow.h"

class QLineEdit;
class QPushButton;

class Thistory_pt_cust : public reports::LookupWindow
{
    Q_OBJECT
public:
    explicit Thistory_pt_cust(QWidget *parent = nullptr);

    db::Query *Query1;         // the visit lines of the name
    db::Query *list_cust;      // the names on the visits
    QLineEdit *Edit1;          // the patient name
    QTableView *DBGrid2;       // page 1: the lines
    QPushButton *SpeedButton8; // พิมพ์
    QPushButton *Button1;      // ดูรายชื่อ
    QPushButton *Button2;      // ประมวลผล
    QPushButton *SpeedButton2; // เลิก
    QPushButton *SpeedButton4; // page 2: กลับ
    QTableView *DBGrid1;       // page 2: the names

public slots:
    void Button1Click();
    void Button2Click();
    void DBGrid1CellClick();
    void DBGrid1KeyPress(); // Enter
    void DBGrid2CellClick();
    void SpeedButton4Click();
    void SpeedButton8Click();
    void SpeedButton2Click();

protected:
    void firstActivation() override;
};
