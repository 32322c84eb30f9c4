#pragma once
// The main window: the MDI parent of every work form. Its creation runs the start-up load.

#include <QMainWindow>
#include <memory>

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

private:
    void FormCreate();

    QMdiArea *m_mdi = nullptr;
    std::unique_ptr<db::Connection> m_conn;
    bool m_startupOk = false;
};
