#pragma once
// The purchase-tax report on the older file: the VAT stock receipts of one tax month with
// their net amounts and VAT, as a reference list for the purchase-tax book.

#include "reports/ReportFrame.h"

class QComboBox;
class QLabel;
class QPushButton;

class TbTax : public reports::ReportFrame
{
    Q_OBJECT
public:
    explicit TbTax(QWidget *parent = nullptr);

    // Query2 reads the older file's norvasys row (OF_NAME, OF_TAXID).
    QComboBox *ComboBox1;      // ภาษีซื้อเดือน: the month "01" to "12"
    QComboBox *ComboBox2;      // พ.ศ.: the Buddhist-era year; any text may be typed
    QPushButton *SpeedButton2; // ประมวลผล: allows the reruns and runs
    QPushButton *BitBtn4;      // รายงาน: preview of qbTAX
    QPushButton *SpeedButton1; // เลิก
    QLabel *Label6;            // net plus VAT
    QLabel *Label4;            // net total
    QLabel *Label1;            // VAT total

    static QVector<reports::Field> fields();

public slots:
    void SpeedButton2Click();
    void RunPurchaseTax();
    void comboChanged(); // ComboBox1Click/Exit, ComboBox2Click/Exit: rerun once allowed

protected:
    void statement() override;
    void afterRun() override;
    void firstActivation() override;
    void design(report::Report &report, int layout) override;

private:
    bool m_runAllowed = false;
    Money m_net, m_vat;
};
