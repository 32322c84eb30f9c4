#pragma once
// The main window: the MDI parent of every work form and the only way into them, through its
// menu. Its creation runs the start-up load; closing it offers the daily backup copy
// of a clinic database kept in a file.

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class QAction;
class QMdiArea;

namespace db
{
class Connection;
}

class TPservice : public QMainWindow
{
    Q_OBJECT
public:
    explicit TPservice(QWidget *parent = nullptr);
    ~TPservice() override;

    static TPservice *instance();

    QMdiArea *mdiArea() const { return m_mdi; }
    db::Connection &connection() { return *m_conn; }

    // True when every step of the start-up load succeeded.
    bool startupSucceeded() const { return m_startupOk; }

    // The action of a menu group or item by its name (nullptr if none).
    QAction *menuItem(const QString &name) const { return m_actions.value(name); }
    // True when the item and its group are both visible and enabled.
    bool isReachable(const QString &name) const;

    // Runs a menu item as a click would; does nothing when the item cannot be reached.
    void runMenuItem(const QString &name);

    // A login or logout: the user level becomes level (outside 1 to 7: nobody) and the menu
    // follows it. When nobody is logged in any more, or another user is, or the same user at
    // another level, the work windows opened before are closed first.
    void applyUserLevel(int level, const QString &userName = QString());

    // The forms that no menu item opens.
    void openRefDatabase();
    void openDataServTools();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void buildMenu();
    void Logout1Click();
    void CannotReadTHAI1Click();
    void closeWorkWindows();
    void track(QWidget *form);
    // The backup question and copy; false when the user keeps the program open.
    bool FormClose();
    bool offersFileBackup(); // the clinic database is a file that can be copied

    QMdiArea *m_mdi = nullptr;
    std::unique_ptr<db::Connection> m_conn;
    bool m_startupOk = false;
    QHash<QString, QAction *> m_actions;
    QList<QPointer<QWidget>> m_workWindows;
    QString m_sessionUser;
};
