#pragma once
// The reports' export of a dataset to a CSV file in the data folder's CSV folder.

#include <QString>

namespace db
{
class Query;
}

// The CSV folder of the data folder, ending with a path separator: my_app_path + "CSV/".
QString CsvFolderPath();

// Writes every row of the open query to fileName, replacing any file of that name: a first
// line of the field names, then one line per row, each name and value in single quotes and
// separated by commas, lines ended by CR LF, UTF-8. A single quote inside a name or value is
// doubled ('O''Neil'). All fields in their declared order, calculated fields included; a
// floating-point value is written with up to 15 significant digits (1234.5).
// Tells the user the outcome in the language of my_lang ("0" Thai, anything else English)
// and answers whether the file was written. A query without rows writes nothing. Afterwards
// the query stands at its end.
bool DataSetToCsv(const QString &fileName, db::Query &query);
