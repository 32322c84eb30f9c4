// The station windows as the clinic's staff see them on a 1366 x 768 screen: inside the main
// window's work area, the lines grid tall enough for a visit's lines, the drug room's label
// panel beside the lines it picks from, the counter's money panel clear of the visit number
// and the patient's name; the doctor box without an empty list; the lab room's examiner list, the
// screening remark, the patient pick's columns and the counter's pickup buttons whole on the
// screen; the line entry that moves no window and leaves the focus on "เพิ่ม". With SCREENS_DIR
// set, each screen is also written there as a PNG.

#include "core/CoreForms.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/cPSer.h"
#include "platform/ui/InterfaceFont.h"
#include "stations/StationsForms.h"
#include "stations/frame/StationFrame.h"
#include "stations/frame/VisitLinesStore.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/stations/StationData.h"
#include "tests/stations/VisitLinesData.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using stations::StationFrame;
using testing::ScriptedUi;
using testing::StationData;

namespace
{
// A laptop screen less the desktop's task bar.
const QSize screen(1366, 728);

// Adds count lines for one visit, each with the amounts 2 x 2.5 = 5. The names end in 1, 2, 3 and
// so on, which tells the rows apart in a saved picture.
void addLines(StationData &f, const QString &servNo, int count)
{
    for (int i = 0; i < count; ++i)
        f.exec("insert into service1 (serv_no, spr_no, descrip, qty, u_name, p_peru, sum, total,"
               " cut_stock, stk_post) values (:s, 'P1', :d, 2, 'เม็ด', 2.5, 5, 5, '0', 0)",
               {{"s", servNo}, {"d", QStringLiteral("พาราเซตามอล 500 มก. ชนิดเม็ด %1").arg(i + 1)}});
}

// Does nothing unless SCREENS_DIR is set. The result of the write is not checked, so a folder that
// does not exist yields no picture and no failed test.
void save(QWidget &w, const QString &name)
{
    const QString dir = qEnvironmentVariable("SCREENS_DIR");
    if (!dir.isEmpty())
        w.grab().save(dir + "/" + name + ".png");
}

// Integer division counts whole rows only: a viewport 250 pixels high with rows of 30 gives 8. The
// grid needs at least one row, since the height of row 0 is the divisor.
int visibleRows(QTableView *grid)
{
    return grid->viewport()->height() / grid->rowHeight(0);
}

// A form opened from the menu of a main window on the laptop's screen.
struct Desk {
    // Members are destroyed in reverse order, so the main window goes first, while the prompts and
    // the database its forms use still exist.
    StationData f;
    ScriptedUi ui;
    TPservice main;
    QWidget *form = nullptr;
    // The main window gets its size and is shown before any form opens, so that forms are laid out
    // in the real work area.
    Desk()
    {
        testing::insertStockFixture(f.db());
        main.resize(screen);
        main.show();
        main_user_level = 1;
    }
    // The name must have been registered in initTestCase. Pending events are processed before
    // returning, so that delayed layout and resizing are done when a test starts to measure.
    QWidget *open(const QString &name)
    {
        form = forms::open(name);
        QCoreApplication::processEvents();
        return form;
    }
    QMdiArea *area() { return main.findChild<QMdiArea *>(); }
    // The control shows whole inside the main window's work area.
    bool shownWhole(QWidget *w)
    {
        QWidget *view = area()->viewport();
        return w->isVisible() &&
               view->rect().contains(QRect(w->mapTo(view, QPoint(0, 0)), w->size()));
    }
};
} // namespace

