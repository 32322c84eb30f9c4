/*
 * Holds the fixed table of the eight document kinds and answers from it which tables, counters and
 * posting values a kind uses. Lookups by number go through kindInfo, which checks the number
 * before it indexes. Separate helpers turn a form's mode into a kind, recognise payment terms and
 * build the billing key.
 */
#include "stock/TradeKinds.h"
#include "core/text/DateText.h"
#include "platform/ui/Guard.h"

#include <array>

namespace trade
{

namespace
{

const std::array<Kind, 8> &kinds()
{
    // Each row must sit at position kind minus 1, because kindInfo indexes by position and does
    // not look at the kind field.
    static const std::array<Kind, 8> table{{
        {1, "sale", "invoice", "invoice1", "customer", {"norvasys", "Prefix1"}, "que_inv_n", 1},
        {2,
         "sale with VAT",
         "invoice",
         "invoice1",
         "customer",
         {"norvasys", "Prefix2"},
         "que_inv_v",
         1},
        {3, "stock receipt", "order0", "order1", "supply", {"servsys", "prefix3"}, "que_ord_n", 2},
        {4,
         "stock receipt with VAT",
         "order0",
         "order1",
         "supply",
         {"servsys", "prefix3"},
         "que_ord_v",
         2},
        {5,
         "purchase order",
         "Tmpord",
         "Tmpord1",
         "supply",
         {"norvasys", "Prefix5"},
         "que_quo2_n",
         0},
        {6,
         "purchase order with VAT",
         "Tmpord",
         "Tmpord1",
         "supply",
         {"norvasys", "Prefix5"},
         "que_quo2_v",
         0},
        {7,
         "quotation",
         "Quotation",
         "Quotation1",
         "customer",
         {"norvasys", "Prefix7"},
         "que_quo_n",
         4},
        {8,
         "quotation with VAT",
         "Quotation",
         "Quotation1",
         "customer",
         {"norvasys", "Prefix7"},
         "que_quo_v",
         4},
    }};
    return table;
}

} // namespace

bool isKnownKind(int kind)
{
    return kind >= 1 && kind <= 8;
}

const Kind &kindInfo(int kind)
{
    if (!isKnownKind(kind))
        ui::fail(QStringLiteral("Unknown document kind %1").arg(kind));
    return kinds()[size_t(kind - 1)];
}

int kindOfMode(int mode, const QString &haveVat)
{
    // Mode 3 gives kind 4 with "1" and kind 3 with "0". An even or unknown mode passes through
    // unchanged, so 9 stays 9 and kindInfo would refuse it.
    const bool pairStart = mode == 1 || mode == 3 || mode == 5 || mode == 7;
    if (pairStart && haveVat == QLatin1String("0"))
        return mode;
    if (pairStart && haveVat == QLatin1String("1"))
        return mode + 1;
    return mode;
}

double linePosting(int kind, double previous)
{
    // Answered before the table is read, so the 0 in rows 5 and 6 is not used here: a line that
    // holds 2 stays at 2.
    if (kind == 5 || kind == 6)
        return previous;
    return kindInfo(kind).stockPost;
}

const QStringList &counterColumns()
{
    // Built once, on the first call; index i holds the column of kind i + 1.
    static const QStringList columns = [] {
        QStringList c;
        for (const Kind &k : kinds())
            c << QString::fromLatin1(k.counterColumn);
        return c;
    }();
    return columns;
}

bool isCreditTerm(const QString &label)
{
    return CreditTermLabels().contains(label) || CreditTermLabelsEnglish().contains(label);
}

bool isCashTerm(const QString &label)
{
    return label == QStringLiteral("สด") || label == QLatin1String("Cash");
}

// Padding both date parts to two characters keeps the kind digit in sixth place: an empty due date
// with kind 4 and party S1 gives "0", four blanks and "4S1".
QString billKey(const QString &dueDate, int kind, const QString &partyCode)
{
    // dd/mm/yyyy: year digits 9-10, month 4-5
    const QString year = dueDate.mid(8, 2).leftJustified(2, QLatin1Char(' '));
    const QString month = dueDate.mid(3, 2).leftJustified(2, QLatin1Char(' '));
    return QStringLiteral("0") + year + month + QString::number(kind) + partyCode;
}

} // namespace trade
