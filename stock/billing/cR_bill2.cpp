/*
 * Bill groups are picked by the digits inside their number: year, month and kind are cut out of
 * p_bill and compared with the window's choices. A run fills Query1 with summed rows, and Query1's
 * current row then decides which documents Query2 holds. The first run comes from
 * SpeedButton2Click; after it, a changed choice runs the list again. While a run fills Query1,
 * m_listing mutes the row-change slot, so the documents are read once at the end. The total added
 * up during the run serves both the label and the report.
 */
#include "stock/billing/cR_bill2.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/TypedCombo.h"
#include "stock/billing/cr_Rbill.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlRecord>
#include <QTableView>
#include <QVBoxLayout>

using chrome::named;

namespace
{
const QString busy = QStringLiteral("....กำลังประมวลผล....");
}

// The base gets the statement that writes fg_ok to the order0 rows with one inv_no. The combo
// boxes made here must exist before buildLayout places them, and the signals are connected last,
// after the starting values are in.
TR_Bill2::TR_Bill2(QWidget *parent)
    : BillingWindow({"TR_Bill2", QStringLiteral("การรับวางบิล / จ่ายเงิน  "),
                     QStringLiteral(" update order0 set fg_ok = :pfg_ok where inv_no = :pinv_no "),
                     QStringLiteral("INV_NO"), true},
                    parent)
{
    query_temp = named(new db::Query(&Database1, this), "query_temp");
    ComboBox1 = named(new QComboBox, "ComboBox1");
    // Months are padded to two digits because the text goes unchanged into the bill number
    // comparison: 3 must read "03".
    for (int month = 1; month <= 12; ++month)
        ComboBox1->addItem(QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')));
    ComboBox2 = named(new QComboBox, "ComboBox2");
    ui::makeTypedEditable(ComboBox2);
    BitBtn4->setText(QStringLiteral("รายงานรับวางบิล / จ่ายเงิน"));
    // The style's own measure leaves the Thai caption's last letters out.
    BitBtn4->setMinimumWidth(BitBtn4->fontMetrics().horizontalAdvance(BitBtn4->text()) + 32);

    // mcustname is no column of the select. It is looked up from the row's cust_no, through a
    // query of its own so that Query1 is left alone.
    Query1->addCalculatedField(QStringLiteral("mcustname"), [this](const QSqlRecord &row) {
        return QVariant(SupplierName(row.value(QStringLiteral("cust_no")).toString()));
    });
    billModel->setColumns(
        {{QStringLiteral("P_BILL"), QStringLiteral("เลขที่บิล"), {}, 120, Qt::AlignCenter},
         {QStringLiteral("mcustname"), QStringLiteral("ชื่อผู้ขาย"), {}, 220},
         {QStringLiteral("s_total"), QStringLiteral("รวมเงิน"), billing::gridMoney, 110,
          Qt::AlignRight | Qt::AlignVCenter}});
    billModel->attachView(DBGrid2);
    fitColumns(DBGrid2);
    documentModel->setColumns(
        {{QStringLiteral("INV_NO"), QStringLiteral("เลขที่บิล"), {}, 110, Qt::AlignCenter},
         {QStringLiteral("INV_DATE"), QStringLiteral("วันที่บิล"), {}, 90, Qt::AlignCenter},
         {QStringLiteral("DUE_DATE"), QStringLiteral("วันครบชำระ"), {}, 90, Qt::AlignCenter},
         {QStringLiteral("SUM_TOTAL"), QStringLiteral("รวม"), billing::gridMoney, 100,
          Qt::AlignRight | Qt::AlignVCenter},
         {QStringLiteral("FG_OK"), QStringLiteral("สถานะ"), {}, 64, Qt::AlignCenter}});
    documentModel->attachView(DBGrid1);
    fitColumns(DBGrid1);
    buildLayout();

    // Creation: the month and year of today, the caption of the kind.
    const QString today = DateToThaiStr(QDate::currentDate());
    // The slices expect a two-digit day, a separator, a two-digit month, a separator and a
    // four-digit year: 15/03/2568 gives "03" and "2568". The month items must already be in the
    // list, since a combo box that is not editable can select only an existing text.
    ComboBox1->setCurrentText(today.mid(3, 2));
    ComboBox2->addItems(yearItems(today.mid(6, 4).toInt()));
    ComboBox2->setCurrentText(today.mid(6, 4));
    // BitBtn4 stays off until SpeedButton2Click has made a first run, as there is no list to
    // report before that.
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        b->setEnabled(false);
    SpeedButton1->setEnabled(true);
    chrome::setChoice(kindChoice, 0);
    showKindCaption();
    Label6->setText(Money().text(billing::gridMoney));
    RadioGroup3->setEnabled(true);
    chrome::setChoice(statusChoice, -1);

    connect(SpeedButton2, &QPushButton::clicked, this, &TR_Bill2::SpeedButton2Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TR_Bill2::BitBtn4Click);
    // idClicked and the combo boxes' activated signal answer to the user alone, so setting a
    // choice from code starts no run.
    connect(kindChoice, &QButtonGroup::idClicked, this, &TR_Bill2::RadioGroup1Click);
    connect(ComboBox1, &QComboBox::activated, this, &TR_Bill2::ComboBox1Click);
    connect(ComboBox2, &QComboBox::activated, this, &TR_Bill2::ComboBox2Click);
    connect(Query1, &db::Query::currentChanged, this, &TR_Bill2::DataSource1DataChange);
}

// Places the widgets of the base class together with the two combo boxes of this one. The two
// lists share the width equally and take the spare height.
void TR_Bill2::buildLayout()
{
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("ครบชำระเดือน")));
    top->addWidget(ComboBox1);
    top->addWidget(new QLabel(QStringLiteral("พ.ศ.")));
    top->addWidget(ComboBox2);
    top->addWidget(RadioGroup1);
    top->addWidget(SpeedButton2);
    top->addStretch();

    auto *billsBox = named(new QGroupBox(QStringLiteral("รายละเอียดการรับวางบิล")), "GroupBox_bills");
    auto *bills = new QVBoxLayout(billsBox);
    bills->addWidget(DBGrid2);
    bills->addLayout(chrome::row({new QLabel(QStringLiteral("ยอดรวมทั้งหมด")), Label6}));
    auto *docsBox = named(new QGroupBox(QStringLiteral("รายละเอียดใบส่งของ")), "GroupBox_documents");
    auto *docs = new QVBoxLayout(docsBox);
    docs->addWidget(DBGrid1);
    auto *lists = new QHBoxLayout;
    lists->addWidget(billsBox, 1);
    lists->addWidget(docsBox, 1);

    auto *status = new QVBoxLayout;
    status->addWidget(RadioGroup3);
    status->addLayout(chrome::row({BitBtn1, BitBtn2, BitBtn3}));
    status->addStretch();
    auto *prints = new QVBoxLayout;
    prints->addWidget(BitBtn4);
    prints->addWidget(SpeedButton1);
    prints->addStretch();
    auto *bottom = new QHBoxLayout;
    bottom->addLayout(status);
    bottom->addWidget(paymentPanel());
    bottom->addStretch();
    bottom->addLayout(prints);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);
    resize(1180, 640);
}