// Each test builds its own database, prompts and main window, opens a form by its registered name,
// brings it to the state in question and measures the widgets. Sizes are read after processEvents,
// because layouts settle there. The older set-up is written out in some tests and wrapped in Desk
// in others; both give the same 1366 x 728 main window.
class ScreensTest : public QObject
{
    Q_OBJECT
private slots:
    // Runs once, before all tests. Without the registrations forms::open would not know the names
    // used here.
    void initTestCase()
    {
        registerCoreForms();
        registerStationsForms();
        // The tests compare widths and heights with text, so the font has to be the one the staff
        // see.
        ui::useInterfaceFont(); // as the program does
    }
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row given there.
    void station_data();
    void station();
    void labelPanel();
    void moneyPanel();
    void lineEntryPanel();
    void doctorBoxOpensNoEmptyList_data();
    void doctorBoxOpensNoEmptyList();
    void labRoomExaminerList();
    void screeningRemark();
    void patientPickColumns();
    void pickupPanelButtons();
    void lineAddKeepsTheWindowInPlace();
    void lineSaveLeavesTheFocusOnAdd();
};

// The line-entry panel's product list shows whole drug names.
void ScreensTest::lineEntryPanel()
{
    StationData f;
    testing::insertStockFixture(f.db());
    // A long product name, so that the column check below measures a demanding case and not just
    // the short fixture names.
    f.exec("insert into product (pro_no, pro_name, cut_stock) values ('P9', :n, '0')",
           {{"n", QStringLiteral("อะม็อกซีซิลลิน 500 มก. แคปซูล (ยาปฏิชีวนะ)")}});
    f.addVisit("ABCD1000005", 0, "R01", 0);
    ScriptedUi ui;
    TPservice main;
    main.resize(screen);
    main.show();
    auto *w = qobject_cast<StationFrame *>(forms::open("TRecieve_Rent"));
    QVERIFY(w);
    testing::component<QTabWidget>(*w, QStringLiteral("PageControl2"))
        ->setCurrentWidget(testing::component<QWidget>(*w, QStringLiteral("TabSheet5")));
    testing::component<QToolButton>(*w, QStringLiteral("SpeedButton3"))->click();
    // The panel has to be laid out before its column is measured.
    QCoreApplication::processEvents();
    save(main, "examination line panel");
    QTableView *list = testing::component<QTableView>(*w, "DBGrid5");
    QVERIFY(list && list->isVisible());
    const int name = list->columnWidth(1);
    // The column must be strictly wider than the text, as a cell also needs some margin; equal
    // widths would already cut the name short.
    QVERIFY2(name > list->fontMetrics().horizontalAdvance(
                        QStringLiteral("อะม็อกซีซิลลิน 500 มก. แคปซูล (ยาปฏิชีวนะ)")),
             qPrintable(QString::number(name)));
}

void ScreensTest::station_data()
{
    QTest::addColumn<QString>("form");
    // The process value given to the visit, matched to the station so that its list has the visit
    // in it. The row's tag also names the saved pictures.
    QTest::addColumn<int>("process");
    QTest::newRow("examination") << "TRecieve_Rent" << 0;
    QTest::newRow("drug room") << "Tpaid_drug" << 1;
    QTest::newRow("counter") << "TPaid" << 2;
}

void ScreensTest::station()
{
    QFETCH(QString, form);
    QFETCH(int, process);
    StationData f;
    testing::insertStockFixture(f.db());
    f.addVisit("ABCD1000005", 0, "R01", process);
    f.addScreening("ABCD1000005", StationData::thaiDate(0), "ไข้ ไอ เจ็บคอ");
    // Nine lines, one more than the eight that must fit, so the grid has rows to measure and is
    // not judged on an empty table.
    addLines(f, "ABCD1000005", 9);
    ScriptedUi ui;
    TPservice main;
    main.resize(screen);
    main.show();
    main_user_level = 1;
    auto *w = qobject_cast<StationFrame *>(forms::open(form));
    QVERIFY(w);
    QCoreApplication::processEvents();
    QMdiArea *area = testing::componentOfType<QMdiArea>(main);
    // value(0) gives a null pointer when no window was opened, which the check below turns into a
    // plain failure instead of a crash.
    QMdiSubWindow *sub = area->subWindowList().value(0);
    QVERIFY(sub);
    save(main, QTest::currentDataTag());
    // The window lies inside the work area and uses it.
    QVERIFY(area->viewport()->rect().contains(sub->geometry()));
    // A difference of up to 10 pixels is allowed: in a work area 1366 wide, a window of 1356
    // passes and one of 1355 fails.
    QVERIFY2(sub->width() >= area->viewport()->width() - 10,
             qPrintable(QString::number(sub->width())));
    // The lines are on this page, so it has to be in front before the grid is measured.
    testing::component<QTabWidget>(*w, QStringLiteral("PageControl2"))
        ->setCurrentWidget(testing::component<QWidget>(*w, QStringLiteral("TabSheet5")));
    QCoreApplication::processEvents();
    QTableView *lines = testing::component<QTableView>(*w, "DBGrid2");
    QVERIFY2(visibleRows(lines) >= 8, qPrintable(QString::number(visibleRows(lines))));
    save(main, QTest::currentDataTag() + QString("-lines"));
    // No toolbar button without a caption.
    for (QAbstractButton *b : testing::component<QWidget>(*w, QStringLiteral("Panel2"))
                                  ->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(w))
            QVERIFY2(!b->text().isEmpty(), qPrintable(b->objectName()));
    QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Every caption of the window shows whole.
    QVERIFY(sub->width() >= sub->minimumSizeHint().width());
}

