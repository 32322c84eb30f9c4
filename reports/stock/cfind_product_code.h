#pragma once
// The product listing: the product register searched six ways, each product with its stock on
// hand (every line counts, whatever its stk_post), printed and exported.

#include "reports/ReportFrame.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Tfind_product_code : public reports::ReportFrame
{
    Q_OBJECT
public:
    explicit Tfind_product_code(QWidget *parent = nullptr);

    QLabel *Label1;            // the search field's label, worded by the search mode
    QLineEdit *Edit1;          // the text searched for (mspr_no)
    QGroupBox *RadioGroup1;    // ค้นหาโดย: the six search modes
    QGroupBox *RadioGroup2;    // จัด เรียงโดย: name (0) or code (1)
    QButtonGroup *searchMode;  // the buttons of RadioGroup1
    QButtonGroup *sortChoice;  // the buttons of RadioGroup2
    QTableView *DBGrid2;       // the listing grid (the frame's grid)
    QPushButton *Button2;      // ประมวลผล: RunProductListing
    QPushButton *SpeedButton8; // รายงาน: preview of QuickRep1
    QPushButton *Button1;      // Export ข้อมูล: Report_Product.csv
    QPushButton *SpeedButton2; // เลิก

    static QVector<reports::Field> fields();

public slots:
    void RunProductListing();
    void RadioGroup1Click();
    void DBGrid2CellClick(const QModelIndex &index);
    void DBGrid2DblClick(const QModelIndex &index);

protected:
    void statement() override;
    void firstActivation() override;
    void design(report::Report &report, int layout) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};
