#pragma once
// The reorder report: every product's stock on hand beside its reorder point, kept in the
// run's own re_order work table, listing all products or those below their point.

#include "reports/ReportFrame.h"

class QButtonGroup;
class QGroupBox;
class QPushButton;

class TPoint : public reports::ReportFrame
{
    Q_OBJECT
public:
    explicit TPoint(QWidget *parent = nullptr);

    db::Query *qtemp_point; // the report query on re_order; Query1 is the product query
    QGroupBox *RadioGroup1; // จัดเรียงลำดับโดย: code (0) or name (1)
    QGroupBox *RadioGroup2; // แสดงสินค้า: all (0) or below the reorder point (1)
    QButtonGroup *sortChoice;  // the buttons of RadioGroup1
    QButtonGroup *showChoice;  // the buttons of RadioGroup2
    QPushButton *SpeedButton3; // ประมวลผล: the run
    QPushButton *SpeedButton1; // &รายงาน: preview of QPoint
    QPushButton *SpeedButton4; // Export CSV: the product query of the last run
    QPushButton *SpeedButton2; // เ&ลิก

    static QVector<reports::Field> fields();
    // The run's work table: its columns and the one statement that fills it.
    static QString workTableColumns();
    static QString fillStatement();

protected:
    void statement() override;
    void afterRun() override;
    void design(report::Report &report, int layout) override;
};
