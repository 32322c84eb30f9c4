#pragma once
// A box that the Enter order or the program moves the focus into selects its text, as Tab
// does, so that what is typed replaces it: a quantity "1" then 10 typed gives 10, not 110.
// Installed once on the application when it is created; a click still places the cursor.

namespace ui
{

void selectTextOnProgramFocus();

} // namespace ui
