// Every report item of the main menu opens its own window, a new one per click, whose first
// activation raises no error; each window is rendered for a person to look at. Choosing an
// option or running a report never moves a control that was in sight.

#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/MainMenu.h"
#include "core/cPSer.h"
#include "core/text/DateText.h"
#include "reports/ReportsForms.h"
#include "tests/reports/ReportTestSupport.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QtTest>
#include <functional>

using namespace testing;

// The tests go through the real main window: log in, run a menu item, then work on the form inside
// the first MDI subwindow. The data slots supply the menu items, two from written lists and one
// from the menu itself. Positions are compared by the two helpers below, which measure in the
// form's coordinates, so moving the subwindow does not count.
class ReportWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other slots and their data. Without it the menu would have
    // no report forms to open, and the data built from the registry would miss them.
    void initTestCase() { registerReportsForms(); }
    void menuItemOpensItsWindow_data();
    void menuItemOpensItsWindow();
    void panelsShownLaterFit_data();
    void panelsShownLaterFit();
    void controlsStayWhereTheyAre_data();
    void controlsStayWhereTheyAre();
};

namespace
{

// Where each control in sight stands in the form (grids' own parts left out).
QHash<QWidget *, QPoint> placesInSight(QWidget *form)
{
    QHash<QWidget *, QPoint> places;
    // The lambda calls itself for nested panels, which needs a named std::function captured by
    // reference.
    const std::function<void(QWidget *)> walk = [&](QWidget *parent) {
        for (QObject *o : parent->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            // Separate windows such as popups are skipped. isVisibleTo() asks whether the control
            // would show with the form, so hidden panels and everything in them are left out.
            if (!w || w->isWindow() || !w->isVisibleTo(form))
                continue;
            // Positions are relative to the form and not to the parent, so a panel that shifts is
            // reported together with the controls inside it.
            places.insert(w, w->mapTo(form, QPoint(0, 0)));
            // A grid is recorded itself but not entered: its headers and scroll bars may rightly
            // change when rows arrive.
            if (!qobject_cast<QAbstractScrollArea *>(w))
                walk(w);
        }
    };
    walk(form);
    return places;
}

// The controls in sight before and after that stand elsewhere now.
QStringList moved(const QHash<QWidget *, QPoint> &before, QWidget *form, const QString &after)
{
    QStringList out;
    const QHash<QWidget *, QPoint> now = placesInSight(form);
    for (auto it = before.begin(); it != before.end(); ++it) {
        // Controls that have gone out of sight are not counted as moved, and controls that have
        // newly appeared have no earlier place to compare. An option may therefore show and hide
        // panels freely.
        if (!now.contains(it.key()) || now.value(it.key()) == it.value())
            continue;
        // Unnamed controls are reported by their class name, so that a message never starts with a
        // blank.
        const QString name = it.key()->objectName().isEmpty()
                                 ? QString(it.key()->metaObject()->className())
                                 : it.key()->objectName();
        const QPoint to = now.value(it.key());
        // A panel going from (8, 40) to (8, 64) reads "Panel3 moved from 8,40 to 8,64 after ...".
        out << QString("%1 moved from %2,%3 to %4,%5 after %6")
                   .arg(name)
                   .arg(it.value().x())
                   .arg(it.value().y())
                   .arg(to.x())
                   .arg(to.y())
                   .arg(after);
    }
    return out;
}

// The ampersand that marks a shortcut key is removed first, so "P&rocess" matches. The Thai word
// may stand anywhere in the caption, but the English one must be the whole caption.
bool isRunButton(const QAbstractButton *b)
{
    const QString caption = QString(b->text()).remove(QLatin1Char('&'));
    return caption.contains(QStringLiteral("ประมวลผล")) || caption == QLatin1String("Process");
}

} // namespace

void ReportWindowsTest::menuItemOpensItsWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("form");
    // The pairs are written out and not read from the menu, so that an item wired to the wrong
    // form is noticed. A new report item needs a pair here.
    const QList<QPair<const char *, const char *>> items = {{"mRep1", "TfMaster3"},
                                                            {"N37", "TCheck_By_Sickness"},
                                                            {"N38", "TCheck_By_Group"},
                                                            {"N110", "TfMaster5"},
                                                            {"N78", "Trep_process"},
                                                            {"mRep8", "TfMaster2"},
                                                            {"mRep6", "TfMaster6"},
                                                            {"N75", "TfMaster7"},
                                                            {"N30", "Trep_group"},
                                                            {"mappointment", "Trep_appointment"},
                                                            {"N58", "Trep_appointment_cust"},
                                                            {"N33", "THistory_Sv"},
                                                            {"N6", "Thistory_na"},
                                                            {"N5", "Thistory_pt"},
                                                            {"N62", "Thistory_pt_cust"},
                                                            {"N57", "Trepcust"}};
    for (const auto &[item, form] : items)
        QTest::newRow(form) << QString(item) << QString(form);
}

