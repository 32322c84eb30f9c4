#include "stations/pickers/cPickDisease.h"
#include "core/FormChrome.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "stations/frame/StationFrame.h"
#include "stations/pickers/PickerParts.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace stations
{

using chrome::named;

DiseasePicker::DiseasePicker(StationFrame *frame, QAbstractButton *open)
    : QObject(frame), m_frame(frame)
{
    setObjectName(QStringLiteral("DiseasePicker"));
    QuerySickness = named(new db::Query(&frame->connection(), this), "QuerySickness");
    Tab_Sickness = named(new QWidget, "Tab_Sickness");
    auto *layout = new QGridLayout(Tab_Sickness);
    layout->addWidget(new QLabel(QStringLiteral("ค้นหา")), 0, 0);
    Edit31 = named(new QLineEdit, "Edit31");
    layout->addWidget(Edit31, 0, 1);
    DBGrid8 = pickGrid("DBGrid8");
    auto *model = new db::QueryModel(QuerySickness, this);
    model->setColumns({{QStringLiteral("sickness"), QStringLiteral("โรค")},
                       {QStringLiteral("sick_group"), QStringLiteral("กลุ่มโรค")}});
    model->attachView(DBGrid8);
    layout->addWidget(DBGrid8, 1, 0, 1, 2);
    // One form has the two buttons' names the other way round.
    const bool swapped = frame->traits().diseaseButtonsSwapped;
    useButton = new QPushButton(QStringLiteral("กลับ / ใช้งาน"));
    backButton = new QPushButton(QStringLiteral("กลับ"));
    useButton->setObjectName(swapped ? QStringLiteral("Button26") : QStringLiteral("Button24"));
    backButton->setObjectName(swapped ? QStringLiteral("Button24") : QStringLiteral("Button26"));
    Button24 = swapped ? backButton : useButton;
    Button26 = swapped ? useButton : backButton;
    Button24->setAutoDefault(true); // Enter moves the focus here, and Enter presses it
    layout->addWidget(useButton, 2, 0);
    layout->addWidget(backButton, 2, 1);
    frame->addPage(Tab_Sickness);

    connect(open, &QAbstractButton::clicked, this, &DiseasePicker::Button25Click);
    // A saved visit's disease becomes the last-taken pair.
    connect(frame, &StationFrame::headerSaved, this, [this] {
        m_lastDisease = m_frame->diseaseText();
        m_lastGroup = m_frame->diseaseGroup();
    });
    connect(DBGrid8, &QTableView::clicked, this, &DiseasePicker::DBGrid8CellClick);
    connect(useButton, &QPushButton::clicked, this, &DiseasePicker::useClick);
    connect(backButton, &QPushButton::clicked, this, &DiseasePicker::backClick);
    Edit31->installEventFilter(this);
    DBGrid8->installEventFilter(this);
}

void DiseasePicker::Button25Click()
{
    ui::guard([&] {
        m_frame->openPage(Tab_Sickness);
        Edit31->clear();
        Edit31->setFocus();
        QuerySickness->setSql(
            QStringLiteral(" select sickness, sick_group from sickness order by sickness "));
        QuerySickness->setWindow(QStringLiteral("sickness"));
        QuerySickness->open();
    });
}

void DiseasePicker::Edit31Lookup()
{
    if (QuerySickness->locate(QStringLiteral("sickness"), Edit31->text())) {
        DBGrid8CellClick();
        DBGrid8->setFocus();
    } else {
        ui::message(QStringLiteral("ไม่พบข้อมูล"));
        Edit31->setFocus();
    }
}

void DiseasePicker::DBGrid8CellClick()
{
    Edit31->setText(QuerySickness->text(QStringLiteral("sickness")));
    m_frame->setDiseaseGroup(QuerySickness->text(QStringLiteral("sick_group")));
}

void DiseasePicker::backToVisitPage()
{
    m_frame->backToVisitPage();
    m_frame->setDisease(m_lastDisease, m_lastGroup);
}

void DiseasePicker::useClick()
{
    QuerySickness->locate(QStringLiteral("sickness"), Edit31->text());
    m_lastDisease = QuerySickness->text(QStringLiteral("sickness"));
    m_lastGroup = QuerySickness->text(QStringLiteral("sick_group"));
    backToVisitPage();
}

void DiseasePicker::backClick()
{
    backToVisitPage();
}

bool DiseasePicker::eventFilter(QObject *watched, QEvent *event)
{
    const bool enter = isEnterKey(event);
    if (watched == Edit31 && enter) {
        ui::guard([&] { Edit31Lookup(); });
        return true;
    }
    if (watched == DBGrid8 && (enter || isTypedKey(event))) {
        DBGrid8CellClick();
        Button24->setFocus();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace stations
