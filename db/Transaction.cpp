#include "db/Transaction.h"
#include "db/Connection.h"
#include "db/Logging.h"
#include "platform/Failure.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace db
{

namespace
{

// The key of the clinic's one write lock on a PostgreSQL server ("Clin").
constexpr qint64 writeLockKey = 0x436c696e;

// The number of transactions open on a connection, kept on its driver so that every copy of
// the connection's handle sees it.
constexpr char openTransactions[] = "clinic_transactions";

void countTransaction(const QSqlDatabase &db, int delta)
{
    if (QSqlDriver *driver = db.driver())
        driver->setProperty(openTransactions, driver->property(openTransactions).toInt() + delta);
}

} // namespace

bool transactionOpen(const QSqlDatabase &db)
{
    return db.driver() && db.driver()->property(openTransactions).toInt() > 0;
}

Transaction::Transaction(QSqlDatabase db) : m_db(db)
{
    if (Dialect::of(m_db).isSqlite()) {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            ui::fail(q.lastError().text());
        m_manual = true;
        m_active = true;
        countTransaction(m_db, 1);
        return;
    }
    restoreLink(m_db);
    begin();
    if (Dialect::of(m_db).isPostgres() && !takeWriteLock()) {
        // Nothing is written yet: begin once more on the link opened again.
        restoreLink(m_db);
        begin();
        if (!takeWriteLock())
            throw platform::ConnectionFailure(serverAwayText());
    }
}

void Transaction::begin()
{
    if (!m_db.transaction())
        ui::fail(m_db.lastError().text());
    m_active = true;
    countTransaction(m_db, 1);
}

bool Transaction::takeWriteLock()
{
    // What BEGIN IMMEDIATE is on SQLite: the one writer at a time, held until commit or
    // rollback, so a number or stock figure read next is still true when it is written. A wait
    // longer than the connection's lock_timeout fails here, before anything is written.
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("select pg_advisory_xact_lock(?)"));
    q.addBindValue(writeLockKey);
    if (!q.exec()) {
        const QString err = q.lastError().text();
        q = QSqlQuery();
        rollback();
        if (linkLost(m_db)) {
            qCWarning(lcDb).noquote() << "the link broke as a transaction began:" << err;
            return false;
        }
        ui::fail(err);
    }
    return true;
}

Transaction::~Transaction()
{
    if (m_active)
        rollback();
}

void Transaction::commit()
{
    if (!m_active)
        return;
    bool ok;
    QString err;
    if (m_manual) {
        QSqlQuery q(m_db);
        ok = q.exec(QStringLiteral("COMMIT"));
        err = q.lastError().text();
    } else {
        ok = m_db.commit();
        err = m_db.lastError().text();
    }
    if (!ok) {
        rollback();
        if (linkLost(m_db)) {
            // The commit may or may not have reached the server before the link broke.
            qCWarning(lcDb).noquote() << "the link broke at a commit:" << err;
            throw platform::ConnectionFailure(unknownWriteText());
        }
        ui::fail(err);
    }
    end();
}

void Transaction::end()
{
    m_active = false;
    countTransaction(m_db, -1);
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    end();
    if (m_manual) {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
    } else {
        m_db.rollback();
    }
}

void inTransaction(QSqlDatabase db, const std::function<void()> &body)
{
    Transaction t(db);
    body();
    t.commit();
}

bool tryTransaction(QSqlDatabase db, const std::function<void()> &body, QString *error)
{
    try {
        inTransaction(db, body);
        return true;
    } catch (const platform::Failure &e) {
        qCWarning(lcDb).noquote() << "transaction rolled back:" << e.message();
        if (error)
            *error = e.message();
        return false;
    }
}

} // namespace db
