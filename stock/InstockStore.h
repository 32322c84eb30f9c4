#pragma once
// The statements of the stock-receipt form on the clinic database: the series list by
// position, the receipt's line rules (one delivery per lot, a received lot keeps at least
// nothing), the product's default lot, the earlier prices of a lot and the counter rewrite of
// a document delete. Stock figures used for a decision are read inside the write transaction
// through the registers' stock-on-hand routine, so no station's dispensing in between can be
// missed.

#include "stock/DocumentStore.h"
#include "stock/TradeNumbers.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace instock
{

// The header columns in the order of the insert (all written by the header save).
const QStringList &headerColumns();
// The line columns that the line save writes, in the order of its insert.
const QStringList &lineColumns();

using LineOutcome = trade::LineOutcome;

class Store : public trade::DocumentStore
{
public:
    Store(QSqlDatabase db, int kind, QString head, QString typeVat);

    using LineWrite = trade::LineWrite;

    // ---- the series ----
    int countSeries() const;
    // Number of the document at the zero-based index of the series in number order; empty
    // when there is none.
    QString numberAt(int index) const;
    // Zero-based index of the number in the series (-1 when not in it).
    int indexOf(const QString &invNo) const;

    // A new document's header values: every column empty or 0.
    static QVariantMap blankHeader();

    // True when a receipt line of the product and lot exists (in the document only, for the
    // empty lot), other than the line exceptAuto.
    bool lotReceived(const QString &invNo, const QString &productNo, const QString &lot,
                     int exceptAuto = -1) const;

    // ---- document delete ----
    // Deletes the header (only when it has no lines) and rewrites the counters, in one
    // transaction. Returns false with the failure's text.
    bool deleteDocument(const QString &invNo, const trade::SeriesHeads &heads,
                        QString *error = nullptr);
    bool rewriteCounters(const trade::SeriesHeads &heads, QString *error = nullptr);

    // ---- side lists ----
    // Unit price of the product and lot on its earlier receipt line (0 when none).
    double lotUnitPrice(const QString &productNo, const QString &lot) const;
    // Stock on hand of the product and lot as this form counts it (the receipt lines only,
    // without the opening quantity).
    double onHand(const QString &productNo, const QString &lot) const;

protected:
    trade::NumberChoice takeNumber(const std::optional<QString> &firstSix) override;
    LineOutcome lineRule(const LineWrite &line, const QSqlRecord &old) const override;
    void afterLineWrite(const LineWrite &line) override;
    bool mayDelete(const QSqlRecord &old) const override;

private:
    // The stock rule for a change of a received line: the lot keeps at least 0.
    bool leavesStock(const QString &productNo, const QString &lot, double removed) const;
};

} // namespace instock
