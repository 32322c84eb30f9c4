/*
 * Asks for confirmation before setting the screening queue counter back to zero through the form's
 * own database connection. The constructor builds the widgets and wires the three buttons; a reset
 * then runs the update, reports success and closes, while NO closes without touching the table.
 */
#include "core/forms/creset_que_filter.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using chrome::named;

Treset_que_filter::Treset_que_filter(QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, QStringLiteral("reset_que"))
{
    setObjectName(QStringLiteral("reset_que_filter"));
    setWindowTitle(QStringLiteral(" Quorvane"));
    Label1 = named(new QLabel(QStringLiteral("ต้องการ  RESET  QUE  คัดกรอง  หรือไม่")), "Label1");
    BitBtn1 = named(new QPushButton(QStringLiteral(" YES / RESET")), "BitBtn1");
    BitBtn2 = named(new QPushButton(QStringLiteral("NO")), "BitBtn2");
    Image1 = named(new QToolButton, "Image1");
    Image1->setText(QStringLiteral("?"));
    // This row has no parent until addLayout puts it into the form's layout; the form then owns
    // the buttons as well.
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(Image1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &Treset_que_filter::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Treset_que_filter::BitBtn2Click);
    connect(Image1, &QToolButton::clicked, this, &Treset_que_filter::Image1Click);
}

void Treset_que_filter::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Centres on the first show only, so a form shown again stays where the user left it.
    if (m_firstActivation) {
        m_firstActivation = false;
        chrome::centreFixed(this);
    }
}

void Treset_que_filter::BitBtn1Click()
{
    ui::guard([this] {
        // The statement has no WHERE clause, so every row of meter_filter is set to 0. The message
        // and close() come after it, so an exception from the update skips both.
        db::Query::execute(m_conn.db(), QStringLiteral(" update meter_filter ") +
                                            QStringLiteral(" set ") +
                                            QStringLiteral(" filter_que = 0 "));
        ui::message(QStringLiteral("RESET QUE คัดกรองเรียบร้อยแล้ว ..."));
        close();
    });
}

void Treset_que_filter::BitBtn2Click()
{
    close();
}

void Treset_que_filter::Image1Click()
{
    shell::open(QStringLiteral("help_clinic\\hv_reset_que.mp4"));
}
