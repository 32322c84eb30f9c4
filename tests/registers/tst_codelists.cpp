// The five code lists: add, edit, delete, the order choices, the Enter order, the lab-test
// register without add and delete and with its catalogue order kept, and refused input.

#include "core/Globals.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/registers/RegisterTestSupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

using namespace testing;

namespace
{

struct ListCase {
    QString table;
    QStringList columns; // written columns, in entry order
    QStringList enter;   // focus names visited by Enter from Edit1 in mode "add"
};

ListCase listCase(const QString &form)
{
    if (form == "TRef_Type_Sql")
        return {"type", {"TYPE"}, {"Edit1", "Button8"}};
    if (form == "TRef_How")
        return {"how", {"how_to"}, {"Edit1", "Edit1"}};
    if (form == "TRef_Sickness")
        return {"sickness", {"SICKNESS", "SICK_GROUP"}, {"Edit1", "Edit2", "Button8"}};
    if (form == "TRef_Room")
        return {
            "room", {"room_no", "room_name", "room_div"}, {"Edit1", "Edit2", "Edit3", "Button8"}};
    return {"lap_table", {"LAP_NO", "LAP_NAME"}, {"Edit1", "Edit2", "Button8"}};
}

const QStringList addableLists{"TRef_Type_Sql", "TRef_How", "TRef_Sickness", "TRef_Room"};

} // namespace

class TestCodeLists : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataFolderFixture> fixture;
    ListCase lc;

    std::unique_ptr<QWidget> open(const QString &form)
    {
        lc = listCase(form);
        fixture = std::make_unique<DataFolderFixture>();
        fixture->loadGlobals();
        if (lc.table != "lap_table")
            for (const QString &v :
                 QStringList{"M", "T"}) // two entries; the values of the last one sort last
                insertRow({v + "1", v + "2", v + "3"});
        return openRegister(form);
    }
    void insertRow(const QStringList &values)
    {
        QStringList params;
        QVariantMap bound;
        for (int i = 0; i < lc.columns.size(); ++i) {
            params << ":v" + QString::number(i);
            bound.insert("v" + QString::number(i), values.at(i));
        }
        fixture->exec(QString("insert into %1 (%2) values (%3)")
                          .arg(lc.table, lc.columns.join(","), params.join(",")),
                      bound);
    }
    int rows() { return fixture->scalar("select count(*) from " + lc.table).toInt(); }
    int rowsWith(const QString &value)
    {
        return fixture
            ->scalar(QString("select count(*) from %1 where %2 = :v").arg(lc.table, lc.columns[0]),
                     {{"v", value}})
            .toInt();
    }
    void typeEntries(QWidget *w, const QStringList &values)
    {
        for (int i = 0; i < lc.columns.size(); ++i)
            typeInto(w, "Edit" + QString::number(i + 1), values.value(i));
    }
    static QString currentFirstColumn(QWidget *w)
    {
        auto *grid = testing::component<QTableView>(*w, "DBGrid1");
        return grid->model()->index(grid->currentIndex().row(), 0).data().toString();
    }

