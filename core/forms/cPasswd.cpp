/*
 * Logs users in and out against the table market and, for level 1, edits the rows of that table in
 * the same window. A login reads the table through a query of its own, checks the password and
 * hands the level to the main window, which in turn resets the login windows it holds. Query1
 * feeds only the maintenance panel. An edit starts in BitBtn4Click or BitBtn5Click and ends in
 * BitBtn6Click or BitBtn7Click, and m_edit tells in between that the fields hold typed values
 * which a move of Query1 must not replace.
 */
#include "core/forms/cPasswd.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/PasswordHash.h"
#include "core/Shell.h"
#include "core/Users.h"
#include "core/cPSer.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

using chrome::named;

QLineEdit *passwordEdit(const char *name)
{
    auto *e = named(new QLineEdit, name);
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet(QStringLiteral("lineedit-password-character: 120")); // "x"
    return e;
}

} // namespace

Tpasswd::Tpasswd(QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, QStringLiteral("passwd"))
{
    setObjectName(QStringLiteral("passwd"));
    setWindowTitle(QStringLiteral("Login"));
    Query1 = new db::Query(&m_conn, this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Query1->setSql(QStringLiteral("select * from  market"));
    buildControls();
    // Connected after buildControls, because the slot writes into the panel's fields and level
    // buttons.
    connect(Query1, &db::Query::currentChanged, this, &Tpasswd::Query1AfterScroll);
}

Tpasswd::~Tpasswd() = default;

void Tpasswd::buildControls()
{
    Edit1 = named(new QLineEdit, "Edit1");
    Edit2 = passwordEdit("Edit2");
    BitBtn1 = named(new QPushButton(QStringLiteral("Login")), "BitBtn1");
    BitBtn2 = named(new QPushButton(QStringLiteral("เข้าที่ทำงาน")), "BitBtn2");
    BitBtn3 = named(new QPushButton(QStringLiteral("Logout")), "BitBtn3");
    Label1 = named(new QLabel, "Label1");
    Image1 = named(new QToolButton, "Image1");
    Image1->setText(QStringLiteral("?"));
    Image1->setToolTip(QStringLiteral("help_clinic\\hv_login.mp4"));
    Memo1 = named(new QPlainTextEdit, "Memo1");
    Memo1->setReadOnly(true);

    auto *login = new QFormLayout;
    login->addRow(QStringLiteral("User Name"), Edit1);
    login->addRow(QStringLiteral("Password"), Edit2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    buttons->addWidget(Image1);
    login->addRow(buttons);
    login->addRow(Label1);

    Panel1 = named(new QGroupBox(QStringLiteral(" เพิ่ม - แก้ไข ข้อมูลผู้ใช้งาน ")), "Panel1");
    DBEdit1 = named(new QLineEdit, "DBEdit1");
    DBEdit1->setMaxLength(40);
    DBEdit2 = named(new QLineEdit, "DBEdit2");
    DBEdit2->setMaxLength(16);
    DBEdit3 = passwordEdit("DBEdit3");
    Edit3 = passwordEdit("Edit3");
    levelButtons = new QButtonGroup(this);
    QStringList levels;
    for (int level = 1; level <= 7; ++level)
        levels << QString::number(level);
    DBRadioGroup1 =
        chrome::radioGroup("DBRadioGroup1", QStringLiteral("ระดับ"), levels, levelButtons, 1, 7);
    BitBtn4 = named(new QPushButton(QStringLiteral("เพิ่ม")), "BitBtn4");
    BitBtn5 = named(new QPushButton(QStringLiteral("แก้ไข")), "BitBtn5");
    BitBtn6 = named(new QPushButton(QStringLiteral("บันทึก")), "BitBtn6");
    BitBtn7 = named(new QPushButton(QStringLiteral("ยกเลิก")), "BitBtn7");
    DBNavigator1 = named(new QWidget, "DBNavigator1");
    nbPrior = named(new QToolButton, "nbPrior");
    nbPrior->setArrowType(Qt::LeftArrow);
    nbNext = named(new QToolButton, "nbNext");
    nbNext->setArrowType(Qt::RightArrow);
    auto *nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    nav->addWidget(nbPrior);
    nav->addWidget(nbNext);

    auto *panel = new QFormLayout(Panel1);
    panel->addRow(QStringLiteral("ชื่อตำแหน่ง"), DBEdit1);
    panel->addRow(QStringLiteral("User Name"), DBEdit2);
    panel->addRow(QStringLiteral("Password"), DBEdit3);
    panel->addRow(QStringLiteral("Password (อีกครั้ง)"), Edit3);
    panel->addRow(DBRadioGroup1);
    QHBoxLayout *panelButtons = chrome::row({BitBtn4, BitBtn5, BitBtn6, BitBtn7, DBNavigator1});
    panel->addRow(panelButtons);

    auto *top = new QVBoxLayout(this);
    top->addLayout(login);
    top->addWidget(Memo1);
    top->addWidget(Panel1);

    connect(BitBtn1, &QPushButton::clicked, this, &Tpasswd::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tpasswd::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &Tpasswd::BitBtn3Click);
    connect(Image1, &QToolButton::clicked, this, &Tpasswd::Image1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &Tpasswd::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &Tpasswd::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &Tpasswd::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &Tpasswd::BitBtn7Click);
    // The button's id arrives as the level itself, so ids and captions must stay the same numbers.
    connect(levelButtons, &QButtonGroup::idClicked, this, &Tpasswd::DBRadioGroup1Click);
    // An exception must not escape from a slot into Qt's event loop, so a failed move ends in
    // ui::guard.
    connect(nbPrior, &QToolButton::clicked, this,
            [this] { ui::guard([this] { Query1->prior(); }); });
    connect(nbNext, &QToolButton::clicked, this, [this] { ui::guard([this] { Query1->next(); }); });

    // Enter moves along the login fields, and along the panel to the level choice.
    connect(Edit1, &QLineEdit::returnPressed, Edit2, [this] { Edit2->setFocus(); });
    // A keyboard login therefore takes two Enters after the password: one reaches the button, the
    // next presses it.
    connect(Edit2, &QLineEdit::returnPressed, BitBtn1, [this] { BitBtn1->setFocus(); });
    connect(DBEdit1, &QLineEdit::returnPressed, DBEdit2, [this] { DBEdit2->setFocus(); });
    connect(DBEdit2, &QLineEdit::returnPressed, DBEdit3, [this] { DBEdit3->setFocus(); });
    connect(DBEdit3, &QLineEdit::returnPressed, Edit3, [this] { Edit3->setFocus(); });
    // With no level checked the focus goes to level 1, which does not select it.
    connect(Edit3, &QLineEdit::returnPressed, DBRadioGroup1, [this] {
        QAbstractButton *b = levelButtons->checkedButton();
        (b ? b : levelButtons->button(1))->setFocus();
    });
    // Enter on a focused button presses it, as the Enter order of the window expects.
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3})
        b->setAutoDefault(true);
}

