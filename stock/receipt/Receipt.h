#pragma once
// What the panels of the stock-receipt form share: the document being edited (the trade
// document model over the receipt store of the clinic database), the settings read at the
// set-up, the party and staff values that the pickers hand over, and the form's language for
// its messages.

#include "stock/DocumentModel.h"
#include "stock/InstockStore.h"

#include <QString>
#include <functional>

namespace instock
{

// The party and staff of the document being edited, as the pickers write them.
struct HandOver {
    QString instock_party_no, instock_party_name, instock_party_card, instock_party_birth;
    QString instock_sale_no, instock_sale_name;
};

struct Receipt {
    trade::DocumentModel model;              // the document shown and the line being entered
    HandOver *handOver = nullptr;            // the form's hand-over values
    QString haveVat;                         // HAVE_VAT of norvasys: "0" documents without VAT
    double scale[5] = {0, 0, 0, 0, 0};       // SCALE1..5: the quantity breaks of the sale prices
    std::function<double()> overallDiscount; // the overall discount as the header shows it

    // The receipt store, once the set-up has made it.
    Store &store() const { return static_cast<Store &>(model.store()); }
    int kind() const { return model.kind(); }
    bool browsing() const { return model.headerMode() == EditMode::Normal; }
};

// The form's messages follow the language setting: English only for "1".
bool english();
// A message in the form's language: Thai for "0", English for "1" (Thai when there is no
// English text), nothing for any other language value.
void say(const QString &thai, const QString &englishText = QString());
bool ask(const QString &thai, const QString &englishText = QString());

} // namespace instock
