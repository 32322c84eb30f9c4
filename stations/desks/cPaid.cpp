/*
 * Runs the payment counter on top of the station frame: taking money, handing out drugs,
 * reprinting receipts, searching visits and reporting the queue. Opening the payment panel fixes
 * the visit number and total in m_panelServNo and m_panelTotal, and the later steps work from
 * these, not from the list's current row. Saving writes the visit's new state, reloads the queue,
 * pulses the cash drawer and, for a payment, prints the receipt. The receipt's visit number
 * travels through the global my_receipt_serv_no, which must be set before printing.
 */
#include "stations/desks/cPaid.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "core/forms/cconfirm_password.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/report/Band.h"
#include "platform/text/FormatFloat.h"
#include "platform/text/TypedNumber.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "printouts/receipts/ReceiptDispatch.h"
#include "stations/frame/ReceiptChoice.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using namespace stations;

namespace
{
const QString noData = QStringLiteral("ไม่มีข้อมูล...");

QFont sized(QFont f, int pixels)
{
    f.setPixelSize(pixels);
    return f;
}
} // namespace

TPaid::TPaid(QWidget *parent) : stations::StationFrame(stations::Station::Paid, parent)
{
    setObjectName(QStringLiteral("TPaid"));
    // Creates widgets and connections; the cash drawer port is read later, in showEvent, once the
    // frame is set up.
    buildCounter();
}

void TPaid::buildCounter()
{
    // The amount display over the background picture.
    Label21 = new QLabel;
    Label21->setObjectName(QStringLiteral("Label21"));
    Label21->setAlignment(Qt::AlignCenter);
    Label21->setFont(sized(Label21->font(), 60));
    placeOverPicture(Label21);
    connect(this, &StationFrame::totalsShown, this, [this] {
        Label21->setText(shownTotalText());
        // While the panel is open its total follows changes to the same visit. Totals of another
        // visit are ignored, so the change is still worked out for the visit the panel was opened
        // on.
        if (!m_panelServNo.isEmpty() && visitNumber() == m_panelServNo)
            m_panelTotal = shownTotal();
    });
    // The line buttons show once a visit is loaded from a list that has one.
    connect(visitList(), &db::Query::currentChanged, this, [this] {
        // The list can change before the first setup is finished; until then the buttons are left
        // to showEvent.
        if (m_counterSetUp)
            setLineCommandsShown(!visitList()->isEmpty());
    });

    auto *payBar = new QWidget;
    payBar->setObjectName(QStringLiteral("PanelPay"));
    auto *bar = new QHBoxLayout(payBar);
    bar->setContentsMargins(0, 0, 0, 0);
    Button10 = new QPushButton(QStringLiteral("ชำระเงิน"));
    Button10->setObjectName(QStringLiteral("Button10"));
    Button12 = new QPushButton(QStringLiteral("รับยา หลังจากชำระเงินแล้ว"));
    Button12->setObjectName(QStringLiteral("Button12"));
    HelpImage = new QToolButton;
    HelpImage->setObjectName(QStringLiteral("HelpImage"));
    HelpImage->setText(QStringLiteral("?"));
    bar->addWidget(Button10);
    bar->addWidget(Button12);
    bar->addWidget(HelpImage);
    bar->addStretch();
    // The pay buttons under the queue strip; the counter's help is the one beside them.
    placeVisitPageBar(payBar);

    // The payment panel, shown over the visit page.
    QWidget *payment = visitPagePanel();
    payment->setAttribute(Qt::WA_StyledBackground);
    // The rule selects by object name, so the border and background appear only while the frame's
    // panel is called Panel15.
    payment->setStyleSheet(
        QStringLiteral("#Panel15 { border: 2px solid #5a7fa8; background: palette(window); }"));
    auto *panel = new QGridLayout(payment);
    Label68 = new QLabel(QStringLiteral("รับเงินมา"));
    Label68->setObjectName(QStringLiteral("Label68"));
    Label37 = new QLabel(QStringLiteral("เงินทอน"));
    Label37->setObjectName(QStringLiteral("Label37"));
    Edit34 = new QLineEdit;
    Edit34->setObjectName(QStringLiteral("Edit34"));
    Edit12 = new QLineEdit;
    Edit12->setObjectName(QStringLiteral("Edit12"));
    for (QWidget *w : std::initializer_list<QWidget *>{Label68, Label37, Edit34, Edit12})
        w->setFont(sized(w->font(), 24));
    Button32 = new QPushButton(QStringLiteral("กลับ บันทึกข้อมูล"));
    Button32->setAutoDefault(true); // Enter moves the focus here, and Enter presses it
    Button32->setObjectName(QStringLiteral("Button32"));
    Button1 = new QPushButton(QStringLiteral("กลับ ไม่ทำอะไร"));
    Button1->setObjectName(QStringLiteral("Button1"));
    panel->addWidget(Label68, 0, 0);
    panel->addWidget(Edit34, 0, 1);
    panel->addWidget(Label37, 1, 0);
    panel->addWidget(Edit12, 1, 1);
    panel->addWidget(Button32, 2, 0);
    panel->addWidget(Button1, 2, 1);

    // Must come before the connections below, which use searchOrder, Button11 and Button8 created
    // there.
    buildSearchPage();

    connect(Button10, &QPushButton::clicked, this, &TPaid::Button10Click);
    connect(Button12, &QPushButton::clicked, this, &TPaid::Button12Click);
    connect(Edit34, &QLineEdit::returnPressed, this, &TPaid::Edit34KeyPress);
    // Enter in the change field runs the same handler, which reads Edit34 alone, so anything typed
    // over the change is replaced by the computed figure.
    connect(Edit12, &QLineEdit::returnPressed, this, &TPaid::Edit34KeyPress);
    connect(Button32, &QPushButton::clicked, this, &TPaid::Button32Click);
    connect(Button1, &QPushButton::clicked, this, &TPaid::Button1Click);
    onCommand(Command::Receipt, [this] { SpeedButton9Click(); });
    onCommand(Command::Search, [this] { SpeedButton1Click(); });
    connect(searchOrder, &QButtonGroup::idClicked, this, &TPaid::RadioGroup2Click);
    connect(Button11, &QPushButton::clicked, this, &TPaid::Button11Click);
    connect(Button8, &QPushButton::clicked, this, &TPaid::Button8Click);
    // On this desk the frame's Lab command previews the queue report, and its Pictures command
    // reloads the queue.
    onCommand(Command::Lab, [this] { SpeedButton7Click(); });
    onCommand(Command::Pictures, [this] { SpeedButton14Click(); });
    connect(HelpImage, &QToolButton::clicked, this, &TPaid::Image1Click);
}

