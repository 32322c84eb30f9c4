#include "db/Schema.h"
#include "db/Connection.h"
#include "db/PostgresSchema.h"
#include "db/Transaction.h"
#include "platform/ui/Guard.h"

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
