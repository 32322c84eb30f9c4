#include "db/Connection.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/Failure.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <sql.h>
#include <sqlext.h>

Q_LOGGING_CATEGORY(lcDb, "clinic.db")

namespace db
{
namespace
{

// Properties of a connection's driver, which every copy of the connection's handle shares.
constexpr char serverLink[] = "clinic_server"; // a server's link, opened again when it breaks
constexpr char linkDown[] = "clinic_down";     // opening it again failed: it is closed now
QAtomicInt busyWaitMs = 5000; // see busyTimeoutMs()

// Splits "a=b;c=d" honouring quoted values and {braced} ones.
QList<QPair<QString, QString>> splitPairs(const QString &s)
{
    QList<QPair<QString, QString>> out;
    QString key, value;
    bool inValue = false;
    QChar quote;
    int braces = 0;
    auto flush = [&] {
        if (!key.trimmed().isEmpty() || !value.trimmed().isEmpty())
            out.append({key.trimmed(), value.trimmed()});
        key.clear();
        value.clear();
        inValue = false;
    };
    for (const QChar c : s) {
        if (!inValue) {
            if (c == QLatin1Char('='))
                inValue = true;
            else if (c == QLatin1Char(';'))
                flush();
            else
                key += c;
            continue;
        }
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                value += c;
            continue;
        }
        if (braces == 0 && (c == QLatin1Char('"') || c == QLatin1Char('\'')) &&
            value.trimmed().isEmpty()) {
            quote = c;
            continue;
        }
        if (c == QLatin1Char('{'))
            ++braces;
        if (c == QLatin1Char('}'))
            --braces;
        if (c == QLatin1Char(';') && braces == 0)
            flush();
        else
            value += c;
    }
    flush();
    return out;
}

QString valueOf(const QList<QPair<QString, QString>> &pairs, const QString &key)
{
    for (const auto &p : pairs)
        if (p.first.compare(key, Qt::CaseInsensitive) == 0)
            return p.second;
    return QString();
}

bool hasKey(const QList<QPair<QString, QString>> &pairs, const QString &key)
{
    for (const auto &p : pairs)
        if (p.first.compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The ADO form names the ODBC source through the MSDASQL provider; what ODBC itself needs is
// either its "Extended Properties" or the source name with the credentials.
QString odbcFromAdo(const QList<QPair<QString, QString>> &pairs)
{
    const QString extended = valueOf(pairs, QStringLiteral("Extended Properties"));
    if (!extended.isEmpty())
        return extended;
    const QString dsn = valueOf(pairs, QStringLiteral("Data Source"));
    if (dsn.isEmpty())
        return QString();
    QStringList parts{QStringLiteral("DSN=") + dsn};
    const QString user = valueOf(pairs, QStringLiteral("User ID"));
    if (!user.isEmpty())
        parts << QStringLiteral("UID=") + user;
    const QString pwd = valueOf(pairs, QStringLiteral("Password"));
    if (!pwd.isEmpty())
        parts << QStringLiteral("PWD=") + pwd;
    const QString catalog = valueOf(pairs, QStringLiteral("Initial Catalog"));
    if (!catalog.isEmpty())
        parts << QStringLiteral("DATABASE=") + catalog;
    return parts.join(QLatin1Char(';'));
}

bool isSecretKey(const QString &key)
{
    for (const char *k : {"PWD", "Password", "Jet OLEDB:Database Password"})
        if (key.compare(QLatin1String(k), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The string as a message may show it: any password replaced by asterisks.
QString withoutSecrets(const QString &s)
{
    if (!s.contains(QLatin1Char('=')))
        return s;
    QStringList shown;
    for (const auto &p : splitPairs(s))
        shown << p.first + QLatin1Char('=') +
                     (isSecretKey(p.first) ? QStringLiteral("***") : p.second);
    return shown.join(QLatin1Char(';'));
}

// The SQLite ODBC driver creates a missing database file; a wrong path in the provider row
// must fail instead of starting the clinic on an empty file.
void checkSqliteOdbcFile(const QList<QPair<QString, QString>> &pairs)
{
    QString driver = valueOf(pairs, QStringLiteral("DRIVER"));
    driver.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    if (!driver.contains(QLatin1String("sqlite"), Qt::CaseInsensitive))
        return;
    const QString file = valueOf(pairs, QStringLiteral("Database"));
    if (file.isEmpty())
        ui::fail(QStringLiteral("The connection string names no database file."));
    if (!QFileInfo(file).isFile())
        ui::fail(QStringLiteral("Cannot open file \"%1\". No such file or directory.").arg(file));
}

// Qt's ODBC driver passes a string that names DRIVER= or SERVER= as it is, but puts "DSN="
// (or "FILEDSN=" for a .dsn file) in front of anything else; give it the source name first.
QString qtOdbcDatabaseName(const QString &odbc)
{
    if (odbc.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive) ||
        odbc.contains(QLatin1String("SERVER="), Qt::CaseInsensitive))
        return odbc;
    QString source;
    QStringList rest;
    for (const auto &p : splitPairs(odbc)) {
        if (p.first.compare(QLatin1String("DSN"), Qt::CaseInsensitive) == 0 ||
            p.first.compare(QLatin1String("FILEDSN"), Qt::CaseInsensitive) == 0)
            source = p.second;
        else
            rest << p.first + QLatin1Char('=') + p.second;
    }
    rest.prepend(source);
    return rest.join(QLatin1Char(';'));
}

void configureSqlite(QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA foreign_keys=ON"));
    q.exec(QStringLiteral("PRAGMA busy_timeout=%1").arg(busyTimeoutMs()));
}

// A writer waits for another PC's transaction as long as on SQLite, then fails cleanly.
void configurePostgres(QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("set lock_timeout = %1").arg(busyTimeoutMs())))
        ui::fail(q.lastError().text());
}

// The ODBC driver's own knowledge that the connection is dead (after the server ended it, or a
// send or receive failed); a driver that cannot say is taken at its word that it lives.
bool odbcConnectionDead(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || handle.metaType().sizeOf() != sizeof(SQLHANDLE))
        return false;
    const SQLHANDLE connection = *static_cast<const SQLHANDLE *>(handle.constData());
    if (!connection)
        return true;
    SQLUINTEGER dead = SQL_CD_FALSE;
    const SQLRETURN rc = SQLGetConnectAttr(connection, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
    return SQL_SUCCEEDED(rc) && dead == SQL_CD_TRUE;
}

// A server's link: its waits bounded, and marked to be opened again when it breaks. An ODBC
// source in front of SQLite is no server: it needs the busy wait and the key checks instead.
void configureOdbc(QSqlDatabase &db)
{
    if (Dialect::of(db).isPostgres()) {
        configurePostgres(db);
    } else {
        QSqlQuery probe(db);
        if (probe.exec(QStringLiteral("select sqlite_version()"))) {
            db.driver()->setProperty("clinic_sqlite", true);
            configureSqlite(db);
            return;
        }
    }
    db.driver()->setProperty(serverLink, true);
}

QString openError(const QSqlDatabase &db)
{
    const QString text = db.lastError().text().trimmed();
    return text.isEmpty()
               ? QStringLiteral("Cannot open the database ") + withoutSecrets(db.databaseName())
               : text;
}

} // namespace

int busyTimeoutMs()
{
    return busyWaitMs.loadRelaxed();
}

void setBusyTimeoutMs(int ms)
{
    busyWaitMs.storeRelaxed(ms);
}

ConnectionSpec parseConnectionString(const QString &connString)
{
    const QString s = connString.trimmed();
    if (s.isEmpty())
        ui::fail(QStringLiteral("The connection string of the data set is empty."));
    ConnectionSpec spec;
    if (!s.contains(QLatin1Char('='))) {
        spec.driver = QStringLiteral("QSQLITE");
        spec.databaseName = s;
        return spec;
    }
    const auto pairs = splitPairs(s);
    spec.driver = QStringLiteral("QODBC");
    if (hasKey(pairs, QStringLiteral("Provider"))) {
        spec.databaseName = odbcFromAdo(pairs);
        if (spec.databaseName.isEmpty())
            ui::fail(QStringLiteral("The connection string names no data source: ") +
                     withoutSecrets(s));
        return spec;
    }
    if (hasKey(pairs, QStringLiteral("DSN")) || hasKey(pairs, QStringLiteral("DRIVER")) ||
        hasKey(pairs, QStringLiteral("FILEDSN"))) {
        spec.databaseName = s;
        return spec;
    }
    ui::fail(QStringLiteral("The connection string is not understood: ") + withoutSecrets(s));
}

QSqlDatabase openConnection(const QString &connString, const QString &name)
{
    const ConnectionSpec spec = parseConnectionString(connString);
    if (spec.driver == QLatin1String("QSQLITE"))
        return openSqliteFile(spec.databaseName, name, true);
    checkSqliteOdbcFile(splitPairs(spec.databaseName));
    if (!QSqlDatabase::isDriverAvailable(spec.driver))
        ui::fail(QStringLiteral("The database driver %1 is not installed.").arg(spec.driver));
    QSqlDatabase db = QSqlDatabase::addDatabase(spec.driver, name);
    db.setDatabaseName(qtOdbcDatabaseName(spec.databaseName));
    if (!spec.user.isEmpty())
        db.setUserName(spec.user);
    if (!spec.password.isEmpty())
        db.setPassword(spec.password);
    if (!db.open()) {
        const QString msg = openError(db);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        qCWarning(lcDb).noquote() << msg;
        // The reason stays on the second line: a wrong data source or password is the
        // technician's to mend, a server that is away the user's to wait for.
        throw platform::ConnectionFailure(serverAwayText() + QLatin1Char('\n') + msg);
    }
    configureOdbc(db);
    return db;
}

bool linkLost(const QSqlDatabase &db)
{
    const QSqlDriver *driver = db.driver();
    if (!driver || !driver->property(serverLink).toBool())
        return false;
    // A connection closed on purpose (its form went) is no broken link to open again.
    return driver->property(linkDown).toBool() || (db.isOpen() && odbcConnectionDead(db));
}

void restoreLink(QSqlDatabase db)
{
    if (!linkLost(db))
        return;
    if (transactionOpen(db))
        throw platform::ConnectionFailure(lostWriteText());
    // The statements prepared on the old link die with it.
    forgetStatements(db);
    db.close();
    QSqlDriver *driver = db.driver();
    if (!db.open()) {
        driver->setProperty(linkDown, true);
        qCWarning(lcDb).noquote() << "cannot open the connection" << db.connectionName()
                                  << "again:" << db.lastError().text();
        throw platform::ConnectionFailure(serverAwayText());
    }
    driver->setProperty(linkDown, false);
    try {
        configureOdbc(db);
    } catch (const platform::Failure &e) {
        qCWarning(lcDb).noquote() << e.message();
        db.close(); // half set up: the next use tries again
        driver->setProperty(linkDown, true);
        throw platform::ConnectionFailure(serverAwayText());
    }
    qCInfo(lcDb).noquote() << "connection" << db.connectionName() << "opened again";
}

bool retryOnNewLink(QSqlDatabase db, const QString &driverText, bool read)
{
    if (!linkLost(db))
        return false;
    qCWarning(lcDb).noquote() << "the link of" << db.connectionName() << "broke:" << driverText;
    if (transactionOpen(db))
        throw platform::ConnectionFailure(lostWriteText());
    if (!read)
        throw platform::ConnectionFailure(unknownWriteText());
    restoreLink(db);
    return true;
}

QString serverAwayText()
{
    return QStringLiteral("ติดต่อเครื่องแม่ข่ายฐานข้อมูลไม่ได้ในขณะนี้ (เครือข่ายหรือเครื่องแม่ข่ายอาจหยุดทำงาน"
                          "ชั่วคราว) ข้อมูลที่พิมพ์ไว้ยังอยู่ กรุณาลองใหม่อีกครั้ง");
}

QString lostWriteText()
{
    return QStringLiteral("การติดต่อกับเครื่องแม่ข่ายฐานข้อมูลขาดหายระหว่างบันทึก รายการนี้ยังไม่ได้บันทึก "
                          "กรุณาบันทึกอีกครั้ง");
}

QString unknownWriteText()
{
    return QStringLiteral("การติดต่อกับเครื่องแม่ข่ายฐานข้อมูลขาดหายระหว่างบันทึก ไม่ทราบว่าบันทึกสำเร็จหรือไม่ "
                          "กรุณาตรวจสอบรายการก่อนบันทึกอีกครั้ง");
}

QSqlDatabase openSqliteFile(const QString &path, const QString &name, bool mustExist)
{
    if (mustExist && !QFileInfo(path).isFile())
        ui::fail(QStringLiteral("Cannot open file \"%1\". No such file or directory.").arg(path));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs()));
    if (!db.open()) {
        const QString msg = openError(db);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        ui::fail(msg);
    }
    configureSqlite(db);
    // A file that is not a database opens fine; the first read tells.
    QSqlQuery check(db);
    if (!check.exec(QStringLiteral("select count(*) from sqlite_master"))) {
        const QString msg = check.lastError().text();
        check = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        ui::fail(QStringLiteral("\"%1\": %2").arg(path, msg));
    }
    return db;
}

