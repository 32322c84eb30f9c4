#pragma once
// What the panels of the sale, purchase and quotation form on the older file share: the
// document being edited (the trade document model over the older file's store) and the
// overall discount as the header shows it.

#include "stock/DocumentModel.h"
#include "stock/older/MobileStore.h"

#include <functional>

namespace older
{

struct MobileDocument {
    trade::DocumentModel model;              // the document shown and the line being entered
    std::function<double()> overallDiscount; // as the header shows it (0 when no number)

    // The older file's store, once the set-up has made it.
    MobileStore &store() const { return static_cast<MobileStore &>(model.store()); }
    int kind() const { return model.kind(); }
    bool browsing() const { return model.headerMode() == EditMode::Normal; }
};

} // namespace older
