#pragma once
// The creditor bills window: the stock-receipt bill groups of one due month and one document
// kind, one row per group and supplier with the summed amount and the supplier's name; the
// documents of the selected group not yet billed; their money status written at once; and the
// bill list report.

#include "stock/billing/BillingPrintData.h"
#include "stock/billing/BillingWindow.h"

class QComboBox;

class TR_Bill2 : public billing::BillingWindow
{
    Q_OBJECT
public:
    explicit TR_Bill2(QWidget *parent = nullptr);

    // Due month
    QComboBox *ComboBox1; // "ครบชำระเดือน": "01" to "12"
    QComboBox *ComboBox2; // "พ.ศ.": Buddhist-era years around this year; any year may be typed
    // Data
    db::Query *query_temp; // the supplier-name look-up

    // The years the year list offers in a Buddhist-era year: ten before it to two after.
    static QStringList yearItems(int thaiYear);

    void LoadBillList() override;
    // The supplier's name, empty for a code not in the supplier register.
    QString SupplierName(const QString &code);

public slots:
    void SpeedButton2Click();
    void RadioGroup1Click();
    void ComboBox1Click();
    void ComboBox2Click();
    void DataSource1DataChange();
    void BitBtn4Click(); // bill list report

protected:
    void reloadDocuments() override { DataSource1DataChange(); }
    void showRunFailure(const QString &error) override;

private:
    void buildLayout();
    void choiceChanged();
    // The documents of the bill list's current group not yet billed; throws on a database error.
    void loadDocuments();
    billing::BillList billList() const;

    bool m_runDone = false;
    bool m_listing = false; // the run is filling the bill list
    Money m_grandTotal;     // of the bill list
};
