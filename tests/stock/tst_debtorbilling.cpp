// The debtor billing window and its prints: the due-date range and its month rule, the bill
// list and the visit list of a bill group with totals rounded per row, the money-status save
// of the whole shown group and a failing save that changes nothing, the run without a match,
// the caption before the first activation, the billing note, receipt and bill list texts, a
// long billing note, prints that keep their copy when the window goes away, and a station's
// later save writing the status again. Set CLINIC_REPORT_PNG to a folder to get the pages and
// the window as pictures.

#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/text/BahtText.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "platform/report/Output.h"
#include "stock/StockForms.h"
#include "stock/billing/cP_Bill2.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/stations/ScreeningDesk.h"
#include "tests/stock/BillingTestParts.h"

#include <QComboBox>
#include <QDateEdit>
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

const QString nothingFound = QStringLiteral("ไม่พบข้อมูลการวางบิลนี้..");
const QString cannotSave = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ");
const QString group = QStringLiteral("6803100012"); // March 2568, without VAT, customer 00012

// A clinic with its header, customers with and without a second address line, and visits
// put straight into the table as the stations leave them.
class BillingDesk
{
public:
    BillingDesk()
    {
        f.exec("update norvasys set OF_NAME = ' คลินิกหมอใจดี ', OF_ADD1 = ' 123/4 ถนนสุขุมวิท ',"
               " OF_ADD2 = 'แขวงคลองตัน', OF_ADD4 = 'กรุงเทพมหานคร', OF_ZIP = '10110',"
               " OF_TEL = '02-123-4567', OF_FAX = '', OF_EMAIL = 'info@jaidee.example',"
               " PRN_TOP = 0, PRN_LEFT = 0");
        f.exec("insert into customer (cust_no, cust_name, cust_add1, cust_add2, cust_add4,"
               " cust_zip, cust_cre) values ('00012', 'บริษัท สุขภาพดี จำกัด', '9 ถนนสาทร', '',"
               " 'กรุงเทพมหานคร', '10120', '30 ว.')");
        f.exec("insert into customer (cust_no, cust_name, cust_cre) values ('00013',"
               " 'ร้านค้าปลีก', 'สด')");
        f.loadGlobals();
    }

    void visit(const QString &no, const QString &date, const QString &due, const QString &custNo,
               double total, int status, const QString &bill = QString())
    {
        const QString b =
            bill.isEmpty() ? date.mid(8, 2) + date.mid(3, 2) + no.mid(4, 1) + custNo : bill;
        f.exec("insert into service (serv_no, serv_date, due_date, cust_no, cust_name, cust_cre,"
               " total, pbill, fg_ok, process) values (:n, :d, :u, :c, (select cust_name from"
               " customer where cust_no = :c), (select cust_cre from customer where cust_no ="
               " :c), :t, :b, :s, 3)",
               {{"n", no},
                {"d", date},
                {"u", due},
                {"c", custNo},
                {"t", total},
                {"b", b},
                {"s", status}});
    }
    // The three visits of one bill group in March 2568, all due in March, not yet processed.
    void threeVisits()
    {
        visit("ABCD1000001", "03/03/2568", "05/03/2568", "00012", 100.004, 0);
        visit("ABCD1000002", "10/03/2568", "12/03/2568", "00012", 200.004, 0);
        visit("ABCD1000003", "20/03/2568", "25/03/2568", "00012", 50.004, 0);
    }
    int status(const QString &no)
    {
        return f.scalar("select fg_ok from service where serv_no = :n", {{"n", no}}).toInt();
    }

    std::unique_ptr<TP_Bill2> open()
    {
        auto w = std::make_unique<TP_Bill2>();
        w->show();
        return w;
    }
    // Runs the list for the due dates from and to (Buddhist-era date texts).
    void run(TP_Bill2 &w, const QString &from, const QString &to)
    {
        w.Picker1->setDate(ThaiStrToDate(from));
        w.Picker2->setDate(ThaiStrToDate(to));
        click(w, "SpeedButton2");
    }
    void runMarch(TP_Bill2 &w) { run(w, "01/03/2568", "31/03/2568"); }

