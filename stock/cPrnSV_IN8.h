#pragma once
// The stock-in document of the older file (kinds 3 and 4) on Letter paper, titled as a
// purchase order. Its totals are its own: the stored line amounts summed, VAT added on top
// when the number is of the VAT kind, the header discount taken off both kinds.

#include "printouts/documents/DocumentPrintForm.h"

class TPrnSV_IN8 : public printouts::DocumentPrintForm
{
    Q_OBJECT
public:
    explicit TPrnSV_IN8(QWidget *parent = nullptr);

    // The report's before-print event.
    void PrnDOBeforePrint();

private:
    void computeTotals();
    void applyTitleTable();

    db::Query servsys; // settings row of the older file (sevrsys): F_PER1, LOGO
};
