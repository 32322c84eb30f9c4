#pragma once
// The half-Letter pair of the older file's sale prints (TPrnDO4s, TPrnDO9s): the sale
// document on 8.5 x 5.5 inch paper, one line per document line, the totals in one row.

#include "printouts/documents/DocumentPrintForm.h"

namespace trade
{

class HalfLetterSalePrint : public printouts::DocumentPrintForm
{
    Q_OBJECT
public:
    // The report's before-print event.
    void PrnDOBeforePrint();

protected:
    HalfLetterSalePrint(const QString &className, const printouts::HalfLetterDocumentDesign &design,
                        QWidget *parent);

private:
    void fillHeader();
    void applyTitleTable();
    void applyTaxAndDiscountRows();
};

} // namespace trade
