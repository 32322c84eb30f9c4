#include "platform/ui/TypedCombo.h"

#include <QComboBox>

namespace ui
{

void makeTypedEditable(QComboBox *combo)
{
    combo->setEditable(true);
    // Without a completer the box also matches an item on Enter only as spelt.
    combo->setCompleter(nullptr);
}

} // namespace ui
