/*
 * Holds the state of one trade document being edited: its header, current line, product and
 * totals. Reads and writes go through the store, which has to be set before anything but kind()
 * and text() is used, apart from loading an empty number. headerValues and lineValues build the
 * maps to be saved without changing the model; saveHeader passes a header map on to the store.
 */
#include "stock/DocumentModel.h"
#include "core/ClinicSettings.h"
#include "core/text/DateText.h"
#include "stock/TradeKinds.h"

#include <QDate>

namespace trade
{

DocumentModel::DocumentModel() = default;
DocumentModel::~DocumentModel() = default;

void DocumentModel::setStore(std::unique_ptr<DocumentStore> store)
{
    m_store = std::move(store);
}

// Answers 0 while no store is set, so it can be called early.
int DocumentModel::kind() const
{
    return m_store ? m_store->kind() : 0;
}

void DocumentModel::loadHeader(const QString &invNo)
{
    // An empty number clears the header without asking the store.
    m_header = invNo.isEmpty() ? QVariantMap() : m_store->header(invNo);
}

void DocumentModel::startHeader()
{
    m_header = m_store->newHeader();
}

QString DocumentModel::text(const char *column) const
{
    return m_header.value(QLatin1String(column)).toString();
}

QVariantMap DocumentModel::headerValues(const HeaderInput &input) const
{
    // Starting from the loaded header keeps the columns that aren't overwritten below.
    QVariantMap v = m_header.isEmpty() ? m_store->newHeader() : m_header;
    // Computed once because both due_date and the p_bill key must use the same date.
    const QString due = DueDateText(input.date, input.term);
    v.insert(QStringLiteral("inv_date"), input.date);
    v.insert(QStringLiteral("cust_no"), input.partyNo);
    v.insert(QStringLiteral("cust_name"), input.partyName);
    v.insert(QStringLiteral("sale_no"), input.saleNo);
    v.insert(QStringLiteral("sale_name"), input.saleName);
    v.insert(QStringLiteral("ref_order"), input.reference);
    v.insert(QStringLiteral("tax_rate"), withVat(kind()) ? clinic::vatPercent : 0.0);
    // The sums come from m_totals as it stands, so the totals must be up to date before this call.
    v.insert(QStringLiteral("total"), m_totals.netSum);
    v.insert(QStringLiteral("tax"), m_totals.tax);
    v.insert(QStringLiteral("sum_total"), m_totals.grandTotal);
    v.insert(QStringLiteral("due_date"), due);
    v.insert(QStringLiteral("fg_bill"), 0);
    v.insert(QStringLiteral("fg_ok"), isCashTerm(input.term) ? 1 : 0);
    v.insert(QStringLiteral("cust_cre"), input.term);
    v.insert(QStringLiteral("cust_disc"), input.discount);
    v.insert(QStringLiteral("discount"), input.discount);
    v.insert(QStringLiteral("p_bill"), m_store->billKey(due, input.partyNo));
    return v;
}

// The edit mode chooses between adding and updating, and firstSix matters only when adding. Any
// outcome but Saved leaves the mode alone, so a failed add is tried again as an add.
HeaderOutcome DocumentModel::saveHeader(QVariantMap &values, const std::optional<QString> &firstSix,
                                        QString *error)
{
    const HeaderOutcome outcome = m_headerMode == EditMode::Add
                                      ? m_store->addHeader(values, firstSix, error)
                                      : m_store->updateHeader(values, error);
    if (outcome == HeaderOutcome::Saved)
        m_headerMode = EditMode::Normal;
    return outcome;
}

// Gives -1 when the line has no key or a null one.
int DocumentModel::lineKey() const
{
    const QVariant key = m_line.value(QStringLiteral("auto"));
    return key.isValid() && !key.isNull() ? key.toInt() : -1;
}

// When nothing is found the previous product stays in place.
bool DocumentModel::takeProduct(const QString &text, ProductKey key)
{
    const QSqlRecord found = m_store->product(text, key);
    if (found.isEmpty())
        return false;
    m_product = found;
    return true;
}

QSqlRecord DocumentModel::productNamedByBox(const QString &boxText, bool byName) const
{
    const QString column = byName ? QStringLiteral("PRO_NAME") : QStringLiteral("PRO_NO");
    const QString text = boxText.trimmed();
    if (text.isEmpty())
        return QSqlRecord();
    // The product already held is reused when its code or name equals the trimmed text exactly,
    // which saves a lookup. The model's product isn't changed here, unlike in takeProduct.
    if (!m_product.isEmpty() && m_product.value(column).toString() == text)
        return m_product;
    return m_store->product(text, byName ? ProductKey::Name : ProductKey::Code);
}

QVariantMap DocumentModel::lineValues(const LineEntry &entry) const
{
    // Starts from the current line, so its key and other columns carry over.
    QVariantMap v = m_line;
    const LineInput &in = entry.figures;
    const LineAmounts a = lineAmounts(in, kind(), m_store->typeVat());
    v.insert(QStringLiteral("pro_qty"), in.quantity);
    v.insert(QStringLiteral("unit_price"), in.unitPrice);
    v.insert(QStringLiteral("discount"), in.discountPercent);
    v.insert(QStringLiteral("tax_rate"), in.taxRate);
    v.insert(QStringLiteral("price"), a.net);
    v.insert(QStringLiteral("tax"), a.tax);
    v.insert(QStringLiteral("total"), a.total);
    // The term runs from today's date, not from the document's date.
    v.insert(QStringLiteral("warn_date"),
             TermEndText(DateToThaiStr(QDate::currentDate()), entry.warrantyTerm));
    return v;
}

} // namespace trade
