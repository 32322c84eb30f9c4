/*
 * Lists the service documents that fall due between two dates, shows the documents of the current
 * bill group and opens the prints for them. A run goes through runBusy to LoadBillList, which
 * fills Query1 and then calls loadDocuments for its first row; afterwards each move in the bill
 * list reloads Query2 through DataSource1DataChange. The dates of the last run and the two totals
 * are kept in members, so that the document list, the labels and the prints agree with that run.
 * The prints receive copies made by currentBill and billList.
 */
#include "stock/billing/cP_Bill2.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ThaiDateEdit.h"
#include "stock/billing/cprnBill1.h"
#include "stock/billing/crBillRE.h"
#include "stock/billing/creceipt.h"

#include <QButtonGroup>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QVBoxLayout>

using chrome::named;

namespace
{

const QString busy = QStringLiteral("....กำลังประมวลผล....");

QDateEdit *picker(const char *name)
{
    auto *d = named(new ui::ThaiDateEdit, name);
    // The popup has to be on, because QDateEdit gives out a calendar widget only then and the
    // constructor connects to Picker1's.
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

} // namespace

// Sets the starting values first and connects the signals afterwards, so that opening the window
// neither runs a query nor moves a date. The lists stay empty until the user runs them.
TP_Bill2::TP_Bill2(QWidget *parent)
    : BillingWindow(
          {"TP_Bill2", QStringLiteral("การวางบิล / เก็บเงิน  "),
           QStringLiteral(" update service set fg_ok = :pfg_ok where serv_no = :pinv_no "),
           QStringLiteral("SERV_NO"), false},
          parent)
{
    Name_recv = named(new db::Query(&Database1, this), "Name_recv");
    Picker1 = picker("Picker1");
    Picker2 = picker("Picker2");
    filterChoice = new QButtonGroup(this);
    RadioGroup2 = chrome::radioGroup(
        "RadioGroup2", QStringLiteral(" กรองข้อมูลเฉพาะที่ "),
        {QStringLiteral("ยังไม่ดำเนินการ"), QStringLiteral("ได้รับเงินแล้ว"), QStringLiteral("รอเรียกเก็บ")},
        filterChoice, 0, 3);
    chrome::setChoice(filterChoice, 0);
    Label1 = named(new QLabel, "Label1");
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setMinimumWidth(120);
    SpeedButton6 = named(new QPushButton(QStringLiteral("ใบวางบิล")), "SpeedButton6");
    SpeedButton5 = named(new QPushButton(QStringLiteral("ใบเสร็จ")), "SpeedButton5");
    BitBtn4->setText(QStringLiteral("รายงาน"));

    billModel->setColumns(
        {{QStringLiteral("PBILL"), QStringLiteral("เลขใบวางบิล"), {}, 120, Qt::AlignCenter},
         {QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า"), {}, 220},
         {QStringLiteral("TOTAL"), QStringLiteral("เป็นเงิน"), billing::gridMoney, 110,
          Qt::AlignRight | Qt::AlignVCenter}});
    billModel->attachView(DBGrid2);
    // Has to follow the column setup, as the minimum width is worked out from the column widths.
    fitColumns(DBGrid2);
    documentModel->setColumns(
        {{QStringLiteral("SERV_NO"), QStringLiteral("เลขที่ใบสำคัญ"), {}, 110, Qt::AlignCenter},
         {QStringLiteral("SERV_DATE"), QStringLiteral("วันที่"), {}, 90, Qt::AlignCenter},
         {QStringLiteral("DUE_DATE"), QStringLiteral("วันครบชำระ"), {}, 90, Qt::AlignCenter},
         {QStringLiteral("TOTAL"), QStringLiteral("รวมเงิน"), billing::gridMoney, 100,
          Qt::AlignRight | Qt::AlignVCenter},
         {QStringLiteral("FG_OK"), QStringLiteral("สถานะ"), {}, 64, Qt::AlignCenter}});
    documentModel->attachView(DBGrid1);
    fitColumns(DBGrid1);
    buildLayout();

    // Creation: the month of today, the caption of the kind, nothing to print yet.
    const ThaiDateRange range = MonthRangeThaiStr(QDate::currentDate());
    Picker1->setDate(ThaiStrToDate(range.begin));
    Picker2->setDate(ThaiStrToDate(range.end));
    // Printing and editing need rows. The first run enables the prints and the edit button when it
    // finds some; save and cancel wait for an edit to begin.
    for (QPushButton *b : {SpeedButton5, SpeedButton6, BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        b->setEnabled(false);
    SpeedButton1->setEnabled(true);
    chrome::setChoice(kindChoice, 0);
    showKindCaption();
    Label6->setText(Money().text(billing::gridMoney));
    Label1->setText(Money().text(billing::gridMoney));

    connect(SpeedButton2, &QPushButton::clicked, this, &TP_Bill2::SpeedButton2Click);
    connect(SpeedButton6, &QPushButton::clicked, this, &TP_Bill2::SpeedButton6Click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TP_Bill2::SpeedButton5Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TP_Bill2::BitBtn4Click);
    connect(kindChoice, &QButtonGroup::idClicked, this, &TP_Bill2::RadioGroup1Click);
    connect(filterChoice, &QButtonGroup::idClicked, this, &TP_Bill2::RadioGroup2Click);
    // A new start date can come from a click in the popup or from typing, and each has its own
    // signal.
    connect(Picker1->calendarWidget(), &QCalendarWidget::clicked, this, &TP_Bill2::Picker1CloseUp);
    connect(Picker1, &QDateEdit::editingFinished, this, &TP_Bill2::Picker1CloseUp);
    Picker1->installEventFilter(this);
    connect(Query1, &db::Query::currentChanged, this, &TP_Bill2::DataSource1DataChange);
}

void TP_Bill2::buildLayout()
{
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("ครบชำระวันที่")));
    top->addWidget(Picker1);
    top->addWidget(new QLabel(QStringLiteral("ถึงวันที่")));
    top->addWidget(Picker2);
    top->addWidget(RadioGroup1);
    top->addWidget(RadioGroup2);
    top->addWidget(SpeedButton2);
    top->addStretch();

    auto *bills = new QVBoxLayout;
    bills->addWidget(DBGrid2);
    bills->addLayout(chrome::row({new QLabel(QStringLiteral("ยอดรวมทั้งหมด")), Label6}));
    auto *visitsBox = named(new QGroupBox(QStringLiteral("ใบส่งของ")), "GroupBox_visits");
    auto *visits = new QVBoxLayout(visitsBox);
    visits->addWidget(DBGrid1);
    visits->addLayout(chrome::row({new QLabel(QStringLiteral("รวมเงิน")), Label1}));
    auto *lists = new QHBoxLayout;
    lists->addLayout(bills, 1);
    lists->addWidget(visitsBox, 1);

    auto *status = new QVBoxLayout;
    status->addWidget(RadioGroup3);
    status->addLayout(chrome::row({BitBtn1, BitBtn2, BitBtn3}));
    status->addStretch();
    auto *prints = new QVBoxLayout;
    for (QPushButton *b : {SpeedButton6, SpeedButton5, BitBtn4, SpeedButton1})
        prints->addWidget(b);
    prints->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addLayout(status);
    // The payment panel and the status widgets belong to the base class; adding them here gives
    // them their parent.
    bottom->addWidget(paymentPanel());
    bottom->addStretch();
    bottom->addLayout(prints);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);
    resize(1180, 640);
}

void TP_Bill2::showEvent(QShowEvent *event)
{
    // The base class centres the window first; the rest of the setup runs only while it is still
    // pending.
    BillingWindow::showEvent(event);
    if (m_setupPending)
        FormActivate();
}

// Locks the status group until the edit button opens it. Clearing the flag lets a change of kind
// or filter start a run from now on.
void TP_Bill2::FormActivate()
{
    RadioGroup3->setEnabled(false);
    m_setupPending = false;
}

bool TP_Bill2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picker1 && event->type() == QEvent::MouseButtonDblClick)
        Picker1DblClick();
    return BillingWindow::eventFilter(watched, event);
}