void Tpasswd::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first show places the window and resets the login; showing it again later keeps the
    // user who is logged in.
    if (m_firstActivation) {
        chrome::placeFixed(this, QPoint(150, 3));
        m_firstActivation = false;
        FormActivate();
    }
}

void Tpasswd::FormActivate()
{
    ui::guard([this] {
        Query1->open();
        setUserLevel(0);
        BitBtn1->setEnabled(true);
        BitBtn3->setEnabled(false);
        Panel1->setVisible(false);
        Label1->setVisible(false);
        BitBtn2->setVisible(false);
        setEditing(false);
        Edit1->setFocus();
        // Comes last, so a missing help file leaves the steps above done.
        showLevelText(0);
    });
}

// Goes through the main window when there is one: that closes work windows where needed, adjusts
// the menu and calls showLoggedOut on the login windows under it before returning. Without a main
// window only the global level is set.
void Tpasswd::setUserLevel(int level, const QString &userName)
{
    if (TPservice *w = TPservice::instance())
        w->applyUserLevel(level, userName);
    else
        main_user_level = level;
}

void Tpasswd::showLevelText(int level)
{
    // levelHelpText throws when the file cannot be read, so callers run this inside ui::guard.
    Memo1->setPlainText(users::levelHelpText(level));
}

// Also runs in the middle of a login made in this window, from setUserLevel. It therefore leaves
// Edit1 and Edit2 alone, and BitBtn1Click shows its panel and greeting only afterwards.
void Tpasswd::showLoggedOut()
{
    Panel1->setVisible(false);
    Label1->clear();
    Label1->setVisible(false);
    BitBtn2->setVisible(false);
    BitBtn3->setEnabled(false);
    // An open edit is given up without saving, and the fields go back to the current row of
    // Query1.
    if (m_edit != Edit::None)
        BitBtn7Click();
    chrome::refit(this);
}