void ReportWindowsTest::menuItemOpensItsWindow()
{
    QFETCH(QString, item);
    QFETCH(QString, form);
    ReportFixture fx;
    // The visit has a doctor and a sickness group, so forms that fill lists from these have
    // something to load.
    fx.visit("A0001", thisMonth(1), 0, 10, {{"maker_name", "นพ.ใจดี"}, {"sick_group", "A1"}});
    TPservice w;
    w.resize(1366, 768);
    w.show();
    w.applyUserLevel(1, "admin");
    // Anything said during login is dropped; from here on a message counts as an error of the
    // form.
    fx.ui.clear();
    // The item is run twice because the second click must open another window, not bring the first
    // one forward.
    w.runMenuItem(item);
    w.runMenuItem(item);
    const QList<QMdiSubWindow *> subs = w.mdiArea()->subWindowList();
    QCOMPARE(subs.size(), 2);
    for (QMdiSubWindow *sub : subs)
        QCOMPARE(QString(sub->widget()->metaObject()->className()), form);
    // Two subwindows must hold two separate forms.
    QVERIFY(subs.first()->widget() != subs.last()->widget());
    // Work queued by the first activation runs here. Its messages would otherwise come after the
    // check.
    QCoreApplication::processEvents();
    QVERIFY2(fx.ui.texts().isEmpty(), qPrintable(fx.ui.texts().join("\n")));
    // One of the twins is closed so that the picture shows a single report window.
    subs.last()->close();
    QCoreApplication::processEvents();
    if (!qEnvironmentVariableIsEmpty("CLINIC_REPORT_PNG"))
        w.grab().save(qEnvironmentVariable("CLINIC_REPORT_PNG") + "/window-" + form + ".png");
}

void ReportWindowsTest::panelsShownLaterFit_data()
{
    // The choice is the object name of the option to click, and the panel is what that option
    // brings into sight.
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("panel");
    QTest::newRow("doctor panel") << "mRep6"
                                  << "TfMaster6"
                                  << "RadioGroup1_1"
                                  << "Panel3";
    QTest::newRow("appointment doctor panel") << "mappointment"
                                              << "Trep_appointment"
                                              << "RadioGroup1_1"
                                              << "Panel3";
    QTest::newRow("patient picker") << "N58"
                                    << "Trep_appointment_cust"
                                    << "RadioGroup1_1"
                                    << "Panel9";
    QTest::newRow("part-of-name panel") << "N33"
                                        << "THistory_Sv"
                                        << "RadioGroup3_2"
                                        << "Button9";
}

void ReportWindowsTest::panelsShownLaterFit()
{
    QFETCH(QString, item);
    QFETCH(QString, form);
    QFETCH(QString, choice);
    QFETCH(QString, panel);
    ReportFixture fx;
    // The long doctor's name tests the width of panels that list doctors, and the appointment date
    // gives the appointment reports a row.
    fx.visit("A0001", thisMonth(1), 1, 10,
             {{"maker_name", "นพ.ใจดีมาก นามสกุลยาวมาก"}, {"app_date", thisMonth(2)}});
    TPservice w;
    w.resize(1366, 768);
    w.show();
    w.applyUserLevel(1, "admin");
    w.runMenuItem(item);
    QWidget *f = w.mdiArea()->subWindowList().first()->widget();
    // A form without this button is simply not run. Where it exists, the run comes before the
    // choice, so the panel has to fit beside a filled report.
    if (auto *run = f->findChild<QAbstractButton *>("SpeedButton3"))
        run->click();
    button(f, choice)->click();
    // This form needs a second step: the option brings up Button9, and clicking that opens
    // Panel14, which is the panel measured below.
    if (form == "THistory_Sv")
        button(f, "Button9")->click();
    // Pending layout work must finish before the geometry is read.
    QCoreApplication::processEvents();
    QWidget *shown = child<QWidget>(f, form == "THistory_Sv" ? QString("Panel14") : panel);
    QVERIFY(shown->isVisible());
    // The panel may be nested, so its corner is mapped to the form before the rectangles are
    // compared. The whole panel must lie inside the form, not just a part of it.
    const QRect inForm(shown->mapTo(f, QPoint(0, 0)), shown->size());
    QVERIFY2(f->rect().contains(inForm), qPrintable(form));
    if (!qEnvironmentVariableIsEmpty("CLINIC_REPORT_PNG"))
        w.grab().save(qEnvironmentVariable("CLINIC_REPORT_PNG") + "/panel-" + form + ".png");
}

