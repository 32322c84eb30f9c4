// The creditor bills window and its report: the month and year it opens on, the bill groups of
// one due month and kind with their sums and supplier names, a group whose documents are all
// billed, the run-done rule, the money-status save and its rollback, a failing run, the bill
// list report's period line and lines, and the stock-receipt form's later save writing the
// status again. Set CLINIC_REPORT_PNG to a folder to get the pages and the window as pictures.

#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "stock/StockForms.h"
#include "stock/billing/cR_bill2.h"
#include "stock/cinstock.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/stock/BillingTestParts.h"
#include "tests/stock/StockDesk.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>
#include <memory>

using namespace billtest;
using testing::DataFolderFixture;

namespace
{

const QString nothingFound = QStringLiteral("ไม่พบข้อมูลการรับวางบิลนี้..");
const QString cannotSave = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");

// The user picks a month or a year from the list, or types a year and confirms it.
void choose(QWidget &w, const char *combo, const QString &text)
{
    QComboBox *c = part<QComboBox>(w, combo);
    c->setCurrentText(text);
    emit c->activated(c->currentIndex());
}

class CreditorDesk
{
public:
    CreditorDesk()
    {
        f.exec("insert into supply (cust_no, cust_name) values ('S01', 'บริษัท ยาดี จำกัด')");
        f.exec("insert into supply (cust_no, cust_name) values ('S02', 'ร้านเวชภัณฑ์')");
        f.loadGlobals();
    }
    void document(const QString &no, const QString &due, const QString &party, double total,
                  int billed = 0, int status = 0)
    {
        const QString kind = no.mid(4, 1);
        f.exec("insert into order0 (inv_no, inv_type, inv_date, due_date, cust_no, sum_total,"
               " p_bill, fg_bill, fg_ok) values (:n, :k, '01/01/2568', :u, :c, :t, :b, :f, :s)",
               {{"n", no},
                {"k", kind},
                {"u", due},
                {"c", party},
                {"t", total},
                {"b", "0" + due.mid(8, 2) + due.mid(3, 2) + kind + party},
                {"f", billed},
                {"s", status}});
    }
    // Two documents of S01 due in March 2568, S02's billed documents of that month, and
    // documents of other months and of the other kind.
    void march()
    {
        document("RCPT3000001", "15/03/2568", "S01", 1000.004);
        document("RCPT3000002", "31/03/2568", "S01", 250.5);
        document("RCPT3000003", "10/03/2568", "S02", 40, 1);
        document("RCPT3000004", "20/03/2568", "S02", 60, 1);
        document("RCPT3000005", "28/02/2568", "S01", 77);
        document("RCPT4000001", "15/03/2568", "S01", 500);
    }
    int status(const QString &no)
    {
        return f.scalar("select fg_ok from order0 where inv_no = :n", {{"n", no}}).toInt();
    }
    std::unique_ptr<TR_Bill2> open()
    {
        auto w = std::make_unique<TR_Bill2>();
        w->show();
        return w;
    }
    void run(TR_Bill2 &w, const QString &month, const QString &year)
    {
        w.ComboBox1->setCurrentText(month);
        w.ComboBox2->setCurrentText(year);
        click(w, "SpeedButton2");
    }

    DataFolderFixture f{DataFolderFixture::noUser()};
    testing::ScriptedUi ui;
    testing::ReportCapture capture{ui};
};

} // namespace

class CreditorBillsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void opensOnThisMonth();
    void listsOneRowPerGroupAndSupplier();
    void billedGroupShowsItsSumButNoDocuments();
    void grandTotalAddsGroupsAtFourDecimals();
    void runDoneRule();
    void yearOutsideTheList();
    void statusSaveAndCancel();
    void failingSaveRollsBack();
    void failingRunKeepsItsMessage();
    void billListReport();
    void stockReceiptSaveWritesTheStatusAgain_data();
    void stockReceiptSaveWritesTheStatusAgain();
};

void CreditorBillsTest::initTestCase()
{
    registerStockForms();
}