// Builds the page but leaves the query without SQL; RadioGroup2Click supplies the statement and
// opens it when the page is shown or the order changes.
void TPaid::buildSearchPage()
{
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto *layout = new QVBoxLayout(TabSheet3);
    searchOrder = new QButtonGroup(this);
    // The caption order must match the order array in RadioGroup2Click, where the button id is the
    // index: 0 card, 1 visit number, 2 name.
    RadioGroup2 = chrome::radioGroup(
        "RadioGroup2", QStringLiteral(" ค้นหาโดย "),
        {QStringLiteral("เลขบัตร"), QStringLiteral("ใบสำคัญ"), QStringLiteral("ชื่อลูกค้า")},
        searchOrder);
    searchOrder->button(2)->setChecked(true);
    layout->addWidget(RadioGroup2);
    QuerySearch = new db::Query(&connection(), this);
    QuerySearch->setObjectName(QStringLiteral("QuerySearch"));
    DBGrid6 = new QTableView;
    DBGrid6->setObjectName(QStringLiteral("DBGrid6"));
    DBGrid6->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid6->setSelectionBehavior(QAbstractItemView::SelectRows);
    auto *model = new db::QueryModel(QuerySearch, this);
    // These field names must stay in step with the columns selected in RadioGroup2Click.
    model->setColumns({{QStringLiteral("cust_card"), QStringLiteral("เลขประชาชน")},
                       {QStringLiteral("serv_no"), QStringLiteral("เลขใบสำคัญ")},
                       {QStringLiteral("serv_date"), QStringLiteral("วันที่")},
                       {QStringLiteral("cust_name"), QStringLiteral("ชื่อลูกค้า")}});
    model->attachView(DBGrid6);
    layout->addWidget(DBGrid6, 1);
    auto *buttons = new QHBoxLayout;
    Button11 = new QPushButton(QStringLiteral("พิมพ์ใบเสร็จ"));
    Button11->setObjectName(QStringLiteral("Button11"));
    Button8 = new QPushButton(QStringLiteral("กลับ"));
    Button8->setAutoDefault(true); // Enter moves the focus here, and Enter presses it
    Button8->setObjectName(QStringLiteral("Button8"));
    buttons->addWidget(Button11);
    buttons->addStretch();
    buttons->addWidget(Button8);
    layout->addLayout(buttons);
    addPage(TabSheet3);
}

