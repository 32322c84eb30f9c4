#pragma once
// Turns a data set's connection string into an open database connection. The string is what
// the control file's provider row holds: a path to the SQLite clinic file (the standard
// set-up), or an ODBC string ("DSN=...", "DRIVER=...", or the older
// "Provider=MSDASQL.1;...;Data Source=..." form).

#include "db/Dialect.h"

#include <QLoggingCategory>
#include <QSqlDatabase>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcDb) // what the database layer met: broken links, their repair

namespace db
{

struct ConnectionSpec {
    QString driver;       // "QSQLITE" or "QODBC"
    QString databaseName; // SQLite file path, or the ODBC connection string
    QString user, password;
};

// Throws ui::Failure on an empty or unusable string.
ConnectionSpec parseConnectionString(const QString &connString);

// Opens a new named connection; throws ui::Failure with the driver's message when it cannot.
// SQLite connections get a busy timeout and foreign keys on.
QSqlDatabase openConnection(const QString &connString, const QString &name);

// Opens an SQLite file directly (the control file, the older file, tools).
QSqlDatabase openSqliteFile(const QString &path, const QString &name, bool mustExist = true);

void removeConnection(const QString &name);

// A unique connection name with a readable stem.
QString uniqueConnectionName(const QString &stem);

// A connection to a database server can break under a form: the server restarts, the network
// blinks. The driver then knows its link is dead, and the next use opens the same connection
// again in place, so every copy of its handle (a form's queries, its transactions) works on.
// What was under way is never run again blindly: a read outside a transaction is read once more
// on the new link; a write, or anything inside a transaction, fails with a message that says
// what became of it, and the user saves again. While the server cannot be reached, every use
// fails with serverAwayText(); SQLite files never lose their link.

// True when this is a server connection whose link broke (or could not be opened again).
bool linkLost(const QSqlDatabase &db);
// Opens a lost link again; throws platform::ConnectionFailure with serverAwayText() when the
// server cannot be reached, and lostWriteText() inside a transaction (whose writes are gone
// with the old link). Does nothing to a connection whose link holds.
void restoreLink(QSqlDatabase db);
// After a statement failed with driverText: false when its link holds (an ordinary failure).
// When the link broke, logs the text and either returns true, for a read outside a transaction
// on the link opened again (run it once more), or throws platform::ConnectionFailure saying
// what became of the statement.
bool retryOnNewLink(QSqlDatabase db, const QString &driverText, bool read);

// The user's words for a server that cannot be reached, for writes lost with the link, and for
// a write whose outcome the broken link hid.
QString serverAwayText();
QString lostWriteText();
QString unknownWriteText();

// How long a writer waits for another station's transaction before giving up (ms): SQLite's
// busy timeout, PostgreSQL's lock_timeout; five seconds. Connections opened after a change get
// the new wait: tests that hold a lock on purpose shorten it, so they need not wait as long.
int busyTimeoutMs();
void setBusyTimeoutMs(int ms);

// The connection a form owns for its lifetime. The string is copied when the form is created;
// the database opens on first use, so a form with a bad string still opens and its first
// query reports the database's error.
class Connection
{
public:
    explicit Connection(const QString &connString, const QString &stem = QStringLiteral("form"));
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    QSqlDatabase db(); // opens when needed; throws ui::Failure
    Dialect dialect(); // of the engine behind it; opens when needed
    QString name() const { return m_name; }
    QString connString() const { return m_connString; }
    void setConnString(const QString &connString); // closes an open connection
    bool isOpen() const;
    void close();

private:
    QString m_connString;
    QString m_name;
    bool m_added = false;
};

} // namespace db
