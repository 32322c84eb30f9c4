#pragma once
// What the debtor billing window and the creditor bills window share: their own connection,
// the bill list and the document list of its current bill group with their grids, the kind
// choice, the money-status edit (edit, save for every shown document in one transaction,
// cancel), the payment panel, the caption while a run is busy, and closing.

#include "db/Connection.h"
#include "stock/billing/BillingPrintData.h"
#include "stock/billing/Logging.h"

#include <QWidget>

class QTableView;

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace db
{
class Query;
class QueryModel;
} // namespace db

namespace billing
{

class BillingWindow : public QWidget
{
    Q_OBJECT
public:
    // Kind choice
    QGroupBox *RadioGroup1; // document kind: "ใบส่งของ", "ใบกำกับภาษี"
    QButtonGroup *kindChoice; // its items, id = item index
    // Bill list and document list
    QTableView *DBGrid2; // the bill list (Query1)
    QTableView *DBGrid1; // the documents of the current bill group (Query2)
    QLabel *Label6;      // grand total of the bill list
    // Buttons
    QPushButton *SpeedButton2; // "ประมวลผล": run
    QPushButton *BitBtn4;      // the bill list report
    QPushButton *SpeedButton1; // "เลิก": close
    // Money status
    QGroupBox *RadioGroup3;     // the status to write, item index = status value
    QButtonGroup *statusChoice; // its items
    QPushButton *BitBtn1;       // "แก้ไข"
    QPushButton *BitBtn2;       // "บันทึก"
    QPushButton *BitBtn3;       // "ยกเลิก"
    // Payment panel "บันทึกการรับเงิน": bound to no data, it neither shows nor stores a value
    QLineEdit *DBEdit4; // "เงินสด" (M_PRICE)
    QLineEdit *DBEdit6; // "เช็ค " (C_PRICE)
    QLineEdit *DBEdit5; // "ธนาคาร" (BANK)
    QLineEdit *DBEdit1; // "สาขา" (BRANCH)
    QLineEdit *DBEdit2; // "เลขที่เช็ค" (CHE_NO)
    QLineEdit *DBEdit3; // "สั่งจ่ายวันที่" (C_DATE)
    // Data
    db::Query *Query1;   // the bill list
    db::Query *Query2;   // the documents of the bill list's current bill group
    db::Query *add_edit; // the status update statement

    // The run: fills the bill list and its grand total.
    virtual void LoadBillList() = 0;

public slots:
    void BitBtn1Click(); // edit the money status
    void BitBtn2Click(); // save it for every shown document
    void BitBtn3Click(); // cancel
    void DataSource2DataChange();
    void DBEdit4KeyPress();
    void DBEdit6KeyPress();
    void DBEdit5KeyPress();
    void DBEdit1KeyPress();
    void DBEdit2KeyPress();
    void DBEdit3KeyPress();
    void SpeedButton1Click();

protected:
    struct Texts {
        const char *objectName;
        QString captionStem; // caption before the kind text
        QString updateSql;   // sets fg_ok = :pfg_ok where the key = :pinv_no
        QString keyField;    // the document key in Query2
        bool cancelKeepsChoice = false;
    };
    BillingWindow(const Texts &texts, QWidget *parent);

    // The documents of the bill list's current row, again.
    virtual void reloadDocuments() = 0;
    // Shows why a run failed; the real error is in the log already.
    virtual void showRunFailure(const QString &error) = 0;

    // "caption stem" + "ประเภทใบส่งของ" or "ประเภทใบกำกับภาษี".
    QString kindCaption() const;
    void showKindCaption();
    // Runs the list under the busy caption and the hourglass; a failure is logged and shown.
    void runBusy(const QString &busySuffix);
    // The bill list report's copy of the bill list: bill group, name and amount of each row
    // from the named columns of Query1, and the grand total.
    BillList billListOf(const QString &billColumn, const QString &nameColumn,
                        const QString &amountColumn, const Money &total) const;
    // Writes why something failed to the program's log, for the clinic's support.
    void logFailure(const char *what, const QString &error) const;

    // The document list's grid and the bill list's grid; set up by the window.
    db::QueryModel *billModel = nullptr;
    db::QueryModel *documentModel = nullptr;
    QWidget *paymentPanel(); // the payment panel box, built once
    // Makes the grid at least wide enough to show all its columns without a scroll bar.
    static void fitColumns(QTableView *grid);
    void closeEvent(QCloseEvent *event) override;
    // The first show centres the window on the main window's client area.
    void showEvent(QShowEvent *event) override;

    db::Connection Database1;

private:
    QStringList shownKeys() const;
    Texts m_texts;
    QWidget *m_paymentPanel = nullptr;
    bool m_centred = false;
};

} // namespace billing
