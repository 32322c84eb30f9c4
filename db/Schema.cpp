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
#include <QSqlRecord>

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

// The tables, indexes and triggers the database's catalogue holds, in lower case.
QStringList presentNames(QSqlDatabase db)
{
    const QString sql =
        Dialect::of(db).isPostgres()
            ? QStringLiteral("select lower(indexname) from pg_indexes where schemaname ="
                             " current_schema() union all select lower(tablename) from pg_tables"
                             " where schemaname = current_schema() union all select"
                             " lower(trigger_name) from information_schema.triggers where"
                             " trigger_schema = current_schema()")
            : QStringLiteral("select lower(name) from sqlite_master");
    QSqlQuery q(db);
    if (!q.exec(sql))
        ui::fail(q.lastError().text());
    QStringList present;
    while (q.next())
        present << q.value(0).toString();
    return present;
}

bool hasAll(const QStringList &present, const QStringList &names)
{
    for (const QString &n : names)
        if (!present.contains(n))
            return false;
    return true;
}

// The columns the stock balance gained after it was first kept: a balance without one of them
// is formed afresh.
bool balanceHasEveryColumn(QSqlDatabase db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select * from stock_balance where 1 = 0")))
        return false;
    const QSqlRecord r = q.record();
    for (const char *column : {"received", "sold", "dispensed", "last_receipt"})
        if (r.indexOf(QLatin1String(column)) < 0)
            return false;
    return true;
}

