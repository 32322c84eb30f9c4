/*
 * Loads the servsys row into typed settings and derives the tax mode and visit series from
 * F_PER1's text.
 */
#include "core/ClinicSettings.h"
#include "db/Query.h"

#include <QSqlRecord>

namespace clinic
{

TaxMode TaxMode::of(const QString &code)
{
    const bool vat = code != QLatin1String("0");
    return TaxMode{vat ? vatTag : lumpSumTag, vat ? 7.0 : 0.0, code};
}

QString TaxMode::seriesDigit() const
{
    // The code is compared as text, so "01" names no series although its number is 1.
    if (code == QLatin1String("0"))
        return QStringLiteral("1");
    if (code == QLatin1String("1"))
        return QStringLiteral("2");
    return QString();
}

QString TaxMode::seriesHead(const QString &prefix1, const QString &prefix2) const
{
    const QString digit = seriesDigit();
    if (digit.isEmpty())
        return QString();
    // With prefixes "A" and "B", code "0" gives "A1" and code "1" gives "B2".
    return (digit == QLatin1String("1") ? prefix1 : prefix2) + digit;
}

Settings readSettings(const QSqlDatabase &db)
{
    const QSqlRecord r = db::Query::selectOne(db, QStringLiteral("select * from servsys"));
    // A column missing from the record reads as empty text, or as 0 for the label offsets.
    const auto text = [&](const QString &name) { return r.value(name).toString(); };
    Settings s;
    for (int i = 0; i < 4; ++i)
        s.prefix[i] = text(QStringLiteral("PREFIX%1").arg(i + 1));
    s.tax = TaxMode::of(text(QStringLiteral("F_PER1")));
    s.line2 = text(QStringLiteral("LINE2"));
    s.labelTop = r.value(QStringLiteral("LABEL_TOP")).toDouble();
    s.labelLeft = r.value(QStringLiteral("LABEL_LEFT")).toDouble();
    return s;
}

} // namespace clinic
