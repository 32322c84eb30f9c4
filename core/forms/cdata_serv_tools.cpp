/*
 * Compacts or repairs the SQLite file named by my_abs_file, and a repair also rebuilds the stock
 * balance in the clinic database. Both buttons go through run(), which reads the path afresh,
 * tries the file, closes it, lets the tool work on a connection of its own and opens the file
 * again to show the clinic name. All these openings use the one name in m_connName, so each must
 * be closed before the next.
 */
#include "core/forms/cdata_serv_tools.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Logging.h"
#include "core/TextFiles.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>

using chrome::named;

namespace
{

const QString doneText = QStringLiteral("เสร็จแล้ว ...");

// What the integrity check finds after the indexes were rebuilt; empty when all is well.
QString repairFile(const QString &path, const QString &connName)
{
    QSqlDatabase d = db::openSqliteFile(path, connName, true);
    // Rebuilding the indexes first means that the check reports only what this could not cure.
    db::Query::execute(d, QStringLiteral("REINDEX"));
    db::Query check(d);
    check.setSql(QStringLiteral("PRAGMA integrity_check"));
    check.open();
    QStringList problems;
    for (int r = 0; r < check.recordCount(); ++r)
        problems << check.value(r, 0).toString();
    // SQLite answers with the single row "ok" when it finds nothing, otherwise with one row per
    // problem.
    if (problems == QStringList{QStringLiteral("ok")})
        problems.clear();
    return problems.join(QLatin1Char('\n'));
}

// The clinic database's stock balance formed afresh from the movement lines.
void rebuildClinicStockBalance()
{
    // With no clinic database set there is no balance to rebuild, and the repair still counts as
    // done.
    if (my_conn_string.isEmpty())
        return;
    db::Connection clinic(my_conn_string, QStringLiteral("stock_repair"));
    QSqlDatabase d = clinic.db();
    // In one transaction, so a failure halfway leaves the former balance in place.
    db::inTransaction(d, [&] { db::rebuildStockBalance(d); });
}

void compactFile(const QString &path, const QString &connName)
{
    // SQLite refuses VACUUM inside a transaction, so this must not be wrapped in one as the
    // balance is. The local handle ends with the function, before the caller removes the
    // connection.
    QSqlDatabase d = db::openSqliteFile(path, connName, true);
    db::Query::execute(d, QStringLiteral("VACUUM"));
}

} // namespace

Tdata_serv_tools::Tdata_serv_tools(QWidget *parent)
    : QWidget(parent), m_connName(db::uniqueConnectionName(QStringLiteral("older_tools")))
{
    setObjectName(QStringLiteral("data_serv_tools"));
    setWindowTitle(QStringLiteral(" Talbex Data Tools"));
    DBEdit1 = named(new QLineEdit, "DBEdit1");
    DBEdit1->setReadOnly(true);
    Button1 = named(new QPushButton(QStringLiteral("Compact")), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("Repair")), "Button2");
    Button3 = named(new QPushButton(QStringLiteral("เลิก")), "Button3");
    auto *layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("สถานประกอบการ")), 0, 0);
    layout->addWidget(DBEdit1, 0, 1);
    layout->addWidget(Button1, 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("สำหรับแก้ไขฐานข้อมูลที่มีขนาดโตผิดปกติ")), 1, 1);
    layout->addWidget(Button2, 2, 0);
    layout->addWidget(new QLabel(QStringLiteral("สำหรับแก้ไขฐานข้อมูลที่มีปัญหา Index ไม่สามารถค้นหาข้อมูลได้")),
                      2, 1);
    layout->addWidget(Button3, 3, 0);
    connect(Button1, &QPushButton::clicked, this, &Tdata_serv_tools::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Tdata_serv_tools::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &Tdata_serv_tools::Button3Click);
}

// openOlder() leaves its connection open for as long as the form lives, so it is removed here.
Tdata_serv_tools::~Tdata_serv_tools()
{
    closeOlder();
}

void Tdata_serv_tools::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation) {
        m_firstActivation = false;
        if (!my_abs_file.isEmpty())
            openOlder();
    }
}

// Qt wants no database or query object of a connection alive when it is removed. The handles in
// this code are therefore kept local to the functions that open it.
void Tdata_serv_tools::closeOlder()
{
    db::removeConnection(m_connName);
}

// Opens the older file and shows its clinic name; false (after the error box) when it fails.
bool Tdata_serv_tools::openOlder()
{
    return ui::guard([this] {
        QSqlDatabase d = db::openSqliteFile(my_abs_file, m_connName, true);
        const QSqlRecord row =
            db::Query::selectOne(d, QStringLiteral("Select of_name from norvasys"));
        // A file without a norvasys row still counts as opened; only the name stays empty.
        DBEdit1->setText(row.isEmpty() ? QString() : row.value(0).toString());
    });
}

void Tdata_serv_tools::run(Tool tool)
{
    // The two parts are joined as they are, so the text in app_path.txt must end with a separator:
    // "C:/clinic/" gives "C:/clinic/dat_clinic.abs". If it can't be read, the path and the buttons
    // stay as they were.
    if (!ui::guard([] {
            my_abs_file =
                textfiles::readWhole(QDir::current().filePath(QStringLiteral("app_path.txt"))) +
                QStringLiteral("dat_clinic.abs");
        }))
        return;
    // Only the last lines of this method switch the buttons on again, so they stay off when the
    // file can't be opened or the tool fails.
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    if (!openOlder())
        return;
    closeOlder();
    bool ok = true;
    if (tool == Tool::Repair) {
        QString problems;
        // The file comes first: if its repair throws, the stock balance is not touched. Problems
        // that are merely found leave ok true, so the buttons return.
        ok = ui::guard([&] {
            problems = repairFile(my_abs_file, m_connName);
            rebuildClinicStockBalance();
        });
        closeOlder();
        if (ok && !problems.isEmpty()) {
            ui::error(problems);
            ui::message(problems);
        } else if (ok) {
            ui::message(doneText);
        }
    } else {
        // A database failure is handled inside and clears ok while the guard still returns true,
        // which is why both results are joined below.
        const bool ran = ui::guard([&] {
            try {
                compactFile(my_abs_file, m_connName);
                ui::message(doneText);
            } catch (const platform::Failure &e) {
                ok = false;
                qCWarning(lcSettings).noquote() << "compact failed:" << e.message();
                ui::message(e.message());
                ui::error(e.message());
            }
        });
        ok = ran && ok; // false after a failure, or a programming error the guard showed
        closeOlder();
    }
    // openOlder() stands first on purpose of order: with ok in front, a failed tool would leave
    // the file closed and the name not reloaded.
    if (openOlder() && ok) {
        Button1->setEnabled(true);
        Button2->setEnabled(true);
    }
}

void Tdata_serv_tools::Button1Click()
{
    run(Tool::Compact);
}

void Tdata_serv_tools::Button2Click()
{
    run(Tool::Repair);
}

void Tdata_serv_tools::Button3Click()
{
    close();
}
