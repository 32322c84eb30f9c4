// The line panel on the examination station and the payment counter: pick and save against
// stock, the refusals of the save, the product the search box shows at the save, a failing
// re-total, the edit of a line at an empty lot and
// the delete, with the totals shown and stored.

#include "stations/desks/cPaid.h"
#include "stations/desks/cRecieve_Rent.h"
#include "stations/frame/VisitLines.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/stations/StationData.h"
#include "tests/stations/VisitLinesData.h"

#include "db/Query.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>
#include <memory>

using stations::StationFrame;
using stations::VisitLines;
using testing::ScriptedUi;
using testing::StationData;

namespace
{
// lineCount() and most tests query this number. A Desk opened with another servNo must be checked
// through data.visitColumn(servNo, ...), as totalsShownAndStored does.
const QString visit = QStringLiteral("ABCD1000010");
// Compared character for character, so the double spaces and the trailing space are part of the
// expected text.
const QString lockedMessage =
    QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");

// One open visit on the TRecieve_Rent form. Members are destroyed in reverse order, so the form
// goes before the database in data that it works on. lines is a plain pointer obtained from the
// form and must not be used once w is reset.
struct Desk {
    StationData data;
    std::unique_ptr<StationFrame> w;
    VisitLines *lines = nullptr;

    // The stock and the visit are written before the form is built, so the form opens on finished
    // data. taxMode "0" is the lump-sum mode; discount and share end up in the visit's discount
    // and maker_perc columns.
    explicit Desk(const QString &taxMode = "0", const QString &servNo = visit, double discount = 0,
                  double share = 0)
        : data(taxMode)
    {
        testing::insertStockFixture(data.db());
        data.addVisit(servNo, 0, "R01", 0);
        data.exec("update service set discount = :d, maker_perc = :m where serv_no = :s",
                  {{"d", discount}, {"m", share}, {"s", servNo}});
        w = std::make_unique<TRecieve_Rent>();
        w->resize(1100, 760);
        w->show();
        // The page has to be the current tab: widgets on a hidden tab page report isVisible() as
        // false, and the panel checks of the tests would fail for the wrong reason.
        testing::component<QTabWidget>(*w, QStringLiteral("PageControl2"))
            ->setCurrentWidget(testing::component<QWidget>(*w, QStringLiteral("TabSheet5")));
        lines = w->visitLines();
    }
    QString label(const char *name) { return testing::component<QLabel>(*w, name)->text(); }
    // QAbstractButton covers both push buttons and tool buttons. The enabled check matters because
    // click() on a disabled button silently does nothing. QVERIFY2 returns from this helper only:
    // the test is marked failed, but its remaining statements still run.
    void click(const char *name)
    {
        auto *b = testing::component<QAbstractButton>(*w, name);
        QVERIFY2(b && b->isEnabled(), name);
        b->click();
    }
    // Add command, then the product typed into the search box and picked with Enter.
    void addPicked(const QString &code)
    {
        click("SpeedButton3");
        // keyClicks adds to what the box holds, so it is emptied first. Without this a second pick
        // in an open panel would search for the old and new codes run together.
        lines->Edit20->clear();
        QTest::keyClicks(lines->Edit20, code);
        QTest::keyClick(lines->Edit20, Qt::Key_Return);
    }
    // setText replaces the whole quantity, so the 1 left by a pick does not mix with the new
    // figure. Call it after the pick, which fills this box itself.
    void typeQty(const QString &qty) { lines->Edit22->setText(qty); }
    // Counts the lines of the constant visit, not of the servNo given to the constructor.
    int lineCount() { return testing::lineCount(data.db(), visit); }
};
} // namespace