// Moves the end date to the end of the month of the start date, so a start of 10 April gives an
// end of 30 April. A different end date has to be chosen after the start date, since a later
// change of the start replaces it.
void TP_Bill2::Picker1CloseUp()
{
    Picker2->setDate(ThaiStrToDate(MonthRangeThaiStr(Picker1->date()).end));
}

void TP_Bill2::Picker1DblClick()
{
    Picker1CloseUp();
}

void TP_Bill2::SpeedButton2Click()
{
    runBusy(QStringLiteral("  ") + busy);
}

void TP_Bill2::RadioGroup1Click()
{
    choiceChanged();
}

void TP_Bill2::RadioGroup2Click()
{
    choiceChanged();
}

// Kind and filter are both part of the bill list's query, so a change of either runs it again.
// Before the setup is done only the caption follows.
void TP_Bill2::choiceChanged()
{
    showKindCaption();
    if (!m_setupPending)
        runBusy(busy);
}

// Errors are not caught here: runBusy catches a platform::Failure, closes both lists and calls
// showRunFailure.
void TP_Bill2::LoadBillList()
{
    // Kept in members so that loadDocuments uses the dates of this run even when the pickers have
    // been changed since.
    m_begin = db::sortableDateText(DateToThaiStr(Picker1->date()));
    m_end = db::sortableDateText(DateToThaiStr(Picker2->date()));
    // Keeps DataSource1DataChange quiet while Query1 is closed, opened and set to its first row;
    // otherwise the documents could be loaded several times in one run. The scope guard clears the
    // flag when a query throws.
    m_listing = true;
    const auto done = qScopeGuard([this] { m_listing = false; });
    Query2->close();
    Query1->close();
    // Gives one row per document, not per group, so a group of three matching documents appears
    // three times with the same pbill. The fifth character of serv_no tells the kind.
    Query1->setSql(QStringLiteral(" select pbill, cust_name, total from service where %1 between "
                                  ":mBegin and :mEnd and %2(serv_no,5,1) = :mgroup and fg_ok = "
                                  ":mFg_Ok order by pbill, serv_no ")
                       .arg(Database1.dialect().sortableDate(QStringLiteral("due_date")),
                            Database1.dialect().substr()));
    Query1->setParam(QStringLiteral("mBegin"), m_begin);
    Query1->setParam(QStringLiteral("mEnd"), m_end);
    // The choice counts from 0 and the character in serv_no from 1: delivery note 0 looks for "1",
    // tax invoice 1 for "2".
    Query1->setParam(QStringLiteral("mgroup"), QString::number(kindChoice->checkedId() + 1));
    // The filter's index is the fg_ok value itself; with nothing checked Qt returns -1, which
    // becomes 0.
    Query1->setParam(QStringLiteral("mFg_Ok"), qMax(0, filterChoice->checkedId()));
    Query1->open();
    m_grandTotal = Money();
    // Each amount is rounded before it is added, so the total matches the rows as printed: 1.234
    // twice gives 1.23 + 1.23 = 2.46, not 2.47.
    for (int row = 0; row < Query1->recordCount(); ++row)
        m_grandTotal.add(Money(Query1->value(row, QStringLiteral("total")).toDouble(),
                               Money::Rounding::TwoDecimals));
    Query1->first();
    Label6->setText(m_grandTotal.text(billing::gridMoney));
    m_listing = false;
    // Called directly because the signal was muted while the list was loading.
    loadDocuments();
    showDocumentState();
    if (Query1->isEmpty())
        ui::message(QStringLiteral("ไม่พบข้อมูลการวางบิลนี้.."));
}

