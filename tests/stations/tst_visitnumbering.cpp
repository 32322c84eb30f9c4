// Visit numbers: the series by tax mode, the first number of an empty series, the next number,
// the counter row, the recompute after a delete in both dialects, and two processes numbering
// visits of one series at the same time.

#include "db/Connection.h"
#include "db/Query.h"
#include "platform/ui/Guard.h"
#include "stations/frame/VisitNumbering.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/fixtures/ShortBusyWait.h"
#include "tests/stations/OtherDesk.h"

#include <QSet>
#include <QtTest>

using testing::DataFolderFixture;
using testing::ScriptedUi;

namespace
{
const QString shortDigits = QStringLiteral("ไม่ครบ 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");
const QString notDigits = QStringLiteral("ต้องเป็นตัวเลข จำนวน 6 หลัก ยกเลิกแล้วเริ่มต้นใหม่ นะ.");

void insertVisit(QSqlDatabase db, const QString &servNo)
{
    db::Query::execute(db,
                       "insert into service (serv_no, cust_no, serv_date, process) "
                       "values (:pserv_no, 'C0001', '01/03/2567', 0)",
                       {{"pserv_no", servNo}});
}

// Numbers one visit as a visit-creating save does: prepare, then one write transaction.
QString numberAndInsert(QSqlDatabase db, const QString &taxMode)
{
    const visitnum::NumberPlan plan = visitnum::prepareNextNumber(db, taxMode, "ABCD", "WXYZ");
    if (!plan.ok)
        return QString();
    return visitnum::insertNewVisit(db, plan, [&](const QString &no) { insertVisit(db, no); });
}

QStringList storedNumbers(DataFolderFixture &f)
{
    QStringList out;
    db::Query q(f.db());
    q.setSql("select serv_no from service order by serv_no");
    q.open();
    for (int i = 0; i < q.recordCount(); ++i)
        out << q.value(i, "serv_no").toString();
    return out;
}

QString counter(DataFolderFixture &f, const QString &column)
{
    return f.scalar("select " + column + " from que where que_no = '0'").toString();
}
} // namespace

class VisitNumberingTest : public QObject
{
    Q_OBJECT
private slots:
    void nextNumber_data();
    void nextNumber();
    void recomputeAfterDelete();
    void twoProcessesNumberOneSeries();
    void saveThatCannotGetTheDatabaseWritesNothing();
    void lastNumberReadsOneRowOfTheSeries();
    void worker();
};

// The next number is taken inside the save's transaction: its statement reads the series'
// last number alone, from the series index, rather than every visit of the series (which a
// server would hand over whole).
void VisitNumberingTest::lastNumberReadsOneRowOfTheSeries()
{
    DataFolderFixture f;
    for (const char *no : {"ABCD1000001", "ABCD1000002", "ABCD1000003", "WXYZ2000009"})
        insertVisit(f.db(), no);
    db::Query q(f.db());
    q.setSql(visitnum::lastNumberSql(db::Dialect::of(f.db())));
    q.setParam("head_bill", "ABCD1");
    q.open();
    QCOMPARE(q.recordCount(), 1);
    QCOMPARE(q.text("serv_no"), QString("ABCD1000003"));
    if (!DataFolderFixture::onPostgres()) {
        db::Query plan(f.db());
        plan.setSql("explain query plan " + visitnum::lastNumberSql(db::Dialect::of(f.db())));
        plan.setParam("head_bill", "ABCD1");
        plan.open();
        QVERIFY2(plan.text("detail").contains("USING COVERING INDEX service_series"),
                 qPrintable(plan.text("detail")));
    }
}

void VisitNumberingTest::nextNumber_data()
{
    QTest::addColumn<QString>("taxMode");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("typed"); // "-" answers nothing: the box's default is taken
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("messages");

    const QString none = visitnum::noNumberMessage();
    QTest::newRow("empty series, offered 000001") << "0" << QStringList{} << "-"
                                                  << "ABCD1000001" << QStringList{};
    QTest::newRow("empty series, 001007") << "0" << QStringList{} << "001007"
                                          << "ABCD1001007" << QStringList{};
    QTest::newRow("empty series, 1007 is short") << "0" << QStringList{} << "1007"
                                                 << "" << QStringList{shortDigits};
    QTest::newRow("empty series, 12a456 is no number") << "0" << QStringList{} << "12a456"
                                                       << "" << QStringList{notDigits, none};
    QTest::newRow("empty series, abc") << "0" << QStringList{} << "abc"
                                       << "" << QStringList{notDigits, shortDigits, none};
    QTest::newRow("highest plus one") << "0" << QStringList{"ABCD1000039", "ABCD1000041"} << "-"
                                      << "ABCD1000042" << QStringList{};
    QTest::newRow("VAT series reads only its own")
        << "1" << QStringList{"ABCD1000041", "WXYZ2000007"} << "-"
        << "WXYZ2000008" << QStringList{};
    QTest::newRow("VAT series empty while lump sum has visits")
        << "1" << QStringList{"ABCD1000041"} << "000500"
        << "WXYZ2000500" << QStringList{};
    QTest::newRow("unknown tax mode") << "2" << QStringList{"ABCD1000041"} << "-"
                                      << "" << QStringList{none};
    QTest::newRow("full series refuses") << "0" << QStringList{"ABCD1999999"} << "-"
                                         << "" << QStringList{none};
    QTest::newRow("short running part, silently no number")
        << "0" << QStringList{"ABCD10041"} << "-"
        << "" << QStringList{};
}