void removeConnection(const QString &name)
{
    if (!QSqlDatabase::contains(name))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

QString uniqueConnectionName(const QString &stem)
{
    static QAtomicInt counter;
    return QStringLiteral("%1_%2").arg(stem).arg(counter.fetchAndAddRelaxed(1) + 1);
}

Connection::Connection(const QString &connString, const QString &stem)
    : m_connString(connString), m_name(uniqueConnectionName(stem))
{
}

Connection::~Connection()
{
    close();
}

QSqlDatabase Connection::db()
{
    if (m_added && QSqlDatabase::contains(m_name)) {
        QSqlDatabase d = QSqlDatabase::database(m_name, false);
        if (d.isOpen() || linkLost(d)) {
            restoreLink(d);
            return d;
        }
        removeConnection(m_name);
    }
    m_added = false;
    QSqlDatabase d = openConnection(m_connString, m_name);
    m_added = true;
    return d;
}

Dialect Connection::dialect()
{
    return Dialect::of(db());
}

void Connection::setConnString(const QString &connString)
{
    close();
    m_connString = connString;
}

bool Connection::isOpen() const
{
    return m_added && QSqlDatabase::contains(m_name) &&
           QSqlDatabase::database(m_name, false).isOpen();
}

void Connection::close()
{
    if (m_added)
        removeConnection(m_name);
    m_added = false;
}

} // namespace db