QStringList TR_Bill2::yearItems(int thaiYear)
{
    QStringList years;
    for (int year = thaiYear - 10; year <= thaiYear + 2; ++year)
        years << QString::number(year);
    return years;
}

void TR_Bill2::SpeedButton2Click()
{
    runBusy(QStringLiteral("  ") + busy);
    // Set without looking at what the run found, so after an empty list too the report button is
    // on and a changed choice runs again.
    m_runDone = true;
    BitBtn4->setEnabled(true);
}

void TR_Bill2::RadioGroup1Click()
{
    choiceChanged();
}

void TR_Bill2::ComboBox1Click()
{
    choiceChanged();
}

void TR_Bill2::ComboBox2Click()
{
    choiceChanged();
}

// Before the first run a new choice changes just the kind caption; from then on the list follows
// the choice at once.
void TR_Bill2::choiceChanged()
{
    showKindCaption();
    if (m_runDone)
        runBusy(busy);
}

QString TR_Bill2::SupplierName(const QString &code)
{
    query_temp->setSql(
        QStringLiteral("select cust_no, cust_name from supply where cust_no = :m_no"));
    query_temp->setParam(QStringLiteral("m_no"), code);
    query_temp->open();
    // Column 1 is cust_name, by its place in the select list above; a change to that list must
    // keep the order.
    const QString name = query_temp->isEmpty() ? QString() : query_temp->value(0, 1).toString();
    query_temp->close();
    return name;
}

