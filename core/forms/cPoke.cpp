/*
 * A click on the window's button reads COM_PORT from servsys over the form's own connection and
 * hands that text, with the serial port object, to PulseCashDrawer, unless the port is 0.
 */
#include "core/forms/cPoke.h"
#include "core/CashDrawer.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QPushButton>
#include <QSerialPort>
#include <QVBoxLayout>

// my_conn_string is used here, so it must be filled before the form is built.
TPoke::TPoke(QWidget *parent) : QWidget(parent), m_conn(my_conn_string, QStringLiteral("poke"))
{
    setObjectName(QStringLiteral("Poke"));
    setWindowTitle(QStringLiteral("Talbex_CashDrawer"));
    Button1 = new QPushButton(QStringLiteral("เปิดลิ้นชัก"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setMinimumSize(180, 60);
    nrComm1 = new QSerialPort(this);
    nrComm1->setObjectName(QStringLiteral("nrComm1"));
    Query1 = new db::Query(&m_conn, this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Query1->setSql(QStringLiteral("select * from servsys"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, &TPoke::Button1Click);
}

TPoke::~TPoke() = default;

void TPoke::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_firstActivation)
        return;
    m_firstActivation = false;
    chrome::centreFixed(this);
}

void TPoke::Button1Click()
{
    ui::guard([this] {
        // An open query is not opened again, so later clicks use the result it already holds.
        if (!Query1->isOpen())
            Query1->open();
        const QString port = Query1->text(QStringLiteral("COM_PORT"));
        // The return leaves the lambda before the port is touched; "3" would go on to the pulse.
        if (port == QLatin1String("0")) {
            ui::message(QStringLiteral("ไม่ต่อลิ้นชักเก็บเงิน..."));
            return;
        }
        PulseCashDrawer(*nrComm1, port);
    });
}
