#include "core/Shell.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QUrl>

namespace shell
{

void open(const QString &relativeName)
{
    QString name = relativeName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    ui::openUrl(QUrl::fromLocalFile(QDir::current().absoluteFilePath(name)).toString());
}

} // namespace shell
