/*
 * Tests whether my_abs_file names an existing file and, through require(), stops the calling
 * handler with a Thai message when it does not.
 */
#include "core/OlderFile.h"
#include "core/Globals.h"
#include "platform/ui/Guard.h"

#include <QFileInfo>

namespace olderfile
{

bool present()
{
    const QString path = my_abs_file.trimmed();
    // isFile() is false for a folder too, so a path to a directory counts as missing.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString missingMessage(const QString &consequence)
{
    return QStringLiteral("ยังไม่ได้กำหนดแฟ้มข้อมูล dat_clinic.abs หรือไม่พบแฟ้มนี้ ") + consequence +
           QStringLiteral(" (กำหนดได้ที่หน้าจอเครื่องมือฐานข้อมูล)");
}

void require(const QString &consequence)
{
    if (!present())
        ui::fail(missingMessage(consequence));
}

} // namespace olderfile
