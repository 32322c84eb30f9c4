/*
 * Shows the text of app_path.txt, lets the user change it and tries the database file in that
 * folder. The text box holds the working value: the default button and the first show fill it, the
 * save button writes it out, and the test button uses it unsaved. The test connection stays
 * registered under m_connName until the next test or the destructor removes it.
 */
#include "core/forms/cRef_Database.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/TextFiles.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "platform/ui/Guard.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QVBoxLayout>

using chrome::named;

namespace
{
// Worked out at each call from the process's current directory, so reading and writing follow that
// directory if it changes.
QString appPathFile()
{
    return QDir::current().filePath(QStringLiteral("app_path.txt"));
}
} // namespace

TRef_Database::TRef_Database(QWidget *parent)
    : QWidget(parent), m_connName(db::uniqueConnectionName(QStringLiteral("older")))
{
    setObjectName(QStringLiteral("Ref_Database"));
    setWindowTitle(QStringLiteral("Talbex_Database"));
    Memo1 = named(new QPlainTextEdit, "Memo1");
    Button1 = named(new QPushButton(QStringLiteral("ใช้ค่า Default")), "Button1");
    Button2 = named(new QPushButton(QStringLiteral("บันทึกเข้าระบบ")), "Button2");
    Button3 = named(new QPushButton(QStringLiteral("ทดสอบการติดต่อ")), "Button3");
    Label1 = named(new QLabel, "Label1");
    Label1->setVisible(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addLayout(buttons);
    layout->addWidget(Label1);
    connect(Button1, &QPushButton::clicked, this, &TRef_Database::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TRef_Database::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TRef_Database::Button3Click);
}

TRef_Database::~TRef_Database()
{
    closeOlderDatabase();
}

void TRef_Database::closeOlderDatabase()
{
    db::removeConnection(m_connName);
}

void TRef_Database::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation) {
        m_firstActivation = false;
        FormActivate();
    }
}

void TRef_Database::FormActivate()
{
    ui::guard([this] { Memo1->setPlainText(textfiles::readWhole(appPathFile())); });
}

void TRef_Database::Button1Click()
{
    Memo1->setPlainText(my_app_path);
}

void TRef_Database::Button2Click()
{
    // The form closes only after a successful write; otherwise the typed text stays on screen.
    // my_app_path itself is not changed here.
    if (ui::guard([this] { textfiles::writeWhole(appPathFile(), Memo1->toPlainText()); }))
        close();
}

void TRef_Database::Button3Click()
{
    // The previous test's connection has to go first, because the next one is opened under the
    // same name.
    closeOlderDatabase();
    ui::guard([this] {
        // The folder and file name are joined without a separator, so the text must end in one:
        // "C:/data/" gives "C:/data/dat_clinic.abs".
        QSqlDatabase d = db::openSqliteFile(Memo1->toPlainText() + QStringLiteral("dat_clinic.abs"),
                                            m_connName, true);
        const QSqlRecord row =
            db::Query::selectOne(d, QStringLiteral("select of_name from norvasys "));
        if (!row.isEmpty()) {
            Label1->setText(QStringLiteral("ติดต่อได้ ..."));
            Label1->setVisible(true);
        }
    });
}