// The month and year of today; the year list is built around this year, so it never runs out.
void CreditorBillsTest::opensOnThisMonth()
{
    CreditorDesk d;
    auto *w = qobject_cast<TR_Bill2 *>(forms::open(QStringLiteral("TR_Bill2")));
    QVERIFY(w);
    const std::unique_ptr<QWidget> owned(w);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    const QString today = DateToThaiStr(QDate::currentDate());
    QCOMPARE(w->ComboBox1->currentText(), today.mid(3, 2));
    QCOMPARE(w->ComboBox2->currentText(), today.mid(6, 4));
    const int year = today.mid(6, 4).toInt();
    QCOMPARE(w->ComboBox2->itemText(0), QString::number(year - 10));
    QCOMPARE(w->ComboBox2->itemText(w->ComboBox2->count() - 1), QString::number(year + 2));
    QCOMPARE(w->ComboBox1->count(), 12);
    QCOMPARE(w->windowTitle(), QStringLiteral("การรับวางบิล / จ่ายเงิน  ประเภทใบส่งของ"));
    for (const char *b : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"})
        QVERIFY2(!enabled(*w, b), b);
    QVERIFY(enabled(*w, "RadioGroup3"));
    QVERIFY(!w->statusChoice->checkedButton());
    QCOMPARE(part<QLabel>(*w, "Label6")->text(), QStringLiteral("0.00"));
}

// Two documents of one supplier's bill group in March are one row with their sum and the
// supplier's name; February and the VAT kind are left out.
void CreditorBillsTest::listsOneRowPerGroupAndSupplier()
{
    CreditorDesk d;
    d.march();
    auto w = d.open();
    d.run(*w, "03", "2568");
    QCOMPARE(d.ui.texts(), QStringList());
    QCOMPARE(rows(*w, "DBGrid2"), 2);
    QCOMPARE(cell(*w, "DBGrid2", 0, 0), QStringLiteral("068033S01"));
    QCOMPARE(cell(*w, "DBGrid2", 0, 1), QStringLiteral("บริษัท ยาดี จำกัด"));
    QCOMPARE(cell(*w, "DBGrid2", 0, 2), QStringLiteral("1,250.50"));
    QCOMPARE(cell(*w, "DBGrid2", 1, 0), QStringLiteral("068033S02"));
    QCOMPARE(part<QLabel>(*w, "Label6")->text(), QStringLiteral("1,350.50"));
    QCOMPARE(rows(*w, "DBGrid1"), 2);
    QCOMPARE(cell(*w, "DBGrid1", 1, 0), QStringLiteral("RCPT3000002"));
    QCOMPARE(cell(*w, "DBGrid1", 1, 2), QStringLiteral("31/03/2568"));
    QCOMPARE(cell(*w, "DBGrid1", 0, 3), QStringLiteral("1,000.00"));
    QVERIFY(enabled(*w, "BitBtn1"));
    QVERIFY(enabled(*w, "BitBtn4"));
    QCOMPARE(w->windowTitle(), QStringLiteral("การรับวางบิล / จ่ายเงิน  ประเภทใบส่งของ"));

    const QString folder = qEnvironmentVariable("CLINIC_REPORT_PNG");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        w->grab().save(QDir(folder).filePath("creditor-bills.png"));
    }

    // The VAT kind lists its own group at once: the run has been done.
    part<QRadioButton>(*w, "RadioGroup1_1")->click();
    QCOMPARE(rows(*w, "DBGrid2"), 1);
    QCOMPARE(cell(*w, "DBGrid2", 0, 0), QStringLiteral("068034S01"));
    QCOMPARE(w->windowTitle(), QStringLiteral("การรับวางบิล / จ่ายเงิน  ประเภทใบกำกับภาษี"));
}

// A group whose documents are all billed still shows its sum, but no documents to settle.
void CreditorBillsTest::billedGroupShowsItsSumButNoDocuments()
{
    CreditorDesk d;
    d.march();
    auto w = d.open();
    d.run(*w, "03", "2568");
    part<QTableView>(*w, "DBGrid2")->selectRow(1);
    QCOMPARE(w->Query1->text("P_BILL"), QStringLiteral("068033S02"));
    QCOMPARE(cell(*w, "DBGrid2", 1, 2), QStringLiteral("100.00"));
    QCOMPARE(rows(*w, "DBGrid1"), 0);
    QVERIFY(!enabled(*w, "BitBtn1"));
}

// Before the first run a change of the kind, month or year only relabels; afterwards it runs.
// Each group's sum goes into the grand total at four decimals, not rounded to its two shown.
void CreditorBillsTest::grandTotalAddsGroupsAtFourDecimals()
{
    CreditorDesk d;
    d.document("RCPT3000001", "15/03/2568", "S01", 1.004);
    d.document("RCPT3000002", "15/03/2568", "S02", 1.004);
    auto w = d.open();
    d.run(*w, "03", "2568");
    QCOMPARE(cell(*w, "DBGrid2", 0, 2), QStringLiteral("1.00"));
    QCOMPARE(cell(*w, "DBGrid2", 1, 2), QStringLiteral("1.00"));
    QCOMPARE(part<QLabel>(*w, "Label6")->text(), QStringLiteral("2.01"));
    click(*w, "BitBtn4");
    QCOMPARE(d.capture.last().textOf("grandTotal"), QStringLiteral("2.01"));
}

