// The customer listing: the seven searches and three orders, the first run, the grid click,
// the address line, the layout and the one file name of every language. Every patient of a
// large clinic is read as the grid shows the list, while the file and the print hold them all.

#include "core/Globals.h"
#include "reports/history/crepcust.h"
#include "tests/reports/ReportTestSupport.h"

#include "db/Transaction.h"

#include <QAbstractItemModelTester>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QtTest>

using namespace testing;

// Drives the Trepcust window the way a user would: pick a search in RadioGroup1 and an order in
// RadioGroup2, type into Edit1, press Button1, then compare the rows of Query1, the captured print
// or the CSV file. QtTest runs a slot ending in _data first and then calls its namesake once per
// row. Every test that opens the window builds its own ReportFixture first, so each starts from
// its own customers. The print and file buttons start disabled, so tests that use them search
// first.
class CustomerListingTest : public QObject
{
    Q_OBJECT
private slots:
    void firstRunListsEmptyNamesOnly();
    void searches_data();
    void searches();
    void orders_data();
    void orders();
    void gridClickCopies_data();
    void gridClickCopies();
    void addressLine_data();
    void addressLine();
    void layout();
    void fileInEveryLanguage();
    void everyPatientReadAsShown_data();
    void everyPatientReadAsShown();
};

namespace
{

// Three customers picked so that near matches differ: X100's whole name is the start of C010's,
// and X100 carries the Bangkok text in CUST_ADD2 while C010 has it in CUST_ADD4. In name order
// they are C002, X100, C010; a change here shifts the expected lists of most tests below.
void customers(ReportFixture &fx)
{
    fx.customer("C010", "นายกมล ใจดี",
                {{"CUST_GROUP", "A"},
                 {"CUST_ADD1", "1 ถนนสุขุมวิท"},
                 {"CUST_ADD2", "คลองเตย"},
                 {"CUST_ADD4", "กรุงเทพมหานคร"},
                 {"CUST_ZIP", "10110"},
                 {"CUST_TEL", "021234567"},
                 {"CUST_FAX", "021234568"},
                 {"CUST_EMAIL", "kamol@example.com"},
                 {"CUST_DISC", 5}});
    fx.customer("C002", "นางขวัญ มีสุข",
                {{"CUST_GROUP", "B"},
                 {"CUST_ADD1", "9 หมู่ 2"},
                 {"CUST_ADD2", "เมืองเชียงใหม่"},
                 {"CUST_ADD4", "เชียงใหม่"}});
    fx.customer("X100", "นายกมล", {{"CUST_GROUP", "A"}, {"CUST_ADD2", "ตำบลกรุงเทพ"}});
}

std::unique_ptr<Trepcust> openListing()
{
    std::unique_ptr<QWidget> w = openReport("Trepcust");
    // release() gives up the base pointer so that the typed one is the single owner. The cast
    // yields null if the widget is of another class.
    return std::unique_ptr<Trepcust>(qobject_cast<Trepcust *>(w.release()));
}

} // namespace

// The query is open as soon as the window is, with the equal-name search chosen. None of the three
// customers has an empty name, so 0 rows is the right answer, and both output buttons stay off.
void CustomerListingTest::firstRunListsEmptyNamesOnly()
{
    ReportFixture fx;
    customers(fx);
    auto f = openListing();
    QVERIFY(f->Query1->isOpen());
    QCOMPARE(f->Query1->recordCount(), 0);
    QVERIFY(!f->SpeedButton8->isEnabled());
    QVERIFY(!f->Button2->isEnabled());
    QVERIFY(button(f.get(), "RadioGroup1_0")->isChecked());
    QCOMPARE(f->Label1->text(), QString("ชื่อ ที่ต้องการค้นหา"));
    QVERIFY(!f->Picker1->isVisible());
}

void CustomerListingTest::searches_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("listed"); // by name
    QTest::newRow("name: equal") << 0 << "นายกมล"
                                 << "ชื่อ ที่ต้องการค้นหา" << QStringList{"X100"};
    QTest::newRow("part of the name") << 1 << "กมล"
                                      << "ส่วนหนึ่งของชื่อ ที่ต้องการค้นหา" << QStringList{"X100", "C010"};
    QTest::newRow("code") << 2 << "C010"
                          << "รหัส ที่ต้องการค้นหา" << QStringList{"C010"};
    // C002 and X100 contain two zeros in a row; C010 has a 1 between its zeros and must be left
    // out.
    QTest::newRow("part of the code") << 3 << "00"
                                      << "ส่วนหนึ่งของรหัส ที่ต้องการค้นหา" << QStringList{"C002", "X100"};
    QTest::newRow("group") << 4 << "A"
                           << "กลุ่ม ที่ต้องการค้นหา" << QStringList{"X100", "C010"};
    // X100 has the same text in CUST_ADD2, so a search that looked beyond CUST_ADD4 would list two
    // customers.
    QTest::newRow("part of the province, that column only")
        << 5 << "กรุงเทพ"
        << "ส่วนหนึ่งของจังหวัด ที่ต้องการค้นหา" << QStringList{"C010"};
    QTest::newRow("all") << 6 << "whatever"
                         << "ทั้งหมด" << QStringList{"C002", "X100", "C010"};
}

