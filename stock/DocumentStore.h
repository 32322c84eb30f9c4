#pragma once
// What the two trade-document stores (the stock receipt on the clinic database, and the sale,
// purchase and quotation form on the older file) do alike: one document with its party, its
// lines and its products, the series lists, the numbered header insert and the header update,
// and the line writes and deletes, each in one transaction that also re-totals the header. A
// store of one file says only how it differs: its column lists, how it takes a number and the
// stock rules of a line change, which it checks again inside the write's own transaction.

#include "stock/TradeStore.h"
#include "stock/TradeTotals.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

namespace db
{
class Query;
}

namespace trade
{

// What a line save and a line delete may answer.
enum class LineOutcome {
    Saved,
    DuplicateLot, // the product and lot were already received
    NotEnough,    // the change would take more stock than there is
    LineFailed,   // the write failed: nothing changed
    NoLine,       // the line or its document is gone (another desk deleted it)
};

// One line save.
struct LineWrite {
    int autoKey = -1;           // the edited line; -1 for a new line
    QVariantMap values;         // the written columns, keys lower-case
    bool counted = true;        // the line panel's stock flag (the older file's stock check)
    bool setLotDefault = false; // the product's default lot becomes lotDefault
    QString lotDefault;         // the product's default lot after a receipt line is added
    double overallDiscount = 0; // the header's overall discount for the re-total
};

// How a product look-up matches its text.
enum class ProductKey {
    Code,      // pro_no equals the text
    Name,      // pro_name equals the text
    NameStart, // pro_name begins with the text
};

class DocumentStore
{
public:
    virtual ~DocumentStore() = default;

    int kind() const { return m_kind; }
    QString head() const { return m_head; }
    // TYPE_VAT of the file's documents: "0" VAT on top, "1" VAT contained.
    QString typeVat() const { return m_layout.typeVat; }
    QSqlDatabase db() const { return m_db; }
    const char *headerTable() const;
    const char *lineTable() const;
    const char *partyTable() const;

    // ---- the series ----
    // The numbers of the series in number order.
    void openSeries(db::Query &query) const;
    // The highest number of the series; empty when it has none.
    QString highestNumber() const;
    // The series' numbers, dates and party names ordered by column (one of inv_no, inv_date,
    // cust_name); with a prefix only those whose column begins with it.
    void openSeek(db::Query &query, const QString &column, const QString &prefix = QString()) const;

    // ---- one document ----
    // A new document's header values: every column empty or 0.
    QVariantMap newHeader() const;
    // The header row by number (empty map when none), keys lower-case.
    QVariantMap header(const QString &invNo) const;
    // The party row by code (empty record when none).
    QSqlRecord party(const QString &code) const;
    // The product row the text names (empty record when none).
    QSqlRecord product(const QString &text, ProductKey key = ProductKey::Code) const;
    // The document's lines in entry order.
    void openLines(db::Query &query, const QString &invNo) const;
    int lineCount(const QString &invNo) const;
    // The document's totals from its lines.
    DocumentTotals retotal(const QString &invNo, double overallDiscount) const;
    // The billing key of a document of the party due on the date.
    virtual QString billKey(const QString &dueDate, const QString &partyCode) const;

    // ---- header save ----
    // Add: takes the next number in the same transaction as the header insert (firstSix for a
    // new series); the number used is written into values. Edit: rewrites the row. A failure
    // gives its text and leaves nothing written.
    using HeaderOutcome = trade::HeaderOutcome;
    HeaderOutcome addHeader(QVariantMap &values, const std::optional<QString> &firstSix,
                            QString *error = nullptr);
    HeaderOutcome updateHeader(const QVariantMap &values, QString *error = nullptr);

    // ---- lines ----
    // The line and the header's totals in one transaction; the store's line rules are checked
    // inside it.
    LineOutcome saveLine(const LineWrite &line, QString *error = nullptr);
    // Deletes the line after the store's stock check, and re-totals, in one transaction.
    LineOutcome deleteLine(int autoKey, const QString &invNo, double overallDiscount,
                           QString *error = nullptr);

    // ---- document delete ----
    // Deletes a header without lines; false with the failure's text.
    bool deleteDocument(const QString &invNo, QString *error = nullptr);

protected:
    // What one file's documents look like.
    struct Layout {
        QStringList headerColumns; // the header insert's columns, in order
        QStringList lineColumns;   // the line insert's columns, in order
        QString oldLineColumns;    // what a line save and delete read of the line they replace
        QString typeVat;           // TYPE_VAT of the file's documents
        bool totalsWriteDiscount;  // the re-total also rewrites the header's discount
    };
    DocumentStore(QSqlDatabase db, int kind, QString head, Layout layout);

    QString seriesFilter() const;
    // The stored columns (oldLineColumns) of the document's line; empty when gone.
    QSqlRecord oldLine(int autoKey, const QString &invNo) const;

    // ---- what a store of one file adds ----
    // Takes the number of a new header inside its insert's transaction.
    virtual NumberChoice takeNumber(const std::optional<QString> &firstSix) = 0;
    // Refuses a line before any write (ui::Failure with the reason).
    virtual void checkLine(const LineWrite &line) const;
    // The stock rules of the write inside its transaction; old is the edited line as stored
    // (empty for a new line).
    virtual LineOutcome lineRule(const LineWrite &line, const QSqlRecord &old) const = 0;
    // What else the line save writes inside its transaction.
    virtual void afterLineWrite(const LineWrite &line);
    // Whether the stored line may go (inside the delete's transaction).
    virtual bool mayDelete(const QSqlRecord &old) const = 0;

    QSqlDatabase m_db;
    int m_kind;
    QString m_head;

private:
    void updateHeaderTotals(const QString &invNo, double overallDiscount);

    Layout m_layout;
};

} // namespace trade
