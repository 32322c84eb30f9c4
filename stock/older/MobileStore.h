#pragma once
// The statements of the sale, purchase and quotation form on the older file: the series list,
// one document with its party, the header save that takes its number, the line writes with
// their stock check and header re-total, and the deletes. Every decision that depends on the
// file's contents (the next number, the stock left) is taken again inside the write's own
// transaction, so another desk's write in between is never missed.

#include "stock/TradeStore.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace older
{

// The 39 header columns in the order of the header insert.
const QStringList &headerColumns();
// The 21 line columns that the line save writes, in the order of its insert.
const QStringList &lineColumns();

// The kind of the form for the menu's mode (1, 3 or 7) and f_per1 of sevrsys ("0" or "1");
// 0 when either names no kind.
int kindOfMobileMode(int mode, const QString &fPer1);

// The billing key of this form: year and month of the due date, the kind digit, the party
// code (no leading "0"): 15/06/2567, kind 1, C0007 give "67061C0007".
QString mobileBillKey(const QString &dueDate, int kind, const QString &partyCode);

// stk_post of a saved line: by the kind and the panel's stock flag; previous is the edited
// line's value (purchase kinds keep it with the flag "0").
double mobileLinePosting(int kind, bool counted, double previous);

enum class LineOutcome {
    Saved,
    NotEnough,  // the change would leave the product with less than nothing
    LineFailed, // the write failed: nothing changed
    NoLine,     // the line is gone (another desk deleted it)
};

class MobileStore
{
public:
    MobileStore(QSqlDatabase db, int kind, QString prefix);

    int kind() const { return m_kind; }
    QString prefix() const { return m_prefix; }
    QString head() const { return m_head; }
    const char *headerTable() const;
    const char *lineTable() const;
    const char *partyTable() const;

    // ---- the series ----
    // Numbers of the series in number order.
    QStringList seriesNumbers() const;
    // The highest number of the series; empty when it has none.
    QString highestNumber() const;

    // ---- one document ----
    static QVariantMap blankHeader();
    QVariantMap header(const QString &invNo) const; // keys lower-case; empty when none
    QSqlRecord party(const QString &code) const;    // empty record when none
    trade::DocumentTotals retotal(const QString &invNo, double overallDiscount) const;

    // ---- header save ----
    using HeaderOutcome = trade::HeaderOutcome;
    // Takes the next number (highest of the series plus one, or the head and firstSix for a
    // new series), writes it to the kind's counter and inserts the header, in one
    // transaction. The number used is written into values.
    HeaderOutcome addHeader(QVariantMap &values, const std::optional<QString> &firstSix,
                            QString *error = nullptr);
    HeaderOutcome updateHeader(const QVariantMap &values, QString *error = nullptr);

    // ---- stock ----
    // The product's opening quantity plus what the older file's lines leave of it: received
    // in order1, less sold in invoice1, less used in visits.
    double available(const QString &productNo) const;
    // What the line panel shows: the available quantity, plus the edited sale line's own
    // quantity; 0 for an edited purchase-order or quotation line.
    double shownAvailable(const QString &productNo, int editedAuto) const;

    // ---- lines ----
    struct LineWrite {
        int autoKey = -1;    // the edited line; -1 for a new line
        QVariantMap values;  // lineColumns(), keys lower-case
        bool counted = true; // the panel's stock flag
        double overallDiscount = 0;
    };
    // The stock check, the line and the header's totals in one transaction.
    LineOutcome saveLine(const LineWrite &line, QString *error = nullptr);
    // Deletes the line and re-totals in one transaction; a received line goes only when the
    // product keeps at least nothing without it.
    LineOutcome deleteLine(int autoKey, const QString &invNo, double overallDiscount,
                           QString *error = nullptr);

    // ---- document delete ----
    int lineCount(const QString &invNo) const;
    // Deletes a header without lines; false with the failure's text.
    bool deleteDocument(const QString &invNo, QString *error = nullptr);

private:
    QString seriesFilter() const;
    bool stockAllows(const LineWrite &line, const QSqlRecord &old) const;
    // The line of this key if it still belongs to the document: pro_no, pro_qty, stk_post.
    QSqlRecord oldLine(int autoKey, const QString &invNo) const;
    void updateHeaderTotals(const QString &invNo, double overallDiscount);

    QSqlDatabase m_db;
    int m_kind;
    QString m_prefix;
    QString m_head;
};

} // namespace older