// The drug room's label panel shows its twelve positions beside the lines it picks from.
void ScreensTest::labelPanel()
{
    StationData f;
    testing::insertStockFixture(f.db());
    f.addVisit("ABCD1000005", 0, "R01", 1);
    addLines(f, "ABCD1000005", 9);
    ScriptedUi ui;
    TPservice main;
    main.resize(screen);
    main.show();
    auto *w = qobject_cast<StationFrame *>(forms::open("Tpaid_drug"));
    QVERIFY(w);
    testing::component<QTabWidget>(*w, QStringLiteral("PageControl2"))
        ->setCurrentWidget(testing::component<QWidget>(*w, QStringLiteral("TabSheet5")));
    // A click on a disabled button does nothing, so this is checked first; otherwise the failure
    // would only show up later as a panel that did not open.
    QVERIFY(testing::component<QPushButton>(*w, QStringLiteral("Button7"))->isEnabled());
    testing::component<QPushButton>(*w, QStringLiteral("Button7"))->click();
    QCoreApplication::processEvents();
    save(main, "drug room label panel");
    QVERIFY(testing::component<QWidget>(*w, QStringLiteral("Panel4"))->isVisible());
    // Panel and grid may sit in different parents, so both rectangles are mapped to the form's
    // coordinates before they are compared.
    const QRect panel(
        testing::component<QWidget>(*w, QStringLiteral("Panel4"))->mapTo(w, QPoint(0, 0)),
        testing::component<QWidget>(*w, QStringLiteral("Panel4"))->size());
    const QRect grid(
        testing::component<QTableView>(*w, QStringLiteral("DBGrid2"))->mapTo(w, QPoint(0, 0)),
        testing::component<QTableView>(*w, QStringLiteral("DBGrid2"))->size());
    QVERIFY2(!panel.intersects(grid), "the panel covers the grid it picks from");
    QVERIFY(w->rect().contains(panel));
    for (int k = 1; k <= 12; ++k) {
        // value(k - 1) gives null when there are fewer than twelve boxes, so a missing one fails
        // the check below and does not crash.
        QWidget *tick = testing::component<QWidget>(*w, QStringLiteral("Panel4"))
                            ->findChildren<QCheckBox *>()
                            .value(k - 1);
        QVERIFY(tick && tick->isVisible());
        // Being visible is not enough: the box must also lie whole within the panel, measured in
        // the panel's own coordinates.
        QVERIFY(testing::component<QWidget>(*w, QStringLiteral("Panel4"))
                    ->rect()
                    .contains(
                        QRect(tick->mapTo(testing::component<QWidget>(*w, QStringLiteral("Panel4")),
                                          QPoint(0, 0)),
                              tick->size())));
    }
}

