// The register frame over the record registers: toolbar states by mode, the duplicate test
// at tab-out and at Save, columns not on the card surviving an edit, delete with yes and no,
// the search panel, the Enter order and refused input.

#include "core/Globals.h"
#include "tests/fixtures/HelpFile.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/registers/RegisterTestSupport.h"

#include "platform/ui/Guard.h"
#include "registers/RegisterFrame.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QFormLayout>
#include <QPointer>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>

using namespace testing;

namespace
{

// One register's names and expectations, so that the same test bodies can run against several
// forms. The table and column names are spliced into SQL text with QString::arg or plus, so they
// must be bare identifiers; row values travel as bound parameters through the seed's placeholders.
struct RegisterCase {
    QString form;
    QString table, key, name, unshown; // columns
    QString seed;                      // insert with :k, :n, :h
    QStringList enterOrder;            // in mode "add", from the code field
    QString lastInNormal;              // where Enter in the last field goes in mode "normal"
    // When false, the tests that retype the code of an existing row stop before that part.
    bool codeEditableInEdit = true;
    // The order must match the four literals in envelopeAddressLines, which assigns this list as
    // one row value.
    QString addressColumns; // add1, add2, province, postcode
    QString video;
    QString nameChoice = {}; // the search choice to click for names; empty: preselected
    QString searchEnterFocus = "BitBtn2"; // where Enter in the search field goes
};

// Looks a case up by form name. The cases are aggregates filled by position, so a new member has
// to go at the end with a default, or each initializer below must change with it.
RegisterCase registerCase(const QString &form)
{
    // The two trailing members are left out and keep their defaults: no search choice to click,
    // and BitBtn2 as the target of Enter in the search field.
    if (form == QLatin1String("TRef_Maker_Sql"))
        return {form,
                "maker",
                "mak_no",
                "mak_name",
                "mak_add3",
                "insert into maker (mak_no, mak_name, mak_add3, salary, mak_com) "
                "values (:k, :n, :h, 0, 0)",
                {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9",
                 "Edit10", "Button8"},
                "Edit10",
                true,
                "mak_add1, mak_add2, mak_add4, mak_zip",
                "hv_ref_doctor.mp4"};
    // The one case whose code cannot be changed in mode "edit". It is also the one where Enter in
    // the last field, Memo1, goes back to the code field in mode "normal" instead of staying put.
    if (form == QLatin1String("TRef_Cust_Sql"))
        return {form,
                "customer",
                "cust_no",
                "cust_name",
                "cust_attn",
                "insert into customer (cust_no, cust_name, cust_attn, cust_disc, cust_cre) "
                "values (:k, :n, :h, 0, 'สด')",
                {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9",
                 "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "ComboBox1", "Edit15", "Memo1",
                 "Button8"},
                "Edit1",
                false,
                "cust_add1, cust_add2, cust_add4, cust_zip",
                "hv_ref_cust.mp4"};
    // The key and name columns are called the same as in the customer table, so only the table
    // name keeps the two cases apart. Names are searched here after clicking RadioButton2.
    if (form == QLatin1String("TRef_Supply_Sql"))
        return {form,
                "supply",
                "cust_no",
                "cust_name",
                "cust_rem",
                "insert into supply (cust_no, cust_name, cust_rem, cust_disc, cust_cre) "
                "values (:k, :n, :h, 0, 'สด')",
                {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
                 "ComboBox1", "Edit9", "Button8"},
                "Edit9",
                true,
                "cust_add1, cust_add2, cust_add4, cust_zip",
                "hv_ref_supply.mp4",
                "RadioButton2"};
    // The empty search choice is written out because initialization is positional: without it
    // "DBGrid_Search" would land in nameChoice instead of searchEnterFocus.
    if (form == QLatin1String("TRef_Sale_Sql"))
        return {form,
                "sale",
                "sale_no",
                "sale_name",
                "sale_add3",
                "insert into sale (sale_no, sale_name, sale_add3, salary, sale_com) "
                "values (:k, :n, :h, 0, 0)",
                {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8", "Edit9",
                 "Edit10", "Button8"},
                "Edit10",
                true,
                "sale_add1, sale_add2, sale_add4, sale_zip",
                "hv_ref_sale.mp4",
                "",
                "DBGrid_Search"};
    // An unknown form yields empty names, and the statements built from them would have no table,
    // so each form listed in recordRegisters needs a branch above.
    return {};
}

// Drives the data functions that run once per register. Adding a form here brings it into all of
// them, provided registerCase knows it.
const QStringList recordRegisters{"TRef_Cust_Sql", "TRef_Supply_Sql", "TRef_Sale_Sql",
                                  "TRef_Maker_Sql"};

// A register over the room table with a picker's hand-back and a reload that can fail.
class ProbeRegister : public registers::RegisterFrame
{
public:
    // Builds a card of two fields on the room table. The opener is already known when construction
    // ends, so the window that should count as opener must be active before this runs.
    explicit ProbeRegister(const QString &callerFlag)
    {
        setCallerFlag(callerFlag);
        registers::RegisterOptions o;
        o.table = "room";
        o.keyColumn = "room_no";
        setupFrame(o);
        auto *card = new QFormLayout(cardPage());
        QLineEdit *code = addLine(card, "Edit1", "room", 10);
        setCodeField(code);
        addCardField("room_no", code);
        addCardField("room_name", addLine(card, "Edit2", "name", 50));
    }
    // Records each hand-back in order, so a test can check both how many there were and which
    // widget received them.
    QList<QWidget *> handedTo;
    // Off by default; a test switches it on after the window is shown, so that only the placement
    // after a save fails.
    bool failReload = false;

protected:
    void handBack(QWidget *opener) override { handedTo << opener; }
    // Fails at the point where the new row is already in the table but the list has not yet been
    // placed on it. That gap is what insertWhoseReloadFailsLeavesAddMode examines.
    void placeAfterSave(bool inserted, const QString &newKey) override
    {
        if (failReload)
            ui::fail("the list could not be read again");
        RegisterFrame::placeAfterSave(inserted, newKey);
    }
};

} // namespace

