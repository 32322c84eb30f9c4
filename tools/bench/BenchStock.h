#pragma once
// The stock-receipt form's figures of the bench: loading a document the way the form does
// (page of the series, header, supplier, lines, re-total) and saving a receipt line with its
// checks and header re-total, each beside the same statements in the sqlite3 shell.

#include <QSqlDatabase>
#include <QString>
#include <QTextStream>

namespace bench
{

// Adds the receipt headers the bench data's lines belong to, then times the two figures.
void timeStockReceipts(QSqlDatabase db, const QString &dbFile, int runs, QTextStream &out);

} // namespace bench