// The money panel covers neither the visit number nor the patient's name.
void ScreensTest::moneyPanel()
{
    StationData f;
    f.addVisit("ABCD1000005", 0, "R01", 2);
    addLines(f, "ABCD1000005", 3);
    ScriptedUi ui;
    TPservice main;
    main.resize(screen);
    main.show();
    auto *w = qobject_cast<StationFrame *>(forms::open("TPaid"));
    QVERIFY(w);
    QAbstractButton *pay = testing::component<QAbstractButton>(*w, "Button10");
    pay->click();
    QCoreApplication::processEvents();
    save(main, "counter money panel");
    QVERIFY(testing::component<QWidget>(*w, QStringLiteral("Panel15"))->isVisible());
    const QRect panel(
        testing::component<QWidget>(*w, QStringLiteral("Panel15"))->mapTo(w, QPoint(0, 0)),
        testing::component<QWidget>(*w, QStringLiteral("Panel15"))->size());
    // The casts give both entries the type QWidget *, so the loop can treat the two fields alike.
    for (QWidget *kept :
         {static_cast<QWidget *>(testing::component<QLineEdit>(*w, QStringLiteral("Edit18"))),
          static_cast<QWidget *>(testing::component<QLineEdit>(*w, QStringLiteral("Edit120")))})
        QVERIFY2(!panel.intersects(QRect(kept->mapTo(w, QPoint(0, 0)), kept->size())),
                 qPrintable(kept->objectName()));
    // The size hint covers the caption, so a button narrower than it would cut its text.
    for (QAbstractButton *b : testing::component<QWidget>(*w, QStringLiteral("Panel15"))
                                  ->findChildren<QAbstractButton *>())
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
    testing::component<QAbstractButton>(*w, "Button1")->click();
    testing::component<QAbstractButton>(*w, "Button12")->click(); // the pickup panel
    save(main, "counter pickup panel");
    // Measured a second time because Panel15 also serves the pickup view, which has a state of its
    // own.
    for (QAbstractButton *b : testing::component<QWidget>(*w, QStringLiteral("Panel15"))
                                  ->findChildren<QAbstractButton *>())
        QVERIFY2(b->width() >= b->sizeHint().width(), qPrintable(b->objectName()));
}

void ScreensTest::doctorBoxOpensNoEmptyList_data()
{
    // Each row carries only its tag and the same form name, so a failure names the form at once.
    QTest::addColumn<QString>("form");
    for (const char *form : {"TFilter", "TRecieve_Serv", "TRecieve_Rent", "Tpaid_drug", "TPaid"})
        QTest::newRow(form) << form;
}

// The doctors are behind "R": the doctor box has no arrow, and its keys open no empty list.
void ScreensTest::doctorBoxOpensNoEmptyList()
{
    QFETCH(QString, form);
    Desk d;
    QWidget *w = d.open(form);
    QVERIFY(w);
    auto *box = testing::component<QComboBox>(*w, QStringLiteral("ComboBox2"));
    QStyleOptionComboBox option;
    // initFrom copies only the general widget state such as size and font. What is particular to a
    // combo box has to be set by hand, and the style places the arrow differently for an editable
    // box.
    option.initFrom(box);
    option.editable = true;
    const QRect arrow =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    QVERIFY2(arrow.width() <= 1, qPrintable(QString::number(arrow.width())));
    // Asks for the list directly, as the box's keys would; the view must stay hidden because there
    // is nothing in it.
    box->showPopup();
    QVERIFY(!box->view()->isVisible());
    QCOMPARE(box->count(), 0);
}

// The examiner list opens with its two buttons on the screen, and the lab room stays there.
void ScreensTest::labRoomExaminerList()
{
    Desk d;
    d.f.addVisit("ABCD1000005", 0, "R01", 1);
    QWidget *w = d.open("TLap");
    QVERIFY(w);
    // The clicks have to run in this order, as each one leads to the next state; the controls are
    // measured only after the last.
    testing::clickComponent(*w, QStringLiteral("Button4"));
    testing::clickComponent(*w, QStringLiteral("Button14"));
    testing::clickComponent(*w, QStringLiteral("Button2"));
    QCoreApplication::processEvents();
    save(d.main, "lab room examiner list");
    for (const char *name : {"Button3", "Button5", "DBGrid2", "Button11", "Edit19"})
        QVERIFY2(d.shownWhole(testing::component<QWidget>(*w, QString::fromLatin1(name))), name);
    // Checks that opening the list did not push the window itself beyond the work area.
    QVERIFY(d.area()->viewport()->rect().contains(d.area()->subWindowList().value(0)->geometry()));
}

