#include "db/Schema.h"
#include "db/Connection.h"
#include "db/PostgresSchema.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/Failure.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

static void initDbResources()
{
    Q_INIT_RESOURCE(db);
}

namespace db
{
namespace
{

QString resourceText(const QString &path)
{
    initDbResources();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        ui::fail(QStringLiteral("Missing resource ") + path);
    return QString::fromUtf8(f.readAll());
}

// A trigger's body holds statements of its own: its ';' ends nothing until the closing "end".
bool insideTrigger(const QString &statement)
{
    static const QRegularExpression trigger(
        QStringLiteral("^\\s*create\\s+(temp\\s+|temporary\\s+)?trigger\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression end(QStringLiteral("\\bend\\s*$"),
                                        QRegularExpression::CaseInsensitiveOption);
    return trigger.match(statement).hasMatch() && !end.match(statement).hasMatch();
}

// The text between "-- ==== begin <name> ====" and "-- ==== end <name> ====".
QString block(const QString &script, const QString &name)
{
    const QString begin = QStringLiteral("-- ==== begin %1 ====").arg(name);
    const QString end = QStringLiteral("-- ==== end %1 ====").arg(name);
    const qsizetype from = script.indexOf(begin);
    const qsizetype to = script.indexOf(end);
    if (from < 0 || to < from)
        ui::fail(QStringLiteral("The schema has no block ") + name);
    return script.mid(from + begin.size(), to - from - begin.size());
}

// The tables, indexes and triggers a block creates "if not exists".
QStringList createdNames(const QString &script)
{
    static const QRegularExpression created(QStringLiteral("if not exists\\s+(\\w+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (auto it = created.globalMatch(script); it.hasNext();)
        names << it.next().captured(1).toLower();
    return names;
}

bool hasAll(QSqlDatabase db, const QStringList &names)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select lower(name) from sqlite_master")))
        ui::fail(q.lastError().text());
    QStringList present;
    while (q.next())
        present << q.value(0).toString();
    for (const QString &n : names)
        if (!present.contains(n))
            return false;
    return true;
}

} // namespace

QStringList scriptStatements(const QString &script)
{
    QStringList out;
    QString cur;
    QChar quote;
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (quote.isNull() && c == QLatin1Char('-') && i + 1 < script.size() &&
            script[i + 1] == QLatin1Char('-')) {
            while (i < script.size() && script[i] != QLatin1Char('\n'))
                ++i;
            cur += QLatin1Char('\n');
            continue;
        }
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(';') && !insideTrigger(cur)) {
            if (!cur.trimmed().isEmpty())
                out << cur.trimmed();
            cur.clear();
            continue;
        }
        cur += c;
    }
    if (!cur.trimmed().isEmpty())
        out << cur.trimmed();
    return out;
}

QString clinicSchemaSql()
{
    return resourceText(QStringLiteral(":/db/schema.sql"));
}

QString olderSchemaSql()
{
    return resourceText(QStringLiteral(":/db/older.sql"));
}

void runScript(QSqlDatabase db, const QString &script)
{
    QStringList all = scriptStatements(script);
    if (isPostgres(db))
        all = postgresStatements(all);
    inTransaction(db, [&] {
        QSqlQuery q(db);
        for (const QString &s : all) {
            if (!q.exec(s))
                ui::fail(q.lastError().text() + QStringLiteral("\n") + s.left(200));
        }
    });
}

} // namespace db

namespace db
{

void rebuildStockBalance(QSqlDatabase db)
{
    Query::execute(db, QStringLiteral("delete from stock_balance"));
    Query::execute(
        db,
        QStringLiteral("insert into stock_balance (pro_no, attrib, qty)"
                       " select pro_no, attrib, sum(qty) from ("
                       " select pro_no, coalesce(attrib, '') as attrib, coalesce(pro_qty, 0) as qty"
                       " from order1 where stk_post = 2 and pro_no is not null"
                       " union all select pro_no, coalesce(attrib, ''), -coalesce(pro_qty, 0)"
                       " from invoice1 where stk_post = 1 and pro_no is not null"
                       " union all select spr_no, coalesce(attrib, ''), -coalesce(qty, 0)"
                       " from service1 where stk_post = 1 and spr_no is not null"
                       ") as lines group by pro_no, attrib"));
}

void upgradeClinicSchema(QSqlDatabase db)
{
    if (!isSqlite(db))
        return;
    const QString schema = clinicSchemaSql();
    const QString indexes = block(schema, QStringLiteral("speed indexes"));
    const QString balance = block(schema, QStringLiteral("stock balance"));
    if (hasAll(db, createdNames(indexes) + createdNames(balance)))
        return;
    const bool balanceComplete = hasAll(db, createdNames(balance));
    inTransaction(db, [&] {
        QSqlQuery q(db);
        for (const QString &s : scriptStatements(indexes + balance))
            if (!q.exec(s))
                ui::fail(q.lastError().text() + QStringLiteral("\n") + s.left(200));
        // A missing table or trigger may have let lines pass uncounted: form it afresh.
        if (!balanceComplete)
            rebuildStockBalance(db);
    });
}

} // namespace db
