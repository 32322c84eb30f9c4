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

} // namespace db