// QtTest runs the private slots as tests and calls a slot ending in _data first, to supply the
// rows of the test with the same name. Each test and each row builds its own database and form, so
// no stock or line carries over.
class VisitLinesPanelTest : public QObject
{
    Q_OBJECT
private slots:
    void pickAndSaveAgainstStock();
    void totalsShownAndStored_data();
    void totalsShownAndStored();
    void saveRefusals_data();
    void saveRefusals();
    void savedUnderTheProductTheBoxShows_data();
    void savedUnderTheProductTheBoxShows();
    void refusedNumbersWriteNothing_data();
    void refusedNumbersWriteNothing();
    void failingReTotalShowsTheMessageAndWritesNothing();
    void editAtAnEmptyLotAndDelete();
    void counterLeavesDetailsOut();
    void addOpensAnEmptyPanel();
    void enterOrderReplacesTheText();
};

// After a saved line, Add shows nothing of it: a typed code is the whole code, and Enter
// cannot save the previous product again. Another product takes none of the old details.
void VisitLinesPanelTest::addOpensAnEmptyPanel()
{
    // Declared before the desk so that it is destroyed after it: the form never outlives the
    // object that answers and records its prompts.
    ScriptedUi ui;
    Desk d;
    d.addPicked("P1");
    auto *details = testing::component<QLineEdit>(*d.w, "Edit17");
    details->setText("หลังอาหาร");
    d.typeQty("3");
    d.click("Button17");
    QCOMPARE(d.lineCount(), 1);

    d.click("SpeedButton3");
    // The line just saved had filled these boxes, for example 3 in Edit22 and the details in
    // Edit17. The box name is passed as the failure text to show which one kept its value.
    for (const char *box : {"Edit20", "Edit22", "Edit23", "Edit24", "Edit25", "Edit17"})
        QVERIFY2(testing::component<QLineEdit>(*d.w, box)->text().isEmpty(), box);
    QVERIFY(d.label("Label54").isEmpty());
    d.click("Button17"); // nothing picked: refused, nothing written
    QCOMPARE(d.lineCount(), 1);
    QTest::keyClicks(d.lines->Edit20, "P3");
    QTest::keyClick(d.lines->Edit20, Qt::Key_Return);
    QCOMPARE(d.lines->Edit20->text(), QString("P3"));
    QCOMPARE(d.lines->Edit23->text(), QString("200"));
    // These details are typed while P3 is picked. Picking P1 next must clear them, or the new line
    // would be stored with a note meant for another product.
    details->setText("ไม่ใช่ของยานี้");
    d.lines->Edit20->clear();
    QTest::keyClicks(d.lines->Edit20, "P1");
    QTest::keyClick(d.lines->Edit20, Qt::Key_Return);
    QCOMPARE(details->text(), QString());
    d.click("Button17");
    // coalesce is needed because joining a null attrib2 gives null, and group_concat skips nulls,
    // so that line would vanish from the result. The expected text reads as quantity 3 with its
    // details, then quantity 1 from the pick with none.
    QCOMPARE(db::Query::selectOne(d.data.db(),
                                  "select group_concat(spr_no || ':' || qty || ':' || "
                                  "coalesce(attrib2, ''), ',') from service1 where serv_no = :s",
                                  {{"s", visit}})
                 .value(0)
                 .toString(),
             QString("P1:3.0:หลังอาหาร,P1:1.0:"));
}

// A box reached by Enter holds the pick's value selected: what is typed replaces it.
void VisitLinesPanelTest::enterOrderReplacesTheText()
{
    ScriptedUi ui;
    Desk d;
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks below depend on this wait.
    d.w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.w.get()));
    d.addPicked("P1"); // Enter in the search box ends in the details box
    QWidget *details = QApplication::focusWidget();
    QCOMPARE(details, testing::component<QWidget>(*d.w, "Edit17"));
    QTest::keyClick(details, Qt::Key_Return); // picks again, on to the quantity
    QCOMPARE(QApplication::focusWidget(), d.lines->Edit22);
    QCOMPARE(d.lines->Edit22->text(), QString("1"));
    // Typed as keys rather than with setText, because only keys show whether the old value was
    // selected. An unselected 1 would leave 15 or 51 instead of 5.
    QTest::keyClicks(d.lines->Edit22, "5");
    QCOMPARE(d.lines->Edit22->text(), QString("5"));
    QTest::keyClick(d.lines->Edit22, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), d.lines->Edit23);
    QTest::keyClicks(d.lines->Edit23, "3");
    QCOMPARE(d.lines->Edit23->text(), QString("3"));
    d.click("Button17");
    // 5 at the typed price of 3 gives 15. Had either key been added to the picked value instead of
    // replacing it, the total would differ.
    QCOMPARE(d.data.visitColumn(visit, "total").toDouble(), 15.0);
}

