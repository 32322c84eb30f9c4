#pragma once
// The statements that the trade stores (stock receipt, and sale, purchase and quotation on the
// older file) share: parameter lists of the column lists they write, one header or party row,
// the re-total from the lines, and the row-level inserts and deletes. The document store
// (DocumentStore) builds its transactions and the stores their rules from them; these helpers
// only spell the common SQL once.

#include "stock/TradeNumbers.h"
#include "stock/TradeTotals.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace trade
{

// Stock figures are sums of floating-point quantities: -0.0000001 left is nothing left.
constexpr double stockTolerance = 1e-6;

// ":pa, :pb, ..." for the columns a, b, ...
QString sqlParams(const QStringList &columns);
// "a = :pa, b = :pb, ..." for an update of the columns.
QString sqlAssignments(const QStringList &columns);
// The values of the columns under their parameter names ("p" + column).
QVariantMap prefixedParams(const QVariantMap &values, const QStringList &columns);
// The record's values by lower-case field name.
QVariantMap lowerCaseMap(const QSqlRecord &record);

// A new document's header values over the columns: the money and flag columns 0, the rest
// empty text.
QVariantMap blankHeader(const QStringList &columns);
// The header row by number, keys lower-case; empty when none.
QVariantMap headerRow(QSqlDatabase db, const char *headerTable, const QString &invNo);
// The party row by code; empty record when none.
QSqlRecord partyRow(QSqlDatabase db, const char *partyTable, const QString &code);
// The document's totals from its lines, in line order.
DocumentTotals retotalLines(QSqlDatabase db, const char *lineTable, const QString &invNo, int kind,
                            const QString &typeVat, double overallDiscount);
int lineCount(QSqlDatabase db, const char *lineTable, const QString &invNo);

// Inserts one row of the columns' values.
void insertRow(QSqlDatabase db, const char *table, const QStringList &columns,
               const QVariantMap &values);
// What a header save may answer.
enum class HeaderOutcome { Saved, NumberUnusable, Failed };
// In one transaction: takes the number (takeNumber runs inside it and may write the counter),
// inserts the header with it and, once committed, writes the number into values. A failure
// leaves nothing written and gives its text.
HeaderOutcome addNumberedHeader(QSqlDatabase db, const char *headerTable,
                                const QStringList &columns, QVariantMap &values,
                                const std::function<NumberChoice()> &takeNumber, QString *error);
// Rewrites the header row of values' inv_no in one transaction.
HeaderOutcome updateHeaderRow(QSqlDatabase db, const char *headerTable, const QStringList &columns,
                              const QVariantMap &values, QString *error);
// Rewrites the columns of the line by its key.
void updateLineRow(QSqlDatabase db, const char *lineTable, const QStringList &columns,
                   const QVariantMap &values, int autoKey);
// The columns of the line of this key if it still belongs to the document; an empty record
// otherwise. The key alone is not enough: a key freed by a delete is given to the next line of
// any document, so a line listed before that delete must still belong to this document.
QSqlRecord lineOfDocument(QSqlDatabase db, const char *lineTable, const QString &columns,
                          int autoKey, const QString &invNo);
// Inside a line save's transaction: whether the document still stands and, for an edited line
// (autoKey >= 0), the line still belongs to it, its columns then in old. Another desk may have
// deleted either meanwhile; a line saved for a deleted document would count on no document.
bool documentTakesLine(QSqlDatabase db, const char *headerTable, const char *lineTable,
                       const QString &columns, const QString &invNo, int autoKey, QSqlRecord &old);
// Deletes the line by its key.
void deleteLineRow(QSqlDatabase db, const char *lineTable, int autoKey);
// Deletes the header; fails (nothing deleted) while the document still has lines. Meant to
// run inside the caller's transaction.
void deleteEmptyHeader(QSqlDatabase db, const char *headerTable, const char *lineTable,
                       const QString &invNo);

} // namespace trade
