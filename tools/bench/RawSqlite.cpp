#include "tools/bench/RawSqlite.h"
#include "platform/ui/Guard.h"

#include <sqlite3.h>

namespace bench
{

RawSqlite::RawSqlite(const QString &file)
{
    if (sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK)
        ui::fail(QStringLiteral("raw side: ") + QString::fromUtf8(sqlite3_errmsg(m_db)));
    sqlite3_busy_timeout(m_db, 5000);
    sqlite3_exec(m_db, "PRAGMA foreign_keys=ON", nullptr, nullptr, nullptr);
}

RawSqlite::~RawSqlite()
{
    for (auto &s : m_statements)
        sqlite3_finalize(s.second);
    sqlite3_close(m_db);
}

sqlite3_stmt *RawSqlite::statement(const QString &sql)
{
    auto it = m_statements.find(sql);
    if (it != m_statements.end())
        return it->second;
    sqlite3_stmt *s = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &s, nullptr) != SQLITE_OK)
        ui::fail(
            QStringLiteral("raw side: %1\n%2").arg(QString::fromUtf8(sqlite3_errmsg(m_db)), sql));
    m_statements.emplace(sql, s);
    return s;
}

int RawSqlite::run(const RawStep &step)
{
    sqlite3_stmt *s = statement(step.sql);
    for (int i = 1, n = sqlite3_bind_parameter_count(s); i <= n; ++i) {
        const QString name = QString::fromUtf8(sqlite3_bind_parameter_name(s, i)).mid(1);
        QVariant v;
        for (auto p = step.params.begin(); p != step.params.end(); ++p)
            if (p.key().compare(name, Qt::CaseInsensitive) == 0)
                v = p.value();
        if (v.isNull()) {
            sqlite3_bind_null(s, i);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            sqlite3_bind_int64(s, i, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double) {
            sqlite3_bind_double(s, i, v.toDouble());
        } else {
            const QByteArray t = v.toString().toUtf8();
            sqlite3_bind_text(s, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        }
    }
    int rows = 0, rc;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        if (step.firstRowOnly && rows == 1) {
            rc = SQLITE_DONE;
            break;
        }
        ++rows;
        for (int c = 0, n = sqlite3_column_count(s); c < n; ++c) {
            switch (sqlite3_column_type(s, c)) {
            case SQLITE_INTEGER:
                (void)sqlite3_column_int64(s, c);
                break;
            case SQLITE_FLOAT:
                (void)sqlite3_column_double(s, c);
                break;
            case SQLITE_NULL:
                break;
            default:
                (void)sqlite3_column_text(s, c);
                (void)sqlite3_column_bytes(s, c);
            }
        }
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    if (rc != SQLITE_DONE)
        ui::fail(QStringLiteral("raw side: %1\n%2")
                     .arg(QString::fromUtf8(sqlite3_errmsg(m_db)), step.sql));
    return rows;
}

void RawSqlite::run(const QList<RawStep> &steps)
{
    for (const RawStep &s : steps)
        run(s);
}

StatementCounter::StatementCounter(void *sqliteHandle) : m_db(static_cast<sqlite3 *>(sqliteHandle))
{
    if (m_db)
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementCounter::onTrace, this);
}

StatementCounter::~StatementCounter()
{
    if (m_db)
        sqlite3_trace_v2(m_db, 0, nullptr, nullptr);
}

int StatementCounter::onTrace(unsigned, void *self, void *, void *)
{
    ++static_cast<StatementCounter *>(self)->m_count;
    return 0;
}

} // namespace bench