    const report::Document &print(TP_Bill2 &w, const char *button)
    {
        const int before = capture.count();
        click(w, button);
        if (capture.count() != before + 1)
            qFatal("no preview: %s", qPrintable(ui.lastText()));
        return capture.last();
    }

    DataFolderFixture f{DataFolderFixture::noUser()};
    testing::ScriptedUi ui;
    testing::ReportCapture capture{ui};
};

void savePng(QWidget &w, const QString &stem)
{
    const QString folder = qEnvironmentVariable("CLINIC_REPORT_PNG");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    w.grab().save(QDir(folder).filePath(stem + QStringLiteral(".png")));
}

} // namespace

class DebtorBillingTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void monthRange_data();
    void monthRange();
    void opensWithTheMonthOfToday();
    void listsTheGroupWithTotalsRoundedPerRow();
    void kindAndStatusChoose_data();
    void kindAndStatusChoose();
    void noMatchClearsTotalsAndPrints();
    void relabelBeforeFirstActivation();
    void failingRunShowsTheDatabaseError();
    void statusSaveSetsTheWholeShownGroup();
    void failingSaveChangesNothing();
    void billingNote();
    void receipt();
    void contactLine_data();
    void contactLine();
    void billList();
    void longBillingNoteRepeatsHeaderAndFooter();
    void printsKeepTheirCopy();
    void stationSaveWritesTheStatusAgain_data();
    void stationSaveWritesTheStatusAgain();
};

void DebtorBillingTest::initTestCase()
{
    registerStockForms();
}

void DebtorBillingTest::monthRange_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QDate>("last");
    QTest::newRow("leap February") << QDate(2024, 2, 10) << QDate(2024, 2, 29);
    QTest::newRow("common February") << QDate(2025, 2, 1) << QDate(2025, 2, 28);
    QTest::newRow("April") << QDate(2025, 4, 30) << QDate(2025, 4, 30);
    QTest::newRow("December") << QDate(2026, 12, 31) << QDate(2026, 12, 31);
}

// A start date chosen in another month moves the end date to that month's last day.
void DebtorBillingTest::monthRange()
{
    QFETCH(QDate, day);
    QFETCH(QDate, last);
    BillingDesk d;
    auto w = d.open();
    w->Picker1->setDate(day);
    w->Picker1CloseUp();
    QCOMPARE(w->Picker2->date(), last);
}

void DebtorBillingTest::opensWithTheMonthOfToday()
{
    BillingDesk d;
    auto *w = qobject_cast<TP_Bill2 *>(forms::open(QStringLiteral("TP_Bill2")));
    QVERIFY(w);
    const std::unique_ptr<QWidget> owned(w);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    const QDate today = QDate::currentDate();
    QCOMPARE(w->Picker1->date(), QDate(today.year(), today.month(), 1));
    QCOMPARE(w->Picker2->date(), QDate(today.year(), today.month(), today.daysInMonth()));
    QCOMPARE(w->windowTitle(), QStringLiteral("การวางบิล / เก็บเงิน  ประเภทใบส่งของ"));
    QVERIFY(part<QRadioButton>(*w, "RadioGroup1_0")->isChecked());
    QVERIFY(part<QRadioButton>(*w, "RadioGroup2_0")->isChecked());
    QCOMPARE(label(*w, "Label6"), QStringLiteral("0.00"));
    for (const char *b :
         {"SpeedButton5", "SpeedButton6", "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"})
        QVERIFY2(!enabled(*w, b), b);
    QVERIFY(enabled(*w, "SpeedButton1"));
    QVERIFY(!enabled(*w, "RadioGroup3")); // the first activation disabled it
}

