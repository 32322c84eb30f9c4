#pragma once
// The writes of a visit's lines. Every change of the lines and the visit's re-total happen in
// one write transaction (BEGIN IMMEDIATE on SQLite): the stock test reads the movement lines
// under the write lock, so two desks cannot both take the last units of a lot, and the stored
// totals of the visit always match its lines. A failure rolls everything back.

#include "stations/frame/VisitTotals.h"

#include <QSqlDatabase>
#include <QString>
#include <QVector>

namespace stations
{

// A line as the entry panel holds it.
struct VisitLine {
    QString servNo;
    double qty = 0;
    QString productNo, name, group, lot, unitName;
    QString details;
    bool writesDetails = true; // the payment counter leaves attrib2 as it is
    double unitPrice = 0;
    double discPercent = 0;
    double taxRate = 0;
    bool keepsStock = false;
};

// The window's tax mode as the re-total needs it (tag and rate).
using TaxMode = clinic::TaxMode;

// The lines of a visit as the money rule reads them, in auto order.
QVector<LineInput> lineInputs(const QSqlDatabase &db, const QString &servNo);

// Recomputes the visit's totals from its lines and stores them. The overall discount and the
// doctor's share percent are read from the visit row itself, so the statement never mixes two
// discounts. Run inside the caller's transaction.
LineTotals reTotalVisit(const QSqlDatabase &db, const QString &servNo, const TaxMode &mode);

struct LineSaveResult {
    bool saved = false;   // false: refused, the quantity is more than is available
    double available = 0; // the quantity the stock test found (stock-keeping products)
    LineTotals totals;    // the visit's new totals when saved
};

// Stock test, insert (editKey 0) or update of the line, and the re-total, in one transaction.
// Throws ui::Failure with nothing written when a statement fails.
LineSaveResult saveVisitLine(const QSqlDatabase &db, const VisitLine &line, qint64 editKey,
                             const TaxMode &mode);

// Deletes the line and re-totals its visit in one transaction.
LineTotals deleteVisitLine(const QSqlDatabase &db, qint64 key, const QString &servNo,
                           const TaxMode &mode);

} // namespace stations
