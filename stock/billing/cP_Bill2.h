#pragma once
// The debtor billing window: the visits due in a date range, of one document kind and one
// money status, listed by bill group; the visits of the selected group with their total; the
// money status written to all of them at once; and the billing note, the receipt and the bill
// list report of what the window shows.

#include "stock/billing/BillingPrintData.h"
#include "stock/billing/BillingWindow.h"

#include <QDate>
#include <QPair>

class QDateEdit;

class TP_Bill2 : public billing::BillingWindow
{
    Q_OBJECT
public:
    explicit TP_Bill2(QWidget *parent = nullptr);

    // Range
    QDateEdit *Picker1; // "ครบชำระวันที่": first due date
    QDateEdit *Picker2; // "ถึงวันที่": last due date
    // Filter
    QGroupBox *RadioGroup2; // " กรองข้อมูลเฉพาะที่ ": money status of the bill list
    QButtonGroup *filterChoice; // its items, id = status value
    // Totals and prints
    QLabel *Label1;            // total of the visit list
    QPushButton *SpeedButton6; // "ใบวางบิล": billing note
    QPushButton *SpeedButton5; // "ใบเสร็จ": receipt
    // Data
    db::Query *Name_recv; // the customer of the visit list's current row

    void LoadBillList() override;

public slots:
    void SpeedButton2Click();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void Picker1CloseUp();
    void Picker1DblClick();
    void DataSource1DataChange();
    void SpeedButton6Click(); // billing note
    void SpeedButton5Click(); // receipt
    void BitBtn4Click();      // bill list report

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void FormActivate();
    void reloadDocuments() override { DataSource1DataChange(); }
    void showRunFailure(const QString &error) override;

private:
    void buildLayout();
    void choiceChanged();
    // The visits of the bill list's current group and their total; throws on a database error.
    void loadDocuments();
    // The group total and the print and edit buttons for what the lists hold now.
    void showDocumentState();
    // The copies the prints work on.
    billing::DebtorBill currentBill() const;
    billing::BillList billList() const;

    bool m_setupPending = true;
    bool m_listing = false; // the run is filling the bill list
    QString m_begin, m_end; // range of the last run, "yyyymmdd"
    Money m_grandTotal;     // of the bill list
    Money m_groupTotal;     // of the visit list
};
