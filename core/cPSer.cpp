#include "core/cPSer.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/StartUp.h"
#include "db/Connection.h"
#include "platform/ui/Guard.h"

#include <QDir>
#include <QMdiArea>
#include <QPointer>

namespace
{
QPointer<TPservice> mainWindow;
}

TPservice::TPservice(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Pservice"));
    setWindowTitle(QStringLiteral(" Talbex Harnvale 5.3  < โปรแกรมบริหารสถานพยาบาล >"));
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(m_mdi);
    forms::setMdiArea(m_mdi);
    m_conn = std::make_unique<db::Connection>(QString(), QStringLiteral("main"));
    mainWindow = this;
    FormCreate();
}

TPservice::~TPservice()
{
    if (forms::mdiArea() == m_mdi)
        forms::setMdiArea(nullptr);
}

TPservice *TPservice::instance()
{
    return mainWindow;
}

void TPservice::FormCreate()
{
    main_user_level = 0;
    main_product_line = QStringLiteral("orrick");
    m_startupOk = ui::guard([this] { startup::loadConfiguration(QDir::currentPath(), *m_conn); });
}
