// The screening desk's add list over a clinic with many patients: its grid reads a page at a
// time instead of every patient, a typed code, name, part of a name or ID number still finds
// the patient wherever the list holds it, Enter takes that patient, and the grid's model keeps
// the model contract while the list opens, grows and moves.

#include "tests/fixtures/ScriptedUi.h"
#include "tests/stations/ScreeningDesk.h"

#include <QAbstractItemModelTester>
#include <QRadioButton>
#include <QTableView>

using namespace screeningtest;
using testing::DataFolderFixture;
using testing::ScriptedUi;

class FilterAddListTest : public QObject
{
    Q_OBJECT
private slots:
    void findsPatientsBeyondTheRowsRead_data();
    void findsPatientsBeyondTheRowsRead();
    void scrollingReachesEveryPatient();
};

namespace
{

const int patients = 900; // several pages of the list

// Patient i: code P and five digits, a Thai name whose order differs from the code's (every
// tenth patient shares the name of the one before), an ID number ordered backwards; every
// seventh has no ID number.

void seedPatients(QSqlDatabase d)
{
    static const QStringList first{"สมชาย", "กมล", "นภา", "วิไล", "อรุณ", "บุญมี"};
    auto named = [](int i) { return i % 10 ? i : i - 1; };
    db::Query::execute(d, "begin");
    for (int i = 1; i <= patients; ++i)
        db::Query::execute(
            d,
            "insert into customer (cust_no, cust_name, cust_card, cust_cre) values (:n, :name,"
            " :card, 'สด')",
            {{"n", QString("P%1").arg(i, 5, 10, QChar('0'))},
             {"name", QString("%1 ทดสอบ %2").arg(first.at(named(i) % first.size())).arg(named(i))},
             {"card",
              i % 7 ? QVariant(QString::number(1100200000000LL + patients - i)) : QVariant()}});
    db::Query::execute(d, "commit");
}

// The screening desk over the many patients with its add list open, the model tester watching
// the list's grid from before it opened.
struct AddListDesk {
    DataFolderFixture f;
    ScriptedUi ui;
    std::unique_ptr<TFilter> w;
    QTableView *grid = nullptr;                       // the add list, DBGrid4
    std::unique_ptr<QAbstractItemModelTester> tester; // over the grid's model

    AddListDesk()
    {
        seedClinic(f.db());
        seedPatients(f.db());
        f.loadGlobals();
        main_user_level = 1;
        w = std::make_unique<TFilter>();
        w->resize(1366, 768);
        w->show();
        grid = part<QTableView>(*w, "DBGrid4");
        tester = std::make_unique<QAbstractItemModelTester>(
            grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        click(*w, "SpeedButton26");
    }
};

} // namespace

void FilterAddListTest::findsPatientsBeyondTheRowsRead_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("code near the end") << 0 << "P0088"
                                       << "P00880"
                                       << "P00880";
    QTest::newRow("name far down the list") << 1 << "อรุณ ทดสอบ 898"
                                            << "อรุณ ทดสอบ 898"
                                            << "P00898";
    QTest::newRow("part of a name") << 2 << "ทดสอบ 777"
                                    << "วิไล ทดสอบ 777"
                                    << "P00777";
    QTest::newRow("ID number of an early code, late in its order") << 3 << "1100200000895"
                                                                   << "บุญมี ทดสอบ 5"
                                                                   << "P00005";
    QTest::newRow("name not there: the list stays") << 1 << "ฮ"
                                                    << "ฮ"
                                                    << "";
}

void FilterAddListTest::findsPatientsBeyondTheRowsRead()
{
    QFETCH(int, mode);
    QFETCH(QString, typed);
    QFETCH(QString, boxAfter);
    QFETCH(QString, chosen);
    AddListDesk desk;
    TFilter &w = *desk.w;
    QTableView *grid = desk.grid;
    db::Query *list = part<db::Query>(w, "QueryCust");
    QVERIFY(list->recordCount() < patients); // the first page, not every patient
    part<QRadioButton>(w, QString("RadioGroup3_%1").arg(mode).toLatin1())->click();
    QVERIFY(list->recordCount() < patients);
    QLineEdit *box = part<QLineEdit>(w, "Edit6");
    typeInto(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(box->text(), boxAfter);
    QCOMPARE(grid->currentIndex().row(), list->row());
    QTest::keyClick(part<QPushButton>(w, "Button5"), Qt::Key_Return);
    if (!chosen.isEmpty())
        QCOMPARE(part<QLineEdit>(w, "Edit119")->text(), chosen);
    QCOMPARE(desk.ui.prompts().size(), 0);
}

void FilterAddListTest::scrollingReachesEveryPatient()
{
    AddListDesk desk;
    QAbstractItemModel *model = desk.grid->model();
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    QCOMPARE(model->rowCount(), patients + 3);
    QStringList names, codes;
    for (int r = 0; r < model->rowCount(); ++r) {
        codes << model->index(r, 0).data().toString();
        names << model->index(r, 1).data().toString();
    }
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end()); // code-point order, as the database orders them
    QCOMPARE(names, sorted);
    QCOMPARE(QSet<QString>(codes.begin(), codes.end()).size(), patients + 3);
}

QTEST_MAIN(FilterAddListTest)
#include "tst_filter_addlist.moc"
