#pragma once
// The five page receipts (TrOut5, TPrnDO5, TrOut2, TrOut3, TrOut4): one before-print routine
// over the visit of my_receipt_serv_no; each form gives its design and its differences.

#include "printouts/receipts/ReceiptData.h"
#include "printouts/receipts/ReceiptForm.h"
#include "printouts/receipts/ReceiptLayouts.h"

namespace printouts
{

enum class CaptionLanguage {
    ThaiOnly,      // everything Thai whatever my_lang says
    TaxPrefixOnly, // Thai captions and words; the tax-ID prefix follows my_lang
    Switch         // English captions for my_lang "1"; prefix and words for any not "0"
};

struct PageReceiptStyle {
    bool numberText = false; // the number printed as "ABCD-1-000123" (else as stored)
    QString visitParam;      // the visit query's parameter name
    bool trimClinicName = true;
    QString telPrefix; // prefix of the telephone in the contact line
    CaptionLanguage language = CaptionLanguage::ThaiOnly;
    const QList<EnglishCaption> *englishCaptions = nullptr;
    double bottomMarginBase = -1; // bottom margin = base - PRN_TOP; negative keeps the design
    bool twoLineAddress = false;
    QString appointmentPrefix;
    QString wordsMask;
    bool discountTextOnlyWithDiscount = false;
    QString rateMask; // of the visit's tax rate
    PaperRules rules = PaperRules::Out5;
    QStringList movingWithLogo; // elements that move right to make room for the logo
    double leftWithLogo = 0, leftWithoutLogo = 0;

    // The shared parts of the two designs that serve two forms each.
    static PageReceiptStyle withPaymentBox(); // TrOut5, TPrnDO5
    static PageReceiptStyle halfLetter();     // TrOut3, TrOut4
};

class PageReceipt : public ReceiptForm
{
    Q_OBJECT
public:
    const ReceiptTotals &totals() const { return m_totals; }

protected:
    PageReceipt(const QString &className, const QString &reportName, const PageReceiptStyle &style,
                QWidget *parent);

    // The whole before-print event of the page receipts, in the documented order.
    void printReceipt();
    void SumReceiptLines();

private:
    void fillHeader(bool englishPrefix);
    void fillAmounts(bool englishWords);

    PageReceiptStyle m_style;
    // Handed over by the station; copied when the form is created.
    QString m_servNo;
    int m_tag = 1; // 1 lump-sum mode, 2 VAT mode
    ReceiptTotals m_totals;
};

} // namespace printouts