void CreditorBillsTest::runDoneRule()
{
    CreditorDesk d;
    d.march();
    auto w = d.open();
    w->ComboBox2->setCurrentText("2568");
    choose(*w, "ComboBox1", "03");
    part<QRadioButton>(*w, "RadioGroup1_1")->click();
    QCOMPARE(w->windowTitle(), QStringLiteral("การรับวางบิล / จ่ายเงิน  ประเภทใบกำกับภาษี"));
    QVERIFY(!w->Query1->isOpen());
    QVERIFY(!enabled(*w, "BitBtn4"));
    part<QRadioButton>(*w, "RadioGroup1_0")->click();

    click(*w, "SpeedButton2");
    QCOMPARE(rows(*w, "DBGrid2"), 2);
    choose(*w, "ComboBox1", "02");
    QCOMPARE(rows(*w, "DBGrid2"), 1);
    QCOMPARE(cell(*w, "DBGrid2", 0, 0), QStringLiteral("068023S01"));
    choose(*w, "ComboBox1", "04");
    QCOMPARE(d.ui.texts(), QStringList{nothingFound});
    QCOMPARE(rows(*w, "DBGrid2"), 0);
    QCOMPARE(rows(*w, "DBGrid1"), 0);
    QCOMPARE(part<QLabel>(*w, "Label6")->text(), QStringLiteral("0.00"));
}

// A year typed outside the list is used as it is.
void CreditorBillsTest::yearOutsideTheList()
{
    CreditorDesk d;
    d.document("RCPT3000009", "05/06/2530", "S01", 12);
    auto w = d.open();
    d.run(*w, "06", "2530");
    QCOMPARE(rows(*w, "DBGrid2"), 1);
    QCOMPARE(cell(*w, "DBGrid2", 0, 0), QStringLiteral("030063S01"));
}

// The save writes the status to every shown document of the group; a cancel leaves the
// status choice enabled, only a successful save disables it.
void CreditorBillsTest::statusSaveAndCancel()
{
    CreditorDesk d;
    d.march();
    d.f.exec("update order0 set fg_ok = 2 where inv_no = 'RCPT3000002'");
    auto w = d.open();
    d.run(*w, "03", "2568");
    part<QTableView>(*w, "DBGrid1")->selectRow(1);
    click(*w, "BitBtn1");
    QVERIFY(part<QRadioButton>(*w, "RadioGroup3_2")->isChecked()); // the current row's status
    click(*w, "BitBtn3");
    QVERIFY(enabled(*w, "RadioGroup3"));
    QVERIFY(enabled(*w, "BitBtn1") && !enabled(*w, "BitBtn2") && !enabled(*w, "BitBtn3"));
    QCOMPARE(d.status("RCPT3000001"), 0);

    click(*w, "BitBtn1");
    part<QRadioButton>(*w, "RadioGroup3_1")->click();
    click(*w, "BitBtn2");
    QCOMPARE(d.ui.texts(), QStringList());
    QCOMPARE(d.status("RCPT3000001"), 1);
    QCOMPARE(d.status("RCPT3000002"), 1);
    for (const char *other : {"RCPT3000003", "RCPT3000005", "RCPT4000001"})
        QVERIFY2(d.status(other) == 0, other);
    QCOMPARE(cell(*w, "DBGrid1", 0, 4), QStringLiteral("1"));
    QVERIFY(!enabled(*w, "RadioGroup3"));
    QVERIFY(enabled(*w, "BitBtn1"));
}

void CreditorBillsTest::failingSaveRollsBack()
{
    if (DataFolderFixture::onPostgres())
        QSKIP("the refusing trigger below is written for SQLite");
    CreditorDesk d;
    d.march();
    d.f.exec("create trigger refuse_second before update of fg_ok on order0 when new.inv_no ="
             " 'RCPT3000002' begin select raise(abort, 'locked by another desk'); end");
    auto w = d.open();
    d.run(*w, "03", "2568");
    click(*w, "BitBtn1");
    part<QRadioButton>(*w, "RadioGroup3_1")->click();
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("status save failed:.*locked by another"));
    click(*w, "BitBtn2");
    QCOMPARE(d.ui.texts(), QStringList{cannotSave});
    QCOMPARE(d.status("RCPT3000001"), 0);
    QCOMPARE(d.status("RCPT3000002"), 0);
    QVERIFY(enabled(*w, "BitBtn2") && enabled(*w, "BitBtn3"));
}

