/*
 * Declares a window whose button, serial port and query are created in the constructor as its Qt
 * children.
 */
#pragma once
// The cash-drawer form: opens the drawer by hand.

#include "db/Connection.h"

#include <QWidget>

class QPushButton;
class QSerialPort;

namespace db
{
class Query;
}

class TPoke : public QWidget
{
    Q_OBJECT
public:
    explicit TPoke(QWidget *parent = nullptr);
    ~TPoke() override;

    QPushButton *Button1;
    QSerialPort *nrComm1;
    db::Query *Query1;

public slots:
    void Button1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    db::Connection m_conn;
    // Cleared by the first showEvent, so later shows do not centre again.
    bool m_firstActivation = true;
};
