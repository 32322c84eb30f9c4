/*
 * Sets up competition for the clinic database, so a test can watch a form's save meet it. The lock
 * is held either by an sqlite3 child process fed with a script or by a second connection with an
 * open transaction, and the destructor ends or waits out whichever was chosen. The other two
 * helpers start several copies of the test program together, and slip in a line from a second
 * connection when a form emits totalsShown.
 */
#include "tests/stations/OtherDesk.h"
#include "stations/frame/StationFrame.h"
#include "stations/frame/VisitLinesStore.h"

#include <QCoreApplication>
#include <memory>
#include <vector>

namespace testing
{

OtherDesk::OtherDesk(const QString &clinicFile, int holdMs)
{
    if (clinicFile.contains(QLatin1Char('='))) {
        m_server = std::make_unique<db::Connection>(clinicFile, QStringLiteral("other_desk"));
        m_serverLock = std::make_unique<db::Transaction>(m_server->db());
        m_locked = true;
        return;
    }
    m_shell.start(QStringLiteral("sqlite3"), {clinicFile});
    if (!m_shell.waitForStarted(10000))
        return;
    // The hold time becomes seconds for sleep: 1500 gives 1.5. The marker is printed before the
    // sleep, so the constructor can return while the shell is still sleeping.
    m_shell.write(QStringLiteral("BEGIN IMMEDIATE;\n.print locked\n.shell sleep %1\nROLLBACK;\n")
                      .arg(holdMs / 1000.0)
                      .toUtf8());
    m_shell.closeWriteChannel();
    QByteArray out;
    while (!out.contains("locked") && m_shell.waitForReadyRead(10000))
        out += m_shell.readAllStandardOutput();
    m_locked = out.contains("locked");
}

OtherDesk::~OtherDesk()
{
    if (m_server) {
        // The transaction works on the connection's database, so it has to end first.
        m_serverLock.reset();
        m_server.reset();
        return;
    }
    m_shell.waitForFinished(30000);
}

bool runDesksAtOnce(int count, const QString &testFunction, const QMap<QString, QString> &env)
{
    std::vector<std::unique_ptr<QProcess>> desks;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (auto it = env.begin(); it != env.end(); ++it)
        environment.insert(it.key(), it.value());
    for (int i = 0; i < count; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(environment);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        desks.push_back(std::move(p));
    }
    for (auto &p : desks)
        p->start(QCoreApplication::applicationFilePath(), {testFunction});
    bool passed = true;
    // The wait stands first and passed last, so && still waits for the remaining children after
    // one has failed.
    for (auto &p : desks)
        passed = p->waitForFinished(50000) && p->exitStatus() == QProcess::NormalExit &&
                 p->exitCode() == 0 && passed;
    return passed;
}

LineSavedMeanwhile::LineSavedMeanwhile(stations::StationFrame &form, const QString &connString,
                                       const QString &servNo)
    : m_other(connString, QStringLiteral("other_station"))
{
    QObject::connect(&form, &stations::StationFrame::totalsShown, &form, [this, servNo] {
        if (m_saved)
            return;
        // Set before the save, so a totalsShown raised during it cannot save a second line.
        m_saved = true;
        stations::VisitLine line;
        line.servNo = servNo;
        line.productNo = QStringLiteral("F1");
        line.qty = 1;
        line.unitPrice = 50;
        stations::saveVisitLine(m_other.db(), line, 0, {stations::lumpSumTag, 0});
    });
}

} // namespace testing