// Three visits of 100.004, 200.004 and 50.004 list 350.00: each row is rounded first. Another
// customer's cash visit, a visit due in April and a tax-invoice visit are not listed.
void DebtorBillingTest::listsTheGroupWithTotalsRoundedPerRow()
{
    BillingDesk d;
    d.threeVisits();
    d.visit("ABCD1000004", "04/03/2568", "04/03/2568", "00013", 80, 1);
    d.visit("ABCD1000005", "28/03/2568", "27/04/2568", "00012", 70, 0);
    d.visit("ABCD2000001", "05/03/2568", "06/03/2568", "00012", 90, 0);
    auto w = d.open();
    d.runMarch(*w);
    QCOMPARE(d.ui.texts(), QStringList());
    QCOMPARE(rows(*w, "DBGrid2"), 3); // one row per visit, all of the one group
    for (int r = 0; r < 3; ++r)
        QCOMPARE(cell(*w, "DBGrid2", r, 0), group);
    QCOMPARE(cell(*w, "DBGrid2", 0, 1), QStringLiteral("บริษัท สุขภาพดี จำกัด"));
    QCOMPARE(cell(*w, "DBGrid2", 1, 2), QStringLiteral("200.00"));
    QCOMPARE(label(*w, "Label6"), QStringLiteral("350.00"));
    QCOMPARE(rows(*w, "DBGrid1"), 3);
    QCOMPARE(cell(*w, "DBGrid1", 2, 0), QStringLiteral("ABCD1000003"));
    QCOMPARE(cell(*w, "DBGrid1", 2, 2), QStringLiteral("25/03/2568"));
    QCOMPARE(label(*w, "Label1"), QStringLiteral("350.00"));
    for (const char *b : {"SpeedButton5", "SpeedButton6", "BitBtn4", "BitBtn1"})
        QVERIFY2(enabled(*w, b), b);
    QCOMPARE(w->windowTitle(), QStringLiteral("การวางบิล / เก็บเงิน  ประเภทใบส่งของ"));
    savePng(*w, "debtor-billing");

    // Any row of the group shows the whole group.
    part<QTableView>(*w, "DBGrid2")->selectRow(2);
    QCOMPARE(w->Query1->row(), 2);
    QCOMPARE(rows(*w, "DBGrid1"), 3);
    QCOMPARE(label(*w, "Label1"), QStringLiteral("350.00"));
}

void DebtorBillingTest::kindAndStatusChoose_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("grandTotal");
    QTest::addColumn<int>("visits");
    QTest::addColumn<QString>("caption");
    const QString delivery = QStringLiteral("การวางบิล / เก็บเงิน  ประเภทใบส่งของ");
    QTest::newRow("tax invoice") << "RadioGroup1_1"
                                 << "90.00" << 1
                                 << QStringLiteral("การวางบิล / เก็บเงิน  ประเภทใบกำกับภาษี");
    // The cash visit is listed; its group shows the visit awaiting collection as well.
    QTest::newRow("money received, cash visits too") << "RadioGroup2_1"
                                                     << "80.00" << 2 << delivery;
    QTest::newRow("awaiting collection") << "RadioGroup2_2"
                                         << "60.00" << 2 << delivery;
}

// After the first activation a change of the kind or the status filter runs the list at once.
void DebtorBillingTest::kindAndStatusChoose()
{
    QFETCH(QString, button);
    QFETCH(QString, grandTotal);
    QFETCH(int, visits);
    QFETCH(QString, caption);
    BillingDesk d;
    d.threeVisits();
    d.visit("ABCD1000004", "04/03/2568", "04/03/2568", "00013", 80, 1);
    d.visit("ABCD2000001", "05/03/2568", "06/03/2568", "00012", 90, 0);
    d.visit("ABCD1000006", "06/03/2568", "07/03/2568", "00013", 60, 2);
    auto w = d.open();
    w->Picker1->setDate(QDate(2025, 3, 1));
    w->Picker2->setDate(QDate(2025, 3, 31));
    part<QRadioButton>(*w, button.toLatin1().constData())->click();
    QCOMPARE(rows(*w, "DBGrid2"), 1);
    QCOMPARE(label(*w, "Label6"), grandTotal);
    QCOMPARE(rows(*w, "DBGrid1"), visits);
    QCOMPARE(w->windowTitle(), caption);
}