void Tpasswd::BitBtn1Click()
{
    ui::guard([this] {
        // An empty name or password never matches a user, not even one stored empty.
        if (Edit1->text().trimmed().isEmpty() || Edit2->text().isEmpty()) {
            Edit1->setFocus();
            return;
        }
        // A fresh read, so a password changed at another station counts at once.
        db::Query users(&m_conn);
        users.setSql(QStringLiteral("select * from  market"));
        users.open();
        if (!users.locate(QStringLiteral("USRNAME"), Edit1->text(),
                          db::Query::Exact | db::Query::CaseInsensitive))
            return;
        const QString stored = users.text(QStringLiteral("PASSWD"));
        const QString typed = Edit2->text();
        if (!users::passwordMatches(stored, typed)) {
            Label1->clear();
            Edit1->setFocus();
            // A wrong password also ends a login still in force: level 0 closes the work windows
            // and is applied to the menu.
            setUserLevel(0);
            Panel1->setVisible(false);
            return;
        }
        // The row's own spelling, not the typed one: locate ignored case, but the where clause of
        // the upgrade has to hit the name as stored.
        const QString userName = users.text(QStringLiteral("USRNAME"));
        // Has to follow the match, because the typed text becomes the stored password.
        users::upgradeStoredPassword(m_conn.db(), userName, stored, typed);
        const int ac1 = users.integer(QStringLiteral("AC1"));
        // An AC1 of 5 stays 5, while 9 becomes 0: such a user passes the password check but gets
        // the level of nobody.
        const int level = ac1 >= 1 && ac1 <= 7 ? ac1 : 0;
        passwd_last_level = level;
        // Must come before the lines below, since the reset it sets off hides the panel and
        // greeting and disables Logout again.
        setUserLevel(level, userName);
        Panel1->setVisible(level == 1);
        chrome::refit(this);
        // Query1 was opened at the first show, so its rows may be older than this login.
        if (level == 1)
            Query1->refresh();
        BitBtn3->setEnabled(true);
        BitBtn2->setVisible(true);
        BitBtn2->setFocus();
        Label1->setText(QStringLiteral("Hello ") + users.text(QStringLiteral("NAME")));
        Label1->setVisible(true);
        Edit1->clear();
        Edit2->clear();
        // A missing help text is reported, but the login stands as applied above.
        showLevelText(level);
    });
}

void Tpasswd::BitBtn2Click()
{
    // Leaves the login in force, unlike BitBtn3Click, which drops to level 0 first.
    close();
}

void Tpasswd::BitBtn3Click()
{
    setUserLevel(0);
    // Needed here because closeWorkWindows spares login windows.
    close();
}

void Tpasswd::Image1Click()
{
    shell::open(QStringLiteral("help_clinic\\hv_login.mp4"));
}

// Copies the current row into the panel, on a move of Query1 or by a direct call after a save or
// cancel. It does nothing during an edit, so whoever ends one must set m_edit to None before
// calling it.
void Tpasswd::Query1AfterScroll()
{
    if (m_edit != Edit::None)
        return;
    // The stored password is never shown: the password fields stay empty.
    DBEdit1->setText(Query1->text(QStringLiteral("NAME")));
    DBEdit2->setText(Query1->text(QStringLiteral("USRNAME")));
    DBEdit3->clear();
    Edit3->clear();
    chrome::setChoice(levelButtons, Query1->integer(QStringLiteral("AC1")));
}

// Sets only the controls; callers set m_edit themselves. The level buttons stay enabled while
// browsing too, where DBRadioGroup1Click puts the choice back.
void Tpasswd::setEditing(bool editing)
{
    BitBtn4->setEnabled(!editing);
    BitBtn5->setEnabled(!editing);
    BitBtn6->setEnabled(editing);
    BitBtn7->setEnabled(editing);
    DBNavigator1->setEnabled(!editing);
    for (QLineEdit *e : {DBEdit1, DBEdit2, DBEdit3, Edit3})
        e->setReadOnly(!editing);
}

void Tpasswd::BitBtn4Click()
{
    m_edit = Edit::Insert;
    // 0 stands for no level chosen yet; unless a button is clicked, BitBtn6Click stores it as
    // null.
    m_editLevel = 0;
    m_editUser.clear();
    m_editPassword.clear();
    setEditing(true);
    for (QLineEdit *e : {DBEdit1, DBEdit2, DBEdit3, Edit3})
        e->clear();
    chrome::setChoice(levelButtons, 0);
    DBEdit1->setFocus();
}

