// The grid model and the data-aware edits over a query: a sound model through every reload,
// the display masks of the program, the grid row and the query row kept in step, row numbers
// that fit and do not shift as a long list grows, and edits that follow the current row.

#include "db/FieldBinder.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "db/Transaction.h"
#include "platform/ui/Guard.h"
#include "tests/fixtures/DataFolderFixture.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using testing::DataFolderFixture;

// Puts db::QueryModel and db::FieldBinder over a live query and checks that what the widgets show
// follows it. Each test gets a new fixture with the same three service lines from init, read back
// in the order of auto. Control starts mostly at the query: open, next, locate or close change its
// row or rows, and the model, view or edits must have caught up by the next line, with no event
// loop run in between. One test also goes the other way, from a click-like change in the view to
// the query's row.
class QueryModelTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void staysSoundThroughReloads();
    void displayFormats_data();
    void displayFormats();
    void gridRowAndQueryRowInStep();
    void editsFollowTheCurrentRow();
    void rowNumbersFitAndStayPut();

private:
    std::unique_ptr<DataFolderFixture> m_f;
};

void QueryModelTest::init()
{
    m_f = std::make_unique<DataFolderFixture>();
    // Row 1 has millions and a third decimal, row 2 is negative, and the last value is the tick
    // flag. The other tests count on these positions: P001 is row 0, P003 row 2.
    const QList<QVariantList> lines{{"P001", "พาราเซตามอล 500", 20.0, 1.5, "1"},
                                    {"P002", "Amoxicillin 500", 21.0, 1234567.891, "0"},
                                    {"P003", "ค่าตรวจ", 1.0, -1234.5, "1"}};
    // tax is not among the fields filled, and the display test uses it as its empty value.
    for (const QVariantList &l : lines)
        m_f->exec("insert into service1 (serv_no, spr_no, descrip, qty, sum, cut_stock) "
                  "values ('SERV1000001', :p1, :p2, :p3, :p4, :p5)",
                  {{"p1", l[0]}, {"p2", l[1]}, {"p3", l[2]}, {"p4", l[3]}, {"p5", l[4]}});
}

void QueryModelTest::cleanup()
{
    m_f.reset();
}

void QueryModelTest::staysSoundThroughReloads()
{
    db::Query q(m_f->db());
    db::QueryModel model(&q);
    // Attached before the first open, the tester follows every reset from the start and reports an
    // inconsistent row count or signal as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A model over a query not yet opened is empty, not an error.
    QCOMPARE(model.rowCount(), 0);

    q.setSql(" select spr_no, descrip, qty, sum from service1 order by auto ");
    q.open();
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 4); // no columns set: every field, captioned by its name
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString("descrip"));

    // Takes effect on the open rows without a reload: four columns become two, with captions in
    // place of field names.
    model.setColumns({{"descrip", "รายการ"}, {"sum", "จำนวนเงิน", "##,###,##0.00"}});
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString("รายการ"));

    // Quantities are 20, 21 and 1, so the third line drops out.
    q.setSql(" select spr_no, descrip, qty, sum from service1 where qty > 1 order by auto ");
    q.open();
    QCOMPARE(model.rowCount(), 2);
    q.setSql(" select spr_no, descrip, qty, sum from service1 where no_such = 1 ");
    // The model held two rows before this. It must let go of them although open throws, or the
    // view would ask for rows the query no longer has.
    QVERIFY_THROWS_EXCEPTION(ui::Failure, q.open());
    QCOMPARE(model.rowCount(), 0);
    q.setSql(" select spr_no, descrip, qty, sum from service1 order by auto ");
    q.open();
    QCOMPARE(model.rowCount(), 3);
    q.close();
    QCOMPARE(model.rowCount(), 0);
}

void QueryModelTest::displayFormats_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    // 1234567.891 is cut to the two decimals of the mask and grouped in threes.
    QTest::newRow("thousands, millions") << "sum"
                                         << "##,###,##0.00" << 1 << "1,234,567.89";
    // The sign stands before the first digit and takes no place of the mask; 1234.5 is filled up
    // to two decimals.
    QTest::newRow("negative with separator") << "sum"
                                             << "###,###,##0.00" << 2 << "-1,234.50";
    // A # without a digit shows nothing, while a 0 is always filled: 1.5 becomes 1.50 with no
    // leading blanks or commas.
    QTest::newRow("small amount") << "sum"
                                  << "##,###,##0.00" << 0 << "1.50";
    // The commas come from the mask, not from the locale or the size of the number.
    QTest::newRow("no separator") << "sum"
                                  << "#######0.00" << 1 << "1234567.89";
    QTest::newRow("quantity") << "qty"
                              << "#######0.00" << 2 << "1.00";
    QTest::newRow("text as stored") << "descrip"
                                    << "" << 0 << "พาราเซตามอล 500";
    // A value that is not a number passes the mask unchanged instead of turning into 0.00.
    QTest::newRow("text under a mask stays text") << "descrip"
                                                  << "#######0.00" << 2 << "ค่าตรวจ";
    // An unset amount stays blank, so it can be told from a real zero.
    QTest::newRow("empty value shows nothing") << "tax"
                                               << "##,###,##0.00" << 0 << "";
}

