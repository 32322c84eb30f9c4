/*
 * Loads patient pictures from the pict_member folder, and falls back to temp.jpg with a not-found
 * caption when a patient's picture cannot be loaded.
 */
#include "registers/PatientPhoto.h"

#include "core/Globals.h"

namespace registers
{

// A code with a slash, a backslash or two dots in a row gives an empty name, which
// loadMemberPicture() refuses, so such a patient is shown with temp.jpg.
QString patientPhotoName(const QString &code)
{
    if (code.contains(QLatin1Char('/')) || code.contains(QLatin1Char('\\')) ||
        code.contains(QLatin1String("..")))
        return QString();
    return code + QStringLiteral(".jpg");
}

bool loadMemberPicture(const QString &fileName, QImage &image)
{
    // Cleared first, so a refused name leaves no earlier picture in image.
    image = QImage();
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) ||
        fileName.contains(QLatin1Char('\\')) || fileName.contains(QLatin1String("..")))
        return false;
    return image.load(my_app_path + QStringLiteral("pict_member/") + fileName);
}

QImage standInPhoto()
{
    QImage image;
    loadMemberPicture(QStringLiteral("temp.jpg"), image);
    return image;
}

ShownPhoto patientPhotoOrStandIn(const QString &custNo)
{
    ShownPhoto shown;
    shown.caption = custNo.isEmpty() ? QStringLiteral("temp.jpg") : patientPhotoName(custNo);
    if (!loadMemberPicture(shown.caption, shown.image)) {
        shown.caption = QStringLiteral("ไม่พบรูป ...");
        shown.image = standInPhoto();
    }
    return shown;
}

} // namespace registers
