#include "tests/stations/OtherDesk.h"

namespace testing
{

OtherDesk::OtherDesk(const QString &clinicFile, int holdMs)
{
    m_shell.start(QStringLiteral("sqlite3"), {clinicFile});
    if (!m_shell.waitForStarted(10000))
        return;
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
    m_shell.waitForFinished(30000);
}

} // namespace testing