// No match: the message, empty lists, both totals "0.00" (not the previous run's) and no prints.
void DebtorBillingTest::noMatchClearsTotalsAndPrints()
{
    BillingDesk d;
    d.threeVisits();
    auto w = d.open();
    d.runMarch(*w);
    QCOMPARE(label(*w, "Label6"), QStringLiteral("350.00"));
    d.run(*w, "01/05/2568", "31/05/2568");
    QCOMPARE(d.ui.texts(), QStringList{nothingFound});
    QCOMPARE(rows(*w, "DBGrid2"), 0);
    QCOMPARE(rows(*w, "DBGrid1"), 0);
    QCOMPARE(label(*w, "Label6"), QStringLiteral("0.00"));
    QCOMPARE(label(*w, "Label1"), QStringLiteral("0.00"));
    for (const char *b : {"SpeedButton5", "SpeedButton6", "BitBtn4", "BitBtn1"})
        QVERIFY2(!enabled(*w, b), b);
}

// Before the first activation a change of the kind only relabels the window.
void DebtorBillingTest::relabelBeforeFirstActivation()
{
    BillingDesk d;
    d.visit("ABCD2000001", "05/03/2568", "06/03/2568", "00012", 90, 0);
    TP_Bill2 w;
    part<QRadioButton>(w, "RadioGroup1_1")->click();
    QCOMPARE(w.windowTitle(), QStringLiteral("การวางบิล / เก็บเงิน  ประเภทใบกำกับภาษี"));
    QVERIFY(!w.Query1->isOpen());
    QCOMPARE(d.ui.texts(), QStringList());
    QVERIFY(enabled(w, "RadioGroup3"));

    w.show();
    QVERIFY(!enabled(w, "RadioGroup3"));
    part<QRadioButton>(w, "RadioGroup1_0")->click();
    QVERIFY(w.Query1->isOpen());
    QCOMPARE(d.ui.texts(), QStringList{nothingFound}); // this month has no visit
    QCOMPARE(w.windowTitle(), QStringLiteral("การวางบิล / เก็บเงิน  ประเภทใบส่งของ"));
}

// A run that fails shows the database's own message, writes it to the log and leaves empty
// lists with zero totals until the next run that succeeds.
void DebtorBillingTest::failingRunShowsTheDatabaseError()
{
    BillingDesk d;
    d.threeVisits();
    auto w = d.open();
    d.runMarch(*w);
    d.f.exec("alter table service rename to service_away");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("run failed:.*service"));
    click(*w, "SpeedButton2");
    QCOMPARE(d.ui.count(ui::PromptKind::Error), 1);
    QVERIFY(d.ui.lastText().contains("service"));
    QCOMPARE(rows(*w, "DBGrid2"), 0);
    QCOMPARE(rows(*w, "DBGrid1"), 0);
    QCOMPARE(label(*w, "Label6"), QStringLiteral("0.00"));
    QCOMPARE(label(*w, "Label1"), QStringLiteral("0.00"));
    for (const char *b : {"SpeedButton5", "SpeedButton6", "BitBtn4", "BitBtn1"})
        QVERIFY2(!enabled(*w, b), b);
    QCOMPARE(w->windowTitle(), QStringLiteral("การวางบิล / เก็บเงิน  ประเภทใบส่งของ"));

    d.f.exec("alter table service_away rename to service");
    click(*w, "SpeedButton2");
    QCOMPARE(label(*w, "Label6"), QStringLiteral("350.00"));
}

