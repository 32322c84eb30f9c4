/*
 * Chooses one of four sale prints from a one-character setting and runs it. The choice passes
 * through a class name, so a further print needs a branch in both functions; a name that only the
 * first one knows would end in the user message.
 */
#include "stock/SalePrints.h"
#include "platform/ui/Dialogs.h"
#include "stock/cPrnDO4s.h"
#include "stock/cPrnDO8.h"
#include "stock/cPrnDO9.h"
#include "stock/cPrnDO9s.h"

namespace trade
{

QString salePrintClassName(const QString &line5)
{
    // Blanks around the setting are ignored: " 4 " gives TPrnDO8, while "04" or an empty value
    // gives no name.
    const QString v = line5.trimmed();
    if (v == QLatin1String("0"))
        return QStringLiteral("TPrnDO9s");
    if (v == QLatin1String("1") || v == QLatin1String("4"))
        return QStringLiteral("TPrnDO8");
    if (v == QLatin1String("2"))
        return QStringLiteral("TPrnDO4s");
    if (v == QLatin1String("3"))
        return QStringLiteral("TPrnDO9");
    return QString();
}

bool printSaleDocument(const QString &line5)
{
    const QString form = salePrintClassName(line5);
    if (form == QLatin1String("TPrnDO9s"))
        return printouts::printAndRelease<TPrnDO9s>();
    if (form == QLatin1String("TPrnDO8"))
        return printouts::printAndRelease<TPrnDO8>();
    if (form == QLatin1String("TPrnDO4s"))
        return printouts::printAndRelease<TPrnDO4s>();
    if (form == QLatin1String("TPrnDO9"))
        return printouts::printAndRelease<TPrnDO9>();
    ui::message(
        QStringLiteral("ไม่มีแบบฟอร์มสำหรับรูปแบบที่ตั้งไว้ (%1) จึงไม่ได้พิมพ์เอกสาร").arg(line5.trimmed()));
    return false;
}

} // namespace trade
