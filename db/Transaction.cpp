#include "db/Transaction.h"
#include "db/Connection.h"
#include "db/Logging.h"
#include "platform/Failure.h"

#include <QSqlError>
#include <QSqlQuery>

namespace db
{

namespace
{

// The key of the clinic's one write lock on a PostgreSQL server ("Clin").
constexpr qint64 writeLockKey = 0x436c696e;

} // namespace

Transaction::Transaction(QSqlDatabase db) : m_db(db)
{
    if (isSqlite(m_db)) {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            ui::fail(q.lastError().text());
        m_manual = true;
        m_active = true;
        return;
    }
    if (!m_db.transaction())
        ui::fail(m_db.lastError().text());
    m_active = true;
    if (isPostgres(m_db))
        takeWriteLock();
}

void Transaction::takeWriteLock()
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
        ui::fail(err);
    }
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
        ui::fail(err);
    }
    m_active = false;
}

void Transaction::rollback()
{
    if (!m_active)
        return;
    m_active = false;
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
