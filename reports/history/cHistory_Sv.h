#pragma once
// The medical record: one patient's diagnoses and treatments, as a text page or a grid, the
// patient found in the register by code, name, part of the name or ID number.

#include "reports/history/LookupWindow.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class THistory_Sv : public reports::LookupWindow
{
    Q_OBJECT
public:
    explicit THistory_Sv(QWidget *parent = nullptr);

    db::Query *Q_List_Cust;   // the patients, ordered for the search mode
    db::Query *q_history_sv;  // the chosen patient's visits
    QTableView *DBGrid4;      // search page: the patient list
    QLabel *Label12;          // the search text's caption
    QLineEdit *Edit6;         // the search text
    QGroupBox *RadioGroup3;   // ค้นหาโดย: code, name, part of the name, ID number
    QButtonGroup *searchMode; // its items
    QPushButton *Button9; // เปิดหน้าต่างค้นหา: opens the part-of-name panel
    QWidget *Panel14;      // the part-of-name panel
    QLineEdit *Edit1;      // part of the name
    QTableView *DBGrid7;   // the names of the panel
    QPushButton *Button1;  // &ตกลง
    QWidget *Panel1;       // the report buttons
    QPushButton *Button6;  // รายงาน 1: the grid page
    QPushButton *Button5;  // รายงาน 2: the text page
    QPushButton *Button4;  // เลิก
    QLabel *Label3;        // text page: the patient's name
    QLabel *Label4;        // text page: the patient's code
    QPlainTextEdit *Memo1; // text page: the record
    QPushButton *Button3;  // text page: กลับ
    QTableView *DBGrid1;   // grid page: the visits
    QPushButton *Button7;  // grid page: กลับ
    QPushButton *Button8;  // grid page: พิมพ์

    // The patient whose record the reports show; false after a search that found nobody.
    bool hasPatient() const;

public slots:
    void RadioGroup3Click();
    void Edit6KeyPress(); // Enter
    void DBGrid4CellClick();
    void Button9Click();
    void Edit1Change();
    void Edit1KeyPress(); // Enter
    void DBGrid7CellClick();
    void Button1Click();
    void Button5Click();
    void Button6Click();
    void Button3Click();
    void Button7Click();
    void Button8Click();
    void Button4Click();

protected:
    void firstActivation() override;

private:
    QString modeField() const;
    void openList();
    bool openHistory();
    void fillMemo();
    bool m_chosen = true;
};
