#include "core/cPSer.h"
#include "core/AccessLevels.h"
#include "core/DailyBackup.h"
#include "core/FormChrome.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/MainMenu.h"
#include "core/Shell.h"
#include "core/StartUp.h"
#include "core/forms/cPasswd.h"
#include "db/Connection.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QLoggingCategory>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>

Q_LOGGING_CATEGORY(lcShell, "clinic.core")

namespace
{
QPointer<TPservice> mainWindow;

// The question names this installation's own backup folder.
QString backupQuestion()
{
    return QStringLiteral("ต้องการสำรองข้อมูลนี้ตอนนี้ หรือไม่ ?  แฟ้มที่สำรองจะเก็บไว้ที่ ") +
           QDir::toNativeSeparators(my_app_path + QStringLiteral("backup/Harnvalexx.s3db")) +
           QStringLiteral(" อักษร xx คือวันที่ Backup เมื่อจะนำกลับมา Restore "
                          "จะต้องลบ อักษร xx ออกก่อน จึงจะใช้งานได้ ");
}
const QString closeWithoutBackupQuestion =
    QStringLiteral("สำรองข้อมูลไม่สำเร็จ  ต้องการปิดโปรแกรมโดยไม่สำรองข้อมูล หรือไม่ ?");
const QString cannotReadThaiText =
    QStringLiteral("หากหน้าจอแสดงภาษาไทยไม่ได้ ดูวิธีแก้ไขได้ที่หน้าคู่มือการใช้งาน clinic_book\\index.html "
                   "(HELP > คู่มือการใช้งาน)\n"
                   "If Thai text cannot be read, see the help pages: clinic_book\\index.html "
                   "(HELP > คู่มือการใช้งาน).");
} // namespace

TPservice::TPservice(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Pservice"));
    setWindowTitle(QStringLiteral(" Talbex Harnvale 5.3  < โปรแกรมบริหารสถานพยาบาล >"));
    // Every window opened from here on shows it in its title bar, instead of the toolkit's own.
    QApplication::setWindowIcon(chrome::programIcon());
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("MdiArea"));
    setCentralWidget(m_mdi);
    forms::setMdiArea(m_mdi);
    m_conn = std::make_unique<db::Connection>(QString(), QStringLiteral("main"));
    mainWindow = this;
    buildMenu();
    FormCreate();
}

TPservice::~TPservice()
{
    for (const QPointer<QWidget> &w : std::as_const(m_workWindows))
        if (w && w->isWindow())
            delete w.data();
    if (forms::mdiArea() == m_mdi)
        forms::setMdiArea(nullptr);
}

TPservice *TPservice::instance()
{
    return mainWindow;
}

void TPservice::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *group = nullptr;
    for (const menu::Item &item : menu::items()) {
        QAction *action = nullptr;
        if (item.kind == menu::Kind::Group) {
            group = bar->addMenu(item.caption);
            group->setObjectName(item.name);
            action = group->menuAction();
        } else {
            action = new QAction(item.caption, this);
            if (item.name == QLatin1String("mProduct"))
                action->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
            (item.group.isEmpty() ? static_cast<QWidget *>(bar) : group)->addAction(action);
            const QString name = item.name;
            connect(action, &QAction::triggered, this, [this, name] { runMenuItem(name); });
        }
        action->setObjectName(item.name);
        if (item.hidden) {
            action->setVisible(false);
            action->setEnabled(false);
        }
        m_actions.insert(item.name, action);
    }
}

void TPservice::FormCreate()
{
    main_user_level = 0;
    rights::apply(m_actions, 0);
    main_product_line = QStringLiteral("orrick");
    m_startupOk = ui::guard([this] { startup::loadConfiguration(QDir::currentPath(), *m_conn); });
}

bool TPservice::isReachable(const QString &name) const
{
    const menu::Item *item = menu::find(name);
    QAction *a = m_actions.value(name);
    if (!item || !a || !a->isVisible() || !a->isEnabled())
        return false;
    return item->group.isEmpty() || isReachable(item->group);
}