// Drops the triggers a block creates ("create trigger if not exists NAME ... on TABLE").
void dropTriggers(QSqlDatabase db, const QString &script)
{
    static const QRegularExpression trigger(
        QStringLiteral("create\\s+trigger\\s+if\\s+not\\s+exists\\s+(\\w+)\\b.*?\\bon\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    const bool server = Dialect::of(db).isPostgres();
    for (auto it = trigger.globalMatch(script); it.hasNext();) {
        const auto m = it.next();
        Query::execute(db, server ? QStringLiteral("drop trigger if exists %1 on %2")
                                        .arg(m.captured(1), m.captured(2))
                                  : QStringLiteral("drop trigger if exists %1").arg(m.captured(1)));
    }
}

void runStatements(QSqlDatabase db, const QString &script)
{
    QStringList all = scriptStatements(script);
    if (Dialect::of(db).isPostgres())
        all = postgresStatements(all);
    QSqlQuery q(db);
    for (const QString &s : all)
        if (!q.exec(s))
            ui::fail(q.lastError().text() + QStringLiteral("\n") + s.left(200));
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
    inTransaction(db, [&] { runStatements(db, script); });
}

} // namespace db

namespace db
{

void rebuildStockBalance(QSqlDatabase db)
{
    Query::execute(db, QStringLiteral("delete from stock_balance"));
    Query::execute(
        db,
        QStringLiteral(
            "insert into stock_balance (pro_no, attrib, qty, received, sold, dispensed,"
            " last_receipt) select pro_no, attrib, sum(qty), sum(received), sum(sold),"
            " sum(dispensed), max(last_receipt) from ("
            " select pro_no, coalesce(attrib, '') as attrib, case when stk_post = 2 then"
            " coalesce(pro_qty, 0) else 0 end as qty, coalesce(pro_qty, 0) as received,"
            " 0 as sold, 0 as dispensed, auto as last_receipt from order1 where pro_no is not null"
            " union all select pro_no, coalesce(attrib, ''), case when stk_post = 1 then"
            " -coalesce(pro_qty, 0) else 0 end, 0, coalesce(pro_qty, 0), 0, null"
            " from invoice1 where pro_no is not null"
            " union all select spr_no, coalesce(attrib, ''), case when stk_post = 1 then"
            " -coalesce(qty, 0) else 0 end, 0, 0, coalesce(qty, 0), null"
            " from service1 where spr_no is not null"
            ") as lines group by pro_no, attrib"));
}

namespace
{

// Step 1: the speed indexes of the station lists, pick pages and stock sums.
void addSpeedIndexes(QSqlDatabase db, const QString &schema)
{
    runStatements(db, block(schema, QStringLiteral("speed indexes")));
}

// Step 2: the stock balance with its sums and last receipt, kept by its triggers. A balance
// that lacks any part (table, column or trigger) may have let lines pass uncounted: it is
// formed afresh from the lines, its triggers with it.
void keepStockBalance(QSqlDatabase db, const QString &schema)
{
    const QString balance = block(schema, QStringLiteral("stock balance"));
    // The table is looked for first: on the server a failed read would end the transaction.
    if (hasAll(presentNames(db), createdNames(balance)) && balanceHasEveryColumn(db))
        return;
    dropTriggers(db, balance);
    Query::execute(db, QStringLiteral("drop table if exists stock_balance"));
    runStatements(db, balance);
    rebuildStockBalance(db);
}

// Step 3: the trade documents' series indexes and the reports' indexes.
void addSeriesAndReportIndexes(QSqlDatabase db, const QString &schema)
{
    runStatements(db, block(schema, QStringLiteral("series and report indexes")));
}

// The steps in order, each numbered by the version it brings a database to. Each runs on SQLite
// and on a PostgreSQL server inside the upgrade's transaction, and finds for itself what is
// missing, so a database that has what a step adds passes it unchanged. A change of
// schema.sql that an existing database needs adds a step here and sets the version that
// schema.sql writes to its number.
struct UpgradeStep {
    int version;
    void (*run)(QSqlDatabase db, const QString &schema);
};
const UpgradeStep upgradeSteps[] = {
    {1, addSpeedIndexes},
    {2, keepStockBalance},
    {3, addSeriesAndReportIndexes},
};

bool hasVersionTable(QSqlDatabase db)
{
    const QString sql = Dialect::of(db).isPostgres()
                            ? QStringLiteral("select count(*) from pg_tables where schemaname ="
                                             " current_schema() and tablename = 'schema_version'")
                            : QStringLiteral("select count(*) from sqlite_master where type ="
                                             " 'table' and lower(name) = 'schema_version'");
    return Query::selectOne(db, sql).value(0).toInt() > 0;
}

void writeVersion(QSqlDatabase db, const QString &schema, int version)
{
    runStatements(db, block(schema, QStringLiteral("schema version")));
    Query::execute(db, QStringLiteral("delete from schema_version"));
    Query::execute(db, QStringLiteral("insert into schema_version (version) values (:pversion)"),
                   {{QStringLiteral("pversion"), version}});
}

} // namespace

int clinicSchemaVersion()
{
    return upgradeSteps[std::size(upgradeSteps) - 1].version;
}

int storedSchemaVersion(QSqlDatabase db)
{
    if (!hasVersionTable(db))
        return 0;
    return Query::selectOne(db, QStringLiteral("select max(version) from schema_version"))
        .value(0)
        .toInt();
}

void upgradeClinicSchema(QSqlDatabase db)
{
    if (Dialect::of(db).engine() == Dialect::Engine::Other)
        return;
    const int latest = clinicSchemaVersion();
    const int stored = storedSchemaVersion(db);
    if (stored > latest)
        qCWarning(lcDb).noquote() << "the clinic database is of version" << stored
                                  << "but this program knows its tables up to version" << latest;
    if (stored >= latest)
        return;
    const QString schema = clinicSchemaSql();
    inTransaction(db, [&] {
        // Another PC may have upgraded the database since the look above.
        const int from = storedSchemaVersion(db);
        if (from >= latest)
            return;
        for (const UpgradeStep &step : upgradeSteps) {
            if (step.version <= from)
                continue;
            qCInfo(lcDb).noquote() << "upgrading the clinic database to version" << step.version;
            step.run(db, schema);
        }
        writeVersion(db, schema, latest);
    });
}

} // namespace db
