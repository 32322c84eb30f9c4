#pragma once
// The authorisation panel of the stock-receipt form: a user of level 1 to 3 logs in by name and
// password to allow line edits and deletes on this form, until the panel's large button takes
// the authorisation back.

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

namespace db
{
class Connection;
}

namespace instock
{

class AuthorisationPanel : public QFrame
{
public:
    // Floats over the form, which takes it as a child; reads the users through the form's
    // connection.
    explicit AuthorisationPanel(db::Connection *connection);

    bool authorised() const { return m_authorised; }
    void setAuthorised(bool authorised) { m_authorised = authorised; }
    // Asks for a user name and password.
    void open();

    void Button16Click(); // log in
    void Button17Click(); // quit: no authorisation
    void Button15Click(); // withdraw the authorisation

private:
    void showLogin(bool shown);

    db::Connection *m_connection; // the form's connection
    bool m_authorised = false;    // line edits and deletes are allowed
    QLabel *LabelUser;            // "ชื่อผู้ใช้งาน"
    QLineEdit *Edit18;            // user name
    QLabel *LabelPass;            // "รหัสผ่าน"
    QLineEdit *Edit19;            // password
    QPushButton *Button16;        // "เข้าใช้งาน"
    QPushButton *Button17;        // "เลิก"
    QPushButton *Button15;        // the large button: authorised, press to withdraw
};

} // namespace instock