// The save writes the chosen status to every visit the visit list shows, whatever their own
// status; the bill list keeps its rows until the next run.
void DebtorBillingTest::statusSaveSetsTheWholeShownGroup()
{
    BillingDesk d;
    d.threeVisits();
    d.visit("ABCD1000007", "30/03/2568", "31/03/2568", "00012", 10, 1); // already paid
    d.visit("ABCD1000004", "04/03/2568", "04/03/2568", "00013", 80, 0); // another customer
    auto w = d.open();
    d.runMarch(*w);
    QCOMPARE(rows(*w, "DBGrid2"), 4);
    QCOMPARE(w->Query1->text("PBILL"), group);
    QCOMPARE(rows(*w, "DBGrid1"), 4);
    QCOMPARE(label(*w, "Label1"), QStringLiteral("360.00"));

    click(*w, "BitBtn1");
    QVERIFY(enabled(*w, "RadioGroup3"));
    QVERIFY(part<QRadioButton>(*w, "RadioGroup3_0")->isChecked()); // the current row's status
    QVERIFY(!enabled(*w, "BitBtn1"));
    QVERIFY(enabled(*w, "BitBtn2") && enabled(*w, "BitBtn3"));
    part<QRadioButton>(*w, "RadioGroup3_2")->click();
    click(*w, "BitBtn2");
    QCOMPARE(d.ui.texts(), QStringList());
    for (const char *no : {"ABCD1000001", "ABCD1000002", "ABCD1000003", "ABCD1000007"})
        QVERIFY2(d.status(no) == 2, no);
    QCOMPARE(d.status("ABCD1000004"), 0);
    QCOMPARE(cell(*w, "DBGrid1", 0, 4), QStringLiteral("2")); // re-read
    QCOMPARE(rows(*w, "DBGrid2"), 4);                         // not re-run
    QVERIFY(!enabled(*w, "RadioGroup3"));
    QVERIFY(!enabled(*w, "BitBtn2") && !enabled(*w, "BitBtn3"));
    QVERIFY(enabled(*w, "BitBtn1"));

    // Cancel writes nothing.
    click(*w, "BitBtn1");
    part<QRadioButton>(*w, "RadioGroup3_1")->click();
    click(*w, "BitBtn3");
    QCOMPARE(d.status("ABCD1000001"), 2);
    QVERIFY(!enabled(*w, "RadioGroup3"));
    QVERIFY(enabled(*w, "BitBtn1"));
}

// A failure on the last visit of the group rolls the whole group back; the window stays in
// editing, shows its message and logs the database's reason.
void DebtorBillingTest::failingSaveChangesNothing()
{
    if (DataFolderFixture::onPostgres())
        QSKIP("the refusing trigger below is written for SQLite");
    BillingDesk d;
    d.threeVisits();
    d.f.exec("create trigger refuse_last before update of fg_ok on service when new.serv_no ="
             " 'ABCD1000003' begin select raise(abort, 'locked by another desk'); end");
    auto w = d.open();
    d.runMarch(*w);
    click(*w, "BitBtn1");
    part<QRadioButton>(*w, "RadioGroup3_1")->click();
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("status save failed:.*locked by another"));
    click(*w, "BitBtn2");
    QCOMPARE(d.ui.texts(), QStringList{cannotSave});
    for (const char *no : {"ABCD1000001", "ABCD1000002", "ABCD1000003"})
        QVERIFY2(d.status(no) == 0, no);
    QVERIFY(enabled(*w, "BitBtn2") && enabled(*w, "BitBtn3"));
    QVERIFY(enabled(*w, "RadioGroup3"));

    // Once the lock is gone the same save goes through.
    d.f.exec("drop trigger refuse_last");
    click(*w, "BitBtn2");
    QCOMPARE(d.status("ABCD1000003"), 1);
}