// P1 has 7 in its default lot L1: 8 is refused, 7 is saved with the lot and stock marks, and
// the panel closes with the new totals shown and stored.
void VisitLinesPanelTest::pickAndSaveAgainstStock()
{
    ScriptedUi ui;
    Desk d;
    d.addPicked("P1");
    QVERIFY(testing::component<QWidget>(*d.w, QStringLiteral("Panel7"))->isVisible());
    // The entry panel and Panel2 take turns: Panel2 is hidden while a line is being entered and
    // returns after the save.
    QVERIFY(!testing::component<QWidget>(*d.w, QStringLiteral("Panel2"))->isVisible());
    // The whole panel lies on the page, at a size its controls fit in.
    const QWidget *panel = testing::component<QWidget>(*d.w, QStringLiteral("Panel7"));
    // geometry() is in the parent's coordinates, so it is compared with the parent's own rect. The
    // two size checks after it catch a panel too small to show its controls.
    QVERIFY(panel->parentWidget()->rect().contains(panel->geometry()));
    QVERIFY(panel->width() >= panel->minimumSizeHint().width());
    QVERIFY(panel->height() >= panel->minimumSizeHint().height());
    QCOMPARE(d.lines->Edit20->text(), QString("P1"));
    QCOMPARE(d.lines->Edit22->text(), QString("1"));
    QCOMPARE(d.lines->Edit23->text(), QString("2.5"));
    QCOMPARE(d.lines->Edit25->text(), QString("0")); // lump-sum mode
    QCOMPARE(d.label("Label54"), QString("เม็ด"));
    QCOMPARE(d.label("Label57"), QString("7"));

    // One more than the 7 in the lot. The refusal must leave the panel open with the pick intact,
    // since the next step only corrects the quantity and does not pick again.
    d.typeQty("8");
    d.click("Button17");
    QCOMPARE(ui.lastText(), QString("จำนวนไม่พอ..."));
    QCOMPARE(d.lineCount(), 0);
    QVERIFY(testing::component<QWidget>(*d.w, QStringLiteral("Panel7"))->isVisible());

    d.typeQty("7");
    d.lines->Edit24->setText("10");
    // Enter in the discount, the last box, moves to the save button, and Enter there saves.
    QTest::keyClick(d.lines->Edit24, Qt::Key_Return);
    // The key goes straight to the button, so this proves that Enter on it saves, not that the
    // focus arrived there.
    QTest::keyClick(d.lines->Button17, Qt::Key_Return);
    QCOMPARE(d.lineCount(), 1);
    QVERIFY(!testing::component<QWidget>(*d.w, QStringLiteral("Panel7"))->isVisible());
    QVERIFY(testing::component<QWidget>(*d.w, QStringLiteral("Panel2"))->isVisible());
    QCOMPARE(d.lines->lineMode(), QString("normal"));
    const QSqlRecord r = db::Query::selectOne(
        d.data.db(),
        "select attrib, stk_post, cut_stock, sum, u_name from service1 where serv_no = :s",
        {{"s", visit}});
    QCOMPARE(r.value(0).toString(), QString("L1"));
    QCOMPARE(r.value(1).toInt(), 1);
    QCOMPARE(r.value(2).toString(), QString("1"));
    // The line discount is a percentage: 7 x 2.5 = 17.50, less 10 % = 1.75, leaves 15.75. The
    // visit has no discount or tax of its own, so the sum and total below are the same figure.
    QCOMPARE(r.value(3).toDouble(), 15.75);
    QCOMPARE(d.label("Label20"), QString("15.75"));
    QCOMPARE(d.label("Label28"), QString("15.75"));
    QCOMPARE(d.data.visitColumn(visit, "total").toDouble(), 15.75);
}

