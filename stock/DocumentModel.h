#pragma once
// One trade document at a time as the two document forms edit it (the stock receipt, and the
// sale, purchase and quotation form on the older file), without widgets: the store of its
// file, the header and line modes, the header shown with its totals, and the line and product
// of the line panel. The forms' panels read and change it; the rules both forms follow (the
// values a header save writes, a line's amounts and warranty date, the product a line is saved
// for) are written here once.

#include "core/EditMode.h"
#include "stock/DocumentStore.h"
#include "stock/TradeTotals.h"

#include <QSqlRecord>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace trade
{

// What the header panel hands over for a header save.
struct HeaderInput {
    QString date;        // document date as typed
    QString term;        // credit-term label
    QString partyNo;     // party code
    QString partyName;   // party name
    QString saleNo;      // staff code
    QString saleName;    // staff name
    QString reference;   // ref_order
    double discount = 0; // overall discount in baht
};

// What the line panel hands over for a line save.
struct LineEntry {
    LineInput figures;    // quantity, unit price, discount percent and tax rate
    QString warrantyTerm; // the term the warranty date is counted by, from today
};

class DocumentModel
{
public:
    DocumentModel();
    ~DocumentModel();

    // The store is set once the form knows its kind.
    void setStore(std::unique_ptr<DocumentStore> store);
    bool hasStore() const { return bool(m_store); }
    DocumentStore &store() const { return *m_store; }
    // 0 until the store is set.
    int kind() const;

    // ---- modes ----
    EditMode headerMode() const { return m_headerMode; }
    void setHeaderMode(EditMode mode) { m_headerMode = mode; }
    EditMode lineMode() const { return m_lineMode; }
    void setLineMode(EditMode mode) { m_lineMode = mode; }

    // ---- the header shown ----
    const QVariantMap &header() const { return m_header; }
    void setHeader(const QVariantMap &header) { m_header = header; }
    void setHeaderValue(const QString &column, const QVariant &value)
    {
        m_header.insert(column, value);
    }
    // The stored header of the number; an empty map for an empty number or none stored.
    void loadHeader(const QString &invNo);
    // A new document: every column empty or 0.
    void startHeader();
    QString text(const char *column) const;
    // The number of the header shown (empty for none or a new document).
    QString number() const { return text("inv_no"); }

    const DocumentTotals &totals() const { return m_totals; }
    void setTotals(const DocumentTotals &totals) { m_totals = totals; }

    // The header save's values: the header shown (or a blank one) with the typed values, the
    // due date, tax rate, cash flag, totals and billing key they give.
    QVariantMap headerValues(const HeaderInput &input) const;
    // Adds (header mode add) or rewrites the header; a saved header leaves the header mode
    // normal. The number used is written into values.
    HeaderOutcome saveHeader(QVariantMap &values, const std::optional<QString> &firstSix,
                             QString *error);

    // ---- the line of the line panel ----
    // The line as loaded, or a new line's starting values.
    const QVariantMap &line() const { return m_line; }
    void setLine(const QVariantMap &line) { m_line = line; }
    // auto of the line being edited; -1 for a new line.
    int lineKey() const;
    // The product taken on the line panel (empty until one is taken).
    const QSqlRecord &product() const { return m_product; }
    void setProduct(const QSqlRecord &product) { m_product = product; }
    // Takes the product the text names; false (the product unchanged) when none.
    bool takeProduct(const QString &text, ProductKey key = ProductKey::Code);
    // The product a line is saved for: the one the product box names now. That is the product
    // taken when the box still shows its code (or its name, when the box searches by name),
    // else the product whose code (or name) is exactly the box's text; an empty record when no
    // product has it. A box retyped without Enter so never saves the product it showed.
    QSqlRecord productNamedByBox(const QString &boxText, bool byName) const;
    // The line with the entry's figures, their amounts and the warranty date.
    QVariantMap lineValues(const LineEntry &entry) const;

private:
    std::unique_ptr<DocumentStore> m_store;
    EditMode m_headerMode = EditMode::Normal;
    EditMode m_lineMode = EditMode::Normal;
    QVariantMap m_header;    // the header shown, keys lower-case
    DocumentTotals m_totals; // the totals shown
    QVariantMap m_line;      // the line of the line panel, keys lower-case
    QSqlRecord m_product;    // the product of the line panel
};

} // namespace trade
