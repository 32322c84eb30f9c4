#pragma once
// The print of one stock-receipt document (kinds 3 and 4) or purchase order (kinds 5 and 6)
// on Letter paper. The stock-receipt form stores the number and the kinds in my_print_doc_no,
// my_print_doc_kind and my_print_form_kind, then prints; the form itself is never shown, only
// its preview.

#include "printouts/documents/DocumentPrintForm.h"

class TfPrnORD3 : public printouts::DocumentPrintForm
{
    Q_OBJECT
public:
    explicit TfPrnORD3(QWidget *parent = nullptr);

    // The report's before-print event: loads the document and fills the whole layout.
    void QuickRep1BeforePrint();
    // The printed totals from the lines' quantities, prices, discounts and rates.
    void ComputePrintTotals();

    // Creates the print of the handed-over document, shows its preview and releases the form
    // and its connection when the preview closes. A failure shows its message.
    static bool printHandedOver();

private:
    void applyEnglishCaptions();
    void applyTitleTable(bool english);
    void applyFixedBlanks();
    void fillWordsAndDates(bool english);
};
