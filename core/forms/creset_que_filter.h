#pragma once
// The screening-queue reset: the next screening takes queue number 1 again.

#include "db/Connection.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

class Treset_que_filter : public QWidget
{
    Q_OBJECT
public:
    explicit Treset_que_filter(QWidget *parent = nullptr);

    QLabel *Label1;
    QPushButton *BitBtn1; // YES / RESET
    QPushButton *BitBtn2; // NO
    QToolButton *Image1;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void Image1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    db::Connection m_conn;
    bool m_firstActivation = true;
};
