/*
 * Builds the visit search page and keeps one query, QuerySearch, behind its grid. Each reload goes
 * through loadList, which composes the select from the series, an optional date range, an optional
 * room and an optional waiting condition. Typing in the box reloads nothing: it moves the current
 * row of the open query, and a click or Enter copies the row's value into the box. The current row
 * is therefore the state that links the search to its end, when Button8Click hands the visit
 * number of that row to the frame.
 */
#include "stations/pickers/cPickVisit.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ThaiDateEdit.h"
#include "stations/frame/StationFrame.h"
#include "stations/pickers/PickerParts.h"

#include <QButtonGroup>
#include <QDateEdit>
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

namespace
{

// The stored serv_date is compared through the dialect's sortable expression, so a picker date has
// to become the same Thai text first and then the same sortable form. Comparing a plain QDate or
// the displayed text would not match the column's order.
QString sortableDay(const QDate &date)
{
    return db::sortableDateText(DateToThaiStr(date));
}

QDateEdit *datePicker(const char *name)
{
    auto *d = named(new ui::ThaiDateEdit(QDate::currentDate()), name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

} // namespace

// The query, the mode group and the model are children of this object, which is a child of the
// frame, so all of them go when the frame goes. No list is read here; the first select runs in
// SpeedButton1Click.
VisitSearch::VisitSearch(StationFrame *frame, QAbstractButton *open)
    : QObject(frame), m_frame(frame)
{
    setObjectName(QStringLiteral("VisitSearch"));
    const StationTraits &traits = frame->traits();
    QuerySearch = named(new db::Query(&frame->connection(), this), "QuerySearch");
    TabSheet3 = named(new QWidget, "TabSheet3");
    auto *layout = new QGridLayout(TabSheet3);
    modeChoice = new QButtonGroup(this);
    RadioGroup2 = chrome::radioGroup(
        "RadioGroup2", QStringLiteral(" ค้นหาโดย "),
        {traits.visitSearchCardChoice, QStringLiteral("ใบสำคัญ"), QStringLiteral("ชื่อลูกค้า")},
        modeChoice);
    // Choice 2 is the customer name, the case that modeColumn answers in its default branch.
    chrome::setChoice(modeChoice, 2);
    layout->addWidget(RadioGroup2, 0, 0, 1, 4);
    layout->addWidget(new QLabel(QStringLiteral("ข้อมูลที่ต้องการค้นหา")), 1, 0);
    Edit4 = named(new QLineEdit, "Edit4");
    layout->addWidget(Edit4, 1, 1, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("แสดงผลตั้งแต่วันที่")), 2, 0);
    DateTimePicker3 = datePicker("DateTimePicker3");
    layout->addWidget(DateTimePicker3, 2, 1);
    layout->addWidget(new QLabel(QStringLiteral("ถึงวันที่")), 2, 2);
    DateTimePicker4 = datePicker("DateTimePicker4");
    layout->addWidget(DateTimePicker4, 2, 3);
    Button40 = named(new QPushButton(QStringLiteral("แสดงทั้งหมดในช่วงระหว่างวันที่")), "Button40");
    // The button is hidden rather than left out, so the layout and the connection below are the
    // same for all stations.
    Button40->setVisible(traits.visitSearchWaitingInRange);
    layout->addWidget(Button40, 3, 0, 1, 2);
    DBGrid6 = pickGrid("DBGrid6");
    auto *model = new db::QueryModel(QuerySearch, this);
    model->setColumns({{QStringLiteral("cust_card"), QStringLiteral("เลขประชาชน")},
                       {QStringLiteral("serv_no"), QStringLiteral("เลขใบสำคัญ")},
                       {QStringLiteral("serv_date"), QStringLiteral("วันที่")},
                       {QStringLiteral("cust_name"), QStringLiteral("ชื่อลูกค้า")}});
    model->attachView(DBGrid6);
    layout->addWidget(DBGrid6, 4, 0, 1, 4);
    Button8 = named(new QPushButton(QStringLiteral("กลับ")), "Button8");
    Button8->setAutoDefault(true); // Enter moves the focus here, and Enter presses it
    layout->addWidget(Button8, 5, 3);
    frame->addPage(TabSheet3);

    connect(open, &QAbstractButton::clicked, this, &VisitSearch::SpeedButton1Click);
    connect(modeChoice, &QButtonGroup::idClicked, this, &VisitSearch::RadioGroup2Click);
    connect(Button40, &QPushButton::clicked, this, &VisitSearch::Button40Click);
    connect(Edit4, &QLineEdit::textChanged, this, &VisitSearch::Edit4Change);
    connect(DBGrid6, &QTableView::clicked, this, &VisitSearch::DBGrid6CellClick);
    connect(Button8, &QPushButton::clicked, this, &VisitSearch::Button8Click);
    Edit4->installEventFilter(this);
    DBGrid6->installEventFilter(this);
}

// One column name serves the sort order, the search while typing and the text copied from a row,
// so the three agree for each mode. With no button checked, checkedId is -1 and the name is used.
QString VisitSearch::modeColumn() const
{
    switch (modeChoice->checkedId()) {
    case 0:
        return QStringLiteral("cust_card");
    case 1:
        return QStringLiteral("serv_no");
    default:
        return QStringLiteral("cust_name");
    }
}

// Rebuilds the whole statement and its parameters on each call, so no condition of an earlier list
// lingers. A visit belongs to the list when the first five characters of its number equal the
// series head; the other conditions are added only as the arguments ask.
void VisitSearch::loadList(Range range, bool withRoom, bool waitingOnly)
{
    db::Query &q = *QuerySearch;
    q.clearParams();
    q.setSql(QStringLiteral(" select cust_card, serv_no, serv_date, cust_name from service "));
    const db::Dialect dialect = m_frame->connection().dialect();
    q.addSql(QStringLiteral(" where %1(serv_no,1,5) =:p_prefix ").arg(dialect.substr()));
    // A tax mode that names no series leaves the parameter unbound: the list stays empty.
    const QString head = m_frame->seriesHead();
    if (!head.isEmpty())
        q.setParam(QStringLiteral("p_prefix"), head);
    if (range != Range::None) {
        // Queue takes both days from the frame and Page takes them from the two pickers here. The
        // between includes both ends, so the same day in both pickers lists that one day.
        const bool queue = range == Range::Queue;
        q.addSql(QStringLiteral(" and ") + dialect.sortableDate(QStringLiteral("serv_date")) +
                 QStringLiteral(" between :mBegin and :mEnd "));
        q.setParam(QStringLiteral("mBegin"),
                   sortableDay(queue ? m_frame->queueFrom() : DateTimePicker3->date()));
        q.setParam(QStringLiteral("mEnd"),
                   sortableDay(queue ? m_frame->queueTo() : DateTimePicker4->date()));
    }
    if (withRoom) {
        const QString room = m_frame->queueRoom();
        // The room choice "ทั้งหมด" stands for all rooms. It turns the comparison into "different
        // from that word", so p_room is used and bound in both forms.
        const bool everyRoom = room == QStringLiteral("ทั้งหมด");
        q.addSql(everyRoom ? QStringLiteral(" and room_no <> :p_room ")
                           : QStringLiteral(" and room_no = :p_room "));
        q.setParam(QStringLiteral("p_room"), room);
    }
    if (waitingOnly)
        q.addSql(QStringLiteral(" and process = 0 "));
    // The same column goes into the order by clause and to setWindow, so the two must be changed
    // together.
    const QString order = waitingOnly ? QStringLiteral("serv_no") : modeColumn();
    q.addSql(QStringLiteral(" order by ") + order);
    // A whole series is long: rows are read as the grid shows them.
    q.setWindow(order);
    q.open();
}

void VisitSearch::SpeedButton1Click()
{
    ui::guard([&] {
        DateTimePicker3->setDate(QDate::currentDate());
        DateTimePicker4->setDate(QDate::currentDate());
        m_frame->openPage(TabSheet3);
        // Clearing a filled box fires Edit4Change, which searches the query as it stands. Doing
        // this before loadList keeps that search off the new list.
        Edit4->clear();
        // Stations that work by date and room open with the frame's own queue days and room; the
        // others open with the whole series.
        const bool byQueue = m_frame->traits().byDateAndRoom;
        loadList(byQueue ? Range::Queue : Range::None, byQueue, false);
        Edit4->setFocus();
    });
}

void VisitSearch::RadioGroup2Click()
{
    ui::guard([&] {
        m_frame->showPage(TabSheet3);
        Edit4->clear();
        // After a change of mode the days come from this page's pickers and the room no longer
        // counts, unlike the list shown on opening.
        loadList(m_frame->traits().byDateAndRoom ? Range::Page : Range::None, false, false);
    });
}

void VisitSearch::Button40Click()
{
    // Lists the visits with process 0 between the two picker days, in all rooms, sorted by visit
    // number.
    ui::guard([&] { loadList(Range::Page, false, true); });
}

void VisitSearch::Edit4Change()
{
    QuerySearch->locate(modeColumn(), Edit4->text());
}

void VisitSearch::DBGrid6CellClick()
{
    Edit4->setText(QuerySearch->text(modeColumn()));
}

// With an empty list there is no visit to go to, and the page just closes back to the visit the
// frame had listed.
void VisitSearch::Button8Click()
{
    ui::guard([&] {
        if (!QuerySearch->isEmpty())
            m_frame->goToVisit(QuerySearch->text(QStringLiteral("serv_no")));
        m_frame->backToListedVisit();
    });
}

// Returning true swallows the key, so neither the box nor the grid acts on it as well. In the grid
// Enter first copies the row into the box, while a typed key just moves the focus to the back
// button.
bool VisitSearch::eventFilter(QObject *watched, QEvent *event)
{
    const bool enter = isEnterKey(event);
    if (watched == Edit4 && enter) {
        DBGrid6CellClick();
        Button8->setFocus();
        return true;
    }
    if (watched == DBGrid6 && (enter || isTypedKey(event))) {
        if (enter)
            DBGrid6CellClick();
        Button8->setFocus();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace stations