void ReportWindowsTest::controlsStayWhereTheyAre_data()
{
    QTest::addColumn<QString>("item");
    // The rows come from the menu itself, so a newly registered report in the menu is covered
    // without a change here.
    for (const menu::Item &item : menu::items()) {
        const menu::Item *group = menu::find(item.group);
        // An item is also out of reach when its group is hidden. An item without a group has a
        // null pointer here and counts by its own flag alone.
        const bool hidden = item.hidden || (group && group->hidden);
        if (item.kind == menu::Kind::Form && !hidden && forms::isRegistered(item.target))
            QTest::newRow(qPrintable(item.name + " " + item.target)) << item.name;
    }
}

void ReportWindowsTest::controlsStayWhereTheyAre()
{
    QFETCH(QString, item);
    ReportFixture fx;
    // Rows for today in every kind of report, with and without VAT, so that each run finds
    // something to show.
    const QString today = DateToThaiStr(QDate::currentDate());
    fx.customer("C1", "นายหนึ่ง");
    for (const char *visit : {"SERV1000001", "SERV2000001"}) {
        fx.visit(visit, today, 3, 120,
                 {{"cust_no", "C1"},
                  {"cust_name", "นายหนึ่ง"},
                  {"maker_name", "นพ.ใจดี"},
                  {"app_date", today},
                  {"sick_group", "A1"}});
        // The amounts agree with each other: 10 at 2 makes 20.
        fx.line(visit, {{"spr_no", "D1"},
                        {"descrip", "พาราเซตามอล"},
                        {"qty", 10},
                        {"u_name", "เม็ด"},
                        {"p_peru", 2},
                        {"sum", 20},
                        {"total", 20}});
    }
    for (const char *receipt : {"RECV300001", "RECV400001"}) {
        fx.folder.exec("insert into order0 (inv_no, inv_date, cust_no, cust_disc, discount)"
                       " values (:no, :d, 'S1', 0, 1)",
                       {{"no", receipt}, {"d", today}});
        // The receipt line agrees as well: 10 at 3 makes 30, without tax or line discount.
        fx.folder.exec(
            "insert into order1 (inv_no, pro_no, pro_name, pro_qty, unit_price, price, tax,"
            " total, discount, exp_date, attrib, stk_post)"
            " values (:no, 'D1', 'พาราเซตามอล', 10, 3, 30, 0, 30, 0, :d, 'L1', 2)",
            {{"no", receipt}, {"d", today}});
    }
    TPservice w;
    w.resize(1366, 768);
    w.show();
    w.applyUserLevel(1, "admin");
    w.runMenuItem(item);
    // first() on an empty list is not allowed, so the test stops here if the item opened nothing.
    QVERIFY(!w.mdiArea()->subWindowList().isEmpty());
    QWidget *f = w.mdiArea()->subWindowList().first()->widget();
    // The form must have settled before its places are recorded, or its own opening layout would
    // look like a move.
    QCoreApplication::processEvents();

    // Each choice, then a run with it.
    const QList<QAbstractButton *> runs = [f] {
        // The run buttons are collected once, before any choice. One that comes into sight later
        // is not pressed.
        QList<QAbstractButton *> out;
        for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
            if (b->isVisibleTo(f) && isRunButton(b))
                out << b;
        return out;
    }();
    // All later states are compared with this first one and not with the step before, so several
    // small shifts can't pass one by one.
    const QHash<QWidget *, QPoint> opened = placesInSight(f);
    QStringList problems;
    for (QRadioButton *choice : f->findChildren<QRadioButton *>()) {
        // This is asked when the option's turn comes, because an earlier choice may have hidden or
        // disabled it.
        if (!choice->isVisibleTo(f) || !choice->isEnabled())
            continue;
        choice->click();
        QCoreApplication::processEvents();
        const QString chosen = "choosing \"" + choice->text() + "\"";
        problems << moved(opened, f, chosen);
        // Places are checked after the choice and again after each run, so the message tells which
        // of the two moved the control.
        for (QAbstractButton *run : runs) {
            if (!run->isEnabled())
                continue;
            run->click();
            QCoreApplication::processEvents();
            problems << moved(opened, f, "a run after " + chosen);
        }
    }
    // Two run buttons under the same choice can give the same message.
    problems.removeDuplicates();
    if (!qEnvironmentVariableIsEmpty("CLINIC_REPORT_PNG"))
        w.grab().save(qEnvironmentVariable("CLINIC_REPORT_PNG") + "/choices-" + item + ".png");
    // The moves are gathered and reported together, so one failure lists them all.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
}

// The macro supplies main() with a QApplication, which widgets need. The .moc file is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ReportWindowsTest)
#include "tst_reportwindows.moc"