// QtTest runs init, one test function and cleanup for each data row. The form is a local of the
// test function and so is destroyed before cleanup drops the fixture; keeping a form in a member
// would turn that order round. openSeeded fills fixture and rc, and the helpers read both.
class TestRegisterFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataFolderFixture> fixture;
    // Set by openSeeded only. Tests that build a ProbeRegister leave it alone and therefore name
    // the room table themselves instead of calling rowCount or nameOf.
    RegisterCase rc;

    // Creates a fresh data folder, stores three rows and only then opens the form, so the rows
    // exist before its first read. It fetches "form" itself, so a test that calls it must have a
    // data column of that name. The caller owns the returned window.
    std::unique_ptr<QWidget> openSeeded()
    {
        QFETCH(QString, form);
        rc = registerCase(form);
        fixture = std::make_unique<DataFolderFixture>();
        fixture->loadGlobals();
        // Set again after loadGlobals, so the tests see "0" whatever that call put there.
        my_auto_cust = "0";
        // The keys ascend, which makes A01 the first row and C03 the last. The quote in O'Brien
        // exercises SQL quoting, and the third value goes into the column that the card does not
        // show.
        const QList<QStringList> rows{
            {"A01", "Adams", "keep-a"}, {"B02", "O'Brien", "keep-b"}, {"C03", "Chan", "keep-c"}};
        for (const QStringList &r : rows)
            fixture->exec(rc.seed, {{"k", r[0]}, {"n", r[1]}, {"h", r[2]}});
        return openRegister(form);
    }
    // Needs openSeeded to have run, since both the connection and the table name come from it.
    int rowCount() { return fixture->scalar("select count(*) from " + rc.table).toInt(); }
    // Reads the name straight from the table, not from the form. A row that is gone reads as an
    // empty string, which deleteAsksFirst relies on.
    QString nameOf(const QString &key)
    {
        return fixture
            ->scalar(QString("select %1 from %2 where %3 = :k").arg(rc.name, rc.table, rc.key),
                     {{"k", key}})
            .toString();
    }