void TPaid::RadioGroup2Click()
{
    ui::guard([&] {
        static const char *order[] = {"cust_card", "serv_no", "cust_name"};
        // checkedId gives -1 when no button is checked; the bound turns that into 0, so the array
        // index stays in range.
        const int mode = qBound(0, searchOrder->checkedId(), 2);
        // Every visit waiting at the counter, of all series.
        QuerySearch->setSql(QStringLiteral(" select cust_card, serv_no, serv_date, cust_name "
                                           " from service where process = 2 order by ") +
                            QLatin1String(order[mode]));
        QuerySearch->open();
    });
}

// Runs the query again on each opening, so the page shows the visits waiting now and not those of
// the last search.
void TPaid::SpeedButton1Click()
{
    ui::guard([&] {
        openPage(TabSheet3);
        RadioGroup2Click();
    });
}

void TPaid::Button8Click()
{
    // Takes the picked visit back to the queue. The search covers all series, so the visit need
    // not be in the queue; the result of locate is not looked at, and the visit page returns
    // either way.
    ui::guard([&] {
        if (!QuerySearch->isEmpty())
            visitList()->locate(QStringLiteral("serv_no"),
                                QuerySearch->text(QStringLiteral("serv_no")), db::Query::Exact);
        backToVisitPage();
    });
}

void TPaid::showEvent(QShowEvent *event)
{
    StationFrame::showEvent(event);
    // Shows that come before the frame is set up are skipped and a later one does the work; after
    // that the body never runs again.
    if (m_counterSetUp || !isSetUp())
        return;
    ui::guard([&] {
        m_portText =
            db::Query::selectOne(connection().db(), QStringLiteral("select COM_PORT from servsys"))
                .value(0)
                .toString();
        setLineCommandsShown(!visitList()->isEmpty());
        // Set last, so if an exception cuts the setup short, the next show tries again.
        m_counterSetUp = true;
    });
}

// Both modes share one panel. The visit is noted here because the list's current row may move
// before the cashier saves.
void TPaid::openPanel(PanelMode mode)
{
    m_panelMode = mode;
    m_panelServNo = visitList()->text(QStringLiteral("serv_no"));
    m_panelTotal = shownTotal();
    const bool money = mode == PanelMode::Payment;
    for (QWidget *w : std::initializer_list<QWidget *>{Label68, Label37, Edit34, Edit12})
        w->setVisible(money);
    // Clear of the visit number and the patient's name the cashier reads; the pickup shows
    // its two buttons only.
    showPanelOverLines(420);
    if (money) {
        // Removes the previous customer's amounts before the cashier starts typing.
        Edit34->clear();
        Edit12->clear();
        Edit34->setFocus();
    }
}

void TPaid::Button10Click()
{
    ui::guard([&] {
        // With an empty queue there is no visit number to hold, so the panel stays closed.
        if (!visitList()->isEmpty())
            openPanel(PanelMode::Payment);
    });
}

void TPaid::Button12Click()
{
    ui::guard([&] {
        if (!visitList()->isEmpty())
            openPanel(PanelMode::Pickup);
    });
}

double TPaid::shownTotal() const
{
    QString t = shownTotalText();
    return t.remove(QLatin1Char(',')).toDouble();
}

// m_portText comes from servsys at first setup and is replaced by my_app_cash after each save.
void TPaid::PulseCashDrawer()
{
    pulseDrawerReported(m_port, m_portText);
}

void TPaid::Edit34KeyPress()
{
    ui::guard([&] {
        double received = 0;
        // A refused entry, such as a negative amount, clears the old change and keeps the focus
        // here, and the drawer is not pulsed.
        if (!text::typedNumber(Edit34->text(), text::NumberRule::NotNegative, received)) {
            Edit12->clear();
            Edit34->setFocus();
            return;
        }
        // With a total of 1,250.50 and 2000 received, the field shows 749.50.
        Edit12->setText(
            text::formatFloat(QStringLiteral("###,###,##0.00"), received - m_panelTotal));
        // A drawer that does not open is reported; the change stands.
        PulseCashDrawer();
        // Enter in Edit34 thus leads straight to the save button, and a second Enter saves.
        Button32->setFocus();
    });
}