void QueryModelTest::displayFormats()
{
    QFETCH(QString, field);
    QFETCH(QString, format);
    QFETCH(int, row);
    QFETCH(QString, shown);
    db::Query q(m_f->db());
    q.setSql(" select * from service1 order by auto ");
    q.open();
    // Built after open, so the model has to pick up rows that are already there without waiting
    // for a signal.
    db::QueryModel model(&q);
    // The field under test is column 1. A column is given as field, caption, mask, width and
    // alignment, and the later ones may be left out.
    model.setColumns({{"spr_no", "รหัส"}, {field, "ค่า", format, 80, Qt::AlignRight}});
    QCOMPARE(model.data(model.index(row, 1)).toString(), shown);
    QCOMPARE(model.data(model.index(row, 1), Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
}

void QueryModelTest::gridRowAndQueryRowInStep()
{
    db::Query q(m_f->db());
    q.setSql(" select spr_no, descrip from service1 order by auto ");
    q.open();
    db::QueryModel model(&q);
    model.setColumns({{"spr_no", "รหัส", {}, 120}, {"descrip", "รายการ"}});
    QTableView view;
    // The query is already open, so attaching alone has to set the column widths and select the
    // query's row.
    model.attachView(&view);
    view.show();
    QCOMPARE(view.columnWidth(0), 120);
    QCOMPARE(view.currentIndex().row(), 0);

    q.locate("spr_no", "P003");
    QCOMPARE(view.currentIndex().row(), 2);

    // From grid to query: any cell of the row will do, here one in the second column.
    view.setCurrentIndex(model.index(1, 1));
    QCOMPARE(q.row(), 1);
    QCOMPARE(q.text("spr_no"), QString("P002"));

    // A model reset clears the view's current index, so it has to be set anew; the query itself is
    // back on its first row.
    q.open(); // reloaded: the grid shows the query's row again
    QCOMPARE(view.currentIndex().row(), 0);
}

void QueryModelTest::editsFollowTheCurrentRow()
{
    db::Query q(m_f->db());
    q.setSql(" select spr_no, descrip, sum, cut_stock from service1 order by auto ");
    // Parent of all the edits, which it deletes. The binder is declared later and so goes first,
    // while the widgets it writes to still exist.
    QWidget form;
    auto *code = new QLineEdit(&form);
    auto *name = new QLabel(&form);
    auto *amount = new QLineEdit(&form);
    auto *stock = new QCheckBox(&form);
    auto *product = new QComboBox(&form);
    product->addItems({"P001", "P002", "P003"});
    db::FieldBinder binder(&q);
    binder.bind(code, "SPR_NO");
    binder.bind(name, "descrip");
    binder.bind(amount, "sum", "##,###,##0.00");
    binder.bind(stock, "cut_stock");
    // Two edits share spr_no, one bound under another case; both must follow. The combo box
    // selects the item whose text equals the field's value.
    binder.bind(product, "spr_no");
    QCOMPARE(code->text(), QString()); // nothing open yet

    q.open();
    QCOMPARE(code->text(), QString("P001"));
    QCOMPARE(name->text(), QString("พาราเซตามอล 500"));
    QCOMPARE(amount->text(), QString("1.50"));
    QVERIFY(stock->isChecked());
    QCOMPARE(product->currentText(), QString("P001"));

    // cut_stock goes from 1 to 0 here, so the box has to lose its tick as well as gain it.
    q.next();
    QCOMPARE(code->text(), QString("P002"));
    QCOMPARE(amount->text(), QString("1,234,567.89"));
    QVERIFY(!stock->isChecked());
    QCOMPARE(product->currentIndex(), 1);

    // With no row the edits must be cleared; otherwise P002 would stay on the form as if it were
    // current.
    q.setSql(" select spr_no, descrip, sum, cut_stock from service1 where spr_no = 'none' ");
    q.open();
    QCOMPARE(code->text(), QString());
    QCOMPARE(name->text(), QString());
    QCOMPARE(product->currentIndex(), -1);
}

// The row numbers' column holds the widest number of the list; a list read as it is shown has
// room for a long one from its first page, so the grid does not move as pages come in.
void QueryModelTest::rowNumbersFitAndStayPut()
{
    db::Transaction writing(m_f->db());
    for (int i = 0; i < 1200; ++i)
        m_f->exec("insert into customer (cust_no, cust_name) values (:p1, :p2)",
                  {{"p1", QString("C%1").arg(i, 5, 10, QChar('0'))}, {"p2", "ชื่อ"}});
    // Both queries below open after the commit and read the finished list.
    writing.commit();
    for (const bool windowed : {false, true}) {
        db::Query q(m_f->db());
        q.setSql("select cust_no, cust_name from customer order by cust_no");
        // Set before open, with the field the statement sorts by.
        if (windowed)
            q.setWindow("cust_no");
        db::QueryModel model(&q);
        QTableView grid;
        model.attachView(&grid);
        grid.resize(400, 300);
        grid.show();
        q.open();
        QHeaderView *numbers = grid.verticalHeader();
        // The width with what open alone has loaded, kept to compare once all pages are in.
        const int first = numbers->sizeHint().width();
        // Reads to the end; a list that open loaded whole skips the loop.
        while (q.canFetchMore())
            q.fetchMore();
        QCOMPARE(q.recordCount(), 1200);
        const QString widest = QString::number(q.recordCount());
        // Strictly wider than the bare digits of 1200, so the number has some margin around it.
        QVERIFY2(numbers->sizeHint().width() > numbers->fontMetrics().horizontalAdvance(widest),
                 qPrintable(widest));
        // Only the windowed list is held to an unchanged width.
        if (windowed)
            QCOMPARE(numbers->sizeHint().width(), first);
    }
}

// The tests make widgets, so they need the QApplication that this macro creates when Qt Widgets is
// linked.
QTEST_MAIN(QueryModelTest)
#include "tst_querymodel.moc"
