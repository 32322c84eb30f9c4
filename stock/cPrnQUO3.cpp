/*
 * Adapts the shared sale-document print to quotations by overriding three hooks of
 * SaleDocumentPrint. One says which document kinds count, the other two set captions and
 * visibility by item name.
 */
#include "stock/cPrnQUO3.h"

using printouts::Role;

TPrnQUO3::TPrnQUO3(QWidget *parent)
    : SaleDocumentPrint(QStringLiteral("TPrnQUO3"),
                        {QStringLiteral("Quotation"), QStringLiteral("Quotation1")},
                        printouts::FirstColumn::ProductCode, parent)
{
}

bool TPrnQUO3::countsKind() const
{
    // Accepts all eight kinds, so 0 and 9 are refused.
    return m_docKind >= 1 && m_docKind <= 8;
}

// Its opener passes print kind 1 only.
void TPrnQUO3::applyTitleTable()
{
    // Other kinds or print kinds keep the captions they already have.
    if ((m_docKind != 7 && m_docKind != 8) || m_formKind != 1)
        return;
    // Kind 8 captions the VAT row and shows QRLabel26 and QRDBText13; kind 7 empties both captions
    // and hides those two items.
    const bool vat = m_docKind == 8;
    setText(QStringLiteral("QRLabel1"), QStringLiteral("ใบเสนอราคา"));
    setText(QStringLiteral("QRLabel27"), QString());
    setText(QStringLiteral("QRLabel14"), QStringLiteral("อ้างถึง"));
    setText(QStringLiteral("QRLabel48"), QString());
    setText(QStringLiteral("QRLabel25"), QStringLiteral("ผู้เสนอราคา"));
    setText(QStringLiteral("QRLabel58"), QStringLiteral("ผู้จัดการ"));
    setRoleShown(Role::Payment, false);
    setShown(QStringLiteral("QRLabel24"), false);
    setShown(QStringLiteral("QRShape15"), false);
    setText(QStringLiteral("QRLabel29"), vat ? QStringLiteral("ภาษี [VAT]") : QString());
    setText(QStringLiteral("QRLabel26"), vat ? QStringLiteral("%") : QString());
    setShown(QStringLiteral("QRLabel26"), vat);
    setShown(QStringLiteral("QRDBText13"), vat);
}

// Only the first and the fourth signature print.
void TPrnQUO3::applyFixedBlanks()
{
    setText(QStringLiteral("QRLabel36"), QString());
    setText(QStringLiteral("QRLabel44"), QString());
    setText(QStringLiteral("QRLabel24"), QString());
    setShown(QStringLiteral("QRShape11"), false);
    setShown(QStringLiteral("QRShape15"), false);
}
