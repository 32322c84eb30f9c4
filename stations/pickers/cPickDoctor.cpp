#include "stations/pickers/cPickDoctor.h"
#include "core/FormChrome.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Guard.h"
#include "stations/frame/StationFrame.h"
#include "stations/pickers/PickerParts.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace stations
{

using chrome::named;

DoctorPicker::DoctorPicker(StationFrame *frame, const DoctorParts &parts)
    : QObject(frame), m_frame(frame), m_panel(parts.panel)
{
    setObjectName(QStringLiteral("DoctorPicker"));
    QueryDoctors = named(new db::Query(&frame->connection(), this), "QueryDoctors");
    auto *layout = new QGridLayout(m_panel);
    modeChoice = new QButtonGroup(this);
    RadioGroup5 = chrome::radioGroup("RadioGroup5", QStringLiteral(" ค้นหาโดย "),
                                     {QStringLiteral("รหัส"), QStringLiteral("ชื่อ")}, modeChoice);
    chrome::setChoice(modeChoice, 1);
    layout->addWidget(RadioGroup5, 0, 0, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("ข้อมูลที่ค้นหา")), 1, 0);
    Edit34 = named(new QLineEdit, "Edit34");
    layout->addWidget(Edit34, 1, 1);
    DBGrid10 = pickGrid("DBGrid10");
    auto *model = new db::QueryModel(QueryDoctors, this);
    model->setColumns({{QStringLiteral("mak_no"), QStringLiteral("รหัส")},
                       {QStringLiteral("mak_name"), QStringLiteral("ชื่อ")}});
    model->attachView(DBGrid10);
    layout->addWidget(DBGrid10, 2, 0, 1, 2);
    Button32 = named(new QPushButton(QStringLiteral("กลับ")), "Button32");
    Button32->setAutoDefault(true); // Enter moves the focus here, and Enter presses it
    layout->addWidget(Button32, 3, 1);
    m_panel->setAutoFillBackground(true);

    connect(parts.open, &QAbstractButton::clicked, this, &DoctorPicker::Button1Click);
    connect(modeChoice, &QButtonGroup::idClicked, this, &DoctorPicker::RadioGroup5Click);
    connect(Edit34, &QLineEdit::textEdited, this, &DoctorPicker::Edit34Change);
    connect(DBGrid10, &QTableView::clicked, this, &DoctorPicker::DBGrid10CellClick);
    connect(Button32, &QPushButton::clicked, this, &DoctorPicker::Button32Click);
    Edit34->installEventFilter(this);
    DBGrid10->installEventFilter(this);
}

QString DoctorPicker::modeColumn() const
{
    return modeChoice->checkedId() == 0 ? QStringLiteral("mak_no") : QStringLiteral("mak_name");
}

void DoctorPicker::loadList()
{
    QueryDoctors->setSql(
        QStringLiteral(" select mak_no, mak_name from maker order by %1 ").arg(modeColumn()));
    QueryDoctors->setWindow(modeColumn());
    QueryDoctors->open();
}

void DoctorPicker::Button1Click()
{
    ui::guard([&] {
        m_panel->move(408, 64);
        m_panel->resize(m_panel->sizeHint());
        m_panel->show();
        m_panel->raise();
        loadList();
        Edit34->setFocus();
    });
}

void DoctorPicker::RadioGroup5Click()
{
    ui::guard([&] {
        loadList();
        Edit34->setFocus();
    });
}

void DoctorPicker::Edit34Change()
{
    QueryDoctors->locate(modeColumn(), Edit34->text());
}

void DoctorPicker::DBGrid10CellClick()
{
    Edit34->setText(QueryDoctors->text(modeColumn()));
}

void DoctorPicker::Button32Click()
{
    m_panel->hide();
    m_frame->setDoctorName(QueryDoctors->text(QStringLiteral("mak_name")));
}

bool DoctorPicker::eventFilter(QObject *watched, QEvent *event)
{
    const bool enter = isEnterKey(event);
    if (watched == Edit34 && enter) {
        DBGrid10CellClick();
        Button32->setFocus();
        return true;
    }
    if (watched == DBGrid10 && (enter || isTypedKey(event))) {
        if (enter)
            DBGrid10CellClick();
        Edit34->setFocus();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace stations