void Tpasswd::BitBtn5Click()
{
    if (Query1->isEmpty())
        return;
    m_edit = Edit::Update;
    m_editLevel = Query1->integer(QStringLiteral("AC1"));
    // The name and password as read are kept apart from the fields, so that saving can still find
    // the row after the user name has been edited.
    m_editUser = Query1->text(QStringLiteral("USRNAME"));
    m_editPassword = Query1->text(QStringLiteral("PASSWD"));
    setEditing(true);
    DBEdit1->setText(Query1->text(QStringLiteral("NAME")));
    DBEdit2->setText(m_editUser);
    // Left empty, the stored password stays as it is.
    DBEdit3->clear();
    Edit3->clear();
    DBEdit1->setFocus();
}

// During an edit the click sets the level to be saved. While browsing it only shows that level's
// help text, and the buttons jump back to the row's own level.
void Tpasswd::DBRadioGroup1Click(int level)
{
    if (m_edit != Edit::None)
        m_editLevel = level;
    else
        chrome::setChoice(levelButtons, Query1->integer(QStringLiteral("AC1")));
    ui::guard([&] { showLevelText(level); });
}

void Tpasswd::BitBtn6Click()
{
    // The level is global and can drop through a logout elsewhere, so the right to save is tested
    // at the moment of the click.
    if (m_edit == Edit::None || main_user_level != 1)
        return;
    // Two empty fields count as equal; an update relies on that to keep the old password.
    if (DBEdit3->text() != Edit3->text()) {
        DBEdit3->setFocus();
        return;
    }
    // A user without a name or (when new) without a password could never log in safely.
    const bool noPassword = m_edit == Edit::Insert && DBEdit3->text().isEmpty();
    // An empty password stops only a new user. The focus goes to the password when the name is
    // filled in, otherwise to the name.
    if (DBEdit2->text().trimmed().isEmpty() || noPassword) {
        ui::message(QStringLiteral("ต้องใส่ชื่อผู้ใช้ และรหัสผ่าน ..."));
        (noPassword && !DBEdit2->text().trimmed().isEmpty() ? DBEdit3 : DBEdit2)->setFocus();
        return;
    }
    ui::guard([this] {
        // Keeping the password writes back the stored value as it was read; hashing it here would
        // make a hash of a hash.
        const bool keepPassword = m_edit == Edit::Update && DBEdit3->text().isEmpty();
        const QString stored = keepPassword ? m_editPassword : password::hash(DBEdit3->text());
        // A chosen level 3 is stored as 3, and level 0 as null.
        QVariantMap p{
            {QStringLiteral("pname"), chrome::textOf(DBEdit1)},
            {QStringLiteral("pusrname"), chrome::textOf(DBEdit2)},
            {QStringLiteral("ppasswd"), stored},
            {QStringLiteral("pac1"), m_editLevel >= 1 ? QVariant(m_editLevel) : QVariant()}};
        if (m_edit == Edit::Insert) {
            db::Query::execute(m_conn.db(),
                               QStringLiteral(" insert into market (NAME, USRNAME, PASSWD, AC1) "
                                              " values (:pname, :pusrname, :ppasswd, :pac1) "),
                               p);
        } else {
            // The update looks for the row by its old name and password, so a row where either was
            // changed since BitBtn5Click is not overwritten.
            p.insert(QStringLiteral("pold_usrname"), m_editUser);
            p.insert(QStringLiteral("pold_passwd"), m_editPassword);
            db::Query::execute(
                m_conn.db(),
                QStringLiteral(" update market set NAME = :pname, "
                               " USRNAME = :pusrname, PASSWD = :ppasswd, AC1 = :pac1 "
                               " where USRNAME = :pold_usrname "
                               " and coalesce(PASSWD, '') = :pold_passwd "),
                p);
        }
        // Reached only if the statement did not throw; otherwise the edit stays open with the
        // typed values. The name is taken now because, once m_edit is None, a move of Query1 can
        // refill DBEdit2 from another row.
        const QString user = DBEdit2->text();
        m_edit = Edit::None;
        setEditing(false);
        Query1->open();
        Query1->locate(QStringLiteral("USRNAME"), user, db::Query::Exact);
        // The direct call fills the fields even if locate did not move the current row.
        Query1AfterScroll();
    });
}

void Tpasswd::BitBtn7Click()
{
    // Must be cleared first, or Query1AfterScroll would return at once and leave the abandoned
    // input in the fields.
    m_edit = Edit::None;
    setEditing(false);
    Query1AfterScroll();
}