private slots:
    // The setting is a global and outlives a test, so it is put back before each data row, also
    // for tests that never call openSeeded.
    void init() { my_auto_cust = "0"; }
    // Runs after a failed test too, so no data folder is carried over into the next row.
    void cleanup() { fixture.reset(); }

    void toolbarFollowsTheMode_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString &f : recordRegisters)
            QTest::newRow(qPrintable(f)) << f;
    }
    void toolbarFollowsTheMode()
    {
        ScriptedUi ui;
        auto w = openSeeded();
        // Controls that must be enabled in mode "normal" and disabled while a card is being
        // edited; editOn below is the exact opposite.
        const QStringList normalOn{"SpeedButton1",  "SpeedButton3", "SpeedButton4", "SpeedButton2",
                                   "SpeedButton11", "SpeedButton9", "BitBtn1"};
        const QStringList editOn{"SpeedButton6", "Button8"};
        // Compares the whole toolbar with one mode. The QtTest macros return from the enclosing
        // function, which here is the lambda: a mismatch marks the test as failed, yet the steps
        // after the call still run.
        auto check = [&](bool editing) {
            for (const QString &b : normalOn)
                QVERIFY2(button(w.get(), b)->isEnabled() == !editing, qPrintable(b));
            for (const QString &b : editOn)
                QVERIFY2(button(w.get(), b)->isEnabled() == editing, qPrintable(b));
            QCOMPARE(testing::component<QWidget>(*w, "DBNavigator1")->isEnabled(), !editing);
            QCOMPARE(edit(w.get(), "Edit2")->isReadOnly(), !editing);
        };
        check(false);
        click(w.get(), "SpeedButton1");
        check(true);
        QCOMPARE(edit(w.get(), "Edit2")->text(), QString());
        click(w.get(), "SpeedButton6");
        check(false);
        QCOMPARE(ui.lastText(), QString("ข้อมูล ถูกยกเลิก... "));
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString("C03")); // Cancel shows the last row
        // Goes through mode "edit" as well, because add and edit must lock and release the same
        // controls.
        click(w.get(), "SpeedButton3");
        check(true);
        click(w.get(), "SpeedButton6");
        check(false);

        // Refresh reads rows saved at other desks; the patient register then shows its last row.
        click(w.get(), "nbFirst");
        // A02 sorts between A01 and B02. With the form on A01, the refresh followed by one step
        // forward shows whether the new row was read and whether the position was kept.
        fixture->exec(rc.seed, {{"k", "A02"}, {"n", "Baker"}, {"h", ""}});
        click(w.get(), "SpeedButton11");
        QCOMPARE(edit(w.get(), "Edit1")->text(),
                 QString(rc.form == "TRef_Cust_Sql" ? "C03" : "A01"));
        // Three registers stayed on A01 and now reach the new A02. The customer register jumped to
        // C03 on refresh, and being on the last row it stays there.
        click(w.get(), "nbNext");
        QCOMPARE(edit(w.get(), "Edit1")->text(),
                 QString(rc.form == "TRef_Cust_Sql" ? "C03" : "A02"));

        // The help picture opens the register's video from the working folder.
        ui.clear();
        // The file is put in place before the click. Only the end of the address is compared, as
        // the part before it depends on the working folder.
        testing::putHelpFile("help_clinic/" + rc.video);
        QTest::mouseClick(testing::component<QWidget>(*w, "Image2"), Qt::LeftButton);
        QCOMPARE(ui.count(ui::PromptKind::OpenUrl), 1);
        QVERIFY(ui.lastText().endsWith("/help_clinic/" + rc.video));
    }

    void duplicateCodeIsRefusedInAnyCase_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("typed");
        for (const QString &f : recordRegisters) {
            QTest::newRow(qPrintable(f + " same case")) << f << "B02";
            QTest::newRow(qPrintable(f + " other case")) << f << "b02";
            // " b02 " must match the stored B02, so the comparison has to ignore both the outer
            // blanks and the case.
            QTest::newRow(qPrintable(f + " blanks around")) << f << " b02 ";
        }
    }
    void duplicateCodeIsRefusedInAnyCase()
    {
        QFETCH(QString, typed);
        ScriptedUi ui;
        auto w = openSeeded();
        click(w.get(), "SpeedButton1");
        typeInto(w.get(), "Edit1", typed);
        typeInto(w.get(), "Edit2", "Someone");
        // typeInto has just worked on Edit2, so the focus is moved back first; otherwise the Tab
        // would leave a different field and not run the code test.
        edit(w.get(), "Edit1")->setFocus();
        QTest::keyClick(edit(w.get(), "Edit1"), Qt::Key_Tab); // tab-out runs the test
        QCOMPARE(ui.lastText(), QString("รหัสข้อมูลซ้ำ ..."));
        QVERIFY(!button(w.get(), "Button8")->isEnabled());
        QCOMPARE(focusName(), QString("Edit1"));

        // Save reached without leaving the field (its accelerator) tests again.
        ui.clear();
        // The refusal at tab-out has disabled Button8, so a click would do nothing. Calling the
        // slot by name gets past the button and proves that Save makes its own test.
        QMetaObject::invokeMethod(w.get(), "Button8Click");
        QCOMPARE(ui.texts(), QStringList{"รหัสข้อมูลซ้ำ ..."});
        QCOMPARE(rowCount(), 3);
        QVERIFY(button(w.get(), "SpeedButton6")->isEnabled()); // still in mode "add"

        // In mode "edit" another row's code is refused, the row's own code in any case is not.
        if (!rc.codeEditableInEdit)
            return;
        // Cancel leaves mode "add" and shows the last row, which is why the edit that follows
        // works on C03.
        click(w.get(), "SpeedButton6");
        ui.clear();
        QMetaObject::invokeMethod(w.get(), "SpeedButton3Click"); // editing C03
        typeInto(w.get(), "Edit1", typed);
        QMetaObject::invokeMethod(w.get(), "Button8Click");
        QCOMPARE(ui.texts(), QStringList{"รหัสข้อมูลซ้ำ ..."});
        QCOMPARE(nameOf("C03"), QString("Chan"));
        // c03 matches only the row being edited, so it is no duplicate. The query below expects
        // the lower-case spelling to have been written.
        typeInto(w.get(), "Edit1", "c03");
        QMetaObject::invokeMethod(w.get(), "Button8Click");
        QCOMPARE(
            fixture->scalar("select count(*) from " + rc.table + " where " + rc.key + " = 'c03'")
                .toInt(),
            1);
    }

    // The stock receipt looks a party up by its code without blanks: a code stored with them
    // would hand the document another supplier, or none.
    void typedCodeIsStoredWithoutBlanks_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString &f : recordRegisters)
            QTest::newRow(qPrintable(f)) << f;
    }
    void typedCodeIsStoredWithoutBlanks()
    {
        ScriptedUi ui;
        auto w = openSeeded();
        // Lists the stored codes from the table in key order. Blanks are not trimmed, so "F06 "
        // and "F06" would compare as different.
        auto codes = [&] {
            QStringList all;
            const QString sql = QString("select %1 from %2 order by %1").arg(rc.key, rc.table);
            QSqlQuery q(fixture->db());
            q.exec(sql);
            while (q.next())
                all << q.value(0).toString();
            return all;
        };
        click(w.get(), "SpeedButton1");
        // Blanks on both sides must be gone from the table and also from the card after saving.
        typeInto(w.get(), "Edit1", " D04 ");
        typeInto(w.get(), "Edit2", "Dee");
        QMetaObject::invokeMethod(w.get(), "Button8Click");
        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(codes(), QStringList({"A01", "B02", "C03", "D04"}));
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString("D04"));

        // A code of three blanks is left empty once trimmed and gets the empty-code message. The
        // form remains in mode "add", so it has to be cancelled before going on.
        click(w.get(), "SpeedButton1");
        typeInto(w.get(), "Edit1", "   ");
        QMetaObject::invokeMethod(w.get(), "Button8Click");
        QCOMPARE(ui.texts(), QStringList{"ไม่มีข้อมูลรหัสลูกค้า ... "});
        click(w.get(), "SpeedButton6");

        // A code stored with blanks before stays as it is when its row is edited.
        fixture->exec(rc.seed, {{"k", "F06 "}, {"n", "Legacy"}, {"h", ""}});
        click(w.get(), "SpeedButton11");
        click(w.get(), "nbLast");
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString("F06 "));
        ui.clear();
        click(w.get(), "SpeedButton3");
        // Only the name changes. If Save trimmed the untouched code as well, the row's key would
        // silently turn into "F06" and the lookup with the blank below would find nothing.
        typeInto(w.get(), "Edit2", "Legacy kept");
        QMetaObject::invokeMethod(w.get(), "Button8Click");
        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(nameOf("F06 "), QString("Legacy kept"));

        if (!rc.codeEditableInEdit)
            return;
        click(w.get(), "nbFirst");
        click(w.get(), "nbNext");
        click(w.get(), "nbNext"); // C03
        click(w.get(), "SpeedButton3");
        // Trimming applies to a retyped code in mode "edit" too: C03 becomes E05 without its
        // leading blank, and so moves behind D04 in the sorted list.
        typeInto(w.get(), "Edit1", " E05");
        QMetaObject::invokeMethod(w.get(), "Button8Click");
        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(codes(), QStringList({"A01", "B02", "D04", "E05", "F06 "}));
    }

    void editKeepsColumnsNotOnTheCard_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString &f : recordRegisters)
            QTest::newRow(qPrintable(f)) << f;
    }
    void editKeepsColumnsNotOnTheCard()
    {
        ScriptedUi ui;
        auto w = openSeeded();
        click(w.get(), "nbFirst");
        // B02 is neither first nor last, so still showing it after Save proves that the form kept
        // its record and did not jump to either end.
        click(w.get(), "nbNext"); // B02
        click(w.get(), "SpeedButton3");
        // The new name keeps its quote, so the update statement has to cope with it just as the
        // insert did.
        typeInto(w.get(), "Edit2", "O'Brien-Kelly");
        click(w.get(), "Button8");
        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(nameOf("B02"), QString("O'Brien-Kelly"));
        // Save may write only the columns the card holds. Replacing the whole row, or filling the
        // remaining columns with blanks, would lose keep-b.
        QCOMPARE(
            fixture
                ->scalar(
                    QString("select %1 from %2 where %3 = 'B02'").arg(rc.unshown, rc.table, rc.key))
                .toString(),
            QString("keep-b"));
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString("B02")); // the same record shown
        QVERIFY(edit(w.get(), "Edit2")->isReadOnly());
    }

    void deleteAsksFirst_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("yes");
        for (const QString &f : recordRegisters) {
            QTest::newRow(qPrintable(f + " yes")) << f << true;
            QTest::newRow(qPrintable(f + " no")) << f << false;
        }
    }
    void deleteAsksFirst()
    {
        QFETCH(bool, yes);
        ScriptedUi ui;
        // The answer is scripted before the click that asks the question.
        yes ? ui.answerYes() : ui.answerNo();
        auto w = openSeeded();
        click(w.get(), "nbFirst"); // A01
        click(w.get(), "SpeedButton4");
        QCOMPARE(ui.texts(), QStringList{"ต้องการลบข้อมูลนี้ ?"});
        QCOMPARE(rowCount(), yes ? 2 : 3);
        QCOMPARE(nameOf("A01").isEmpty(), yes);
        // After a deletion the form shows the last row, C03, rather than the neighbour B02. After
        // a refusal it stays on A01.
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString(yes ? "C03" : "A01"));
    }

    void searchFindsANameWithAQuote_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString &f : recordRegisters)
            QTest::newRow(qPrintable(f)) << f;
    }
    void searchFindsANameWithAQuote()
    {
        ScriptedUi ui;
        auto w = openSeeded();
        // Opening the search hides the card panel, and BitBtn2 brings it back further down.
        click(w.get(), "BitBtn1");
        QVERIFY(!testing::component<QWidget>(*w, "Panel1")->isVisible());
        // Clicking a choice must still leave the focus in the search field, since the typing below
        // depends on it.
        if (!rc.nameChoice.isEmpty())
            click(w.get(), rc.nameChoice);
        QCOMPARE(focusName(), QString("Edit_Search"));
        QTest::keyClicks(edit(w.get(), "Edit_Search"), "O'B");
        // The field now holds O'Bx, which no name begins with. The found row must survive the
        // miss, because Enter then replaces the typed text with that row's full name, O'Brien.
        QTest::keyClicks(edit(w.get(), "Edit_Search"), "x"); // no match: the grid stays
        QTest::keyClick(edit(w.get(), "Edit_Search"), Qt::Key_Return);
        QCOMPARE(edit(w.get(), "Edit_Search")->text(), QString("O'Brien"));
        QCOMPARE(focusName(), rc.searchEnterFocus);
        // Returning from the search carries the found row over to the card, so B02 is shown
        // although the form was never moved there by the navigator.
        click(w.get(), "BitBtn2");
        QVERIFY(testing::component<QWidget>(*w, "Panel1")->isVisible());
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString("B02"));
        QCOMPARE(edit(w.get(), "Edit2")->text(), QString("O'Brien"));
        QCOMPARE(ui.texts(), QStringList());
    }

    void searchListShowsWholeNames_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString &f : recordRegisters)
            QTest::newRow(qPrintable(f)) << f;
    }
    void searchListShowsWholeNames()
    {
        ScriptedUi ui;
        auto w = openSeeded();
        const QString longName = "นางสาวสมหญิง ใจงามยิ่ง ณ อยุธยา";
        // Added while the form is already open but before the search panel is. The name is much
        // longer than the seeded ones, so a width fitted to those would cut it off.
        fixture->exec(rc.seed, {{"k", "D04"}, {"n", longName}, {"h", ""}});
        click(w.get(), "BitBtn1");
        if (!rc.nameChoice.isEmpty())
            click(w.get(), rc.nameChoice);
        auto *grid = testing::component<QTableView>(*w, "DBGrid_Search");
        QAbstractItemModel *m = grid->model();
        // Looks through all cells for the name, so the test does not depend on which column the
        // grid puts it in.
        for (int c = 0; c < m->columnCount(); ++c)
            for (int r = 0; r < m->rowCount(); ++r) {
                const QString text = m->index(r, c).data().toString();
                // The column must be strictly wider than the text itself, which leaves some room
                // for the cell's margin.
                if (text == longName)
                    QVERIFY2(grid->columnWidth(c) > grid->fontMetrics().horizontalAdvance(text),
                             qPrintable(rc.form));
            }
    }

    void envelopeAddressLines_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("withAddress");
        for (const QString &f : recordRegisters) {
            QTest::newRow(qPrintable(f + " with address")) << f << true;
            QTest::newRow(qPrintable(f + " without address")) << f << false;
        }
    }
    void envelopeAddressLines()
    {
        QFETCH(bool, withAddress);
        ScriptedUi ui;
        ReportCapture capture(ui);
        auto w = openSeeded();
        // The name is padded and the second address line holds only blanks. The expected labels
        // show the name trimmed and the blank part skipped without leaving a double space.
        fixture->exec("update norvasys set of_name = '  คลินิกหมอดี  ', of_add1 = '1 ถนนสุข', "
                      "of_add2 = '  ', of_add4 = 'เชียงใหม่', of_zip = '50000'");
        // Written after the form was opened, and no refresh is clicked before printing, so the
        // envelope has to show values that were not there when the form started.
        if (withAddress)
            fixture->exec(QString("update %1 set (%2) = ('12 ซอยสาม', 'ตำบลช้างเผือก', "
                                  "'เชียงใหม่', '50300') where %3 = 'B02'")
                              .arg(rc.table, rc.addressColumns, rc.key));
        click(w.get(), "nbFirst");
        click(w.get(), "nbNext"); // B02
        click(w.get(), "SpeedButton9");
        QCOMPARE(capture.count(), 1);
        capture.savePngs("envelope");
        const report::Document &d = capture.last();
        QCOMPARE(d.textOf("QRLabel_OfName"), QString("คลินิกหมอดี"));
        QCOMPARE(d.textOf("QRLabel_OfAddress"), QString("1 ถนนสุข เชียงใหม่ 50000"));
        QCOMPARE(d.textOf("QRLabel_Greeting"), QString("กรุณาส่ง"));
        QCOMPARE(d.textOf("QRLabel_Name"), QString("O'Brien"));
        QCOMPARE(d.textOf("QRLabel_Add1").isEmpty(), !withAddress);
        if (withAddress) {
            QCOMPARE(d.textOf("QRLabel_Add1"), QString("12 ซอยสาม"));
            QCOMPARE(d.textOf("QRLabel_Add2"), QString("ตำบลช้างเผือก"));
            QCOMPARE(d.textOf("QRLabel_Add4"), QString("เชียงใหม่ 50300"));
        } else {
            QVERIFY(d.textOf("QRLabel_Add2").isEmpty());
            // Province and postcode share one label. It is trimmed before comparing, so a lone
            // separator between two empty values is accepted.
            QCOMPARE(d.textOf("QRLabel_Add4").trimmed(), QString());
        }
        const auto name = d.opsOf("QRLabel_Name");
        QCOMPARE(name.size(), 1);
        // Pins the printed position: the name is drawn exactly once, with its top left corner at
        // 58.7, 42.3.
        QCOMPARE(name.first().rect.topLeft(), QPointF(10 + 48.7, 10 + 32.3));

        // An empty register prints no envelope.
        fixture->exec("delete from " + rc.table);
        click(w.get(), "SpeedButton11");
        click(w.get(), "SpeedButton9");
        // The click still produces a document, so the count rises to 2; what must be missing from
        // it is the name label.
        QCOMPARE(capture.count(), 2);
        QVERIFY(!capture.last().drew("QRLabel_Name"));
    }

    void pickerHandsBackOnlyToItsOpener_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("openerOpen");
        QTest::addColumn<bool>("handed");
        QTest::newRow("picker, opener open") << "1" << true << true;
        QTest::newRow("picker, opener closed") << "1" << false << false;
        // Here the opener is active and stays open, so the flag alone decides that nothing is
        // handed back.
        QTest::newRow("opened from the menu") << "0" << true << false;
    }
    void pickerHandsBackOnlyToItsOpener()
    {
        QFETCH(QString, flag);
        QFETCH(bool, openerOpen);
        QFETCH(bool, handed);
        fixture = std::make_unique<DataFolderFixture>();
        fixture->loadGlobals();
        ScriptedUi ui;
        // Held by a plain pointer because one data row deletes it halfway through; the other rows
        // delete it at the end.
        auto *opener = new QWidget;
        opener->show();
        QApplication::setActiveWindow(opener);
        // The picker takes its opener from the active window while it is constructed, so
        // activation has to be complete before the next step.
        QVERIFY(QTest::qWaitForWindowActive(opener));
        ProbeRegister picker(flag);
        QCOMPARE(picker.opener() == opener, flag == "1");
        // Another window in front meanwhile does not change whom the picker serves.
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        picker.show();
        // Destroyed while the picker is still open. Closing the picker must then skip the
        // hand-back rather than pass on a pointer to a deleted widget.
        if (!openerOpen)
            delete opener;
        picker.close();
        QCOMPARE(picker.handedTo.size(), handed ? 1 : 0);
        if (handed)
            QCOMPARE(picker.handedTo.first(), opener);
        if (openerOpen)
            delete opener;
    }

    // The insert succeeds and the step after it fails. Staying in mode "add" would invite a second
    // Save of the same card, so the form must return to "normal" even though it reports an error.
    void insertWhoseReloadFailsLeavesAddMode()
    {
        fixture = std::make_unique<DataFolderFixture>();
        fixture->loadGlobals();
        ScriptedUi ui;
        ProbeRegister w("0");
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.failReload = true;
        click(&w, "SpeedButton1");
        typeInto(&w, "Edit1", "R7");
        click(&w, "Button8");
        QCOMPARE(ui.texts(), QStringList{"the list could not be read again"});
        QCOMPARE(w.mode(), QString("normal"));
        QVERIFY(!button(&w, "Button8")->isEnabled()); // a second Save cannot insert again
        QVERIFY(button(&w, "SpeedButton1")->isEnabled());
        // The single row is R7: the failure came after the insert and did not undo it.
        QCOMPARE(fixture->scalar("select count(*) from room").toInt(), 1);
    }

    void enterFollowsTheRegistersOrder_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString &f : recordRegisters)
            QTest::newRow(qPrintable(f)) << f;
    }
    void enterFollowsTheRegistersOrder()
    {
        ScriptedUi ui;
        auto w = openSeeded();
        const int before = rowCount();
        click(w.get(), "SpeedButton1");
        // The code must be new and not empty, or the Enter chain would stop at a refusal and the
        // final Save would write nothing.
        typeInto(w.get(), rc.enterOrder.first(), "Z9");
        edit(w.get(), rc.enterOrder.first())->setFocus();
        QStringList visited{focusName()};
        // Each Enter goes to whatever widget has the focus at that moment, so one wrong hop
        // changes the rest of the list. For the doctor case, 11 names take 10 key presses.
        for (int i = 1; i < rc.enterOrder.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            visited << focusName();
        }
        QCOMPARE(visited, rc.enterOrder);
        // Enter on the save button it reached saves the card.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(rowCount(), before + 1);
        // In mode "normal" the last field does not reach the save button.
        click(w.get(), "SpeedButton6");
        // The name before Button8 is the last field. In the customer list of 18 it is index 16,
        // Memo1, from where Enter leads to Edit1; in the other cases the focus stays on the field.
        QWidget *last = testing::component<QWidget>(*w, rc.enterOrder.at(rc.enterOrder.size() - 2));
        last->setFocus();
        QTest::keyClick(last, Qt::Key_Return);
        QCOMPARE(focusName(), rc.lastInNormal);
    }

    void refusedInputWritesNothing_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        // The trailing blank is part of the message, and the comparison is exact.
        const QString failed = "ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ ";
        QTest::newRow("patient empty code") << "TRef_Cust_Sql"
                                            << ""
                                            << "Edit2"
                                            << "X"
                                            << "ไม่มีข้อมูลรหัสลูกค้า ... ";
        // The seeded rows use the same word without the full stop, so a near miss counts as not
        // being in the list.
        QTest::newRow("patient credit term not in the list") << "TRef_Cust_Sql"
                                                             << "P9"
                                                             << "ComboBox1"
                                                             << "สด."
                                                             << "ข้อมูลเครดิตไม่ถูกต้อง";
        // The one-digit day makes the date too short and gives the incomplete message. The next
        // row has full length but day 32, and gets the other message.
        QTest::newRow("patient birth date incomplete") << "TRef_Cust_Sql"
                                                       << "P9"
                                                       << "Edit5"
                                                       << "5/11/2566"
                                                       << "ข้อมูล วัน เดือน ปี  ไม่ครบ";
        QTest::newRow("patient birth date wrong") << "TRef_Cust_Sql"
                                                  << "P9"
                                                  << "Edit5"
                                                  << "32/11/2566"
                                                  << "ข้ อ ม ู ล วัน เดือน ปี ผิด ต้องตรวจสอบทันที";
        QTest::newRow("supplier empty code") << "TRef_Supply_Sql"
                                             << ""
                                             << "Edit2"
                                             << "X"
                                             << "ไม่มีข้อมูลรหัสลูกค้า ... ";
        QTest::newRow("supplier credit term not in the list") << "TRef_Supply_Sql"
                                                              << "S9"
                                                              << "ComboBox1"
                                                              << "9 ว."
                                                              << "ข้อมูลเครดิตไม่ถูกต้อง";
        QTest::newRow("staff empty code") << "TRef_Sale_Sql"
                                          << ""
                                          << "Edit2"
                                          << "X"
                                          << "ไม่มีข้อมูลรหัสลูกค้า ... ";
        QTest::newRow("doctor empty code") << "TRef_Maker_Sql"
                                           << ""
                                           << "Edit2"
                                           << "X"
                                           << "ไม่มีข้อมูลรหัสลูกค้า ... ";
        QTest::newRow("doctor salary not a number") << "TRef_Maker_Sql"
                                                    << "D9"
                                                    << "Edit9"
                                                    << "abc" << failed;
        // An empty share is refused and not taken as zero.
        QTest::newRow("doctor empty share") << "TRef_Maker_Sql"
                                            << "D9"
                                            << "Edit10"
                                            << "" << failed;
        // A number the sound rules refuse names its box and why; the hidden discount cannot be
        // corrected on the card, so it keeps the register's own message.
        QTest::newRow("doctor negative salary") << "TRef_Maker_Sql"
                                                << "D9"
                                                << "Edit9"
                                                << "-30000"
                                                << "เงินเดือน: '-30000' ต้องไม่ติดลบ";
        QTest::newRow("doctor salary nan") << "TRef_Maker_Sql"
                                           << "D9"
                                           << "Edit9"
                                           << "nan"
                                           << "เงินเดือน: 'nan' ไม่ใช่ตัวเลข";
        QTest::newRow("doctor share inf") << "TRef_Maker_Sql"
                                          << "D9"
                                          << "Edit10"
                                          << "inf"
                                          << "อัตราคอมมิสชั่น %: 'inf' ไม่ใช่ตัวเลข";
        QTest::newRow("staff negative commission") << "TRef_Sale_Sql"
                                                   << "E9"
                                                   << "Edit10"
                                                   << "-5"
                                                   << "อัตราคอมมิสชั่น %: '-5' ต้องไม่ติดลบ";
        // 1e999 is beyond the range of a double, so it is refused with the same wording as text
        // that is not a number.
        QTest::newRow("staff salary too large") << "TRef_Sale_Sql"
                                                << "E9"
                                                << "Edit9"
                                                << "1e999"
                                                << "เงินเดือน: '1e999' ไม่ใช่ตัวเลข";
        QTest::newRow("patient discount nan") << "TRef_Cust_Sql"
                                              << "P9"
                                              << "Edit16"
                                              << "nan" << failed;
    }
    void refusedInputWritesNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        ScriptedUi ui;
        auto w = openSeeded();
        click(w.get(), "SpeedButton1");
        typeInto(w.get(), "Edit1", code);
        typeInto(w.get(), "Edit2", "Someone");
        // Comes after the name on purpose: in the empty-code rows the field is Edit2 itself, and
        // the value X replaces "Someone".
        typeInto(w.get(), field, value);
        // Drops whatever was reported while typing, so the list compared below holds only what
        // Save said.
        ui.clear();
        click(w.get(), "Button8");
        QCOMPARE(ui.texts(), QStringList{message});
        QCOMPARE(rowCount(), 3);
        QVERIFY(button(w.get(), "Button8")->isEnabled()); // still in mode "add"
        QCOMPARE(textOf(w.get(), field), value);          // typed values kept
        QVERIFY(!testing::component<QWidget>(*w, "DBNavigator1")->isEnabled());
    }

    void editOfARowDeletedElsewhereReportsFailure_data()
    {
        QTest::addColumn<QString>("form");
        for (const QString &f : recordRegisters)
            QTest::newRow(qPrintable(f)) << f;
    }
    // The edit starts while the row exists and is saved after it has gone. An update that touches
    // no row is not an SQL error, so the form has to notice it and report a failure.
    void editOfARowDeletedElsewhereReportsFailure()
    {
        ScriptedUi ui;
        auto w = openSeeded();
        click(w.get(), "SpeedButton3"); // first row
        // Deletes whichever row the card shows, read from its code field, so the test works no
        // matter where a register opens.
        fixture->exec(QString("delete from %1 where %2 = :k").arg(rc.table, rc.key),
                      {{"k", edit(w.get(), "Edit1")->text()}});
        typeInto(w.get(), "Edit2", "Changed");
        // The register's own words on screen, the reason in the log.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("save failed: no row updated$"));
        click(w.get(), "Button8");
        QCOMPARE(ui.texts(), QStringList{"ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "});
        QVERIFY(button(w.get(), "Button8")->isEnabled());
        // Three seeded rows less the deleted one: the failed save must not have put the row back.
        QCOMPARE(rowCount(), 2);
    }
};

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRegisterFrame)
#include "tst_registerframe.moc"
