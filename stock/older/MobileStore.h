#pragma once
// The statements of the sale, purchase and quotation form on the older file: its kind and
// billing key, the number that continues the series, and this file's own stock on hand with
// the stock rules of a line change. Every decision that depends on the file's contents (the
// next number, the stock left) is taken again inside the write's own transaction, so another
// desk's write in between is never missed.

#include "stock/DocumentStore.h"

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

using LineOutcome = trade::LineOutcome;

class MobileStore : public trade::DocumentStore
{
public:
    MobileStore(QSqlDatabase db, int kind, QString prefix);

    using LineWrite = trade::LineWrite;

    QString prefix() const { return m_prefix; }
    static QVariantMap blankHeader();
    QString billKey(const QString &dueDate, const QString &partyCode) const override;

    // ---- stock ----
    // The product's opening quantity plus what the older file's lines leave of it: received
    // in order1, less sold in invoice1, less used in visits.
    double available(const QString &productNo) const;
    // What the line panel shows: the available quantity, plus the edited sale line's own
    // quantity; 0 for an edited purchase-order or quotation line.
    double shownAvailable(const QString &productNo, int editedAuto) const;

protected:
    // The highest number of the series plus one, or the head and firstSix for a new series,
    // also written to the kind's counter.
    trade::NumberChoice takeNumber(const std::optional<QString> &firstSix) override;
    void checkLine(const LineWrite &line) const override;
    LineOutcome lineRule(const LineWrite &line, const QSqlRecord &old) const override;
    // As on the stock-receipt form: a received quantity that is already sold stays.
    bool mayDelete(const QSqlRecord &old) const override;

private:
    QString m_prefix;
};

} // namespace older
