/*
 * Picks the engine from the open connection's driver and builds matching SQL date expressions.
 */
#include "db/Dialect.h"

#include <QSqlDriver>
#include <QVariant>

namespace db
{

Dialect Dialect::of(const QSqlDatabase &db)
{
    const QSqlDriver *driver = db.driver();
    // Asks the driver for its engine first, because the driver name alone would not tell
    // PostgreSQL behind ODBC.
    if (driver && driver->dbmsType() == QSqlDriver::PostgreSQL)
        return Dialect(Engine::Postgres);
    // An ODBC source in front of SQLite is marked when it opens (db/Connection.cpp).
    if (db.driverName() == QLatin1String("QSQLITE") ||
        (driver && driver->property("clinic_sqlite").toBool()))
        return Dialect(Engine::Sqlite);
    return Dialect(Engine::Other);
}

QString Dialect::substr() const
{
    return isPostgres() ? QStringLiteral("substring") : QStringLiteral("substr");
}

QString Dialect::sortableDate(const QString &column) const
{
    return QStringLiteral("%1(%2,7,4)||%1(%2,4,2)||%1(%2,1,2)").arg(substr(), column);
}

QString sortableDateText(const QString &dateText)
{
    // Offsets start at 0 here but at 1 in SQL: "31/12/2024" gives "20241231" either way.
    return dateText.mid(6, 4) + dateText.mid(3, 2) + dateText.mid(0, 2);
}

} // namespace db
