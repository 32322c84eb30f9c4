#pragma once
// The clinic's settings row (servsys) as the desks read it, and the tax mode it names.

#include <QSqlDatabase>
#include <QString>

namespace clinic
{

// The windows' tax modes (their Tag).
inline constexpr int lumpSumTag = 1;
inline constexpr int vatTag = 2;
// The VAT rate, percent.
inline constexpr double vatPercent = 7;

// The tax mode of F_PER1, the one reading of its code. "0" is the lump-sum mode: tag 1, no VAT,
// visit series prefix 1 + "1". "1" is the VAT mode: tag 2, 7 %, series prefix 2 + "2". Any
// other value reckons the money as VAT but is not the VAT mode's own code: it names no visit
// series and no document kind, and taxes no visit line.
struct TaxMode {
    TaxMode() = default;
    TaxMode(int tag_, double vatRate_, QString code_ = {})
        : tag(tag_), vatRate(vatRate_), code(std::move(code_))
    {
    }

    int tag = lumpSumTag; // 1 lump sum, 2 VAT
    double vatRate = 0;   // percent: 7 under VAT
    QString code;         // F_PER1 as stored

    static TaxMode of(const QString &code);
    bool isVat() const { return tag == vatTag; }
    // The lump-sum mode: no VAT, an overall discount may be typed.
    bool isLumpSum() const { return tag == lumpSumTag; }
    // F_PER1 is "1" itself: the visit totals and the slips tax each line at its rate, and a
    // trade document takes the even kind of its pair.
    bool isVatCode() const { return code == QLatin1String("1"); }
    // F_PER1 read as a number is above 0: how the page receipts decide their tax row.
    bool isVatByNumber() const { return code.toDouble() > 0; }
    // The series digit: "1", "2", or empty for a mode that names no series.
    QString seriesDigit() const;
    // The head of the visit series (prefix and digit); empty for a mode that names no series.
    QString seriesHead(const QString &prefix1, const QString &prefix2) const;
};

// The settings the desks use, typed.
struct Settings {
    QString prefix[4];    // PREFIX1 to PREFIX4: the document series prefixes
    TaxMode tax;          // F_PER1
    QString line2;        // LINE2: the receipt's second heading line
    double labelTop = 0;  // LABEL_TOP: drug-label print offset, millimetres
    double labelLeft = 0; // LABEL_LEFT
    QString seriesHead() const { return tax.seriesHead(prefix[0], prefix[1]); }
};

// Reads the settings row; a database without one gives the defaults above.
Settings readSettings(const QSqlDatabase &db);

} // namespace clinic
