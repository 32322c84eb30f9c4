#pragma once
// The stock card on the older file: one product's receipts and sales of a date range and tax
// kind, the balance brought forward, the period's movements in the run's "stock" work table
// with a running balance in date order, and the card and details layouts.

#include "reports/ReportFrame.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TrStock_Card : public reports::ReportFrame
{
    Q_OBJECT
public:
    explicit TrStock_Card(QWidget *parent = nullptr);

    // Query1 is the period query (the movements of the range, in date order).
    db::Query *Query_Memory; // the "stock" work table with the balance columns
    QComboBox *ComboBox1; // เลือกรหัสสินค้าที่ต้องการ: product code, chosen or typed
    QGroupBox *RadioGroup1; // ภาษี: เหมาจ่าย (0) or มูลค่าเพิ่ม (1)
    QButtonGroup *taxKind;     // the buttons of RadioGroup1
    QPushButton *SpeedButton1; // ประมวลผล: RunStockCard
    QPushButton *SpeedButton3; // พิมพ์: the stock card
    QPushButton *SpeedButton4; // พิมพ์ รายละเอียด: the movement details
    QPushButton *SpeedButton2; // เลิก
    QLabel *Label7;            // balance brought forward
    QLabel *Label4;            // closing balance

    QString stockMode() const { return m_stockMode; } // PACK of the older file's settings
    double broughtForward() const { return m_received - m_issued; }

    static QVector<reports::Field> movementFields();

public slots:
    void RunStockCard();
    void DBGrid1CellClick(const QModelIndex &index);

protected:
    void statement() override;
    void afterRun() override;
    void design(report::Report &report, int layout) override;

private:
    void FillProductChooser();
    QString movements(const QString &dateCondition) const;
    QVariantMap movementParams() const;
    void designCard(report::Report &report);
    void designDetails(report::Report &report);

    QString m_stockMode;
    double m_received = 0, m_issued = 0;    // brought-forward parts
    double m_periodIn = 0, m_periodOut = 0; // the period's totals
};
