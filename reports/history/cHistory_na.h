#pragma once
// The treatment history: one patient's visits with doctor, age, vital signs, diagnosis and
// treatment, the patient found among the visits by code, part of the name or ID number.

#include "reports/history/LookupWindow.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class Thistory_na : public reports::LookupWindow
{
    Q_OBJECT
public:
    explicit Thistory_na(QWidget *parent = nullptr);

    db::Query *list_cust;      // the visits' patients, one row per visit
    db::Query *Query1;         // the chosen patient's visits
    QLineEdit *Edit1;          // ข้อมูลที่ต้องการค้นหา
    QGroupBox *RadioGroup1;    // ค้นหาโดย: code, name, ID number
    QButtonGroup *searchMode;  // its items
    QPushButton *Button1;      // ค้นหา
    QPushButton *Button2;      // รายละเอียด
    QTableView *DBGrid1;       // search page: the list
    QLabel *Label2;            // detail page: code and name
    QLabel *Label6;            // detail page: ID number
    QTableView *DBGrid2;       // detail page: the visits
    QPlainTextEdit *DBMemo1;   // คำวินิจฉัย of the current visit
    QPlainTextEdit *DBMemo2;   // การรักษา of the current visit
    QPushButton *SpeedButton8; // พิมพ์
    QPushButton *Button3;      // ค้นหา: back to the search page
    QPushButton *SpeedButton2; // เลิก

public slots:
    void RadioGroup1Click();
    void Button1Click();
    void DBGrid1CellClick();
    void Button2Click();
    void Button3Click();
    void SpeedButton8Click();
    void SpeedButton2Click();

protected:
    void firstActivation() override;

private:
    void showVisit();
    QString m_name; // the patient of the detail page
};
