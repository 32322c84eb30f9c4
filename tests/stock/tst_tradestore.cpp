// The trade tables as the reports read them, numbering under two desks at once (two processes
// save documents into one database file at the same time, and every document gets its own
// number with none lost), and the counters rewritten from the documents.
#include "core/Globals.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "stock/InstockStore.h"
#include "stock/TradeNumbers.h"
#include "tests/fixtures/DataFolderFixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <QSqlRecord>
#include <QTest>

namespace
{

// Parent and child runs use the same executable and so the same count. Two desks give 80
// documents, and the highest number expected in twoDesksNumberApart is written out as RCPT3000080,
// so it has to change with this value.
constexpr int documentsPerDesk = 40;

// The child side: saves documents one after another, retrying a write that found the other
// desk holding the database, and prints each number it got.
int saveDocuments(const QString &file, const QString &desk)
{
    QSqlDatabase db = db::openConnection(file, "desk" + desk);
    instock::Store store(db, 3, "RCPT3", "0");
    for (int i = 0; i < documentsPerDesk; ++i) {
        for (int attempt = 0;; ++attempt) {
            // The header is built afresh for each attempt, so nothing a failed save left in the
            // values reaches the next one.
            QVariantMap values = instock::Store::blankHeader();
            values["cust_no"] = "S" + desk;
            values["inv_date"] = "01/05/2567";
            QString error;
            // 000001 is the first number for a series that has none yet; once a document is saved,
            // later calls count on from the stored number.
            const auto outcome = store.addHeader(values, QStringLiteral("000001"), &error);
            if (outcome == instock::Store::HeaderOutcome::Saved) {
                // Standard output is the channel to the parent, which takes each non-empty line as
                // one number. Any other text printed there would be counted as a document.
                printf("%s\n", qPrintable(values["inv_no"].toString()));
                break;
            }
            // Attempts count from 0, so the child gives up after the 52nd failure of one document;
            // the exit code 1 then fails the parent's check.
            if (attempt > 50) {
                fprintf(stderr, "gave up: %s\n", qPrintable(error));
                return 1;
            }
        }
    }
    return 0;
}

} // namespace

class TradeStoreTest : public QObject
{
    Q_OBJECT
private slots:
    void lineTablesKeepTheirColumnOrder_data();
    void lineTablesKeepTheirColumnOrder();
    void twoDesksNumberApart();
    void countersRewrittenFromTheHighestNumbers();
};

void TradeStoreTest::lineTablesKeepTheirColumnOrder_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("columns");
    const QString lines = "auto,inv_no,of_no,INV_REF,inv_date,inv_time,cust_no,pro_no,pro_name,"
                          "attrib,attrib2,pro_qty,PRO_SALE,PRO_RESULT,pro_unit,unit_price,earn,"
                          "warn_date,exp_date,discount,v_status,price,s_price,fg_bill,p_bill,"
                          "tax_rate,tax,OLD_TOTAL,total,cut_stock,stk_post";
    // The header tables are held against the store's own column list, the line tables against the
    // literal above.
    const QString headers = instock::headerColumns().join(',');
    for (const char *t : {"order1", "invoice1", "Tmpord1", "Quotation1"})
        QTest::newRow(t) << t << lines;
    for (const char *t : {"order0", "invoice", "Tmpord", "Quotation"})
        QTest::newRow(t) << t << headers;
}

void TradeStoreTest::lineTablesKeepTheirColumnOrder()
{
    QFETCH(QString, table);
    QFETCH(QString, columns);
    testing::DataFolderFixture f;
    db::Query q(f.db());
    q.setSql("select * from " + table);
    q.open();
    // The names are joined into one string, so a missing, added or moved column fails; only letter
    // case is ignored.
    QCOMPARE(q.fieldNames().join(',').toLower(), columns.toLower());
}

