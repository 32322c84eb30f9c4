#pragma once
// The Letter prints of the older file's sale and quotation documents (TPrnDO8, TPrnDO9,
// TPrnQUO3): one preparation over the document handed over, with the title table of the sale
// prints; the quotation print gives its own table and blanks.

#include "printouts/documents/DocumentPrintForm.h"

namespace trade
{

// The message of a print whose older file the database tools have not set yet.
QString olderFileMissingMessage();

class SaleDocumentPrint : public printouts::DocumentPrintForm
{
    Q_OBJECT
protected:
    struct Tables {
        QString header, lines;
    };
    SaleDocumentPrint(const QString &className, const Tables &tables,
                      printouts::FirstColumn firstColumn, QWidget *parent);

    // The whole before-print event, in the documented order.
    void PrnDOBeforePrint();
    void ComputePrintTotals();

    // The sale prints' title table by document kind and print kind.
    virtual void applyTitleTable();
    // What the form blanks after the paper rules.
    virtual void applyFixedBlanks();
    // Whether the totals count the document's kind.
    virtual bool countsKind() const;

private:
    Tables m_tables;
};

} // namespace trade