// No visit is added: the desk must show these three fields whole as soon as it opens, without
// scrolling, and its window must stay inside the work area.
void ScreensTest::screeningRemark()
{
    Desk d;
    QWidget *w = d.open("TFilter");
    QVERIFY(w);
    save(d.main, "screening desk");
    for (const char *name : {"Memo1", "Edit23", "Edit126"})
        QVERIFY2(d.shownWhole(testing::component<QWidget>(*w, QString::fromLatin1(name))), name);
    QVERIFY(d.area()->viewport()->rect().contains(d.area()->subWindowList().value(0)->geometry()));
}

// The combined form's patient pick shows whole names, ID numbers and headings.
void ScreensTest::patientPickColumns()
{
    Desk d;
    // Longer than an ordinary name, so that a column fitted only to common names fails.
    const QString longName = QStringLiteral("นางสาวสมศรีสุดารัตน์ ทดลองนามสกุลยาวมากเป็นพิเศษ");
    d.f.exec("insert into customer (CUST_NO, CUST_NAME, CUST_CARD) values ('C0003', :n, "
             "'3100100123456')",
             {{"n", longName}});
    auto *w = qobject_cast<StationFrame *>(d.open("TRecieve_Serv"));
    QVERIFY(w);
    testing::clickComponent(*w, QStringLiteral("SpeedButton26"));
    testing::clickComponent(*w, QStringLiteral("SpeedButton6"));
    QCoreApplication::processEvents();
    save(d.main, "combined form patient pick");
    auto *grid = testing::component<QTableView>(*w, QStringLiteral("DBGrid4"));
    QVERIFY(grid->isVisible());
    // Cells and headings can have different fonts, so each text is measured with its own.
    const QFontMetrics text(grid->font());
    const QFontMetrics heading(grid->horizontalHeader()->font());
    // In the order of the grid's columns: code, name, ID number.
    const QStringList widest = {QStringLiteral("C0003"), longName, QStringLiteral("3100100123456")};
    for (int c = 0; c < 3; ++c) {
        const QString caption = grid->model()->headerData(c, Qt::Horizontal).toString();
        // The wider of cell and heading decides: with a name of 300 pixels under a heading of 60,
        // the column must have at least 301.
        const int needed =
            qMax(text.horizontalAdvance(widest.at(c)), heading.horizontalAdvance(caption));
        QVERIFY2(
            grid->columnWidth(c) > needed,
            qPrintable(QString("%1: %2 <= %3").arg(caption).arg(grid->columnWidth(c)).arg(needed)));
    }
    // The columns must not gain their width by running off the side: together they still fit the
    // viewport, with no scrolling across.
    QVERIFY(grid->horizontalHeader()->length() <= grid->viewport()->width());
}

// The counter's pickup panel shows its two buttons with their captions.
void ScreensTest::pickupPanelButtons()
{
    Desk d;
    d.f.addVisit("ABCD1000005", 0, "R01", 2);
    QWidget *w = d.open("TPaid");
    QVERIFY(w);
    // Opened alone, and switched to from an open payment panel.
    for (const char *first : {"Button12", "Button10"}) {
        // The first round clicks Button12 twice, so a repeated click must leave the panel open.
        // The second round goes through Button10 on the same form, which still has the panel open
        // from the first.
        testing::clickComponent(*w, QString::fromLatin1(first));
        testing::clickComponent(*w, QStringLiteral("Button12"));
        QCoreApplication::processEvents();
        save(d.main, QStringLiteral("counter pickup panel after ") + first);
        for (const char *name : {"Button32", "Button1"}) {
            auto *b = testing::component<QPushButton>(*w, QString::fromLatin1(name));
            QVERIFY2(d.shownWhole(b), name);
            QVERIFY2(!b->text().isEmpty(), name);
            // Width and height are both checked, since a caption can be cut on either side.
            QVERIFY2(b->height() >= b->sizeHint().height() && b->width() >= b->sizeHint().width(),
                     name);
        }
    }
}