void DebtorBillingTest::billingNote()
{
    BillingDesk d;
    d.threeVisits();
    d.visit("ABCD1000004", "04/03/2568", "04/03/2568", "00013", 80, 0);
    auto w = d.open();
    d.runMarch(*w);
    const report::Document &doc = d.print(*w, "SpeedButton6");
    QCOMPARE(d.capture.captions().last(), QStringLiteral("ใบวางบิล"));
    QCOMPARE(doc.pageCount(), 1);
    QCOMPARE(doc.pageSizeMm, QSizeF(210, 297));
    QCOMPARE(doc.textOf("QRLabel1"), QStringLiteral("ใบวางบิล"));
    QCOMPARE(doc.textOf("billNo"), group);
    QCOMPARE(doc.textOf("clinicName"), QStringLiteral("คลินิกหมอใจดี "));
    QCOMPARE(doc.textOf("clinicAddress"),
             QStringLiteral("123/4 ถนนสุขุมวิท แขวงคลองตัน กรุงเทพมหานคร 10110"));
    QCOMPARE(doc.textOf("clinicContact"),
             QStringLiteral(" Tel. 02-123-4567 Email : info@jaidee.example"));
    QVERIFY(!doc.texts().contains(QStringLiteral("โทร."))); // the telephone is named once
    QCOMPARE(doc.textOf("custName"), QStringLiteral("บริษัท สุขภาพดี จำกัด"));
    QCOMPARE(doc.textOf("receivedFrom"), QStringLiteral("คลินิกหมอใจดี "));
    QCOMPARE(doc.textOf("dateLine"), QStringLiteral("______________________"));
    QVERIFY(doc.drew("caption_servNo"));

    const QList<report::DrawOp> numbers = doc.opsOf("lineNo");
    QCOMPARE(numbers.size(), 3);
    QCOMPARE(numbers.at(2).text, QStringLiteral("3"));
    QStringList visits, amounts;
    for (const report::DrawOp &op : doc.opsOf("servNo"))
        visits << op.text;
    for (const report::DrawOp &op : doc.opsOf("total"))
        amounts << op.text;
    QCOMPARE(visits, (QStringList{"ABCD1000001", "ABCD1000002", "ABCD1000003"}));
    QCOMPARE(amounts, (QStringList{"100.00", "200.00", "50.00"})); // they add up to the total
    QCOMPARE(doc.opsOf("servDate").at(1).text, QStringLiteral("10/03/2568"));
    QCOMPARE(doc.opsOf("dueDate").at(1).text, QStringLiteral("12/03/2568"));
    QCOMPARE(doc.textOf("groupTotal"), QStringLiteral("350.00"));
    QCOMPARE(doc.textOf("amountWords"), QStringLiteral("<") + ThaiBahtText("350.00") + ">");
    QCOMPARE(doc.textOf("amountWords"), QStringLiteral("< สามร้อยห้าสิบบาทถ้วน>"));
    d.capture.savePngs("billing-note");
}

void DebtorBillingTest::receipt()
{
    BillingDesk d;
    d.threeVisits();
    d.f.exec("update norvasys set PRN_TOP = 6, PRN_LEFT = 4");
    auto w = d.open();
    d.runMarch(*w);
    const report::Document &doc = d.print(*w, "SpeedButton5");
    QCOMPARE(d.capture.captions().last(), QStringLiteral("ใบเสร็จรับเงิน"));
    QCOMPARE(doc.textOf("QRLabel1"), QStringLiteral("ใบเสร็จรับเงิน"));
    QCOMPARE(doc.textOf("billNo"), group);
    QCOMPARE(doc.textOf("custName"), QStringLiteral("บริษัท สุขภาพดี จำกัด"));
    // No second address line: the others separated by single blanks.
    QCOMPARE(doc.textOf("payerAddress"), QStringLiteral("9 ถนนสาทร กรุงเทพมหานคร 10120"));
    QCOMPARE(doc.textOf("clinicAddress"),
             QStringLiteral("123/4 ถนนสุขุมวิท แขวงคลองตัน กรุงเทพมหานคร 10110"));
    QCOMPARE(doc.opsOf("servNo").size(), 3);
    QCOMPARE(doc.textOf("groupTotal"), QStringLiteral("350.00"));
    QCOMPARE(doc.textOf("amountWords"), QStringLiteral("< สามร้อยห้าสิบบาทถ้วน>"));
    QVERIFY(doc.texts().contains(QStringLiteral("เช็ค / ดราฟท์     เลขที่")));
    QVERIFY(doc.texts().contains(QStringLiteral("ผู้จัดการ")));
    // The offsets move the content: the title starts 6 mm down and 4 mm in.
    QCOMPARE(doc.opsOf("QRLabel1").at(0).rect.topLeft(), QPointF(4, 6));
    d.capture.savePngs("billing-receipt");
}

