#pragma once
// The trade-document kinds: eight kinds, odd without VAT and even with VAT, spread over four
// pairs of header and line tables. Every trade form and print looks its tables, prefix,
// counter column and stock posting up here, never in a condition of its own.

#include <QString>
#include <QStringList>

namespace trade
{

// Where a kind's number prefix is kept in the settings.
struct PrefixSetting {
    const char *table;  // "norvasys" or "servsys"
    const char *column; // "Prefix1" ...
};

struct Kind {
    int kind = 0;              // 1 to 8
    const char *document;      // what the kind is, for messages and tests
    const char *headerTable;   // order0, invoice, Tmpord, Quotation
    const char *lineTable;     // order1, invoice1, Tmpord1, Quotation1
    const char *partyTable;    // supply or customer
    PrefixSetting prefix;      // the four characters that start the number
    const char *counterColumn; // column of the que row that keeps the last issued number
    double stockPost;          // stk_post of the kind's lines
};

// The kind 1 to 8; throws ui::Failure for any other value.
const Kind &kindInfo(int kind);
bool isKnownKind(int kind);
inline bool withVat(int kind)
{
    return kind % 2 == 0;
}
inline bool isReceipt(int kind)
{
    return kind == 3 || kind == 4;
}
// Kinds whose party is a supplier (receipts and purchase orders).
inline bool hasSupplier(int kind)
{
    return kind >= 3 && kind <= 6;
}

// The kind a form edits for a mode value (1, 3, 5 or 7) and the HAVE_VAT setting: the even
// kind of the pair with "1", the odd one with "0", the mode itself with anything else.
int kindOfMode(int mode, const QString &haveVat);

// Line posting value written by the line save: the kind's value where the kind posts
// (receipts 2, sales 1, quotations 4); purchase-order lines keep what they had (0 when new).
double linePosting(int kind, double previous = 0);

// The counter columns of the que row, in kind order 1 to 8.
const QStringList &counterColumns();

// ---- credit terms ----

// True for a Thai or an English label of the credit-term list (core/DateText), exactly as listed.
bool isCreditTerm(const QString &label);
// Cash ("สด" or "Cash"): the document is settled as it is saved.
bool isCashTerm(const QString &label);

// ---- billing key ----

// "0", the Buddhist-era year's last two digits and the month of the due date, the kind digit,
// the party code: a due date 31/05/2567, kind 3, supplier S0012 give "067053S0012". An empty
// or short due date gives the key without its date part filled ("0" and blanks).
QString billKey(const QString &dueDate, int kind, const QString &partyCode);

} // namespace trade
