#include "platform/ui/InterfaceFont.h"

#include <QApplication>
#include <QFontDatabase>

namespace ui
{

void useInterfaceFont()
{
    // Waree's Latin letters are those of DejaVu Sans and its Thai letters are drawn to match
    // them; Loma is the nearest other Thai sans-serif of the TLWG set.
    for (const char *family : {"Waree", "Loma"}) {
        if (!QFontDatabase::hasFamily(QLatin1String(family)))
            continue;
        QFont font = QApplication::font();
        font.setFamily(QLatin1String(family));
        QApplication::setFont(font);
        return;
    }
}

} // namespace ui
