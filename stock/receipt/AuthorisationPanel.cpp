/*
 * Builds a small login box and keeps one flag, m_authorised, that tells the form whether edits are
 * allowed. open() empties and shows the name and password fields; Button16Click checks them
 * against one row of the market table and, on success, sets the flag and swaps the fields for
 * Button15. Button15 and Button17 both end in Button17Click, which drops the flag and hides the
 * box.
 */
#include "stock/receipt/AuthorisationPanel.h"
#include "core/Users.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "stock/ControlEvents.h"
#include "stock/TradeFormParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace instock
{

using tradeform::caption;
using tradeform::edit;

AuthorisationPanel::AuthorisationPanel(db::Connection *connection) : m_connection(connection)
{
    setObjectName(QStringLiteral("Panel17"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto *g = new QGridLayout(this);
    LabelUser = caption(QStringLiteral("ชื่อผู้ใช้งาน"));
    Edit18 = edit("Edit18", 20);
    LabelPass = caption(QStringLiteral("รหัสผ่าน"));
    Edit19 = edit("Edit19", 30);
    Edit19->setEchoMode(QLineEdit::Password);
    Button16 = tradeform::button("Button16", QStringLiteral("เข้าใช้งาน"));
    Button17 = tradeform::button("Button17", QStringLiteral("เลิก"));
    Button15 = tradeform::button(
        "Button15", QStringLiteral("อนุญาตให้แก้ไขข้อมูลได้       กดปุ่มนี้เพื่อยกเลิกการอนุญาต..."));
    g->addWidget(LabelUser, 0, 0);
    g->addWidget(Edit18, 0, 1);
    g->addWidget(LabelPass, 1, 0);
    g->addWidget(Edit19, 1, 1);
    auto *row = new QHBoxLayout;
    row->addWidget(Button16);
    row->addWidget(Button17);
    g->addLayout(row, 2, 0, 1, 2);
    g->addWidget(Button15, 3, 0, 1, 2);
    setGeometry(500, 150, 420, 150);
    // An explicitly hidden child stays hidden when its parent is shown, so the box appears only
    // through open().
    hide();

    connect(Button16, &QPushButton::clicked, this, [this] { Button16Click(); });
    connect(Button17, &QPushButton::clicked, this, [this] { Button17Click(); });
    connect(Button15, &QPushButton::clicked, this, [this] { Button15Click(); });
    auto *events = new tradeform::ControlEvents(this);
    events->onEnter(Edit18, [this] { Edit19->setFocus(); });
    // Enter on the password only moves to the button; a second Enter there runs the check.
    events->onEnter(Edit19, [this] { Button16->setFocus(); });
    events->onEnter(Button16, [this] { Button16Click(); });
}

void AuthorisationPanel::showLogin(bool shown)
{
    // The casts give the braced list one element type, which the range-for needs. Button17 is left
    // out, so it stays available in both states.
    for (QWidget *w : {static_cast<QWidget *>(LabelUser), static_cast<QWidget *>(Edit18),
                       static_cast<QWidget *>(LabelPass), static_cast<QWidget *>(Edit19),
                       static_cast<QWidget *>(Button16)})
        w->setVisible(shown);
}

void AuthorisationPanel::open()
{
    Edit18->clear();
    Edit19->clear();
    showLogin(true);
    Button15->hide();
    show();
    raise();
    Edit18->setFocus();
}

void AuthorisationPanel::Button16Click()
{
    ui::guard([this] {
        // Checked as the login checks: by user name, against the stored hash.
        const QSqlRecord user = db::Query::selectOne(
            m_connection->db(),
            QStringLiteral("select USRNAME, PASSWD, AC1 from market where USRNAME = :pusrname"),
            {{QStringLiteral("pusrname"), Edit18->text()}});
        // An empty record yields an invalid value, which converts to 0 and so falls outside 1 to
        // 3.
        const int level = user.value(2).toInt();
        const bool granted = !user.isEmpty() && !Edit18->text().isEmpty() &&
                             users::passwordMatches(user.value(1).toString(), Edit19->text()) &&
                             level >= 1 && level <= 3;
        // Cleared after the comparison has read it, whether or not the login succeeds.
        Edit19->clear();
        if (!granted) {
            ui::message(QStringLiteral("ไม่พบข้อมูลผู้มีอำนาจนี้..."));
            Edit18->setFocus();
            return;
        }
        m_authorised = true;
        showLogin(false);
        Button15->show();
    });
}

void AuthorisationPanel::Button17Click()
{
    m_authorised = false;
    hide();
}

void AuthorisationPanel::Button15Click()
{
    Button17Click();
}

} // namespace instock
