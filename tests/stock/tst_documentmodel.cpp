// The document model both trade forms stand on, over each form's store: the values a header
// save writes (the billing key by file), the product a line is saved for, a line's amounts and
// warranty date, and the header re-total of a line save, which rewrites the overall discount
// only on the clinic database.
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "stock/DocumentModel.h"
#include "stock/InstockStore.h"
#include "stock/older/MobileStore.h"
#include "tests/fixtures/DataFolderFixture.h"

#include <QDate>
#include <QTest>

using testing::DataFolderFixture;

namespace
{

// A document model over the stock-receipt store (kind 3, or 4) of the clinic database, or
// over the older file's store; a supplier, a customer and two products in both.
class Desk
{
public:
    explicit Desk(const QString &file)
    {
        folder.loadGlobals();
        m_olderFile = file == QLatin1String("older");
        if (m_olderFile) {
            // The older file gets a connection of its own under a unique name, so this object has
            // to remove it again; the clinic connection taken below belongs to the fixture.
            m_db = db::openSqliteFile(folder.dataPath() + "dat_clinic.abs",
                                      db::uniqueConnectionName("model_older"));
        } else {
            m_db = folder.db();
        }
        // P1 carries rate 7 and a one-year warranty term, P0 rate 0 and no term, so a result shows
        // by its figures which product was used.
        exec("insert into product (pro_no, pro_name, pro_unit, tax_rate, cut_stock, warn_term)"
             " values ('P1', 'พาราเซตามอล', 'เม็ด', 7, '1', '1 ป.')");
        exec("insert into product (pro_no, pro_name, pro_unit, tax_rate, cut_stock) values"
             " ('P0', 'ผ้าก๊อซ', 'ห่อ', 0, '1')");
    }
    ~Desk()
    {
        if (!m_olderFile)
            return;
        // The name is read first because an empty QSqlDatabase has none, and the handle is dropped
        // before the removal because Qt warns about a connection removed while still in use. Each
        // test declares its model after the desk, so the model and its store are gone before this
        // runs.
        const QString name = m_db.connectionName();
        m_db = QSqlDatabase();
        db::removeConnection(name);
    }
    // The model takes ownership of its store. On the clinic database the number prefix follows the
    // kind: RCPT3 for kind 3, RCPT4 for kind 4.
    std::unique_ptr<trade::DocumentModel> model(int kind)
    {
        auto m = std::make_unique<trade::DocumentModel>();
        if (m_olderFile)
            m->setStore(std::make_unique<older::MobileStore>(m_db, kind, "DOCU"));
        else
            m->setStore(
                std::make_unique<instock::Store>(m_db, kind, QString("RCPT%1").arg(kind), "0"));
        return m;
    }
    void exec(const QString &sql, const QVariantMap &p = {}) { db::Query::execute(m_db, sql, p); }
    QVariant scalar(const QString &sql, const QVariantMap &p = {})
    {
        return db::Query::selectOne(m_db, sql, p).value(0);
    }

    // Declared before m_db and so destroyed after it: the handle is gone by the time the fixture
    // goes.
    DataFolderFixture folder{DataFolderFixture::noUser()};

private:
    bool m_olderFile = false;
    QSqlDatabase m_db;
};

} // namespace

class DocumentModelTest : public QObject
{
    Q_OBJECT
private slots:
    void headerValues_data();
    void headerValues();
    void productNamedByBox_data();
    void productNamedByBox();
    void lineValues();
    void lineSaveRetotalsHeader_data();
    void lineSaveRetotalsHeader();
};

