/*
 * Moves whole UTF-8 files to and from strings and reports a failed open or save through ui::fail.
 */
#include "core/TextFiles.h"
#include "platform/ui/Guard.h"

#include <QFile>
#include <QSaveFile>

namespace textfiles
{

QString readWhole(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        ui::fail(QStringLiteral("เปิดแฟ้ม \"%1\" ไม่ได้ %2").arg(path, f.errorString()));
    return QString::fromUtf8(f.readAll());
}

QString readTrimmed(const QString &path)
{
    return readWhole(path).trimmed();
}

void writeWhole(const QString &path, const QString &value)
{
    // The target is replaced only at commit, so a failed write leaves the old file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(value.toUtf8()) < 0 || !f.commit())
        ui::fail(QStringLiteral("สร้างแฟ้ม \"%1\" ไม่ได้ %2").arg(path, f.errorString()));
}

} // namespace textfiles