void TPservice::runMenuItem(const QString &name)
{
    const menu::Item *item = menu::find(name);
    if (!item || !isReachable(name))
        return;
    switch (item->kind) {
    case menu::Kind::Form:
        ui::guard([&] {
            if (!forms::isRegistered(item->target)) {
                qInfo("Form %s is not available in this build.", qPrintable(item->target));
                return;
            }
            if (item->setMode)
                item->setMode();
            track(forms::open(item->target));
        });
        break;
    case menu::Kind::Shell:
        shell::open(item->target);
        break;
    case menu::Kind::Command:
        if (item->target == menu::cmdLogout)
            Logout1Click();
        else if (item->target == menu::cmdExit)
            close();
        else if (item->target == menu::cmdCannotReadThai)
            CannotReadTHAI1Click();
        break;
    case menu::Kind::Group:
    case menu::Kind::Heading:
        break;
    }
}

void TPservice::track(QWidget *form)
{
    if (!form)
        return;
    m_workWindows.removeAll(nullptr);
    m_workWindows.append(form);
}

void TPservice::Logout1Click()
{
    applyUserLevel(0);
}

void TPservice::CannotReadTHAI1Click()
{
    ui::message(cannotReadThaiText);
}

void TPservice::applyUserLevel(int level, const QString &userName)
{
    level = rights::normalisedLevel(level);
    const QString user = level == 0 ? QString() : userName.toLower();
    // The open forms set their commands by the level they were opened under.
    if (level == 0 || user != m_sessionUser || level != main_user_level)
        closeWorkWindows();
    m_sessionUser = user;
    main_user_level = level;
    rights::apply(m_actions, level);
    // Every login window drops the previous login's panel and greeting; the window where this
    // login was made shows its own again.
    for (Tpasswd *login : findChildren<Tpasswd *>())
        login->showLoggedOut();
}

void TPservice::closeWorkWindows()
{
    // The login window stays: it is where the next user logs in.
    const auto isLogin = [](QWidget *w) { return qobject_cast<Tpasswd *>(w) != nullptr; };
    for (QMdiSubWindow *sub : m_mdi->subWindowList())
        if (!isLogin(sub->widget()))
            sub->close();
    for (const QPointer<QWidget> &w : std::as_const(m_workWindows))
        if (w && w->isWindow() && !isLogin(w))
            w->close();
    // Also the windows that work forms opened themselves (the stock receipt's staff register).
    for (QWidget *w : forms::separateWindows())
        if (!isLogin(w))
            w->close();
    m_workWindows.removeAll(nullptr);
}

void TPservice::openRefDatabase()
{
    track(forms::open(QStringLiteral("TRef_Database")));
}

void TPservice::openDataServTools()
{
    track(forms::open(QStringLiteral("Tdata_serv_tools")));
}

bool TPservice::offersFileBackup()
{
    try {
        return m_conn->dialect().isSqlite();
    } catch (const platform::Failure &e) {
        // A file that cannot be opened is still asked about: its copy then says why it fails.
        qCWarning(lcShell).noquote() << e.message();
        return !my_conn_string.contains(QLatin1Char('='));
    }
}

bool TPservice::FormClose()
{
    // Only a clinic database kept in a file can be copied into the backup folder; a server's
    // database is backed up on the server, with the server's own dump tool.
    if (!offersFileBackup())
        return true;
    if (!ui::yesNo(backupQuestion()))
        return true;
    const bool copied = ui::guard([this] {
        backup::writeCopy(m_conn->db(), backup::dailyCopyPath(my_app_path, QDate::currentDate()));
    });
    return copied || ui::yesNo(closeWithoutBackupQuestion);
}

void TPservice::closeEvent(QCloseEvent *event)
{
    if (!FormClose()) {
        event->ignore();
        return;
    }
    // The program ends with its windows, without asking them anything.
    for (const QPointer<QWidget> &w : std::as_const(m_workWindows))
        if (w && w->isWindow())
            w->deleteLater();
    // A window that a work form opened would otherwise keep the program running.
    for (QWidget *w : forms::separateWindows())
        w->deleteLater();
    event->accept();
}