// A failure here empties only the document list; the bill list stays, so the user can move to
// another row. The state is shown after success and failure alike.
void TP_Bill2::DataSource1DataChange()
{
    if (m_listing)
        return;
    ui::guard([this] {
        try {
            loadDocuments();
        } catch (const platform::Failure &e) {
            const QString error = e.message();
            logFailure("visit list", error);
            Query2->close();
            m_groupTotal = Money();
            ui::error(error);
        }
    });
    showDocumentState();
}

// Closes the list and clears the total before anything else, so an early return or a failed query
// leaves no documents or sum of the previous group behind.
void TP_Bill2::loadDocuments()
{
    Query2->close();
    m_groupTotal = Money();
    // True before the first run, after a failed one and when the run found nothing.
    if (!Query1->isOpen() || Query1->isEmpty())
        return;
    // Selects by group and due date only, not by kind or status. With the filter at 0, a group
    // holding one document at 0 and one at 1 has one row in the bill list but both here, and a
    // status save writes to both.
    Query2->setSql(QStringLiteral(" select * from service where pbill = :P_Bill and %1 between "
                                  ":mBegin and :mEnd order by serv_no ")
                       .arg(Database1.dialect().sortableDate(QStringLiteral("due_date"))));
    Query2->setParam(QStringLiteral("P_Bill"), Query1->text(QStringLiteral("PBILL")));
    Query2->setParam(QStringLiteral("mBegin"), m_begin);
    Query2->setParam(QStringLiteral("mEnd"), m_end);
    Query2->open();
    for (int row = 0; row < Query2->recordCount(); ++row)
        m_groupTotal.add(Money(Query2->value(row, QStringLiteral("total")).toDouble(),
                               Money::Rounding::TwoDecimals));
    Query2->first();
}