void CustomerListingTest::searches()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(QStringList, listed);
    ReportFixture fx;
    customers(fx);
    auto f = openListing();
    button(f.get(), QString("RadioGroup1_%1").arg(mode))->click();
    QCOMPARE(f->Label1->text(), caption);
    // Still the 0 rows of the first run. Had the click itself searched, mode 6 would show three
    // rows here.
    QVERIFY(f->Query1->recordCount() == 0); // a mode change runs nothing
    f->Edit1->setText(text);
    f->Button1->click();
    // The comparison covers the sequence too. No RadioGroup2 button is pressed, so this also fixes
    // name order as the default.
    QCOMPARE(column(f->Query1, "CUST_NO"), listed);
    QCOMPARE(f->SpeedButton8->isEnabled(), !listed.isEmpty());
}

void CustomerListingTest::orders_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("name") << 0 << QStringList{"C002", "X100", "C010"};
    QTest::newRow("code") << 1 << QStringList{"C002", "C010", "X100"};
    // The two customers of group A tie, and their order between themselves is left open. This row
    // therefore lists group values, and the test reads CUST_GROUP instead of CUST_NO for it.
    QTest::newRow("group") << 2 << QStringList{"A", "A", "B"};
}

void CustomerListingTest::orders()
{
    QFETCH(int, order);
    QFETCH(QStringList, listed);
    ReportFixture fx;
    customers(fx);
    auto f = openListing();
    button(f.get(), "RadioGroup1_6")->click();
    button(f.get(), QString("RadioGroup2_%1").arg(order))->click();
    f->Button1->click();
    QCOMPARE(column(f->Query1, order == 2 ? "CUST_GROUP" : "CUST_NO"), listed);
}

void CustomerListingTest::gridClickCopies_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("copied");
    QTest::newRow("code") << 0 << "C002";
    QTest::newRow("name") << 1 << "นางขวัญ มีสุข";
    QTest::newRow("group") << 2 << "B";
    QTest::newRow("province gives the code") << 5 << "C002";
    QTest::newRow("post code gives the code") << 6 << "C002";
    QTest::newRow("telephone copies nothing") << 7 << "before";
}

// Row 0 is C002, the first by name. Its post code is empty, yet a click on that column must still
// give the code. Edit1 is preset to a marker so that a column that copies nothing can be told from
// one that copies an empty text.
void CustomerListingTest::gridClickCopies()
{
    QFETCH(int, column);
    QFETCH(QString, copied);
    ReportFixture fx;
    customers(fx);
    auto f = openListing();
    button(f.get(), "RadioGroup1_6")->click();
    f->Button1->click();
    f->Edit1->setText("before");
    f->DBGrid2CellClick(f->DBGrid2->model()->index(0, column));
    QCOMPARE(f->Edit1->text(), copied);
}

void CustomerListingTest::addressLine_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("line");
    QTest::newRow("only the first line") << QStringList{"9 หมู่ 2", "", "", "", "", ""} << "9 หมู่ 2";
    // Address parts and post code are parted by two spaces, telephone and fax by one space and
    // their label. The row above shows that an empty part brings neither separator nor label.
    QTest::newRow("every part")
        << QStringList{"1 ถนนสุขุมวิท", "คลองเตย", "กรุงเทพมหานคร", "10110", "021234567", "021234568"}
        << "1 ถนนสุขุมวิท  คลองเตย  กรุงเทพมหานคร  10110 โทร. 021234567 แฟกซ์ 021234568";
}

// addressLine is static, so no fixture or window is needed. It takes six texts in a fixed order,
// and each data row must supply all six.
void CustomerListingTest::addressLine()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, line);
    QCOMPARE(Trepcust::addressLine(parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]),
             line);
}

void CustomerListingTest::layout()
{
    ReportFixture fx;
    customers(fx);
    auto f = openListing();
    button(f.get(), "RadioGroup1_6")->click();
    f->Button1->click();
    f->SpeedButton8->click();
    const report::Document &d = fx.capture.last();
    QCOMPARE(d.textOf("title"), QString("ทะเบียนลูกค้า"));
    QCOMPARE(d.opsOf("address").size(), 3);
    // The first address is that of C002, again by name. It has no post code, telephone or fax, so
    // the line ends after the province.
    QCOMPARE(d.opsOf("address").first().text, QString("9 หมู่ 2  เมืองเชียงใหม่  เชียงใหม่"));
    QCOMPARE(d.opsOf("lineNo").last().text, QString("3"));
    fx.capture.savePngs("repcust");
    // The window picture is taken only when the variable names a folder; no check depends on it.
    if (!qEnvironmentVariableIsEmpty("CLINIC_REPORT_PNG")) {
        f->resize(1366, 768);
        f->grab().save(qEnvironmentVariable("CLINIC_REPORT_PNG") + "/repcust-window.png");
    }
}

