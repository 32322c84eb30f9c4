#include "db/Transaction.h"
#include "db/Connection.h"
#include "platform/ui/Guard.h"

#include <QSqlError>
#include <QSqlQuery>

namespace db
{

Transaction::Transaction(QSqlDatabase db) : m_db(db)
{
    if (isSqlite(m_db)) {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("BEGIN IMMEDIATE")))
            ui::fail(q.lastError().text());
        m_manual = true;
    } else if (!m_db.transaction()) {
        ui::fail(m_db.lastError().text());
    }
    m_active = true;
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
    } catch (const std::exception &e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return false;
    }
}

} // namespace db