// Empties both lists and the total, reads the groups, adds up their amounts, then loads the
// documents of the first group. A database error leaves through the exception.
void TR_Bill2::LoadBillList()
{
    m_listing = true;
    // Clears the flag also when a statement below throws; otherwise DataSource1DataChange would
    // ignore row changes from then on.
    const auto done = qScopeGuard([this] { m_listing = false; });
    // The documents go first, so that those of the former group never stand beside a new list.
    Query2->close();
    Query1->close();
    m_grandTotal = Money();
    Label6->setText(m_grandTotal.text(billing::gridMoney));
    const QString substr = Database1.dialect().substr();
    // Characters 2-3 of p_bill are the year, 4-5 the month and 6 the kind, so 068033... is year
    // 68, month 03, kind 3. The function name comes from the dialect because databases differ in
    // it. Grouping by cust_no as well gives a group with two suppliers two rows.
    Query1->setSql(QStringLiteral(" select p_bill, cust_no, sum(sum_total) as s_total from order0 "
                                  " where %1(p_bill,2,2) || %1(p_bill,4,2) between :mBegin and "
                                  ":mEnd and %1(p_bill,6,1) = :mgroup "
                                  " group by p_bill, cust_no order by p_bill ")
                       .arg(substr));
    // Year 2568 and month 03 give "6803". Both ends of the range get the same value, so one month
    // is matched.
    const QString month = ComboBox2->currentText().mid(2, 2) + ComboBox1->currentText();
    Query1->setParam(QStringLiteral("mBegin"), month);
    Query1->setParam(QStringLiteral("mEnd"), month);
    // The button ids start at 0 and the kind digit in the number at 3: id 0 looks for "3", id 1
    // for "4".
    Query1->setParam(QStringLiteral("mgroup"), QString::number(kindChoice->checkedId() + 3));
    Query1->open();
    for (int row = 0; row < Query1->recordCount(); ++row)
        m_grandTotal.add(Money(Query1->value(row, QStringLiteral("s_total")).toDouble(),
                               Money::Rounding::FourDecimals));
    // Done while m_listing is still set, so that moving to the first row does not load the
    // documents ahead of the direct call below.
    Query1->first();
    m_listing = false;
    // Called directly because DataSource1DataChange catches the database error and would hide it
    // from the run.
    loadDocuments(); // a failure here is a failed run
    DataSource2DataChange();
    Label6->setText(m_grandTotal.text(billing::gridMoney));
    if (Query1->isEmpty())
        ui::message(QStringLiteral("ไม่พบข้อมูลการรับวางบิลนี้.."));
}

// Follows the selected group. A failed read is logged and shown here and leaves the bill list
// standing, with the documents closed.
void TR_Bill2::DataSource1DataChange()
{
    if (m_listing)
        return;
    ui::guard([this] {
        try {
            loadDocuments();
        } catch (const platform::Failure &e) {
            const QString error = e.message();
            logFailure("document list", error);
            Query2->close();
            ui::error(error);
        }
    });
    // Runs after a failure too, so that what the window shows matches the emptied Query2.
    DataSource2DataChange();
}

void TR_Bill2::loadDocuments()
{
    // Closing comes before the check: with no group to show, Query2 stays closed instead of
    // keeping the former documents.
    Query2->close();
    if (!Query1->isOpen() || Query1->isEmpty())
        return;
    // In SQL a null fg_bill does not satisfy <> 1, so such a document is left out as well.
    Query2->setSql(QStringLiteral(" select * from order0 where p_bill = :P_Bill and fg_bill <> 1 "
                                  " order by inv_no "));
    Query2->setParam(QStringLiteral("P_Bill"), Query1->text(QStringLiteral("P_BILL")));
    Query2->open();
}

void TR_Bill2::showRunFailure(const QString &)
{
    // The total may already be complete when loading the documents fails, so it is set back here
    // or the label and a later report would still carry it.
    m_grandTotal = Money();
    Label6->setText(m_grandTotal.text(billing::gridMoney));
    DataSource2DataChange();
    ui::message(QStringLiteral("ไม่พบข้อมูล..."));
}

billing::BillList TR_Bill2::billList() const
{
    // Hands over the total added up by the run instead of summing the rows again.
    return billListOf(QStringLiteral("P_BILL"), QStringLiteral("mcustname"),
                      QStringLiteral("s_total"), m_grandTotal);
}

void TR_Bill2::BitBtn4Click()
{
    billing::printAndRelease<Tr_Rbill>(billList());
}
