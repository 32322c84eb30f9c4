/*
 * Runs the part of a billing window that does not depend on whose bills it lists: the widgets, the
 * guarded run, the status edit and the closing. A derived window lays out the widgets, connects
 * the run and report buttons and supplies LoadBillList, reloadDocuments and showRunFailure. A run
 * goes through runBusy, which calls LoadBillList and empties both lists when it fails. The status
 * edit goes from BitBtn1Click to BitBtn2Click or BitBtn3Click, and these three keep the buttons in
 * step. Query1 and Query2 are the shared state: the derived window fills them, and the grids, the
 * save and the report copy read them.
 */
#include "stock/billing/BillingWindow.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyle>
#include <QTableView>

using chrome::named;

namespace billing
{

namespace
{

QTableView *grid(const char *name)
{
    auto *view = named(new QTableView, name);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    return view;
}

QLineEdit *paymentField(const char *name, const char *field)
{
    auto *edit = named(new QLineEdit, name);
    edit->setProperty("field", QLatin1String(field)); // the column it would hold
    return edit;
}

} // namespace

// Database1 is declared before m_texts and so is built first; its name must come from the texts
// parameter, because m_texts does not exist yet at that point. The widgets are created without a
// parent and get one when the derived window puts them into its layout, so each of them needs a
// place there.
BillingWindow::BillingWindow(const Texts &texts, QWidget *parent)
    : QWidget(parent), Database1(my_conn_string, QLatin1String(texts.objectName)), m_texts(texts)
{
    setObjectName(QLatin1String(texts.objectName));
    Query1 = named(new db::Query(&Database1, this), "Query1");
    Query2 = named(new db::Query(&Database1, this), "Query2");
    add_edit = named(new db::Query(&Database1, this), "add_edit");

    kindChoice = new QButtonGroup(this);
    RadioGroup1 = chrome::radioGroup("RadioGroup1", QStringLiteral(" ประเภท"),
                                     {QStringLiteral("ใบส่งของ"), QStringLiteral("ใบกำกับภาษี")},
                                     kindChoice, 0, 2);
    DBGrid2 = grid("DBGrid2");
    DBGrid1 = grid("DBGrid1");
    billModel = new db::QueryModel(Query1, this);
    documentModel = new db::QueryModel(Query2, this);
    Label6 = named(new QLabel, "Label6");
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label6->setMinimumWidth(120);
    SpeedButton2 = named(new QPushButton(QStringLiteral("ประมวลผล")), "SpeedButton2");
    BitBtn4 = named(new QPushButton, "BitBtn4");
    SpeedButton1 = named(new QPushButton(QStringLiteral("เลิก")), "SpeedButton1");

    statusChoice = new QButtonGroup(this);
    RadioGroup3 =
        chrome::radioGroup("RadioGroup3", QStringLiteral("สถานะเงิน"),
                           {QStringLiteral("&0 : ยังไม่ดำเนินการ"), QStringLiteral("&1 : ได้รับเงินแล้ว"),
                            QStringLiteral("&2 : รอเรียกเก็บ")},
                           statusChoice, 0, 1);
    BitBtn1 = named(new QPushButton(QStringLiteral("แก้ไข")), "BitBtn1");
    BitBtn2 = named(new QPushButton(QStringLiteral("บันทึก")), "BitBtn2");
    BitBtn3 = named(new QPushButton(QStringLiteral("ยกเลิก")), "BitBtn3");

    DBEdit4 = paymentField("DBEdit4", "M_PRICE");
    DBEdit6 = paymentField("DBEdit6", "C_PRICE");
    DBEdit5 = paymentField("DBEdit5", "BANK");
    DBEdit1 = paymentField("DBEdit1", "BRANCH");
    DBEdit2 = paymentField("DBEdit2", "CHE_NO");
    DBEdit3 = paymentField("DBEdit3", "C_DATE");

    connect(BitBtn1, &QPushButton::clicked, this, &BillingWindow::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &BillingWindow::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &BillingWindow::BitBtn3Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &BillingWindow::SpeedButton1Click);
    // Whenever the current document changes, the edit button is set again by whether there are
    // documents at all.
    connect(Query2, &db::Query::currentChanged, this, &BillingWindow::DataSource2DataChange);
    connect(DBEdit4, &QLineEdit::returnPressed, this, &BillingWindow::DBEdit4KeyPress);
    connect(DBEdit6, &QLineEdit::returnPressed, this, &BillingWindow::DBEdit6KeyPress);
    connect(DBEdit5, &QLineEdit::returnPressed, this, &BillingWindow::DBEdit5KeyPress);
    connect(DBEdit1, &QLineEdit::returnPressed, this, &BillingWindow::DBEdit1KeyPress);
    connect(DBEdit2, &QLineEdit::returnPressed, this, &BillingWindow::DBEdit2KeyPress);
    connect(DBEdit3, &QLineEdit::returnPressed, this, &BillingWindow::DBEdit3KeyPress);
}

// Needs the payment fields, so it can be called once the base constructor has run. The box has no
// parent until the caller lays it out; a later call returns the same box and does not move the
// fields into a second one.
QWidget *BillingWindow::paymentPanel()
{
    if (m_paymentPanel)
        return m_paymentPanel;
    auto *box = named(new QGroupBox(QStringLiteral("บันทึกการรับเงิน")), "Panel_payment");
    auto *form = new QFormLayout(box);
    form->addRow(QStringLiteral("เงินสด"), DBEdit4);
    form->addRow(QStringLiteral("เช็ค "), DBEdit6);
    form->addRow(QStringLiteral("ธนาคาร"), DBEdit5);
    form->addRow(QStringLiteral("สาขา"), DBEdit1);
    form->addRow(QStringLiteral("เลขที่เช็ค"), DBEdit2);
    form->addRow(QStringLiteral("สั่งจ่ายวันที่"), DBEdit3);
    m_paymentPanel = box;
    return box;
}

// Copies by row number and rounds each amount to two decimals, the same rounding TP_Bill2 uses for
// its grand total, so the printed rows add up to the total handed in.
BillList BillingWindow::billListOf(const QString &billColumn, const QString &nameColumn,
                                   const QString &amountColumn, const Money &total) const
{
    BillList list;
    for (int row = 0; row < Query1->recordCount(); ++row)
        list.rows.append(
            {Query1->value(row, billColumn).toString(), Query1->value(row, nameColumn).toString(),
             Money(Query1->value(row, amountColumn).toDouble(), Money::Rounding::TwoDecimals)});
    list.total = total;
    // Taken from the row the user stands on, not from the last row of the loop.
    list.currentBill = Query1->text(billColumn);
    return list;
}

// Only id 1 selects the tax invoice text; id 0, and the -1 that Qt returns when no button is
// checked, both give the delivery note text.
QString BillingWindow::kindCaption() const
{
    return m_texts.captionStem + (kindChoice->checkedId() == 1 ? QStringLiteral("ประเภทใบกำกับภาษี")
                                                               : QStringLiteral("ประเภทใบส่งของ"));
}

void BillingWindow::showKindCaption()
{
    setWindowTitle(kindCaption());
}

void BillingWindow::runBusy(const QString &busySuffix)
{
    setWindowTitle(kindCaption() + busySuffix);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Undoes the caption and the cursor on every way out, an exception included. Override cursors
    // stack in Qt, so each one set needs exactly one restore.
    const auto restore = qScopeGuard([this] {
        QApplication::restoreOverrideCursor();
        showKindCaption();
    });
    ui::guard([this] {
        try {
            LoadBillList();
        } catch (const platform::Failure &e) {
            const QString error = e.message();
            logFailure("run", error);
            // The lists stay empty until the next run that succeeds.
            Query2->close();
            Query1->close();
            // Comes after both lists are closed, because the window sets its buttons from the
            // state of Query1: TP_Bill2 disables its prints when Query1 is not open.
            showRunFailure(error);
        }
    });
}

void BillingWindow::logFailure(const char *what, const QString &error) const
{
    qCWarning(lcBilling).noquote() << objectName() << what << "failed:" << error;
}

// Takes every row of the document list, not just the selected one; this is what makes a save apply
// to the whole group.
QStringList BillingWindow::shownKeys() const
{
    QStringList keys;
    for (int row = 0; row < Query2->recordCount(); ++row)
        keys << Query2->value(row, m_texts.keyField).toString();
    return keys;
}

// Enabled only while there are documents, so FG_OK has a current row to come from. The choice
// starts at that row's status, yet the save writes one status to all rows: with documents at 2, 0
// and 0 and the first one current, saving unchanged sets all three to 2.
void BillingWindow::BitBtn1Click()
{
    RadioGroup3->setEnabled(true);
    chrome::setChoice(statusChoice, Query2->integer(QStringLiteral("FG_OK")));
    BitBtn1->setEnabled(false);
    BitBtn3->setEnabled(true);
    BitBtn2->setEnabled(true);
    DBEdit4->setFocus();
}

// Status and keys are read before the transaction starts, so every update uses the same values.
// With no documents the loop has nothing to write.
void BillingWindow::BitBtn2Click()
{
    const int status = statusChoice->checkedId();
    const QStringList keys = shownKeys();
    QString error;
    // Stays false when an exception leaves tryTransaction, so a thrown failure and a reported one
    // both end in the branch below, with the reason in error.
    bool saved = false;
    ui::guard([&] {
        try {
            saved = db::tryTransaction(
                Database1.db(),
                [&] {
                    for (const QString &key : keys) {
                        add_edit->setSql(m_texts.updateSql);
                        add_edit->setParam(QStringLiteral("pfg_ok"), status);
                        add_edit->setParam(QStringLiteral("pinv_no"), key);
                        add_edit->exec();
                    }
                },
                &error);
        } catch (const platform::Failure &e) {
            error = e.message();
        }
    });
    if (!saved) {
        logFailure("status save", error);
        ui::message(QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "));
        return; // still editing: save and cancel stay enabled
    }
    // Reads the documents again so that the grid shows the status just written.
    reloadDocuments();
    RadioGroup3->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    BitBtn1->setEnabled(true);
}

// Nothing is written to the database before the save, so cancelling only has to put the buttons
// back. With cancelKeepsChoice the status group stays enabled; TP_Bill2 passes false and gets it
// disabled.
void BillingWindow::BitBtn3Click()
{
    if (!m_texts.cancelKeepsChoice)
        RadioGroup3->setEnabled(false);
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(false);
    BitBtn1->setEnabled(true);
}

// Also called directly by TP_Bill2::showDocumentState, so the button is set even when no signal
// from Query2 arrives.
void BillingWindow::DataSource2DataChange()
{
    BitBtn1->setEnabled(!Query2->isEmpty());
}

// Enter walks through the payment fields in the order of the panel: cash, cheque, bank, branch,
// cheque number, date. Each handler moves on by one field.
void BillingWindow::DBEdit4KeyPress()
{
    DBEdit6->setFocus();
}

void BillingWindow::DBEdit6KeyPress()
{
    DBEdit5->setFocus();
}

void BillingWindow::DBEdit5KeyPress()
{
    DBEdit1->setFocus();
}

void BillingWindow::DBEdit1KeyPress()
{
    DBEdit2->setFocus();
}

void BillingWindow::DBEdit2KeyPress()
{
    DBEdit3->setFocus();
}

// The end of the chain leads back to the document kind. The checked button takes the focus, and
// the group box stands in when none is checked.
void BillingWindow::DBEdit3KeyPress()
{
    if (QAbstractButton *b = kindChoice->checkedButton())
        b->setFocus();
    else
        RadioGroup1->setFocus();
}

void BillingWindow::SpeedButton1Click()
{
    close();
}

void BillingWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt sends a show event at each showing, so without the flag a window the user has moved would
    // jump back to the centre.
    if (m_centred)
        return;
    m_centred = true;
    chrome::centreFixed(this);
}

void BillingWindow::closeEvent(QCloseEvent *event)
{
    // The queries work over Database1, so they are closed before the connection.
    Query1->close();
    Query2->close();
    Database1.close();
    QWidget::closeEvent(event);
}

// Call it after the columns are set, since the header length is the sum of their widths. Columns
// of 120, 220 and 110 give 450; with a row header of 20, a scroll bar of 17 and a frame of 1 on
// each side the minimum is 489. Room for the vertical scroll bar is always included, so its
// appearance does not force a horizontal one.
void BillingWindow::fitColumns(QTableView *grid)
{
    const QHeaderView *rows = grid->verticalHeader();
    // The size hint is used because the real width is not settled before the grid is first laid
    // out.
    const int rowHeader = rows->isHidden() ? 0 : rows->sizeHint().width();
    const int scrollBar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
    grid->setMinimumWidth(grid->horizontalHeader()->length() + rowHeader + scrollBar +
                          2 * grid->frameWidth());
}

} // namespace billing
