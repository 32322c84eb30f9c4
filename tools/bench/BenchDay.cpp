// The memory a clinic's day takes: a fresh process of the bench itself starts as the program
// does, then opens and closes each station, its patient pick page and visit search, and the
// reports, round after round, in the main window's child-window area. Its peak resident
// memory (VmHWM) is the figure: what a PC needs however long the day.

#include "app/AllForms.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/StartUp.h"
#include "db/Connection.h"
#include "platform/Failure.h"
#include "platform/ui/Guard.h"
#include "reports/ReportFrame.h"
#include "reports/history/cHistory_pt.h"
#include "reports/history/crepcust.h"
#include "reports/stock/crStock_Card.h"
#include "stations/pickers/cPickPatient.h"
#include "stations/pickers/cPickVisit.h"
#include "stations/screening/cFilter.h"
#include "tools/bench/BenchWindows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>

namespace bench
{

namespace
{

// Used on both sides: benchDay() passes it to the child and dayChild() recognises its own run by
// it.
const char *const childOption = "--day";
constexpr int roundsOfTheDay = 6;

// Closes every child window, as the user does, and lets them go.
void closeAll(QMdiArea &area)
{
    // The child never enters app.exec(), and processEvents() alone does not carry out deferred
    // deletions. They are sent by hand here, otherwise closed windows that wait for deletion would
    // pile up and raise the peak round by round.
    area.closeAllSubWindows();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void stationRound(QMdiArea &area, int round)
{
    for (const char *name : {"TFilter", "TRecieve_Rent", "Tpaid_drug", "TPaid", "TRecieve_Serv"}) {
        QWidget *form = forms::open(QLatin1String(name));
        QApplication::processEvents();
        if (auto *desk = qobject_cast<TFilter *>(form)) {
            desk->SpeedButton26Click(); // a new visit: the pick page of every patient
            QApplication::processEvents();
            desk->SpeedButton30Click();
        }
        // findChild() gives null for a form without such a page, so one loop serves all the
        // stations.
        if (auto *picker = form->findChild<stations::PatientPicker *>()) {
            picker->SpeedButton6Click();
            // Each round looks up another patient: 1 in round 0, 998 in round 1, 4986 in round 5.
            picker->Edit6->setText(patientName(1 + round * 997));
            picker->Edit6Lookup();
            QApplication::processEvents();
        }
        if (auto *search = form->findChild<stations::VisitSearch *>()) {
            search->SpeedButton1Click();
            QApplication::processEvents();
        }
        closeAll(area);
    }
}

// The peak before the day's first look-up of every drug line (the largest list of the day).
double peakBeforeEveryDrugLine = -1;

void reportRound(QMdiArea &area)
{
    for (const char *name : {"TfMaster7", "Trep_group", "Trepcust", "Trep_product_cost", "TPoint",
                             "Tfind_product_code", "Texpire_product", "TrStock_Card"}) {
        QWidget *form = forms::open(QLatin1String(name));
        QApplication::processEvents();
        // The stock card needs a product before it can run, so it is tested before the general
        // report case.
        if (auto *card = qobject_cast<TrStock_Card *>(form)) {
            card->ComboBox1->setCurrentText(busyDrug);
            card->RunStockCard();
        } else if (auto *report = qobject_cast<reports::ReportFrame *>(form)) {
            report->runFromButton();
        }
        QApplication::processEvents();
        closeAll(area);
    }
    if (auto *drug = qobject_cast<Thistory_pt *>(forms::open(QStringLiteral("Thistory_pt")))) {
        QApplication::processEvents();
        drug->Edit1->setText(busyDrug);
        drug->Edit1KeyPress();
        // Taken once, while the value is still negative. The peak never falls, so a reading after
        // the first Button1Click() would already include that list.
        if (peakBeforeEveryDrugLine < 0)
            peakBeforeEveryDrugLine = peakResidentMegabytes();
        drug->Button1Click(); // every drug line
        QApplication::processEvents();
    }
    closeAll(area);
}

} // namespace

int dayChild(int argc, char **argv)
{
    // The arguments are the option, the working folder and the older file, in the order benchDay()
    // passes them.
    if (argc < 4 || qstrcmp(argv[1], childOption) != 0)
        return -1;
    // Has to be set before QApplication is built, which reads it. A platform chosen by the caller
    // is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    quietBench();
    // A count of 1 hides the bench's own arguments from Qt. QApplication keeps a reference to it,
    // so it must live as long as app.
    int appArgc = 1;
    QApplication app(appArgc, argv);
    try {
        main_user_level = 1;
        main_doc_kind = 1;
        // Declared before the window area, so it is destroyed after it: windows still in the area
        // go while the connection exists.
        db::Connection mainConnection(QString(), QStringLiteral("main"));
        startup::loadConfiguration(QString::fromLocal8Bit(argv[2]), mainConnection);
        my_abs_file = QString::fromLocal8Bit(argv[3]);
        registerAllForms();
        QMdiArea area;
        area.resize(1366, 768);
        area.show();
        forms::setMdiArea(&area);
        for (int round = 0; round < roundsOfTheDay; ++round) {
            stationRound(area, round);
            reportRound(area);
        }
        // The area dies at the end of this block, so the registry must let go of its pointer
        // first.
        forms::setMdiArea(nullptr);
        // benchDay() reads these three numbers by position: the peak, the memory at the end and
        // the early peak.
        QTextStream(stdout) << peakResidentMegabytes() << ' ' << residentMegabytes() << ' '
                            << peakBeforeEveryDrugLine << '\n';
    } catch (const platform::Failure &e) {
        QTextStream(stderr) << "day: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

void benchDay(Context &c, Report &r)
{
    QProcess child;
    // Errors pass straight to the bench's own error output, which leaves standard output to the
    // figures alone.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QLatin1String(childOption), c.workingFolder, c.olderFile});
    // A child that cannot start, or ends with another code than 0, is entered as 1e9 MB, so the
    // failure shows as a missed goal and not as an absent line.
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        r.note(QStringLiteral("a clinic's day: the child run failed"));
        r.value(QStringLiteral("peak resident memory over a clinic's day"), 1e9,
                Goal::below(150, QStringLiteral("MB")));
        return;
    }
    const QStringList f = QString::fromLatin1(child.readAllStandardOutput()).split(' ');
    r.value(
        QStringLiteral("peak resident memory over a clinic's day (%1 rounds)").arg(roundsOfTheDay),
        f.value(0).toDouble(), Goal::below(150, QStringLiteral("MB")));
    r.note(QStringLiteral("peak before the day's first look-up of every drug line %1 MB;"
                          " resident at the day's end, every window closed, %2 MB")
               .arg(f.value(2).toDouble(), 0, 'f', 1)
               .arg(f.value(1).toDouble(), 0, 'f', 1));
}

} // namespace bench
