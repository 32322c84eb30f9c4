#include "db/Dialect.h"

namespace db
{

QString substrFunction(const QString &datasetNo)
{
    return datasetNo == QLatin1String("2") ? QStringLiteral("substring") : QStringLiteral("substr");
}

QString sortableDate(const QString &column, const QString &datasetNo)
{
    const QString f = substrFunction(datasetNo);
    return QStringLiteral("%1(%2,7,4)||%1(%2,4,2)||%1(%2,1,2)").arg(f, column);
}

QString sortableDateText(const QString &dateText)
{
    return dateText.mid(6, 4) + dateText.mid(3, 2) + dateText.mid(0, 2);
}

} // namespace db