void TPaid::Button32Click()
{
    ui::guard([&] {
        // The number is cleared on saving and on cancelling, so a repeated click writes and prints
        // nothing.
        if (m_panelServNo.isEmpty())
            return;
        // Payment writes state 2 and pickup writes 3. A visit already at 3 fails the test 3 <= 2,
        // so a payment leaves its row as it is.
        const bool payment = m_panelMode == PanelMode::Payment;
        int layout = 0;
        // A receipt setting that cannot be read stops the payment before anything is written.
        if (payment && !layoutSetting(my_app_out, layout))
            return;
        // Never back: a pickup made meanwhile at another counter stays; the payment still
        // gets its receipt.
        db::Query::execute(
            connection().db(),
            QStringLiteral(" update service  set  process=:pProcess  where serv_no =:pserv_no "
                           " and process <=:pProcess "),
            {{QStringLiteral("pProcess"), payment ? 2 : 3},
             {QStringLiteral("pserv_no"), m_panelServNo}});
        visitPagePanel()->hide();
        // printReceipt is given no visit number, so it is handed over here, before the field is
        // cleared. Clearing ahead of the reload also stops the totalsShown handler from changing
        // m_panelTotal.
        my_receipt_serv_no = m_panelServNo;
        m_panelServNo.clear();
        LoadVisitQueue();
        // The queue returns to its top, so from here on the current row need not be the visit just
        // saved.
        visitList()->first();
        m_portText = my_app_cash;
        refreshPrintSettings();
        PulseCashDrawer();
        // A pickup ends here: it has pulsed the drawer too, but prints no receipt.
        if (!payment)
            return;
        const printouts::ReceiptKind kind = printouts::counterReceipt(layout);
        if (kind != printouts::ReceiptKind::None)
            printouts::printReceipt(kind, my_app_out);
    });
}

void TPaid::Button1Click()
{
    // Cancelling leaves the visit's state untouched. Emptying the number also ends the tracking of
    // the total.
    visitPagePanel()->hide();
    m_panelServNo.clear();
}

// Prints a receipt again without changing the visit's state. Unlike a payment, which uses
// my_app_out, it takes the paper from PAPER1 in servsys; that number both selects the layout and
// is passed on as text.
void TPaid::reprint(const QString &servNo)
{
    refreshPrintSettings();
    const int paper =
        db::Query::selectOne(connection().db(), QStringLiteral("select PAPER1 from servsys"))
            .value(0)
            .toInt();
    PulseCashDrawer();
    // Has to precede printReceipt, as in Button32Click.
    my_receipt_serv_no = servNo;
    const printouts::ReceiptKind kind = printouts::counterReceipt(paper);
    if (kind != printouts::ReceiptKind::None)
        printouts::printReceipt(kind, QString::number(paper));
}

void TPaid::SpeedButton9Click()
{
    ui::guard([&] {
        if (visitList()->isEmpty()) {
            ui::message(noData);
            return;
        }
        const int row = visitList()->row();
        reprint(visitList()->text(QStringLiteral("serv_no")));
        // Puts the cashier back on the same visit. The bound matters if the list got shorter:
        // saved row 7 with 5 records left becomes row 4.
        visitList()->setRow(qMin(row, visitList()->recordCount() - 1));
    });
}

void TPaid::Button11Click()
{
    ui::guard([&] {
        const db::Query &picked = *QuerySearch;
        if (picked.isEmpty()) {
            ui::message(noData);
            return;
        }
        // Uses the row picked in the search, not the queue's, so a visit of another series can be
        // reprinted as well.
        reprint(picked.text(QStringLiteral("serv_no")));
    });
}

// Levels 1 to 3 pass at once; any other level, such as 0 or 4, opens the password dialog and its
// answer decides.
bool TPaid::lineDeleteAllowed()
{
    // The level of the user logged in now; nobody logged in counts as no supervisor.
    return (main_user_level >= 1 && main_user_level <= 3) || Tconfirm_password::confirm(this);
}