void VisitLinesPanelTest::totalsShownAndStored_data()
{
    QTest::addColumn<QString>("taxMode");
    QTest::addColumn<QString>("servNo");
    QTest::addColumn<QStringList>("shown");      // Label20, Label25, Label28
    QTest::addColumn<QVector<double>>("stored"); // sum, sdisc, tax, stax, total, for_maker
    // 2 x 100 + 1 x 50 = 250, less the visit discount of 20 = 230. The 7 % typed on the first line
    // has no effect in this mode, so both tax figures stay 0. The share is taken after the
    // discount: 30 % of 230 = 69.
    QTest::newRow("lump sum, discount 20, share 30")
        << "0"
        << "ABCD1000010" << QStringList{"250.00", "0.00", "230.00"}
        << QVector<double>{250, 20, 0, 0, 230, 69};
    // Only the 200 line is taxed: 7 % of 200 = 14, and 250 + 14 = 264. The share is taken before
    // tax: 30 % of 250 = 75. The stored rate is 7 although the line saved last has 0.
    QTest::newRow("VAT with 0 % and 7 % lines, share 30")
        << "1"
        << "WXYZ2000010" << QStringList{"250.00", "14.00", "264.00"}
        << QVector<double>{250, 0, 7, 14, 264, 75};
}

// Lines 2 x 100 at 7 % and 1 x 50 at 0 % of the fee P3, typed into the panel.
void VisitLinesPanelTest::totalsShownAndStored()
{
    QFETCH(QString, taxMode);
    QFETCH(QString, servNo);
    QFETCH(QStringList, shown);
    QFETCH(QVector<double>, stored);
    ScriptedUi ui;
    // The visit discount of 20 is set for the lump-sum row alone, which is why the VAT row expects
    // sdisc 0.
    Desk d(taxMode, servNo, taxMode == "0" ? 20 : 0, 30);
    // The first tuple fixes the element type, which lets the second be a bare braced list. A save
    // closes the panel, so each pass starts with Add again, and the figures are set after the pick
    // because the pick fills the same boxes.
    for (const auto &[qty, price, rate] : {std::tuple{"2", "100", "7"}, {"1", "50", "0"}}) {
        d.addPicked("P3");
        d.typeQty(qty);
        d.lines->Edit23->setText(price);
        d.lines->Edit25->setText(rate);
        d.click("Button17");
    }
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    QCOMPARE((QStringList{d.label("Label20"), d.label("Label25"), d.label("Label28")}), shown);
    QVector<double> actual;
    // The column order must match that of the "stored" lists in the data rows, since the values
    // are compared by position.
    for (const char *c : {"sum", "sdisc", "tax", "stax", "total", "for_maker"})
        actual << d.data.visitColumn(servNo, c).toDouble();
    QCOMPARE(actual, stored);
    // Counts prompts of every kind, so a refusal or a question during either save fails the test
    // even when the figures come out right.
    QCOMPARE(ui.prompts().size(), 0);
}

void VisitLinesPanelTest::saveRefusals_data()
{
    // An empty value leaves the pick as it is, "<clear>" empties the box, and other text replaces
    // the code without Enter.
    QTest::addColumn<QString>("typedAfterPick"); // typed into the search box after the pick
    QTest::addColumn<QString>("qty");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty search box") << "<clear>"
                                      << "1"
                                      << "ใส่รหัสสินค้าก่อน...";
    QTest::newRow("unknown code typed over the pick") << "abc"
                                                      << "1"
                                                      << "ใส่รหัสสินค้าก่อน...";
    QTest::newRow("negative number typed over the pick") << "-5"
                                                         << "1"
                                                         << "ใส่รหัสสินค้าก่อน...";
    // Here the product is the valid pick, so only the quantity can be refused. A decimal comma is
    // not accepted, and the message quotes the text as typed.
    QTest::newRow("quantity not a number") << ""
                                           << "1,5"
                                           << "'1,5' ไม่ใช่ตัวเลข";
}