void TradeStoreTest::twoDesksNumberApart()
{
    testing::DataFolderFixture f;
    QList<QProcess *> desks;
    // Both children are started before either is waited for. Waiting inside this loop would run
    // the desks one after the other and nothing would compete.
    for (const char *desk : {"1", "2"}) {
        auto *p = new QProcess(this);
        // The test starts itself again; main sees the option and runs saveDocuments instead of the
        // tests.
        p->start(QCoreApplication::applicationFilePath(),
                 {"--save-documents", f.clinicFile(), QString::fromLatin1(desk)});
        desks << p;
    }
    QStringList numbers;
    for (QProcess *p : desks) {
        QVERIFY(p->waitForFinished(120000));
        QCOMPARE(p->exitCode(), 0);
        numbers << QString::fromLatin1(p->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    QCOMPARE(numbers.size(), 2 * documentsPerDesk);
    // The list size shows that no number was lost, the set size that none was given twice. With
    // the lowest 1 and the highest 80 checked below, 80 different numbers also leave no gap.
    QCOMPARE(QSet<QString>(numbers.begin(), numbers.end()).size(), 2 * documentsPerDesk);
    QCOMPARE(f.scalar("select count(*) from order0").toInt(), 2 * documentsPerDesk);
    QCOMPARE(f.scalar("select min(inv_no) from order0").toString(), QStringLiteral("RCPT3000001"));
    QCOMPARE(f.scalar("select max(inv_no) from order0").toString(), QStringLiteral("RCPT3000080"));
    QCOMPARE(f.scalar("select que_ord_n from que").toString(), QStringLiteral("RCPT3000080"));
}

// Each counter becomes the highest number its series still has, read in number order (not
// in the order the documents were written), or empty for a series without a document; the
// visit counters stay.
void TradeStoreTest::countersRewrittenFromTheHighestNumbers()
{
    testing::DataFolderFixture f;
    // 41 is written before 7, so the last document is not the highest. XXXX3000099 has the right
    // kind digit but a foreign prefix and must not lift the RCPT3 counter to 99.
    for (const char *no : {"RCPT3000041", "RCPT3000007", "RCPT4000002", "XXXX3000099"})
        f.exec("insert into order0 (inv_no) values (:n)", {{"n", QString(no)}});
    f.exec("insert into invoice (inv_no) values ('SALE1000005'), ('SALE1000012')");
    f.exec("insert into Quotation (inv_no) values ('QUOT8000001')");
    // The counters start out wrong on purpose: que_ord_n has to come down from 99 to 41, and
    // que_quo_n has to be emptied because no QUOT7 document exists. que_srv_n must survive
    // untouched.
    f.exec("update que set que_srv_n = 'SERV1000009', que_ord_n = 'RCPT3000099',"
           " que_quo_n = 'QUOT7000004' where que_id = 1");
    // The heads are given by position, in kind order 1 to 8, and the first eight counters read
    // below follow the same order.
    const trade::SeriesHeads heads{"SALE1", "SALE2", "RCPT3", "RCPT4",
                                   "PORD5", "PORD6", "QUOT7", "QUOT8"};
    db::inTransaction(f.db(), [&] { trade::rewriteCounters(f.db(), heads); });
    QStringList counters;
    for (const char *c : {"que_inv_n", "que_inv_v", "que_ord_n", "que_ord_v", "que_quo2_n",
                          "que_quo2_v", "que_quo_n", "que_quo_v", "que_srv_n"})
        counters << f.scalar(QString("select %1 from que where que_id = 1").arg(c)).toString();
    QCOMPARE(counters, (QStringList{"SALE1000012", "", "RCPT3000041", "RCPT4000002", "", "", "",
                                    "QUOT8000001", "SERV1000009"}));
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The child run has to be caught before qExec, which would take the option and file name for
    // its own arguments.
    if (argc == 4 && QByteArray(argv[1]) == "--save-documents")
        return saveDocuments(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TradeStoreTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tradestore.moc"