void DocumentModelTest::headerValues_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("term");
    QTest::addColumn<QString>("due");
    QTest::addColumn<int>("cash");
    QTest::addColumn<double>("taxRate");
    QTest::addColumn<QString>("billKey");
    // Day terms are counted exactly: 1 May plus 30 days is 31 May. The expected key is 0, then
    // 6705 from the date 01/05/2567, the kind 3 and the party S0012; the day takes no part.
    QTest::newRow("receipt, 30 days") << "clinic" << 3 << "30 ว."
                                      << "31/05/2567" << 0 << 0.0 << "067053S0012";
    // A cash term falls due on the document's own date and sets fg_ok to 1. In the key only the
    // kind digit differs from the row above.
    QTest::newRow("receipt with VAT, cash") << "clinic" << 4 << "สด"
                                            << "01/05/2567" << 1 << 7.0 << "067054S0012";
    // The older file's key has the same parts without the leading 0: 6705, kind 1, S0012.
    QTest::newRow("older file's sale, 30 days") << "older" << 1 << "30 ว."
                                                << "31/05/2567" << 0 << 0.0 << "67051S0012";
}

void DocumentModelTest::headerValues()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(QString, term);
    QFETCH(QString, due);
    QFETCH(int, cash);
    QFETCH(double, taxRate);
    QFETCH(QString, billKey);
    Desk desk(file);
    auto model = desk.model(kind);
    model->startHeader();
    // The figures agree with each other: 100 less 5 is 95, and 95 plus 7 is 102, the sum_total
    // expected below.
    model->setTotals({100, 7, 5, 95, 102});
    const QVariantMap v =
        model->headerValues({"01/05/2567", term, "S0012", "บริษัท ยาดี", "E01", "สมศรี", "PO-9", 5});
    QCOMPARE(v.value("inv_date").toString(), QString("01/05/2567"));
    QCOMPARE(v.value("due_date").toString(), due);
    QCOMPARE(v.value("fg_ok").toInt(), cash);
    QCOMPARE(v.value("tax_rate").toDouble(), taxRate);
    QCOMPARE(v.value("p_bill").toString(), billKey);
    QCOMPARE(v.value("cust_no").toString(), QString("S0012"));
    QCOMPARE(v.value("sale_name").toString(), QString("สมศรี"));
    QCOMPARE(v.value("ref_order").toString(), QString("PO-9"));
    QCOMPARE(v.value("discount").toDouble(), 5.0);
    QCOMPARE(v.value("cust_disc").toDouble(), 5.0);
    QCOMPARE(v.value("sum_total").toDouble(), 102.0);
    QCOMPARE(v.value("fg_bill").toInt(), 0);
}

void DocumentModelTest::productNamedByBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("byName");
    QTest::addColumn<QString>("named");
    QTest::newRow("the taken product's code") << "P1" << false << "P1";
    QTest::newRow("its code with blanks") << " P1 " << false << "P1";
    QTest::newRow("retyped to another code") << "P0" << false << "P0";
    // An unknown code or an emptied box names no product; it does not fall back to the product
    // taken earlier.
    QTest::newRow("retyped to an unknown code") << "P9" << false << "";
    QTest::newRow("emptied") << "" << false << "";
    QTest::newRow("the taken product's name") << "พาราเซตามอล" << true << "P1";
    QTest::newRow("retyped to another name") << "ผ้าก๊อซ" << true << "P0";
    // P0 is a valid code, but a box searching by name compares it with names and finds none.
    QTest::newRow("a code in a box searching by name") << "P0" << true << "";
}

void DocumentModelTest::productNamedByBox()
{
    QFETCH(QString, box);
    QFETCH(bool, byName);
    QFETCH(QString, named);
    Desk desk("clinic");
    auto model = desk.model(3);
    // P1 is taken in each row, so a lookup that wrongly fell back to the taken product would
    // answer P1 where nothing is expected.
    QVERIFY(model->takeProduct("P1"));
    QCOMPARE(model->productNamedByBox(box, byName).value("PRO_NO").toString(), named);
    // Asking what the box names is a pure lookup: the taken product stays P1 even when the box
    // names P0.
    QCOMPARE(model->product().value("PRO_NO").toString(), QString("P1"));
}