// Each row spoils one box after a pick of P1 while the others keep the pick's valid values, so the
// message can come only from the box named. Quantity must be above zero; price, discount and tax
// rate are refused when negative.
void VisitLinesPanelTest::refusedNumbersWriteNothing_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("quantity 0") << "Edit22"
                                << "0"
                                << "'0' ต้องมากกว่า 0";
    QTest::newRow("negative quantity") << "Edit22"
                                       << "-3"
                                       << "'-3' ต้องมากกว่า 0";
    QTest::newRow("quantity nan") << "Edit22"
                                  << "nan"
                                  << "'nan' ไม่ใช่ตัวเลข";
    QTest::newRow("quantity inf") << "Edit22"
                                  << "inf"
                                  << "'inf' ไม่ใช่ตัวเลข";
    // Beyond the range of a double, which ends near 1.8e308.
    QTest::newRow("quantity too large") << "Edit22"
                                        << "1e999"
                                        << "'1e999' ไม่ใช่ตัวเลข";
    QTest::newRow("negative price") << "Edit23"
                                    << "-2.5"
                                    << "'-2.5' ต้องไม่ติดลบ";
    // Negative as well as infinite, yet the expected message is the one for text that is no
    // number: that check has to come before the sign check.
    QTest::newRow("price inf") << "Edit23"
                               << "-inf"
                               << "'-inf' ไม่ใช่ตัวเลข";
    QTest::newRow("negative discount") << "Edit24"
                                       << "-10"
                                       << "'-10' ต้องไม่ติดลบ";
    QTest::newRow("discount nan") << "Edit24"
                                  << "NaN"
                                  << "'NaN' ไม่ใช่ตัวเลข";
    // The desk is in lump-sum mode, where the rate does not enter the total, but a negative one is
    // still refused.
    QTest::newRow("negative tax rate") << "Edit25"
                                       << "-7"
                                       << "'-7' ต้องไม่ติดลบ";
}

// A stock-keeping line of zero or less would raise the stock on hand; no figure of a line may
// be negative or infinite. The box that was refused takes the focus again.
void VisitLinesPanelTest::refusedNumbersWriteNothing()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    ScriptedUi ui;
    Desk d;
    d.addPicked("P1");
    auto *edit = testing::component<QLineEdit>(*d.w, box);
    edit->setText(typed);
    d.click("Button17");
    // The whole list is compared, so a second message about the same box would fail the test.
    QCOMPARE(ui.texts(), QStringList{message});
    QCOMPARE(d.lineCount(), 0);
    QVERIFY(testing::component<QWidget>(*d.w, QStringLiteral("Panel7"))->isVisible());
    // The window's own focusWidget() is used, which does not need the window to be active, unlike
    // QApplication::focusWidget().
    QCOMPARE(d.w->focusWidget(), edit);
    QCOMPARE(d.data.visitColumn(visit, "total").toDouble(), 0.0);
}

void VisitLinesPanelTest::saveRefusals()
{
    QFETCH(QString, typedAfterPick);
    QFETCH(QString, qty);
    QFETCH(QString, message);
    ScriptedUi ui;
    Desk d;
    d.addPicked("P1");
    if (!typedAfterPick.isEmpty()) {
        d.lines->Edit20->clear();
        if (typedAfterPick != "<clear>")
            QTest::keyClicks(d.lines->Edit20, typedAfterPick); // no Enter: nothing picked
    }
    // Set last. The rows that test the product use quantity 1, which leaves the code in the search
    // box as the only reason to refuse.
    d.typeQty(qty);
    d.click("Button17");
    QCOMPARE(ui.lastText(), message);
    QCOMPARE(d.lineCount(), 0);
    QVERIFY(testing::component<QWidget>(*d.w, QStringLiteral("Panel7"))->isVisible());
}

