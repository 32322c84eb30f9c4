// The doctor register beyond the frame: the share percent as a number, the row after an
// insert, and a search list that is read again only when its order changes.

#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/registers/RegisterTestSupport.h"

#include <QAbstractItemModel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>

using namespace testing;

class TestDoctorRegister : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataFolderFixture> fixture;

    void addDoctor(const QString &code, const QString &name)
    {
        fixture->exec("insert into maker (mak_no, mak_name, salary, mak_com) values (:k, :n, 0, 0)",
                      {{"k", code}, {"n", name}});
    }

private slots:
    void init()
    {
        fixture = std::make_unique<DataFolderFixture>();
        fixture->loadGlobals();
        addDoctor("D10", "Wong");
        addDoctor("D20", "Lee");
    }
    void cleanup() { fixture.reset(); }

    void newDoctorWithItsShare()
    {
        ScriptedUi ui;
        auto w = openRegister("TRef_Maker_Sql");
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString("D10")); // the first row at opening
        click(w.get(), "SpeedButton1");
        QCOMPARE(edit(w.get(), "Edit9")->text(), QString("0"));
        typeInto(w.get(), "Edit1", "D05");
        typeInto(w.get(), "Edit2", "Somchai");
        typeInto(w.get(), "Edit10", "7.5");
        click(w.get(), "Button8");
        QCOMPARE(ui.texts(), QStringList());
        const QVariant share = fixture->scalar("select mak_com from maker where mak_no = 'D05'");
        QCOMPARE(share.toDouble(), 7.5);
        QCOMPARE(
            fixture->scalar("select typeof(mak_com) from maker where mak_no = 'D05'").toString(),
            QString("real"));
        // A code that sorts first: the last doctor is current after the save.
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString("D20"));
    }

    void opensInTheMiddleOfTheMainWindow()
    {
        ScriptedUi ui;
        QMdiArea area;
        area.resize(1200, 800);
        area.show();
        openRegister("TRef_Maker_Sql").reset(); // the form table is filled
        forms::setMdiArea(&area);
        QWidget *form = forms::open("TRef_Maker_Sql");
        QVERIFY(form);
        QCoreApplication::processEvents();
        auto *sub = qobject_cast<QMdiSubWindow *>(form->parentWidget());
        QVERIFY(sub);
        const QPoint off = sub->geometry().center() - area.viewport()->rect().center();
        QVERIFY2(off.manhattanLength() <= 4,
                 qPrintable(QString("%1,%2").arg(off.x()).arg(off.y())));
        forms::setMdiArea(nullptr);
    }

    void searchListIsReadAgainOnlyWhenItsOrderChanges()
    {
        ScriptedUi ui;
        auto w = openRegister("TRef_Maker_Sql");
        auto rows = [&] {
            return testing::component<QTableView>(*w, "DBGrid_Search")->model()->rowCount();
        };
        click(w.get(), "BitBtn1");
        QCOMPARE(rows(), 2);
        click(w.get(), "BitBtn2");
        addDoctor("D30", "Chan");
        click(w.get(), "BitBtn1");
        QCOMPARE(rows(), 2); // "ชื่อ" still chosen: the list of the last load
        click(w.get(), "RadioButton1");
        QCOMPARE(rows(), 3);
    }
};

QTEST_MAIN(TestDoctorRegister)
#include "tst_doctorregister.moc"