// A run that fails shows its message, writes the reason to the log and leaves empty lists.
void CreditorBillsTest::failingRunKeepsItsMessage()
{
    CreditorDesk d;
    d.march();
    auto w = d.open();
    d.run(*w, "03", "2568");
    QCOMPARE(rows(*w, "DBGrid2"), 2);
    d.f.exec("alter table supply rename to supply_away");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("run failed:.*supply"));
    click(*w, "SpeedButton2");
    QCOMPARE(d.ui.texts(), QStringList{QStringLiteral("ไม่พบข้อมูล...")});
    QCOMPARE(rows(*w, "DBGrid2"), 0);
    QCOMPARE(rows(*w, "DBGrid1"), 0);
    QCOMPARE(part<QLabel>(*w, "Label6")->text(), QStringLiteral("0.00"));
    QVERIFY(!enabled(*w, "BitBtn1"));

    d.f.exec("alter table supply_away rename to supply");
    click(*w, "SpeedButton2");
    QCOMPARE(rows(*w, "DBGrid2"), 2);
}

void CreditorBillsTest::billListReport()
{
    CreditorDesk d;
    d.march();
    d.document("RCPT3000010", "01/03/2568", "S03", 0.5); // a code not in the register
    auto w = d.open();
    d.run(*w, "03", "2568");
    click(*w, "BitBtn4");
    QCOMPARE(d.capture.count(), 1);
    const report::Document &doc = d.capture.last();
    QCOMPARE(doc.pageSizeMm, QSizeF(215.9, 279.4));
    QCOMPARE(doc.textOf("QRLabel1"), QStringLiteral("รายงานรับ วางบิล"));
    QCOMPARE(doc.textOf("periodLine"), QStringLiteral("เดือน มีนาคม พ.ศ. 2568"));
    QCOMPARE(doc.texts().mid(2, 4), (QStringList{"ที่", "เลขใบวางบิล", "ชื่อลูกค้า", "จำนวนเงิน"}));
    QStringList lines;
    for (int i = 0; i < 3; ++i)
        lines << doc.opsOf("lineNo").at(i).text + "|" + doc.opsOf("bill").at(i).text + "|" +
                     doc.opsOf("name").at(i).text + "|" + doc.opsOf("amount").at(i).text;
    QCOMPARE(lines, (QStringList{"1|068033S01|บริษัท ยาดี จำกัด|1,250.50",
                                 "2|068033S02|ร้านเวชภัณฑ์|100.00", "3|068033S03||.50"}));
    QCOMPARE(doc.textOf("grandTotal"), QStringLiteral("1,351.00"));
    QCOMPARE(doc.textOf("pageNo"), QStringLiteral("1"));
    // 0.2 inch at the left, 0.39 inch at the top.
    QCOMPARE(doc.opsOf("QRLabel1").at(0).rect.topLeft(), QPointF(0.2 * 25.4, 0.39 * 25.4));
    d.capture.savePngs("creditor-bill-list");

    // The month of the period line follows the current row's bill group.
    d.document("RCPT3000011", "05/12/2567", "S01", 9);
    d.run(*w, "12", "2567");
    click(*w, "BitBtn4");
    QCOMPARE(d.capture.last().textOf("periodLine"), QStringLiteral("เดือน ธันวาคม พ.ศ. 2567"));
}

void CreditorBillsTest::stockReceiptSaveWritesTheStatusAgain_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("status");
    QTest::newRow("cash") << "สด" << 1;
    QTest::newRow("credit") << "30 ว." << 0;
}

// What the window set lasts until the stock-receipt form saves the document's header again:
// the money status follows the credit term anew.
void CreditorBillsTest::stockReceiptSaveWritesTheStatusAgain()
{
    QFETCH(QString, term);
    QFETCH(int, status);
    DataFolderFixture f{DataFolderFixture::noUser()};
    stocktest::seedRegisters(f);
    stocktest::applySettings(f, {});
    testing::ScriptedUi ui;
    auto receipt = stocktest::openReceipt();
    stocktest::addDocument(receipt.get(), ui, "S01", "01/03/2568", "30 ว.");
    const QString no = stocktest::text(receipt.get(), "DBEdit2");
    const auto fgOk = [&] {
        return f.scalar("select fg_ok from order0 where inv_no = :n", {{"n", no}}).toInt();
    };
    QCOMPARE(fgOk(), 0);

    TR_Bill2 w;
    w.show();
    w.ComboBox1->setCurrentText("03");
    w.ComboBox2->setCurrentText("2568");
    click(w, "SpeedButton2");
    QCOMPARE(rows(w, "DBGrid1"), 1);
    click(w, "BitBtn1");
    part<QRadioButton>(w, "RadioGroup3_2")->click();
    click(w, "BitBtn2");
    QCOMPARE(fgOk(), 2);

    stocktest::click(receipt.get(), "SpeedButton4");
    stocktest::setText(receipt.get(), "ComboBox1", term);
    receipt->UpdateDueDate();
    stocktest::click(receipt.get(), "Button88");
    QCOMPARE(fgOk(), status);
}

QTEST_MAIN(CreditorBillsTest)
#include "tst_creditorbills.moc"
