#pragma once
// An editable combo box whose text is exactly what the user typed. Qt's own completes a typed
// "1" inline to the item "10" (so a run for "1" would read "10"), and on Enter takes an item
// spelt in another case in place of the typed text; this one only offers its list.

class QComboBox;

namespace ui
{

// Makes combo editable without inline completion.
void makeTypedEditable(QComboBox *combo);

} // namespace ui
