#pragma once
// The one place that knows how the data sets' SQL differs.

#include <QString>

namespace db
{

// The substring function of a data set: "substring" for data set "2", "substr" otherwise.
QString substrFunction(const QString &datasetNo);

// Date text "dd/mm/yyyy" of a column rebuilt as "yyyymmdd" for range comparisons.
QString sortableDate(const QString &column, const QString &datasetNo);

// The same rebuild of a date text, as the value compared with such a column.
QString sortableDateText(const QString &dateText);

} // namespace db