// Builds the report in three stages: bands, amounts gathered by walking the visit list, then
// rendering. The walk moves the list's current row, which must be restored before render.
report::Document TPaid::queueReport()
{
    report::Report r(QStringLiteral("QuickRep2"));
    r.page = report::PageSetup::letter();
    report::FontSpec bold;
    bold.bold = true;
    report::Band &head = r.addBand(report::BandKind::PageHeader, 24, QStringLiteral("PageHeader"));
    head.addText(QStringLiteral("title"), QRectF(0, 0, 190, 8),
                 QStringLiteral("รายงานลำดับคิวการชำระเงิน"), bold, Qt::AlignCenter);
    head.addText(QStringLiteral("capServ"), QRectF(0, 8, 18, 6), QStringLiteral("ใบสำคัญ"));
    // This and the other two empty texts are filled by beforePrint, which finds them by element
    // name.
    head.addText(QStringLiteral("curServ"), QRectF(18, 8, 40, 6), QString());
    head.addText(QStringLiteral("capDoctor"), QRectF(60, 8, 12, 6), QStringLiteral("แพทย์"));
    head.addText(QStringLiteral("curDoctor"), QRectF(72, 8, 50, 6), QString());
    head.addText(QStringLiteral("capCust"), QRectF(124, 8, 14, 6), QStringLiteral("ลูกค้า"));
    head.addText(QStringLiteral("curCust"), QRectF(138, 8, 55, 6), QString());
    const QStringList captions{QStringLiteral("เลขใบสำคัญ"), QStringLiteral("ชื่อลูกค้า / คนไข้"),
                               QStringLiteral("เป็นเงิน"), QStringLiteral("วันที่ / เวลา ตรวจรักษาเสร็จ"),
                               QStringLiteral("สถานะ")};
    // Six edges bound five columns: column 2 runs from 92 to 122, so its caption is 30 wide.
    const double x[] = {0, 32, 92, 122, 172, 195};
    for (int i = 0; i < 5; ++i)
        head.addText(QStringLiteral("col%1").arg(i), QRectF(x[i], 16, x[i + 1] - x[i], 7),
                     captions.at(i), bold);
    head.beforePrint = [this](report::Band &b) {
        b.element(QStringLiteral("curServ"))->text = visitList()->text(QStringLiteral("serv_no"));
        b.element(QStringLiteral("curDoctor"))->text =
            visitList()->text(QStringLiteral("maker_name"));
        b.element(QStringLiteral("curCust"))->text = visitList()->text(QStringLiteral("cust_name"));
    };
    report::Band &detail = r.addBand(report::BandKind::Detail, 7, QStringLiteral("Detail"));
    detail.addField(QStringLiteral("serv_no"), QRectF(x[0], 0, 32, 7), QStringLiteral("serv_no"));
    detail.addField(QStringLiteral("cust_name"), QRectF(x[1], 0, 60, 7),
                    QStringLiteral("cust_name"));
    detail.addField(QStringLiteral("amount"), QRectF(x[2], 0, 28, 7), QStringLiteral("amount"),
                    QStringLiteral("##,###,##0.00"), {}, Qt::AlignRight | Qt::AlignVCenter);
    // Date and time share the fourth column: 124 to 148 and 148 to 172, ending where the state
    // column starts.
    detail.addField(QStringLiteral("serv_date"), QRectF(x[3] + 2, 0, 24, 7),
                    QStringLiteral("serv_date"));
    detail.addField(QStringLiteral("end_service"), QRectF(x[3] + 26, 0, 24, 7),
                    QStringLiteral("end_service"));
    detail.addField(QStringLiteral("process"), QRectF(x[4], 0, 20, 7), QStringLiteral("process"));
    report::Band &foot = r.addBand(report::BandKind::PageFooter, 8, QStringLiteral("PageFooter"));
    foot.add(report::ElementKind::Today, QStringLiteral("today"), QRectF(0, 0, 30, 6));
    foot.add(report::ElementKind::PageNumber, QStringLiteral("page"), QRectF(90, 0, 15, 6));
    foot.addText(QStringLiteral("legend"), QRectF(110, 0, 85, 6),
                 QStringLiteral("สถานะ  1 ตรวจรักษาแล้ว  2.ชำระเงินแล้ว"));

    // Each visit's amount as the counter computes it when the visit is loaded; the page
    // header then shows the row that was current.
    const int current = visitList()->row();
    QVector<double> amounts;
    for (int row = 0; row < visitList()->recordCount(); ++row) {
        // totals() covers the current visit alone, so each row has to be made current before its
        // amount is read.
        visitList()->setRow(row);
        amounts.append(totals().total);
    }
    // Without this the header would name the last visit walked through. A row below 0 means there
    // was no current visit to go back to.
    if (current >= 0)
        visitList()->setRow(current);
    // The computed amounts stand in for the amount field. Other fields are read by row number,
    // which leaves the current row, and so the header, alone.
    r.setData(visitList()->recordCount(), [this, amounts](int row, const QString &field) {
        if (field == QLatin1String("amount"))
            return QVariant(amounts.value(row));
        return visitList()->value(row, field);
    });
    return r.render();
}

void TPaid::SpeedButton7Click()
{
    ui::guard([&] {
        const report::Document document = queueReport();
        ui::preview(document, QStringLiteral("รายงานลำดับคิวการชำระเงิน"));
    });
}

void TPaid::SpeedButton14Click()
{
    ui::guard([&] { LoadVisitQueue(); });
}

void TPaid::Image1Click()
{
    // The path is relative, so finding the video depends on how shell::open resolves it.
    shell::open(QStringLiteral("help_clinic/hv_sum_out.mp4"));
}
