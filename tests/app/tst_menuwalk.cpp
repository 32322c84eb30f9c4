// The staff's walk through the whole program: every menu item that opens a form is triggered on
// the real main window (1366 x 768, a level-1 user). The form must open without an error box,
// lie inside the work area, show no blank button and close again without an error. The hidden
// purchase/sale items are opened directly with their mode set, on the fixture's older file.
//
// With CLINIC_WALK_PNG set (to a folder, or to 1 for /tmp/walk) each opened form is saved as
// <item>.png for a person to look at.

#include "app/AllForms.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/MainMenu.h"
#include "core/cPSer.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>
#include <QtTest>
#include <memory>

using testing::DataFolderFixture;
using testing::ScriptedUi;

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

// Forms of other desks that open smaller than their controls; each row passes again (and then
// fails as an unexpected pass) once its form is mended.
const char *knownCutForm(const QString &item)
{
    static const QHash<QString, const char *> known = {};
    return known.value(item, nullptr);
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
    QWidget *openItem(const menu::Item &item, bool direct);

    std::unique_ptr<DataFolderFixture> m_folder;
    std::unique_ptr<ScriptedUi> m_ui;
    std::unique_ptr<TPservice> m_window;
};

void MenuWalkTest::initTestCase()
{
    registerAllForms();
    m_folder = std::make_unique<DataFolderFixture>();
    m_folder->exec("update norvasys set OF_NAME = 'คลินิกทดสอบ'");
    writeStandInPictures(m_folder->dataPath());
    m_ui = std::make_unique<ScriptedUi>();
    m_window = std::make_unique<TPservice>();
    m_window->resize(1366, 768);
    m_window->show();
    m_window->activateWindow(); // some forms set themselves up on their first activation
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    m_window->applyUserLevel(1, "admin");
    QVERIFY(m_window->startupSucceeded());
    if (!pictureFolder().isEmpty())
        QDir().mkpath(pictureFolder());
}

void MenuWalkTest::cleanupTestCase()
{
    m_window.reset();
    m_ui.reset();
    my_abs_file.clear();
    m_folder.reset();
}

void MenuWalkTest::cleanup()
{
    // A failed row leaves nothing open behind it for the next one.
    m_window->mdiArea()->closeAllSubWindows();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (top != m_window.get() && top->isVisible())
            top->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    my_abs_file.clear();
    m_ui->decide = {};
    m_ui->clear();
    m_window->applyUserLevel(1, "admin"); // the login window logs out when it opens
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
}

QWidget *MenuWalkTest::openItem(const menu::Item &item, bool direct)
{
    QMdiArea *mdi = m_window->mdiArea();
    const QWidgetList before = QApplication::topLevelWidgets();
    const QList<QMdiSubWindow *> subsBefore = mdi->subWindowList();
    if (direct) {
        my_abs_file = m_folder->dataPath() + "dat_clinic.abs";
        if (item.setMode)
            item.setMode();
        forms::open(item.target);
    } else {
        m_window->menuItem(item.name)->trigger();
    }
    for (QMdiSubWindow *sub : mdi->subWindowList())
        if (!subsBefore.contains(sub))
            return sub->widget();
    for (QWidget *top : QApplication::topLevelWidgets())
        if (!before.contains(top) && top->isVisible() && top->isWindow())
            return top;
    return nullptr;
}

void MenuWalkTest::formOpensCleanly()
{
    QFETCH(QString, name);
    QFETCH(bool, direct);
    const menu::Item *item = menu::find(name);
    QVERIFY(item);
    if (!forms::isRegistered(item->target))
        QSKIP(qPrintable(item->target + " is not in this build"));
    if (!direct)
        QVERIFY2(m_window->isReachable(name), "a level-1 user cannot reach the item");

    m_ui->clear();
    QPointer<QWidget> form = openItem(*item, direct);
    QVERIFY2(form, qPrintable(name + " did not open " + item->target));
    QTest::qWait(20); // queued start-up work of the form (first focus, deferred loads)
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
    if (qobject_cast<QMdiSubWindow *>(frame)) {
        const QRect area = m_window->mdiArea()->viewport()->rect();
        QVERIFY2(area.contains(frame->geometry()),
                 qPrintable(QString("window %1,%2 %3x%4 outside the work area %5x%6")
                                .arg(frame->x())
                                .arg(frame->y())
                                .arg(frame->width())
                                .arg(frame->height())
                                .arg(area.width())
                                .arg(area.height())));
    } else {
        const QRect screen = m_window->geometry();
        QVERIFY2(frame->width() <= screen.width() && frame->height() <= screen.height(),
                 qPrintable(QString("own window %1x%2 larger than the main window")
                                .arg(frame->width())
                                .arg(frame->height())));
    }

    // A window smaller than its layout's minimum cuts its own controls off.
    const QSize least = form->minimumSizeHint();
    if (const char *reason = knownCutForm(name))
        QEXPECT_FAIL("", reason, Continue);
    QVERIFY2(form->width() >= least.width() && form->height() >= least.height(),
             qPrintable(QString("form %1x%2 smaller than its controls need (%3x%4)")
                            .arg(form->width())
                            .arg(form->height())
                            .arg(least.width())
                            .arg(least.height())));

    const QStringList blank = blankButtons(frame);
    QVERIFY2(blank.isEmpty(), qPrintable("blank buttons: " + blank.join(", ")));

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
