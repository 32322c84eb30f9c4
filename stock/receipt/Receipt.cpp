/*
 * Picks the Thai or English text for messages and questions by the language setting.
 */
#include "stock/receipt/Receipt.h"
#include "core/Language.h"
#include "platform/ui/Dialogs.h"

namespace instock
{

bool english()
{
    return languageIsEnglish();
}

void say(const QString &thai, const QString &englishText)
{
    if (languageIsThai())
        ui::message(thai);
    else if (languageIsEnglish())
        ui::message(englishText.isEmpty() ? thai : englishText);
}

// Unlike say, this always shows something, because the caller needs an answer.
bool ask(const QString &thai, const QString &englishText)
{
    return ui::yesNo(english() && !englishText.isEmpty() ? englishText : thai);
}

} // namespace instock
