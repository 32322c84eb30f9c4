#pragma once
// The use of one drug or supply: the visit lines of a product code.

#include "reports/history/LookupWindow.h"

class QLineEdit;
class QPushButton;

class Thistory_pt : public reports::LookupWindow
{
    Q_OBJECT
public:
    explicit Thistory_pt(QWidget *parent = nullptr);

    db::Query *Query1;         // the visit lines shown
    QLineEdit *Edit1;          // the product code (Enter)
    QTableView *DBGrid2;       // page 1: the lines of the code
    QPushButton *SpeedButton8; // พิมพ์
    QPushButton *Button1;      // ดูทั้งหมด
    QPushButton *SpeedButton2; // เลิก
    QPushButton *SpeedButton4; // page 2: กลับ
    QTableView *DBGrid1;       // page 2: every line of the drugs and supplies

public slots:
    void Edit1KeyPress(); // Enter
    void Button1Click();
    void DBGrid1DblClick();
    void SpeedButton4Click();
    void SpeedButton8Click();
    void SpeedButton2Click();

protected:
    void firstActivation() override;

private:
    void openLines(const QString &condition, const QVariantMap &params, bool oneCode);
};