void CustomerListingTest::fileInEveryLanguage()
{
    ReportFixture fx;
    customers(fx);
    auto f = openListing();
    button(f.get(), "RadioGroup1_6")->click();
    f->Button1->click();
    // The language is changed after the search and before the export, yet both name and message
    // must stay Thai.
    my_lang = "1";
    fx.ui.clear();
    f->Button2->click();
    const QString path = fx.csvPath("รายการทะเบียนลูกค้า.csv");
    QCOMPARE(fx.csvFiles(), QStringList({"รายการทะเบียนลูกค้า.csv"}));
    QCOMPARE(fx.ui.texts().last(), "ดำเนินการสร้างแฟ้ม " + path + " เรียบร้อยแล้ว...");
    QCOMPARE(csvHeader(fx.csv("รายการทะเบียนลูกค้า.csv")),
             QString("'CUST_NO','CUST_NAME','CUST_CARD','CUST_BIRTH','CUST_ADD1','CUST_ADD2',"
                     "'CUST_ADD3','CUST_ADD4','CUST_ADD5','CUST_ZIP','CUST_TEL','CUST_FAX',"
                     "'cust_email','CUST_GROUP','CUST_CRE','CUST_DISC'"));
    my_lang = "7";
    // The first export is removed, so the file found afterwards can only come from the second
    // click, made under another language value.
    QFile::remove(path);
    f->Button2->click();
    QVERIFY(QFile::exists(path));
}

void CustomerListingTest::everyPatientReadAsShown_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("field");
    QTest::newRow("name") << 0 << "CUST_NAME";
    QTest::newRow("code") << 1 << "CUST_NO";
    QTest::newRow("group") << 2 << "CUST_GROUP";
}

// Reads a list longer than one page through the grid's model and checks that paging loses no
// patient and keeps the order, then that file and print are not limited to the pages read.
void CustomerListingTest::everyPatientReadAsShown()
{
    QFETCH(int, order);
    QFETCH(QString, field);
    ReportFixture fx;
    const int patients = 450;
    {
        db::Transaction t(fx.folder.db());
        // 7 and 450 share no factor, so (i * 7) % 450 gives 450 different codes in an order unlike
        // that of the names: i = 1 gives C0007, i = 450 gives C0000. Zero padding makes text order
        // equal number order. Each group gets 150 patients, so ties run across many rows.
        for (int i = 1; i <= patients; ++i)
            fx.customer(QString("C%1").arg((i * 7) % patients, 4, 10, QChar('0')),
                        QString("คนไข้ %1").arg(i, 4, 10, QChar('0')),
                        {{"CUST_GROUP", QString(QChar('A' + i % 3))}});
        t.commit();
    }
    auto f = openListing();
    // Attached before the search, so the model's signals are checked during the new result and
    // each fetch.
    QAbstractItemModelTester tester(f->DBGrid2->model(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    button(f.get(), "RadioGroup1_6")->click();
    button(f.get(), QString("RadioGroup2_%1").arg(order))->click();
    f->Button1->click();
    QVERIFY(f->Query1->recordCount() < patients); // the first page, at once
    QAbstractItemModel *grid = f->DBGrid2->model();
    while (grid->canFetchMore(QModelIndex()))
        grid->fetchMore(QModelIndex());
    QStringList codes, ordered;
    for (int r = 0; r < grid->rowCount(); ++r) {
        codes << f->Query1->value(r, "CUST_NO").toString();
        ordered << f->Query1->value(r, field).toString();
    }
    // Counts distinct codes: a page that repeats one patient in place of another would give fewer
    // than 450.
    QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), patients);
    QStringList sorted = ordered;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(ordered, sorted);
    // The file and the print hold every patient.
    f->Query1->first();
    f->Button2->click();
    // One header line plus 450 patients makes 451; the empty part after a closing line end is
    // skipped.
    QCOMPARE(fx.csv("รายการทะเบียนลูกค้า.csv").split("\r\n", Qt::SkipEmptyParts).size(), patients + 1);
    f->SpeedButton8->click();
    QCOMPARE(fx.capture.last().opsOf("lineNo").size(), patients);
}

QTEST_MAIN(CustomerListingTest)
#include "tst_customerlisting.moc"
