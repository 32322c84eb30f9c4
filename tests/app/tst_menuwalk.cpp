// The staff's walk through the whole program: every menu item that opens a form is triggered on
// the real main window, maximised on a 1366 x 768 screen, for a level-1 user. The form must
// open without an error box, lie inside the work area with every visible control, show no
// blank button and no maximise button, carry the program's icon and close again without an
// error. The hidden purchase/sale items are opened directly with their mode set, on the
// fixture's older file.
//
// With CLINIC_WALK_PNG set (to a folder, or to 1 for /tmp/walk) each opened form is saved as
// <item>.png for a person to look at.

#include "app/AllForms.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/MainMenu.h"
#include "core/cPSer.h"
#include "tests/app/MenuDesk.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

using testing::DataFolderFixture;
using testing::MenuDesk;

namespace
{

// The folder the pictures go to, or empty when none are wanted.
QString pictureFolder()
{
    const QString value = qEnvironmentVariable("CLINIC_WALK_PNG");
    if (value.isEmpty() || value == "0")
        return {};
    return value == "1" ? QStringLiteral("/tmp/walk") : value;
}

// Visible push and tool buttons that show neither a text nor an icon.
QStringList blankButtons(QWidget *form)
{
    QStringList blank;
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
        if (!qobject_cast<QPushButton *>(b) && !qobject_cast<QToolButton *>(b))
            continue;
        if (!b->isVisibleTo(form) || b->width() <= 0 || b->height() <= 0)
            continue;
        if (b->text().trimmed().isEmpty() && b->icon().isNull())
            blank << (b->objectName().isEmpty() ? QString(b->metaObject()->className())
                                                : b->objectName());
    }
    return blank;
}

// Forms of the program that no menu item opens.
const char *const offMenuForms[] = {"TRef_Database", "Tdata_serv_tools"};

// Labels that show a lone "?": a help or search sign that does not look like a button.
QStringList looseQuestionMarks(QWidget *form)
{
    QStringList loose;
    for (QLabel *l : form->findChildren<QLabel *>())
        if (l->isVisibleTo(form) && l->text().trimmed() == QLatin1String("?"))
            loose << (l->objectName().isEmpty() ? QStringLiteral("QLabel") : l->objectName());
    return loose;
}

// The screen the clinic's PCs have, and what a maximised main window keeps of it: a task bar of
// about 40 pixels and the window's own title bar of about 30 take the rest.
const QRect screen(0, 0, 1366, 768);
const QRect mainClientArea(0, 30, 1366, 768 - 30 - 40);

// Widgets that only hold others; the controls inside them are checked instead.
bool onlyHolds(const QWidget *w)
{
    const QMetaObject *type = w->metaObject();
    return type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject ||
           type == &QStackedWidget::staticMetaObject || type == &QSplitter::staticMetaObject;
}

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
}

// The visible controls of the window (not inside a list's or scroll area's viewport, where the
// user scrolls to them) that are not wholly inside the area (global coordinates), or not inside
// the widget that holds them: either way part of the control cannot be seen or reached.
QStringList controlsOutside(QWidget *window, const QRect &area)
{
    QStringList outside;
    const std::function<void(QWidget *, const QRect &)> walk = [&](QWidget *parent,
                                                                   const QRect &clip) {
        for (QObject *o : parent->children()) {
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || w->isWindow() || !w->isVisibleTo(window) || w->width() <= 0 ||
                w->height() <= 0)
                continue;
            const QRect rect(w->mapToGlobal(QPoint(0, 0)), w->size());
            if (!onlyHolds(w) && !clip.contains(rect))
                outside << QString("%1 %2,%3 %4x%5")
                               .arg(nameOf(w))
                               .arg(rect.x())
                               .arg(rect.y())
                               .arg(rect.width())
                               .arg(rect.height());
            else if (!qobject_cast<QAbstractScrollArea *>(w))
                walk(w, clip & rect);
        }
    };
    walk(window, area & QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
    return outside;
}

// The pictures the data-folder tool puts into a new data folder: the clinic logo, the forms'
// backgrounds and the photos that stand in for a missing one.
void writeStandInPictures(const QString &dataPath)
{
    const char *files[] = {"logo.bmp", "clinic.jpg", "mypanel.jpg", "pict_member/temp.jpg",
                           "pict_between/temp.jpg"};
    for (const char *file : files) {
        const QString path = dataPath + QLatin1String(file);
        QDir().mkpath(QFileInfo(path).path());
        QImage image(240, 180, QImage::Format_RGB32);
        image.fill(QColor(0xdd, 0xdd, 0xdd));
        QVERIFY(image.save(path));
    }
}

} // namespace

class MenuWalkTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void formOpensCleanly_data();
    void formOpensCleanly();

private:
    std::unique_ptr<MenuDesk> m_desk;    // the main window on its fixture folder
    TPservice *m_window = nullptr;       // the desk's main window
    testing::ScriptedUi *m_ui = nullptr; // the desk's answering side of the ui seam
};

void MenuWalkTest::initTestCase()
{
    m_desk = std::make_unique<MenuDesk>(
        [](DataFolderFixture &folder) {
            folder.exec("update norvasys set OF_NAME = 'คลินิกทดสอบ'");
            writeStandInPictures(folder.dataPath());
        },
        mainClientArea);
    m_window = &m_desk->window();
    m_ui = &m_desk->ui();
    QVERIFY(m_window->isActiveWindow());
    QVERIFY(m_window->startupSucceeded());
    if (!pictureFolder().isEmpty())
        QDir().mkpath(pictureFolder());
}