void DebtorBillingTest::contactLine_data()
{
    QTest::addColumn<QString>("tel");
    QTest::addColumn<QString>("fax");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("line");
    QTest::newRow("all three") << "02-1"
                               << "02-2"
                               << "a@b"
                               << " Tel. 02-1 Fax. 02-2 Email : a@b";
    QTest::newRow("no fax") << "02-1"
                            << ""
                            << ""
                            << " Tel. 02-1";
    QTest::newRow("fax only") << ""
                              << " 02-2 "
                              << ""
                              << " Fax. 02-2";
    QTest::newRow("none") << ""
                          << ""
                          << ""
                          << "";
}

void DebtorBillingTest::contactLine()
{
    QFETCH(QString, tel);
    QFETCH(QString, fax);
    QFETCH(QString, email);
    QFETCH(QString, line);
    BillingDesk d;
    d.threeVisits();
    d.f.exec("update norvasys set OF_TEL = :t, OF_FAX = :f, OF_EMAIL = :e, OF_ADD2 = ''",
             {{"t", tel}, {"f", fax}, {"e", email}});
    auto w = d.open();
    d.runMarch(*w);
    for (const char *button : {"SpeedButton6", "SpeedButton5"}) {
        const report::Document &doc = d.print(*w, button);
        QCOMPARE(doc.textOf("clinicContact"), line);
        QCOMPARE(doc.textOf("clinicAddress"), QStringLiteral("123/4 ถนนสุขุมวิท กรุงเทพมหานคร 10110"));
    }
}

// The bill list report: one line per listed visit, the grand total and the period line named
// by the bill group of the current row.
void DebtorBillingTest::billList()
{
    BillingDesk d;
    d.threeVisits();
    d.visit("ABCD1000004", "04/03/2568", "04/03/2568", "00013", 1234.5, 0);
    auto w = d.open();
    d.runMarch(*w);
    const report::Document &doc = d.print(*w, "BitBtn4");
    QCOMPARE(doc.pageSizeMm, QSizeF(215.9, 279.4));
    QCOMPARE(doc.textOf("QRLabel1"), QStringLiteral("รายงานการ วางบิล"));
    QCOMPARE(doc.textOf("periodLine"), QStringLiteral("เดือน มีนาคม พ.ศ. 2568"));
    QCOMPARE(doc.opsOf("bill").size(), 4);
    QCOMPARE(doc.opsOf("name").at(0).text, QStringLiteral("บริษัท สุขภาพดี จำกัด"));
    QCOMPARE(doc.opsOf("name").at(3).text, QStringLiteral("ร้านค้าปลีก"));
    QStringList amounts;
    for (const report::DrawOp &op : doc.opsOf("amount"))
        amounts << op.text;
    QCOMPARE(amounts, (QStringList{"100.00", "200.00", "50.00", "1,234.50"}));
    QCOMPARE(doc.textOf("grandTotal"), QStringLiteral("1,584.50"));
    QCOMPARE(doc.textOf("pageNo"), QStringLiteral("1"));
    d.capture.savePngs("billing-list");
}