// A line of 4 x 25.00 less 10 % with VAT on top: the amounts, the warranty counted from today.
void DocumentModelTest::lineValues()
{
    Desk desk("clinic");
    auto model = desk.model(4);
    model->setLine({{"inv_no", "RCPT4000001"}, {"earn", 1.0}});
    // 4 x 25 is 100, less 10 % is 90; 7 % of 90 is 6.30, which kind 4 puts on top for 96.30.
    const QVariantMap v = model->lineValues({{4, 25, 10, 7}, "1 ป."});
    QCOMPARE(v.value("inv_no").toString(), QString("RCPT4000001"));
    QCOMPARE(v.value("pro_qty").toDouble(), 4.0);
    QCOMPARE(v.value("unit_price").toDouble(), 25.0);
    QCOMPARE(v.value("discount").toDouble(), 10.0);
    QCOMPARE(v.value("tax_rate").toDouble(), 7.0);
    QCOMPARE(v.value("price").toDouble(), 90.0);
    QVERIFY(qAbs(v.value("tax").toDouble() - 6.3) < 1e-9);
    QVERIFY(qAbs(v.value("total").toDouble() - 96.3) < 1e-9);
    // The expected end is worked out from today's date with the same term helper, so the check
    // does not age.
    QCOMPARE(v.value("warn_date").toString(),
             TermEndText(DateToThaiStr(QDate::currentDate()), "1 ป."));
}

void DocumentModelTest::lineSaveRetotalsHeader_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("storedDiscount");
    QTest::addColumn<double>("sumTotal");
    // The line's 100 carries no tax on kind 3, and the overall discount of 5 leaves 95.
    QTest::newRow("receipt without VAT: discount rewritten") << "clinic" << 3 << 5.0 << 95.0;
    // Here the re-total replaces the typed 5 with 0 and the sum is 100 plus 7.
    QTest::newRow("receipt with VAT: no discount") << "clinic" << 4 << 0.0 << 107.0;
    // The typed 5 stays in the header, yet the sum is the full 107: the discount is not taken off.
    QTest::newRow("older file's purchase with VAT: typed discount kept")
        << "older" << 4 << 5.0 << 107.0;
}

// A header saved with a typed overall discount of 5, then one line of 100.00 at rate 7.
void DocumentModelTest::lineSaveRetotalsHeader()
{
    QFETCH(QString, file);
    QFETCH(int, kind);
    QFETCH(double, storedDiscount);
    QFETCH(double, sumTotal);
    Desk desk(file);
    auto model = desk.model(kind);
    model->setHeaderMode(EditMode::Add);
    model->startHeader();
    QVariantMap header =
        model->headerValues({"01/05/2567", "สด", "S0012", "บริษัท ยาดี", "E01", "สมศรี", "", 5});
    QString error;
    // The first number 000001 is passed in as if the user had answered the question. The number
    // built from it comes back in the header map, so the map cannot be const.
    QCOMPARE(model->saveHeader(header, QString("000001"), &error), trade::HeaderOutcome::Saved);
    QCOMPARE(model->headerMode(), EditMode::Normal);
    const QString number = header.value("inv_no").toString();
    QVERIFY(number.endsWith("000001"));
    model->loadHeader(number);
    model->setLine({{"inv_no", number}, {"pro_no", "P1"}, {"pro_name", "พาราเซตามอล"}});
    trade::LineWrite line;
    line.values = model->lineValues({{1, 100, 0, 7}, QString()});
    // The overall discount travels beside the line's own values, because the store needs it to
    // re-total the header in the same call.
    line.overallDiscount = 5;
    QCOMPARE(model->store().saveLine(line, &error), trade::LineOutcome::Saved);
    // The header table's name differs by store, so it is asked for. The queries have no where
    // clause and read the first row, which must be the header saved above.
    const QString table = QString::fromLatin1(model->store().headerTable());
    QCOMPARE(desk.scalar("select discount from " + table).toDouble(), storedDiscount);
    QCOMPARE(desk.scalar("select sum_total from " + table).toDouble(), sumTotal);
}

// No widgets are used, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(DocumentModelTest)
#include "tst_documentmodel.moc"
