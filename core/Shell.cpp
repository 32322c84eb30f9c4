/*
 * Resolves a file name against the current folder, checks that the file is there and hands it to
 * the desktop as a file URL, with a warning to the user when either step fails.
 */
#include "core/Shell.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace shell
{

namespace
{
QString slashed(const QString &relativeName)
{
    QString name = relativeName;
    // Qt paths use '/', so the menu's help_clinic\hv_overall.mp4 becomes
    // help_clinic/hv_overall.mp4.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name;
}
} // namespace

void open(const QString &relativeName)
{
    const QString path = QDir::current().absoluteFilePath(slashed(relativeName));
    if (!QFileInfo(path).isFile()) {
        ui::warning(QStringLiteral("ไม่พบไฟล์ %1 ในโฟลเดอร์ของโปรแกรม %2")
                        .arg(slashed(relativeName), QDir::toNativeSeparators(QDir::currentPath())));
        return;
    }
    if (!ui::openUrl(QUrl::fromLocalFile(path).toString()))
        ui::warning(QStringLiteral("ไม่มีโปรแกรมที่เปิดไฟล์ %1 ได้").arg(slashed(relativeName)));
}

} // namespace shell
