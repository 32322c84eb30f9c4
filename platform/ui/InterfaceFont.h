#pragma once
// The interface font: one family that draws Thai and Latin letters at the same size, so a box
// holding "ตรวจ Refresh" does not mix a small Thai fallback with a larger Latin face.

namespace ui
{

// Sets the application font (call once the application exists); keeps the point size.
void useInterfaceFont();

} // namespace ui