void VisitLinesPanelTest::savedUnderTheProductTheBoxShows_data()
{
    QTest::addColumn<QString>("typed"); // typed over the pick of P1, without Enter
    QTest::addColumn<QStringList>(
        "stored"); // spr_no, descrip, spr_group, u_name, attrib, cut_stock
    QTest::newRow("the pick itself")
        << "P1" << QStringList{"P1", "Paracetamol 500", "D", "เม็ด", "L1", "1"};
    // The lot must be empty: L1 belongs to the picked P1 and may not be carried over to P2,
    // although P2 is marked as cutting stock too.
    QTest::newRow("another stock-keeping product")
        << "P2" << QStringList{"P2", "Gauze pad", "S", "ชิ้น", "", "1"};
    QTest::newRow("a product without stock")
        << "P3" << QStringList{"P3", "Doctor fee", "F", "ครั้ง", "", "0"};
}

// The line is stored under the code the box shows when it is saved, not the one picked.
void VisitLinesPanelTest::savedUnderTheProductTheBoxShows()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, stored);
    ScriptedUi ui;
    Desk d;
    d.addPicked("P1");
    d.lines->Edit20->clear();
    // Without Enter no new pick takes place, so the other boxes still hold what P1 filled in when
    // the save runs.
    QTest::keyClicks(d.lines->Edit20, typed);
    d.typeQty("2");
    d.click("Button17");
    QCOMPARE(ui.prompts().size(), 0);
    QCOMPARE(d.lineCount(), 1);
    const QSqlRecord line = db::Query::selectOne(
        d.data.db(),
        "select spr_no, descrip, spr_group, u_name, attrib, cut_stock, qty, p_peru"
        " from service1 where serv_no = :s",
        {{"s", visit}});
    QStringList actual;
    // The first six columns are compared as text in the order of the data rows; quantity and price
    // follow as numbers.
    for (int i = 0; i < 6; ++i)
        actual << line.value(i).toString();
    QCOMPARE(actual, stored);
    QCOMPARE(line.value(6).toDouble(), 2.0);
    // This is P1's price in all three rows. P3 picked with Enter would bring 200, but a code that
    // is only typed does not refill the price box.
    QCOMPARE(line.value(7).toDouble(), 2.5); // the price as the box shows it
}

void VisitLinesPanelTest::failingReTotalShowsTheMessageAndWritesNothing()
{
    ScriptedUi ui;
    Desk d;
    // Created after the desk, whose constructor itself updates service. The trigger blocks updates
    // of the visit row but not inserts into service1, so a line count of 0 after the save shows
    // that the line was undone along with the failed totals.
    d.data.exec("create trigger refuse_totals before update on service begin"
                " select raise(abort, 'busy'); end");
    d.addPicked("P1");
    d.click("Button17");
    QCOMPARE(ui.lastText(), lockedMessage);
    QCOMPARE(d.lineCount(), 0);
    QVERIFY(testing::component<QWidget>(*d.w, QStringLiteral("Panel7"))->isVisible());
    // The panel stays in add mode, which allows the same entry to be saved again below without a
    // new pick once the trigger is gone.
    QCOMPARE(d.lines->lineMode(), QString("add"));

    d.data.exec("drop trigger refuse_totals");
    d.click("Button17");
    QCOMPARE(d.lineCount(), 1);
    QVERIFY(!testing::component<QWidget>(*d.w, QStringLiteral("Panel7"))->isVisible());
}

