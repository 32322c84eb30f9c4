#pragma once
// The login window: login and logout, the greeting and the level help texts; for level 1 also
// the maintenance of the users table `market`.

#include "db/Connection.h"

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace db
{
class Query;
class FieldBinder;
} // namespace db

class Tpasswd : public QWidget
{
    Q_OBJECT
public:
    explicit Tpasswd(QWidget *parent = nullptr);
    ~Tpasswd() override;

    QLineEdit *Edit1;     // user name
    QLineEdit *Edit2;     // password
    QPushButton *BitBtn1; // Login
    QPushButton *BitBtn2; // เข้าที่ทำงาน
    QPushButton *BitBtn3; // Logout
    QLabel *Label1;       // greeting
    QToolButton *Image1;  // help video
    QPlainTextEdit *Memo1;

    QGroupBox *Panel1;  // user maintenance
    QLineEdit *DBEdit1; // display name
    QLineEdit *DBEdit2; // user name
    QLineEdit *DBEdit3; // password
    QLineEdit *Edit3;   // password again
    QGroupBox *DBRadioGroup1;
    QButtonGroup *levelButtons;
    QPushButton *BitBtn4; // เพิ่ม
    QPushButton *BitBtn5; // แก้ไข
    QPushButton *BitBtn6; // บันทึก
    QPushButton *BitBtn7; // ยกเลิก
    QWidget *DBNavigator1;
    QToolButton *nbPrior;
    QToolButton *nbNext;

    db::Query *Query1;

    // Logged out, or logged in again, from anywhere: the users panel and the greeting go, since
    // they belong to the login made here.
    void showLoggedOut();

public slots:
    void FormActivate();
    void BitBtn1Click(); // Login
    void BitBtn2Click(); // เข้าที่ทำงาน
    void BitBtn3Click(); // Logout
    void Image1Click();
    void BitBtn4Click(); // เพิ่ม
    void BitBtn5Click(); // แก้ไข
    void BitBtn6Click(); // บันทึก
    void BitBtn7Click(); // ยกเลิก
    void DBRadioGroup1Click(int level);
    void Query1AfterScroll();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void setUserLevel(int level, const QString &userName = QString());
    void showLevelText(int level);
    void setEditing(bool editing);

    db::Connection m_conn;
    bool m_firstActivation = true;
    enum class Edit { None, Insert, Update } m_edit = Edit::None;
    int m_editLevel = 0;
    QString m_editUser, m_editPassword; // the row being edited, as stored
};