// Sixty visits of one group fill more than one page: every page carries the header and the
// footer with the total, the column captions print once.
void DebtorBillingTest::longBillingNoteRepeatsHeaderAndFooter()
{
    BillingDesk d;
    for (int i = 1; i <= 60; ++i)
        d.visit(QStringLiteral("ABCD1%1").arg(i, 6, 10, QLatin1Char('0')), "02/03/2568",
                QStringLiteral("%1/03/2568").arg(1 + i % 28, 2, 10, QLatin1Char('0')), "00012", 10,
                0);
    auto w = d.open();
    d.runMarch(*w);
    const report::Document &doc = d.print(*w, "SpeedButton6");
    QVERIFY(doc.pageCount() >= 2);
    for (int page = 0; page < doc.pageCount(); ++page) {
        QCOMPARE(doc.textOf("QRLabel1", page), QStringLiteral("ใบวางบิล"));
        QCOMPARE(doc.textOf("billNo", page), group);
        QCOMPARE(doc.textOf("groupTotal", page), QStringLiteral("600.00"));
        QVERIFY(doc.drew("QRLabel14", page));
        QCOMPARE(doc.drew("caption_servNo", page), page == 0);
    }
    QCOMPARE(doc.opsOf("lineNo").size(), 60);
    QCOMPARE(doc.opsOf("lineNo").last().text, QStringLiteral("60"));
    d.capture.savePngs("billing-note-60");
}

// The print works on what the window showed when the button was pressed: a re-run over
// changed data and the window's closing while the preview is open leave it as it was.
void DebtorBillingTest::printsKeepTheirCopy()
{
    BillingDesk d;
    d.threeVisits();
    auto *w = new TP_Bill2;
    w->show();
    d.runMarch(*w);
    QString duringPreview;
    d.ui.onPreview = [&](const ui::Prompt &p) {
        d.f.exec("update service set total = 999");
        click(*w, "SpeedButton2");
        delete w;
        w = nullptr;
        duringPreview =
            p.document->textOf("groupTotal") + "|" + p.document->opsOf("total").at(0).text;
        report::pageImage(*p.document, 0, 30); // the preview paints it again
    };
    part<QAbstractButton>(*w, "SpeedButton6")->click();
    QVERIFY(!w);
    QCOMPARE(duringPreview, QStringLiteral("350.00|100.00"));
}

void DebtorBillingTest::stationSaveWritesTheStatusAgain_data()
{
    QTest::addColumn<QString>("term");
    QTest::addColumn<int>("status");
    QTest::newRow("credit term") << "30 ว." << 0;
    QTest::newRow("cash") << "สด" << 1;
}

// What billing set lasts only until a station saves the visit again: the screening desk's save
// writes the status anew from the visit's credit term.
void DebtorBillingTest::stationSaveWritesTheStatusAgain()
{
    QFETCH(QString, term);
    QFETCH(int, status);
    BillingDesk d;
    screeningtest::seedClinic(d.f.db());
    d.f.loadGlobals();
    main_user_level = 1;
    const QString today = screeningtest::today();
    d.f.exec("update customer set cust_cre = :t where cust_no = 'C0001'", {{"t", term}});
    d.visit("ABCD1000001", today, today, "C0001", 350, 0);
    d.f.exec("update service set cust_cre = :t, room_no = 'R1', maker_name = 'นพ.สมชาย'",
             {{"t", term}});

    auto w = d.open();
    const ThaiDateRange month = MonthRangeThaiStr(QDate::currentDate());
    d.run(*w, month.begin, month.end);
    QCOMPARE(rows(*w, "DBGrid1"), 1);
    click(*w, "BitBtn1");
    part<QRadioButton>(*w, "RadioGroup3_2")->click();
    click(*w, "BitBtn2");
    QCOMPARE(d.status("ABCD1000001"), 2);

    TFilter desk;
    desk.show();
    screeningtest::click(desk, "SpeedButton27");
    part<QComboBox>(desk, "ComboBox3")->setCurrentText(term);
    screeningtest::click(desk, "Button29");
    QCOMPARE(d.status("ABCD1000001"), status);
}

QTEST_MAIN(DebtorBillingTest)
#include "tst_debtorbilling.moc"