void MenuWalkTest::cleanupTestCase()
{
    m_desk.reset();
}

void MenuWalkTest::cleanup()
{
    // A failed row leaves nothing open behind it for the next one.
    m_desk->closeAll();
}

void MenuWalkTest::formOpensCleanly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("direct"); // hidden in the menu: opened by class with the mode set
    for (const menu::Item &item : menu::items()) {
        if (item.kind != menu::Kind::Form)
            continue;
        const menu::Item *group = menu::find(item.group);
        const bool hidden = item.hidden || (group && group->hidden);
        QTest::newRow(qPrintable(item.name)) << item.name << hidden;
    }
    // The data-folder and database-tools forms are on no menu; they are opened by class.
    for (const char *form : offMenuForms)
        QTest::newRow(form) << QString(form) << true;
}

void MenuWalkTest::formOpensCleanly()
{
    QFETCH(QString, name);
    QFETCH(bool, direct);
    const menu::Item offMenu{name, name, menu::Kind::Form, name, {}, true, {}};
    const menu::Item *item = menu::find(name);
    if (!item &&
        std::find(std::begin(offMenuForms), std::end(offMenuForms), name) != std::end(offMenuForms))
        item = &offMenu;
    QVERIFY(item);
    if (!forms::isRegistered(item->target))
        QSKIP(qPrintable(item->target + " is not in this build"));
    if (!direct)
        QVERIFY2(m_window->isReachable(name), "a level-1 user cannot reach the item");

    m_ui->clear();
    QPointer<QWidget> form = m_desk->open(*item, direct);
    QVERIFY2(form, qPrintable(name + " did not open " + item->target));
    QVERIFY2(m_ui->count(ui::PromptKind::Error) == 0,
             qPrintable("error on opening: " + m_ui->texts(ui::PromptKind::Error).join(" | ")));
    if (!m_ui->texts().isEmpty())
        qInfo("%s asked on opening: %s", qPrintable(name), qPrintable(m_ui->texts().join(" | ")));

    // The window the user sees: the MDI child frame, or the form's own window.
    QWidget *frame = form->isWindow() ? form.data() : form->parentWidget();
    while (frame && !frame->isWindow() && !qobject_cast<QMdiSubWindow *>(frame))
        frame = frame->parentWidget();
    QVERIFY(frame);
    if (!pictureFolder().isEmpty())
        QVERIFY(frame->grab().save(pictureFolder() + "/" + name + ".png"));
    // The window and each of its controls where the user can see and reach them: inside the
    // main window's work area, or for a window of its own inside the screen.
    const bool child = qobject_cast<QMdiSubWindow *>(frame);
    QWidget *work = m_window->mdiArea()->viewport();
    const QRect area = child ? QRect(work->mapToGlobal(QPoint(0, 0)), work->size())
                             : QRect(screen.topLeft(), screen.size() - QSize(0, 40));
    const QRect window(frame->mapToGlobal(QPoint(0, 0)), frame->size());
    QStringList outside = controlsOutside(form, area);
    if (!area.contains(window))
        outside.prepend(QString("the window %1,%2 %3x%4")
                            .arg(window.x())
                            .arg(window.y())
                            .arg(window.width())
                            .arg(window.height()));
    QVERIFY2(outside.isEmpty(), qPrintable(QString("out of the work area %1,%2 %3x%4: %5")
                                               .arg(area.x())
                                               .arg(area.y())
                                               .arg(area.width())
                                               .arg(area.height())
                                               .arg(outside.join(", "))));

    // A fixed window has nothing to maximise to; every title bar shows the program's icon.
    // (Without the customise hint a window manager shows its own buttons, maximise included.)
    const Qt::WindowFlags flags = frame->windowFlags();
    QVERIFY2((flags & Qt::CustomizeWindowHint) && !(flags & Qt::WindowMaximizeButtonHint),
             "a maximise button");
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(frame->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());

    // A window smaller than its layout's minimum cuts its own controls off.
    const QSize least = form->minimumSizeHint();
    QVERIFY2(form->width() >= least.width() && form->height() >= least.height(),
             qPrintable(QString("form %1x%2 smaller than its controls need (%3x%4)")
                            .arg(form->width())
                            .arg(form->height())
                            .arg(least.width())
                            .arg(least.height())));

    // A window that does not scroll shows its controls at the size they were laid out for;
    // squeezed into the work area, its memos and lists shrink until the last runs into the
    // bottom edge.
    const QSize laidOut = form->sizeHint();
    if (form->findChildren<QScrollArea *>().isEmpty()) {
        QVERIFY2(form->width() >= laidOut.width() && form->height() >= laidOut.height(),
                 qPrintable(QString("form %1x%2 squeezed below its layout (%3x%4)")
                                .arg(form->width())
                                .arg(form->height())
                                .arg(laidOut.width())
                                .arg(laidOut.height())));
    }

    const QStringList blank = blankButtons(frame);
    QVERIFY2(blank.isEmpty(), qPrintable("blank buttons: " + blank.join(", ")));
    const QStringList loose = looseQuestionMarks(frame);
    QVERIFY2(loose.isEmpty(), qPrintable("a lone \"?\" that is no button: " + loose.join(", ")));

    m_ui->clear();
    QPointer<QWidget> shown = frame;
    frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(m_ui->count(ui::PromptKind::Error) == 0,
             qPrintable("error on closing: " + m_ui->texts(ui::PromptKind::Error).join(" | ")));
    QVERIFY2(shown.isNull() || !shown->isVisible(), "the form did not close");
}

QTEST_MAIN(MenuWalkTest)
#include "tst_menuwalk.moc"