void VisitNumberingTest::nextNumber()
{
    QFETCH(QString, taxMode);
    QFETCH(QStringList, existing);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(QStringList, messages);

    DataFolderFixture f;
    for (const QString &no : existing)
        insertVisit(f.db(), no);
    const QString lumpBefore = counter(f, "que_srv_n");
    ScriptedUi ui;
    if (typed != "-")
        ui.answerText(typed);

    const QString number = numberAndInsert(f.db(), taxMode);

    QCOMPARE(number, expected);
    QCOMPARE(ui.texts(ui::PromptKind::Message), messages);
    const bool emptySeries = typed != "-" || (existing.isEmpty() && taxMode != "2");
    QCOMPARE(ui.count(ui::PromptKind::Input), emptySeries ? 1 : 0);
    if (emptySeries) {
        const ui::Prompt &box = ui.prompts().first();
        QCOMPARE(box.caption, QString("กำหนดเลขที่ใบสำคัญครั้งแรก"));
        QCOMPARE(box.text, QString("เลขจำนวน 6 หลัก เช่น 001007 ค่าโดยปริยาย 000001"));
        QCOMPARE(box.value, QString("000001"));
    }
    QStringList stored = existing;
    if (!expected.isEmpty())
        stored << expected;
    stored.sort();
    QCOMPARE(storedNumbers(f), stored);
    if (taxMode == "1") {
        QCOMPARE(counter(f, "que_srv_v"), expected);
        QCOMPARE(counter(f, "que_srv_n"), lumpBefore);
    } else if (!expected.isEmpty()) {
        QCOMPARE(counter(f, "que_srv_n"), expected);
    }
}

// On the server the series is read with its dialect's substring().
void VisitNumberingTest::recomputeAfterDelete()
{
    DataFolderFixture f;
    for (const QString &no :
         QStringList{"ABCD1000039", "ABCD1000040", "ABCD1000041", "WXYZ2000099"})
        insertVisit(f.db(), no);
    const visitnum::Series lump = *visitnum::seriesFor("0", "ABCD", "WXYZ");
    auto deleteVisit = [&](const QString &no) {
        f.exec("delete from service where serv_no = :n", {{"n", no}});
        visitnum::recomputeCounter(f.db(), lump);
    };

    deleteVisit("ABCD1000040"); // a lower number: the gap stays
    QCOMPARE(counter(f, "que_srv_n"), QString("ABCD1000041"));
    deleteVisit("ABCD1000041"); // the highest: its number becomes free again
    QCOMPARE(counter(f, "que_srv_n"), QString("ABCD1000039"));
    ScriptedUi ui;
    QCOMPARE(numberAndInsert(f.db(), "0"), QString("ABCD1000040"));
    deleteVisit("ABCD1000040");
    deleteVisit("ABCD1000039");
    QCOMPARE(counter(f, "que_srv_n"), QString(""));
    QCOMPARE(counter(f, "que_srv_v"), QString(""));
    QCOMPARE(ui.prompts().size(), 0);
}

// Two desks number visits of one series at the same moment, each in its own process: every
// visit gets its own number, none is lost, the counter row ends on the highest.
void VisitNumberingTest::twoProcessesNumberOneSeries()
{
    DataFolderFixture f;
    insertVisit(f.db(), "ABCD1000000");
    const int perProcess = 40;
    QVERIFY(testing::runDesksAtOnce(2, "worker",
                                    {{"VISIT_WORKER_DB", f.clinicFile()},
                                     {"VISIT_WORKER_COUNT", QString::number(perProcess)}}));
    const QStringList numbers = storedNumbers(f);
    QCOMPARE(numbers.size(), 2 * perProcess + 1);
    QCOMPARE(QSet<QString>(numbers.begin(), numbers.end()).size(), numbers.size());
    QCOMPARE(numbers.last(), QString("ABCD1%1").arg(2 * perProcess, 6, 10, QChar('0')));
    QCOMPARE(counter(f, "que_srv_n"), numbers.last());
}

// A visit-creating save while another desk holds the database longer than the busy timeout:
// the save fails (its form then shows its message), no visit, no counter change.
void VisitNumberingTest::saveThatCannotGetTheDatabaseWritesNothing()
{
    testing::ShortBusyWait shortWait;
    DataFolderFixture f;
    insertVisit(f.db(), "ABCD1000007");
    ScriptedUi ui;
    const visitnum::NumberPlan plan = visitnum::prepareNextNumber(f.db(), "0", "ABCD", "WXYZ");
    QVERIFY(plan.ok);
    bool inserted = false;
    {
        testing::OtherDesk other(f.clinicFile(), db::busyTimeoutMs() + 1000);
        QVERIFY(other.holdsLock());
        QVERIFY_THROWS_EXCEPTION(ui::Failure,
                                 visitnum::insertNewVisit(f.db(), plan, [&](const QString &no) {
                                     insertVisit(f.db(), no);
                                     inserted = true;
                                 }));
    }
    QVERIFY(!inserted);
    QCOMPARE(storedNumbers(f), QStringList{"ABCD1000007"});
    QCOMPARE(counter(f, "que_srv_n"), QString(""));
    QCOMPARE(ui.prompts().size(), 0);
}

// Runs only as a child of twoProcessesNumberOneSeries: every save must get its number, the
// other desk's transaction only makes it wait.
void VisitNumberingTest::worker()
{
    const QString file = qEnvironmentVariable("VISIT_WORKER_DB");
    if (file.isEmpty())
        QSKIP("runs as a child process of twoProcessesNumberOneSeries");
    const int count = qEnvironmentVariableIntValue("VISIT_WORKER_COUNT");
    QSqlDatabase db = db::openConnection(file, "worker");
    ScriptedUi ui;
    for (int i = 0; i < count; ++i)
        QVERIFY(!numberAndInsert(db, "0").isEmpty());
    QCOMPARE(ui.prompts().size(), 0);
}

QTEST_MAIN(VisitNumberingTest)
#include "tst_visitnumbering.moc"
