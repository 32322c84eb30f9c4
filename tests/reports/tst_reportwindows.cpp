// Every report item of the main menu opens its own window, a new one per click, whose first
// activation raises no error; each window is rendered for a person to look at.

#include "core/Globals.h"
#include "core/MainMenu.h"
#include "core/cPSer.h"
#include "reports/ReportsForms.h"
#include "tests/reports/ReportTestSupport.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

using namespace testing;

class ReportWindowsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerReportsForms(); }
    void menuItemOpensItsWindow_data();
    void menuItemOpensItsWindow();
    void panelsShownLaterFit_data();
    void panelsShownLaterFit();
};

void ReportWindowsTest::menuItemOpensItsWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("form");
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
    fx.visit("A0001", thisMonth(1), 0, 10, {{"maker_name", "นพ.ใจดี"}, {"sick_group", "A1"}});
    TPservice w;
    w.resize(1366, 768);
    w.show();
    w.applyUserLevel(1, "admin");
    fx.ui.clear();
    w.runMenuItem(item);
    w.runMenuItem(item);
    const QList<QMdiSubWindow *> subs = w.mdiArea()->subWindowList();
    QCOMPARE(subs.size(), 2);
    for (QMdiSubWindow *sub : subs)
        QCOMPARE(QString(sub->widget()->metaObject()->className()), form);
    QVERIFY(subs.first()->widget() != subs.last()->widget());
    QCoreApplication::processEvents();
    QVERIFY2(fx.ui.texts().isEmpty(), qPrintable(fx.ui.texts().join("\n")));
    subs.last()->close();
    QCoreApplication::processEvents();
    if (!qEnvironmentVariableIsEmpty("CLINIC_REPORT_PNG"))
        w.grab().save(qEnvironmentVariable("CLINIC_REPORT_PNG") + "/window-" + form + ".png");
}

void ReportWindowsTest::panelsShownLaterFit_data()
{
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
    fx.visit("A0001", thisMonth(1), 1, 10,
             {{"maker_name", "นพ.ใจดีมาก นามสกุลยาวมาก"}, {"app_date", thisMonth(2)}});
    TPservice w;
    w.resize(1366, 768);
    w.show();
    w.applyUserLevel(1, "admin");
    w.runMenuItem(item);
    QWidget *f = w.mdiArea()->subWindowList().first()->widget();
    if (auto *run = f->findChild<QAbstractButton *>("SpeedButton3"))
        run->click();
    button(f, choice)->click();
    if (form == "THistory_Sv")
        button(f, "Button9")->click();
    QCoreApplication::processEvents();
    QWidget *shown = child<QWidget>(f, form == "THistory_Sv" ? QString("Panel14") : panel);
    QVERIFY(shown->isVisible());
    const QRect inForm(shown->mapTo(f, QPoint(0, 0)), shown->size());
    QVERIFY2(f->rect().contains(inForm), qPrintable(form));
    if (!qEnvironmentVariableIsEmpty("CLINIC_REPORT_PNG"))
        w.grab().save(qEnvironmentVariable("CLINIC_REPORT_PNG") + "/panel-" + form + ".png");
}

QTEST_MAIN(ReportWindowsTest)
#include "tst_reportwindows.moc"