// After the lot is emptied the line can still be saved unchanged (its own quantity counts),
// but not raised; a delete re-totals the visit at once.
void VisitLinesPanelTest::editAtAnEmptyLotAndDelete()
{
    ScriptedUi ui;
    Desk d;
    d.addPicked("P1");
    d.typeQty("7");
    d.click("Button17");
    d.addPicked("P3");
    d.lines->Edit23->setText("100");
    d.click("Button17");
    QCOMPARE(d.lineCount(), 2);
    // 7 x 2.5 = 17.5 plus the fee of 100, typed over its usual price of 200.
    QCOMPARE(d.data.visitColumn(visit, "sum").toDouble(), 117.5);

    // SpeedButton10 edits the list's current line, so the P1 line is selected first.
    d.w->lineList()->first();
    d.click("SpeedButton10");
    QCOMPARE(d.lines->lineMode(), QString("edit"));
    QCOMPARE(d.lines->Edit22->text(), QString("7"));
    // The lot itself is empty by now. The 7 shown is what this line took, counted as available to
    // it again: 0 + 7. That is why 8 is refused below and 7 is accepted.
    QCOMPARE(d.label("Label57"), QString("7"));
    d.typeQty("8");
    d.click("Button17");
    QCOMPARE(ui.lastText(), QString("จำนวนไม่พอ..."));
    d.typeQty("7");
    d.lines->Edit23->setText("3");
    d.click("Button17");
    // Only the price has changed: 7 x 3 = 21, plus 100.
    QCOMPARE(d.data.visitColumn(visit, "sum").toDouble(), 121.0);

    d.w->lineList()->last();
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    ui.answerYes();
    d.click("SpeedButton11");
    QCOMPARE(ui.texts(ui::PromptKind::YesNo), QStringList{"ต้องการลบข้อมูลนี้ ?"});
    QCOMPARE(d.lineCount(), 1);
    // Only the P1 line of 21 remains. The label and both stored columns must agree without any
    // further save.
    QCOMPARE(d.label("Label28"), QString("21.00"));
    QCOMPARE(d.data.visitColumn(visit, "sum").toDouble(), 21.0);
    QCOMPARE(d.data.visitColumn(visit, "total").toDouble(), 21.0);
}

// The same line panel inside TPaid, which has no details box. Desk is tied to the other form, so
// the data, the window and the current tab are set up here by hand.
void VisitLinesPanelTest::counterLeavesDetailsOut()
{
    ScriptedUi ui;
    StationData data;
    testing::insertStockFixture(data.db());
    data.addVisit(visit, 0, "R01", 2);
    TPaid w;
    w.resize(1100, 760);
    w.show();
    testing::component<QTabWidget>(w, QStringLiteral("PageControl2"))
        ->setCurrentWidget(testing::component<QWidget>(w, QStringLiteral("TabSheet5")));
    VisitLines *lines = w.visitLines();
    // Looked up with findChild, which returns null for a widget that does not exist; its absence
    // is the expected result.
    QVERIFY(!w.findChild<QLineEdit *>("Edit17"));
    QVERIFY(lines->Edit25->isReadOnly());
    testing::component<QToolButton>(w, QStringLiteral("SpeedButton3"))->click();
    QVERIFY(testing::component<QWidget>(w, QStringLiteral("Panel7"))->isVisible());
    // On this form the panel that gives way to the entry panel is Panel5, not Panel2.
    QVERIFY(!testing::component<QWidget>(w, QStringLiteral("Panel5"))->isVisible());
    QTest::keyClicks(lines->Edit20, "P3");
    QTest::keyClick(lines->Edit20, Qt::Key_Return);
    lines->Button17->click();
    QCOMPARE(testing::lineCount(data.db(), visit), 1);
    // With no details box the column must stay null, which is different from storing an empty
    // text.
    QVERIFY(
        data.scalar("select attrib2 from service1 where serv_no = :s", {{"s", visit}}).isNull());
    QVERIFY(testing::component<QWidget>(w, QStringLiteral("Panel5"))->isVisible());
    QCOMPARE(w.mode(), QString("normal"));

    // The counter's edit keeps the product: the search box shows the line's code, disabled.
    testing::component<QToolButton>(w, QStringLiteral("SpeedButton10"))->click();
    QCOMPARE(lines->Edit20->text(), QString("P3"));
    QVERIFY(!lines->Edit20->isEnabled());
    QVERIFY(!lines->RadioGroup4->isEnabled());
    // Button16 leaves the edit without saving: the entry panel closes, Panel5 returns and the form
    // goes back to normal mode.
    lines->Button16->click();
    QVERIFY(!testing::component<QWidget>(w, QStringLiteral("Panel7"))->isVisible());
    QVERIFY(testing::component<QWidget>(w, QStringLiteral("Panel5"))->isVisible());
    QCOMPARE(w.mode(), QString("normal"));
}

// Supplies main() with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(VisitLinesPanelTest)
#include "tst_visitlinespanel.moc"
