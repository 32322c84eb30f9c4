#pragma once
// Another desk in another process (the sqlite3 shell) that holds the clinic database's write
// lock for a while, longer than a save waits for it. On a server (an ODBC connection string)
// it is another connection of this process holding an open write transaction until it ends.

#include "db/Connection.h"
#include "db/Transaction.h"

#include <QMap>
#include <QProcess>
#include <QString>
#include <memory>

namespace stations
{
class StationFrame;
}

namespace testing
{

class OtherDesk
{
public:
    // Starts the other process and returns once it holds the lock (for holdMs).
    OtherDesk(const QString &clinicFile, int holdMs);
    ~OtherDesk(); // waits until the other desk has let go

    bool holdsLock() const { return m_locked; }

private:
    QProcess m_shell;
    std::unique_ptr<db::Connection> m_server;
    std::unique_ptr<db::Transaction> m_serverLock;
    bool m_locked = false;
};

// Another station that saves a fee line of 50 on a visit the first time the form shows its
// totals: inside the form's save, between its reading of the lines and its write of the header.
class LineSavedMeanwhile
{
public:
    LineSavedMeanwhile(stations::StationFrame &form, const QString &connString,
                       const QString &servNo);
    bool saved() const { return m_saved; }

private:
    db::Connection m_other;
    bool m_saved = false;
};

// Desks working at the same moment: runs this test program count times at once, each child
// running only testFunction with the extra environment values; true when every one passed.
bool runDesksAtOnce(int count, const QString &testFunction, const QMap<QString, QString> &env);

} // namespace testing