void TP_Bill2::showDocumentState()
{
    Label1->setText(m_groupTotal.text(billing::gridMoney));
    // The prints depend on the bill list having rows, the edit button on the document list.
    const bool any = Query1->isOpen() && !Query1->isEmpty();
    for (QPushButton *b : {SpeedButton5, SpeedButton6, BitBtn4})
        b->setEnabled(any);
    DataSource2DataChange();
}

void TP_Bill2::showRunFailure(const QString &error)
{
    Label6->setText(Money().text(billing::gridMoney));
    // Both totals are cleared before showDocumentState, which writes the group total to its label.
    m_grandTotal = Money();
    m_groupTotal = Money();
    showDocumentState();
    ui::error(error);
}

// Joins the current row of the bill list with all rows of Query2, which fit together because
// Query2 is reloaded whenever that row changes. The amounts are rounded as in loadDocuments, so
// they add up to m_groupTotal.
billing::DebtorBill TP_Bill2::currentBill() const
{
    billing::DebtorBill bill;
    bill.bill = Query1->text(QStringLiteral("PBILL"));
    bill.customerName = Query1->text(QStringLiteral("CUST_NAME"));
    for (int row = 0; row < Query2->recordCount(); ++row)
        bill.documents.append({Query2->value(row, QStringLiteral("SERV_NO")).toString(),
                               Query2->value(row, QStringLiteral("SERV_DATE")).toString(),
                               Query2->value(row, QStringLiteral("DUE_DATE")).toString(),
                               Money(Query2->value(row, QStringLiteral("TOTAL")).toDouble(),
                                     Money::Rounding::TwoDecimals)});
    bill.total = m_groupTotal;
    return bill;
}

billing::BillList TP_Bill2::billList() const
{
    return billListOf(QStringLiteral("PBILL"), QStringLiteral("CUST_NAME"), QStringLiteral("TOTAL"),
                      m_grandTotal);
}

void TP_Bill2::SpeedButton6Click()
{
    billing::printAndRelease<TprnBill1>(currentBill());
}

void TP_Bill2::SpeedButton5Click()
{
    // The bill is copied before the customer is looked up; only the address is added to the copy
    // afterwards.
    billing::DebtorBill bill = currentBill();
    const bool found = ui::guard([&] {
        Name_recv->setSql(QStringLiteral("select * from customer where cust_no = :cust_no"));
        // The customer number comes from the current document, as the bill list does not select
        // it.
        Name_recv->setParam(QStringLiteral("cust_no"), Query2->text(QStringLiteral("CUST_NO")));
        Name_recv->open();
        // Built while the query is open, since it reads the fields of the current customer row.
        bill.payerAddress = billing::customerAddress(*Name_recv);
        Name_recv->close();
    });
    // The receipt opens only when the guarded lookup reports success, so a failed one prints
    // nothing.
    if (found)
        billing::printAndRelease<Treceipt>(bill);
}

void TP_Bill2::BitBtn4Click()
{
    // Prints the rows of the last run with the total worked out in that run, without querying
    // again.
    billing::printAndRelease<TrBillRE>(billList());
}
