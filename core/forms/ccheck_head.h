#pragma once
// The document-number check: the counter row's last-issued numbers rebuilt from the visits and
// stock receipts that really exist.

#include "db/Connection.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace db
{
class Query;
class FieldBinder;
} // namespace db

class Tcheck_head : public QWidget
{
    Q_OBJECT
public:
    explicit Tcheck_head(QWidget *parent = nullptr);

    QLabel *Label1;
    // que_srv_n, que_srv_v, que_ord_n, que_ord_v, then the hidden que_inv_n, que_inv_v,
    // que_quo_n, que_quo_v.
    QLineEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit6, *DBEdit7, *DBEdit8;
    QPushButton *BitBtn1; // ปรับปัจจุบัน
    QPushButton *BitBtn2; // เลิก
    db::Query *Query1;    // the counter row

public slots:
    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    db::Connection m_conn;
    db::FieldBinder *m_binder = nullptr;
    QStringList m_heads; // the four series heads
    bool m_firstActivation = true;
};
