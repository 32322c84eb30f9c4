#pragma once
// The statements of the stock-receipt form: the series list, one document with its party and
// staff, and the writes, each write one transaction that also re-totals the header. Stock
// figures used for a decision are read inside the write transaction through the registers'
// stock-on-hand routine, so no station's dispensing in between can be missed.

#include "stock/TradeStore.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace instock
{

// The header columns in the order of the insert (all written by the header save).
const QStringList &headerColumns();
// The line columns that the line save writes, in the order of its insert.
const QStringList &lineColumns();

// What the line save and the line delete may answer.
enum class LineOutcome {
    Saved,
    DuplicateLot, // the product and lot were already received
    NotEnough,    // the change would take more out of the lot than it has left
    LineFailed,   // the write failed: nothing changed
    NoLine,       // the line or its document is gone (another desk deleted it)
};

class Store
{
public:
    Store(QSqlDatabase db, int kind, QString head, QString typeVat);

    int kind() const { return m_kind; }
    QString head() const { return m_head; }

    // ---- the series ----
    int countSeries() const;
    // Number of the document at the zero-based index of the series in number order; empty
    // when there is none.
    QString numberAt(int index) const;
    // Zero-based index of the number in the series (-1 when not in it).
    int indexOf(const QString &invNo) const;

    // ---- one document ----
    // A new document's header values: every column empty or 0.
    static QVariantMap blankHeader();
    // The header row by number (empty map when none), keys lower-case.
    QVariantMap header(const QString &invNo) const;
    // The party row by code (empty record when none).
    QSqlRecord party(const QString &code) const;
    // The document's totals from its lines.
    trade::DocumentTotals retotal(const QString &invNo, double overallDiscount) const;

    // ---- header save ----
    // Add: takes the next number in the same transaction as the header insert (firstSix for a
    // new series); the number used is written into values. Edit: rewrites the row. Returns
    // false with the failure's text; nothing is then written.
    using HeaderOutcome = trade::HeaderOutcome;
    HeaderOutcome addHeader(QVariantMap &values, const std::optional<QString> &firstSix,
                            QString *error = nullptr);
    HeaderOutcome updateHeader(const QVariantMap &values, QString *error = nullptr);

    // ---- lines ----
    struct LineWrite {
        int autoKey = -1;   // the edited line; -1 for a new line
        QVariantMap values; // the written columns (lineColumns), keys lower-case
        bool setLotDefault = false;
        QString lotDefault; // the product's default lot after a receipt line is added
        double overallDiscount = 0;
    };
    // The line and the header's totals in one transaction; the duplicate-lot test and the
    // stock rule of an edited receipt line are checked inside it.
    LineOutcome saveLine(const LineWrite &line, QString *error = nullptr);
    // Deletes the line after the stock check, and re-totals, in one transaction.
    LineOutcome deleteLine(int autoKey, const QString &invNo, double overallDiscount,
                           QString *error = nullptr);
    // True when a receipt line of the product and lot exists (in the document only, for the
    // empty lot), other than the line exceptAuto.
    bool lotReceived(const QString &invNo, const QString &productNo, const QString &lot,
                     int exceptAuto = -1) const;

    // ---- document delete ----
    int lineCount(const QString &invNo) const;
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

private:
    const char *headerTable() const;
    const char *lineTable() const;
    QString seriesFilter() const;
    void updateHeaderTotals(const QString &invNo, double overallDiscount);
    // The stored product, lot and quantity of the document's line (empty when gone).
    QSqlRecord oldLine(int autoKey, const QString &invNo) const;
    // The stock rule for a change of a received line: the lot keeps at least 0.
    bool leavesStock(const QString &productNo, const QString &lot, double removed) const;

    QSqlDatabase m_db;
    int m_kind;
    QString m_head;
    QString m_typeVat;
};

} // namespace instock
