#include "app/AllForms.h"
#include "core/cPSer.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Harnvale 5.2"));
    registerAllForms();
    TPservice mainWindow;
    mainWindow.showMaximized();
    return app.exec();
}
