#include "core/forms/cconfirm_password.h"
#include "core/Globals.h"
#include "core/Users.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

Tconfirm_password::Tconfirm_password(QWidget *parent)
    : QDialog(parent), m_conn(my_conn_string, QStringLiteral("confirm"))
{
    setObjectName(QStringLiteral("confirm_password"));
    setWindowTitle(QStringLiteral("ยืนยันรหัสเข้าใช้งาน"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    confirm_ok = false;
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    auto *layout = new QFormLayout(this);
    layout->addRow(QStringLiteral("รหัสผ่าน"), Edit1);
    // OK checks the password as Enter does; Cancel closes the prompt with nothing confirmed.
    auto *buttons = new QDialogButtonBox(this);
    OkButton = buttons->addButton(QStringLiteral("ตกลง"), QDialogButtonBox::AcceptRole);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setAutoDefault(false); // Enter in the field is its own check
    CancelButton = buttons->addButton(QStringLiteral("ยกเลิก"), QDialogButtonBox::RejectRole);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);
    layout->addRow(buttons);
    connect(Edit1, &QLineEdit::returnPressed, this, &Tconfirm_password::Edit1KeyPress);
    connect(OkButton, &QPushButton::clicked, this, &Tconfirm_password::Edit1KeyPress);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumWidth(ui::captionWidth(windowTitle()));
}

bool Tconfirm_password::confirm(QWidget *parent)
{
    Tconfirm_password prompt(parent);
    prompt.exec();
    return confirm_ok;
}

void Tconfirm_password::Edit1KeyPress()
{
    ui::guard([this] {
        db::Query q(&m_conn);
        q.setSql(QStringLiteral(" select passwd, ac1 from market "));
        q.open();
        // Passwords are stored hashed, so the match is made here rather than in the where clause.
        for (int row = 0; row < q.recordCount(); ++row) {
            if (!users::passwordMatches(q.value(row, QStringLiteral("passwd")).toString(),
                                        Edit1->text()))
                continue;
            // Only a real supervisor level counts; a row without a level holds no rights.
            const int level = q.value(row, QStringLiteral("ac1")).toInt();
            confirm_ok = level >= 1 && level < 3;
            if (confirm_ok)
                accept();
            return;
        }
        confirm_ok = false;
    });
}
