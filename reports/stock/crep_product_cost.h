#pragma once
// The stock cost report: one row per product with its cost price, quantity on hand (received
// minus dispensed) and cost, and the priced list of the run's "cost" work table for the CSV
// file and the totals.

#include "reports/ReportFrame.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class Trep_product_cost : public reports::ReportFrame
{
    Q_OBJECT
public:
    explicit Trep_product_cost(QWidget *parent = nullptr);

    // Query1 is the report query on order1 (one row per product code).
    db::Query *Query_Memory;   // the "cost" work table read back with its priced columns
    QLabel *Label1;            // the search field's label
    QLineEdit *Edit1;          // the one product's code or name
    QGroupBox *RadioGroup3;    // จากสินค้า: all (0), one code (1), one name (2)
    QGroupBox *RadioGroup2;    // จัด เรียงโดย: name (0), code (1)
    QButtonGroup *scopeChoice; // the buttons of RadioGroup3
    QButtonGroup *sortChoice;  // the buttons of RadioGroup2
    QLabel *Label5;            // quantity total
    QLabel *Label2;            // value total
    QPushButton *Button2;      // ประมวลผล: RunCostReport
    QPushButton *SpeedButton1; // รายงาน 1: preview of QuickRep2
    QPushButton *Button1; // Export CSV ข้อมูลสินค้าทั้งหมด: the work table
    QPushButton *SpeedButton2; // เลิก

    static QVector<reports::Field> fields();
    static QVector<reports::Field> memoryFields();
    // The "cost" work table: its columns, the statement that fills it and its parameters.
    static QString workTableColumns();
    QString fillStatement() const;
    QVariantMap scopeParams() const;

public slots:
    void RunCostReport();
    void RadioGroup3Click();
    void DBGrid2CellClick(const QModelIndex &index); // the row's code or name into Edit1
    void exportMemory();

protected:
    void statement() override;
    void afterRun() override;
    void firstActivation() override;
    void design(report::Report &report, int layout) override;

private:
    QString productRows() const; // the receipt line that stands for each product in scope
    void bindScope(db::Query &query) const;
};