private slots:
    void cleanup() { fixture.reset(); }

    void addEditAndDelete_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString &f : addableLists)
            QTest::newRow(qPrintable(f)) << f;
    }
    void addEditAndDelete()
    {
        QFETCH(QString, form);
        ScriptedUi ui;
        auto w = open(form);
        // An added entry that sorts first leaves the last entry current.
        click(w.get(), "SpeedButton1");
        QVERIFY(!button(w.get(), "SpeedButton11")->isEnabled());
        typeEntries(w.get(), {"A1", "A2", "A3"});
        click(w.get(), "Button8");
        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(rowsWith("A1"), 1);
        QCOMPARE(currentFirstColumn(w.get()), QString("T1"));
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString()); // entries emptied
        QVERIFY(edit(w.get(), "Edit1")->isReadOnly());

        // Edit the middle entry: the entries show it, the update keeps the others.
        click(w.get(), "nbFirst");
        click(w.get(), "nbNext");                            // M1
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString()); // moving fills nothing
        click(w.get(), "SpeedButton3");
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString("M1"));
        typeEntries(w.get(), {"N1", "N2", "N3"});
        click(w.get(), "Button8");
        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(rowsWith("M1"), 0);
        QCOMPARE(rowsWith("N1"), 1);
        QCOMPARE(rows(), 3);
        QCOMPARE(currentFirstColumn(w.get()), QString("N1")); // the edited entry stays current
        if (lc.columns.size() > 1)
            QCOMPARE(fixture
                         ->scalar(QString("select %1 from %2 where %3 = 'N1'")
                                      .arg(lc.columns[1], lc.table, lc.columns[0]))
                         .toString(),
                     QString("N2"));

        // Cancel after Edit empties the entries and writes nothing.
        click(w.get(), "SpeedButton3");
        typeEntries(w.get(), {"Z1", "Z2", "Z3"});
        click(w.get(), "SpeedButton6");
        QCOMPARE(edit(w.get(), lc.columns.size() > 1 ? "Edit2" : "Edit1")->text(), QString());
        QCOMPARE(rowsWith("Z1"), 0);

        ui.answerNo();
        click(w.get(), "SpeedButton4");
        QCOMPARE(rows(), 3);
        ui.answerYes();
        click(w.get(), "nbFirst"); // A1
        click(w.get(), "SpeedButton4");
        QCOMPARE(ui.texts(), (QStringList{"ต้องการลบข้อมูลนี้ ?", "ต้องการลบข้อมูลนี้ ?"}));
        QCOMPARE(rowsWith("A1"), 0);
        QCOMPARE(currentFirstColumn(w.get()), QString("T1"));
    }

    void orderChoices_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("choice"); // empty: the list has a fixed order
        QTest::addColumn<QString>("firstAfter");
        QTest::newRow("types") << "TRef_Type_Sql"
                               << ""
                               << "";
        QTest::newRow("usage") << "TRef_How"
                               << ""
                               << "";
        QTest::newRow("diseases by group") << "TRef_Sickness"
                                           << "RadioButton2"
                                           << "B1";
        QTest::newRow("rooms by name") << "TRef_Room"
                                       << "RadioButton2"
                                       << "B1";
        QTest::newRow("lab by description") << "TRef_Lap"
                                            << "RadioButton2"
                                            << "CBC";
    }
    void orderChoices()
    {
        QFETCH(QString, form);
        QFETCH(QString, choice);
        QFETCH(QString, firstAfter);
        ScriptedUi ui;
        lc = listCase(form);
        fixture = std::make_unique<DataFolderFixture>();
        fixture->loadGlobals();
        if (lc.table == "lap_table") {
            fixture->exec("update lap_table set lap_name = 'Aaa' where lap_no = 'CBC'");
        } else {
            insertRow({"A1", "Z2", "Z3"}); // first by the first column, last by the second
            insertRow({"B1", "A2", "A3"});
        }
        auto w = openRegister(form);
        auto *group = w->findChild<QGroupBox *>("RadioGroup_Order");
        if (choice.isEmpty()) {
            QVERIFY(!group);
            return;
        }
        QCOMPARE(group->title(), QString("  จัดเรียงโดย  "));
        QVERIFY(testing::component<QRadioButton>(*w, "RadioButton1")->isChecked());
        testing::component<QRadioButton>(*w, choice)->click();
        click(w.get(), "nbFirst");
        QCOMPARE(currentFirstColumn(w.get()), firstAfter);
        click(w.get(), "SpeedButton3");
        QVERIFY(!group->isEnabled());
    }

    void labTestsCanOnlyBeChanged()
    {
        ScriptedUi ui;
        auto w = open("TRef_Lap");
        QVERIFY(!button(w.get(), "SpeedButton1")->isVisible());
        QVERIFY(!button(w.get(), "SpeedButton4")->isVisible());
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString("BUN")); // entries follow the row
        click(w.get(), "nbNext");
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString("CBC"));
        click(w.get(), "SpeedButton3");
        QVERIFY(!testing::component<QTableView>(*w, "DBGrid1")
                     ->isEnabled()); // no other row while editing
        typeInto(w.get(), "Edit2", "Blood count");
        click(w.get(), "Button8");
        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(fixture->scalar("select lap_name from lap_table where lap_no = 'CBC'").toString(),
                 QString("Blood count"));
        QCOMPARE(focusName(), QString("Edit1"));
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString("CBC"));
    }

    void labCodeKeepsItsPlaceInTheCatalogue_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("same place") << "CB" << true;
        QTest::newRow("lower case sorts after the capitals") << "cbc" << false;
        QTest::newRow("moves down the list") << "ZZZ" << false;
        QTest::newRow("moves to the top") << "AAA" << false;
    }
    void labCodeKeepsItsPlaceInTheCatalogue()
    {
        QFETCH(QString, code);
        QFETCH(bool, accepted);
        ScriptedUi ui;
        auto w = open("TRef_Lap");
        const QString before =
            fixture->scalar("select group_concat(lap_no, ',') from lap_table").toString();
        click(w.get(), "nbNext"); // CBC, second in the catalogue
        click(w.get(), "SpeedButton3");
        typeInto(w.get(), "Edit1", code);
        click(w.get(), "Button8");
        QCOMPARE(rowsWith(code), accepted ? 1 : 0);
        QCOMPARE(ui.texts().size(), accepted ? 0 : 1);
        if (!accepted) {
            QCOMPARE(fixture->scalar("select group_concat(lap_no, ',') from lap_table").toString(),
                     before);
            QVERIFY(button(w.get(), "Button8")->isEnabled()); // still editing
        }
    }

    void refusedInputWritesNothing_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("action"); // the toolbar button that starts it
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("message");
        const QString none = "ยังไม่มีข้อมูล...";
        for (const QString &f : addableLists)
            QTest::newRow(qPrintable(f + " empty first entry"))
                << f << "SpeedButton1" << QStringList{"", "x", "y"} << none;
        QTest::newRow("room code taken, other case")
            << "TRef_Room"
            << "SpeedButton1" << QStringList{"t1", "x", "y"} << "รหัสข้อมูลซ้ำ ...";
        QTest::newRow("room renamed to a taken code")
            << "TRef_Room"
            << "SpeedButton3" << QStringList{"M1", "x", "y"} << "รหัสข้อมูลซ้ำ ...";
        QTest::newRow("lab code taken")
            << "TRef_Lap"
            << "SpeedButton3" << QStringList{"bun", "x"} << "รหัสข้อมูลซ้ำ ...";
    }
    void refusedInputWritesNothing()
    {
        QFETCH(QString, form);
        QFETCH(QString, action);
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        ScriptedUi ui;
        auto w = open(form);
        const int before = rows();
        click(w.get(), "nbLast");
        if (form == "TRef_Lap")
            click(w.get(), "nbFirst"), click(w.get(), "nbNext"); // CBC
        click(w.get(), action);
        typeEntries(w.get(), values);
        click(w.get(), "Button8");
        QCOMPARE(ui.texts(), QStringList{message});
        QCOMPARE(rows(), before);
        QCOMPARE(rowsWith("x"), 0);
        QCOMPARE(fixture
                     ->scalar(QString("select count(*) from %1 where %2 = 'x'")
                                  .arg(lc.table, lc.columns.value(1, lc.columns[0])))
                     .toInt(),
                 0);
        QVERIFY(button(w.get(), "Button8")->isEnabled());
    }

    void editOnAnEmptyListReportsThatNothingWasSaved()
    {
        ScriptedUi ui;
        lc = listCase("TRef_Type_Sql");
        fixture = std::make_unique<DataFolderFixture>();
        fixture->loadGlobals();
        auto w = openRegister("TRef_Type_Sql");
        click(w.get(), "SpeedButton3");
        typeInto(w.get(), "Edit1", "Tablet");
        click(w.get(), "Button8");
        QCOMPARE(ui.texts(), QStringList{"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "});
        QCOMPARE(rows(), 0);
    }

    void enterOrder_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString &f : addableLists + QStringList{"TRef_Lap"})
            QTest::newRow(qPrintable(f)) << f;
    }
    void enterOrder()
    {
        QFETCH(QString, form);
        ScriptedUi ui;
        auto w = open(form);
        click(w.get(), form == "TRef_Lap" ? "SpeedButton3" : "SpeedButton1");
        edit(w.get(), "Edit1")->setFocus();
        QStringList visited{focusName()};
        for (int i = 1; i < lc.enter.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            visited << focusName();
        }
        QCOMPARE(visited, lc.enter);
        // In mode "normal" Enter in the last entry returns to the first.
        click(w.get(), "SpeedButton6");
        const QString last = lc.enter.at(lc.enter.size() - 2);
        edit(w.get(), last)->setFocus();
        QTest::keyClick(edit(w.get(), last), Qt::Key_Return);
        QCOMPARE(focusName(), QString(form == "TRef_How" ? last : "Edit1"));
    }

    void gridShowsWholeEntries_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("entry");
        QTest::newRow("types") << "TRef_Type_Sql" << QStringList{"Antibiotic tablets and capsules"};
        QTest::newRow("usage") << "TRef_How"
                               << QStringList{"ครั้งละ 1 เม็ด วันละ 3 ครั้ง หลังอาหาร เช้า กลางวัน เย็น"};
        QTest::newRow("diseases") << "TRef_Sickness"
                                  << QStringList{"Upper respiratory tract infection", "J0"};
        QTest::newRow("rooms") << "TRef_Room"
                               << QStringList{"ROOM-02", "ห้องตรวจอายุรกรรม ชั้น 2", "MED01"};
        QTest::newRow("lab tests")
            << "TRef_Lap" << QStringList{"CBC-01", "Complete blood count + diff"};
    }
    void gridShowsWholeEntries()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, entry);
        ScriptedUi ui;
        auto w = open(form);
        insertRow(entry);
        click(w.get(), "SpeedButton11");
        auto *grid = testing::component<QTableView>(*w, "DBGrid1");
        QAbstractItemModel *m = grid->model();
        int row = -1;
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == entry.first())
                row = r;
        QVERIFY(row >= 0);
        for (int c = 0; c < entry.size(); ++c) {
            const int needed = grid->fontMetrics().horizontalAdvance(entry.at(c));
            QVERIFY2(grid->columnWidth(c) > needed, qPrintable(entry.at(c)));
        }
    }
};

QTEST_MAIN(TestCodeLists)
#include "tst_codelists.moc"
