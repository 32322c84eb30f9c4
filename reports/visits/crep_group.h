#pragma once
// The visit lines of a date range, all or those of one product group, with quantity and
// amount totals.

#include "reports/ReportFrame.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Trep_group : public reports::ReportFrame
{
    Q_OBJECT
public:
    explicit Trep_group(QWidget *parent = nullptr);

    QGroupBox *RadioGroup1;    // เลือก: all lines or one group; none chosen at first
    QButtonGroup *groupChoice; // its items
    QLabel *Label3;            // กลุ่มที่ต้องการ
    QLineEdit *Edit1;          // a product-group code, at most 5 characters
    QPushButton *Button1;      // ประมวลผล
    QPushButton *Button2;      // รายงาน: runs again, then the preview
    QPushButton *SpeedButton8; // Export CSV
    QPushButton *SpeedButton1; // เลิก

    static QVector<reports::Field> fields();

public slots:
    void Button2Click();
    void RadioGroup1Click();
    void DBGrid1CellClick();

protected:
    void statement() override;
    void design(report::Report &report, int layout) override;
};
