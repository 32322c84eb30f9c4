#pragma once
// The supervisor prompt: a password of a user of level 1 or 2 lets the caller go on.
// The caller creates it, shows it modally and reads confirm_ok when it has closed.

#include "db/Connection.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

class Tconfirm_password : public QDialog
{
    Q_OBJECT
public:
    explicit Tconfirm_password(QWidget *parent = nullptr);

    // Creates the prompt, shows it modally and returns confirm_ok.
    static bool confirm(QWidget *parent = nullptr);

    QLineEdit *Edit1;
    QPushButton *OkButton = nullptr;     // "ตกลง": the check of Enter in the field
    QPushButton *CancelButton = nullptr; // "ยกเลิก": closes with nothing confirmed

public slots:
    void Edit1KeyPress(); // Enter in the password field

private:
    db::Connection m_conn;
};