// "เพิ่ม" under the lines opens the entry panel; the window and its page stay where they stand
// while the toolbar is hidden.
void ScreensTest::lineAddKeepsTheWindowInPlace()
{
    Desk d;
    d.f.addVisit("ABCD1000005", 0, "R01", 0);
    auto *w = qobject_cast<StationFrame *>(d.open("TRecieve_Rent"));
    QVERIFY(w);
    QMdiSubWindow *sub = d.area()->subWindowList().value(0);
    testing::component<QTabWidget>(*w, QStringLiteral("PageControl2"))
        ->setCurrentWidget(testing::component<QWidget>(*w, QStringLiteral("TabSheet5")));
    QCoreApplication::processEvents();
    auto *lines = testing::component<QWidget>(*w, QStringLiteral("DBGrid2"));
    // Taken after processEvents; a position read before the page has settled would make the later
    // comparisons fail for no reason.
    const QRect window = sub->geometry();
    // Measured against the main window, so a shift of any widget in between shows up, even when
    // the sub-window itself has not moved.
    const QPoint page = lines->mapTo(&d.main, QPoint(0, 0));
    testing::clickComponent(*w, QStringLiteral("SpeedButton3"));
    QCoreApplication::processEvents();
    save(d.main, "examination line add");
    QVERIFY(!testing::component<QWidget>(*w, QStringLiteral("Panel2"))->isVisible());
    QCOMPARE(sub->geometry(), window);
    // The toolbar is hidden now, but its space must be kept, or the lines would slide up.
    QCOMPARE(lines->mapTo(&d.main, QPoint(0, 0)), page);
    QVERIFY(d.shownWhole(testing::component<QWidget>(*w, QStringLiteral("Panel7"))));
    // Leaves the entry panel. The same positions must hold again once the toolbar is back.
    testing::clickComponent(*w, QStringLiteral("Button16"));
    QCoreApplication::processEvents();
    QCOMPARE(sub->geometry(), window);
    QCOMPARE(lines->mapTo(&d.main, QPoint(0, 0)), page);
    QVERIFY(d.shownWhole(testing::component<QWidget>(*w, QStringLiteral("Panel2"))));
}

// After a saved line the focus waits on "เพิ่ม", where the next line begins.
void ScreensTest::lineSaveLeavesTheFocusOnAdd()
{
    Desk d;
    d.f.addVisit("ABCD1000005", 0, "R01", 0);
    auto *w = qobject_cast<StationFrame *>(d.open("TRecieve_Rent"));
    QVERIFY(w);
    testing::component<QTabWidget>(*w, QStringLiteral("PageControl2"))
        ->setCurrentWidget(testing::component<QWidget>(*w, QStringLiteral("TabSheet5")));
    testing::clickComponent(*w, QStringLiteral("SpeedButton3"));
    auto *search = testing::component<QLineEdit>(*w, QStringLiteral("Edit20"));
    // The search box takes the product's code, and Return picks the product for the line.
    QTest::keyClicks(search, "P3");
    QTest::keyClick(search, Qt::Key_Return);
    testing::clickComponent(*w, QStringLiteral("Button17"));
    // Proves the line was really saved; without it the focus check could pass although nothing had
    // been entered.
    QCOMPARE(d.f.scalar("select count(*) from service1 where serv_no = 'ABCD1000005'").toInt(), 1);
    QCoreApplication::processEvents();
    // Asks the form for its own focus child, which is known even when the window is not the active
    // one, as can happen on a test machine.
    QWidget *focus = w->focusWidget();
    // With no focus at all the name compared is empty, which gives a readable failure instead of a
    // null access.
    QCOMPARE(focus ? focus->objectName() : QString(), QString("SpeedButton3"));
}

// As the class with Q_OBJECT is defined in this .cpp, the moc file is included after it.
QTEST_MAIN(ScreensTest)
#include "tst_screens.moc"
