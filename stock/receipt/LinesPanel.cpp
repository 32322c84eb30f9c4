/*
 * Lays out the line buttons, the entry panel and the grid of a document's lines, and runs adding,
 * editing and deleting. The grid's query feeds the shared model: when its current row changes,
 * that row becomes the model's line, which the entry panel opens on. A save there and a delete
 * here both end in afterLineChange, which reopens the lines, reloads the header and retotals
 * before totalsChanged goes out. Editing and deleting need authorisation first, while adding needs
 * only a loaded header.
 */
#include "stock/receipt/LinesPanel.h"
#include "core/FormChrome.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Guard.h"
#include "stock/ControlEvents.h"
#include "stock/TradeFormParts.h"
#include "stock/TradeKinds.h"
#include "stock/receipt/AuthorisationPanel.h"
#include "stock/receipt/LineEntry.h"
#include "stock/receipt/Receipt.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace instock
{

LinesPanel::LinesPanel(Receipt &receipt, db::Connection *connection, LineEntry *entry,
                       AuthorisationPanel *authorisation, QWidget *parent)
    : QWidget(parent), m_receipt(receipt), m_entry(entry), m_authorisation(authorisation)
{
    setObjectName(QStringLiteral("LinesPanel"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);
    LineButtons = chrome::named(new QWidget, "LineButtons");
    auto *row = new QHBoxLayout(LineButtons);
    row->setContentsMargins(0, 0, 0, 0);
    Shape1 = chrome::named(new QFrame, "Shape1");
    Shape1->setFrameShape(QFrame::StyledPanel);
    auto *inner = new QHBoxLayout(Shape1);
    inner->setContentsMargins(3, 2, 3, 2);
    BitBtn1 = tradeform::button("BitBtn1", QStringLiteral("&1.เพิ่มรายการ"));
    BitBtn3 = tradeform::button("BitBtn3", QStringLiteral("&2.แก้ไขรายการ"));
    BitBtn2 = tradeform::button("BitBtn2", QStringLiteral("&3.ลบรายการ"));
    inner->addWidget(BitBtn1);
    inner->addWidget(BitBtn3);
    inner->addWidget(BitBtn2);
    row->addWidget(Shape1);
    row->addStretch(1);
    v->addWidget(LineButtons);
    // Adding it to the layout makes the entry panel a child of this widget, so it is destroyed
    // along with it.
    v->addWidget(m_entry);
    DBGrid2 = tradeform::grid("DBGrid2");
    QueryLines = new db::Query(connection, this);
    QueryLines->setObjectName(QStringLiteral("QueryLines"));
    LinesModel = new db::QueryModel(QueryLines, this);
    LinesModel->attachView(DBGrid2);
    v->addWidget(DBGrid2, 1);

    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(QueryLines, &db::Query::currentChanged, this, [this] { loadCurrentLine(); });
    connect(m_entry, &LineEntry::lineSaved, this,
            [this](int autoKey) { afterLineChange(autoKey); });
    connect(m_entry, &LineEntry::closed, this, [this] {
        emit entryClosed();
        DBGrid2->setFocus();
    });
    // Enter in the line grid steps through its first six columns.
    (new tradeform::ControlEvents(this))->onEnter(DBGrid2, [this] {
        // The row stays the same and the column wraps: from column 5 Enter goes to (5 + 1) % 6 =
        // 0, and from column 8, outside the cycle, to 9 % 6 = 3.
        const QModelIndex at = DBGrid2->currentIndex();
        if (at.isValid())
            DBGrid2->setCurrentIndex(at.siblingAtColumn((at.column() + 1) % 6));
    });
}

void LinesPanel::applyEnglish()
{
    BitBtn1->setText(QStringLiteral("&1.Add"));
    BitBtn3->setText(QStringLiteral("&2.Edit"));
    BitBtn2->setText(QStringLiteral("&3.Delete"));
}

void LinesPanel::showButtons(bool shown)
{
    LineButtons->setVisible(shown);
}

void LinesPanel::loadCurrentLine()
{
    m_receipt.model.setLine(tradeform::currentRow(*QueryLines));
}

void LinesPanel::openLines()
{
    m_receipt.store().openLines(*QueryLines, m_receipt.model.number());
    const QString money = QStringLiteral("###,###,##0.00");
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const bool en = english();
    // The captions are chosen on each opening, which is why applyEnglish sets only the button
    // texts.
    LinesModel->setColumns(
        {{"PRO_NO", en ? "Product No" : QStringLiteral("รหัสสินค้า"), {}, 110},
         {"PRO_NAME", en ? "Product Name" : QStringLiteral("ชื่อสินค้า"), {}, 280},
         {"ATTRIB", en ? "Lot No - S/N" : QStringLiteral("รายละเอียด / SN"), {}, 140},
         {"EXP_DATE", en ? "Expire" : QStringLiteral("วันหมดอายุ"), {}, 100},
         {"PRO_QTY", en ? "Qty" : QStringLiteral("จำนวน"), money, 90, right},
         {"PRO_UNIT", en ? "Unit" : QStringLiteral("หน่วยนับ"), {}, 80},
         {"UNIT_PRICE", en ? "Unit Price" : QStringLiteral("ราคา/หน่วย"), money, 100, right},
         {"DISCOUNT", en ? "Disc %" : QStringLiteral("ลด%"), money, 70, right},
         {"PRICE", en ? "Price" : QStringLiteral("เป็นเงิน"), money, 120, right}});
    for (int c = 0; c < LinesModel->columns().size(); ++c)
        DBGrid2->setColumnWidth(c, LinesModel->columns().at(c).width);
    loadCurrentLine();
}

// An edited line is found again by its auto key, because reopening the query loses the place. With
// -1 there is no key to look for, and the last row becomes current, both after an add and after a
// delete.
void LinesPanel::afterLineChange(int autoKey)
{
    trade::DocumentModel &m = m_receipt.model;
    openLines();
    if (autoKey >= 0)
        QueryLines->locate(QStringLiteral("auto"), autoKey, db::Query::Exact);
    else
        QueryLines->last();
    loadCurrentLine();
    m.loadHeader(m.number());
    // The discount is the one the header shows on screen. overallDiscount must have been set by
    // now, since calling an empty std::function throws.
    m.setTotals(m.store().retotal(m.number(), m_receipt.overallDiscount()));
    emit totalsChanged();
}

void LinesPanel::BitBtn1Click()
{
    ui::guard([this] {
        trade::DocumentModel &m = m_receipt.model;
        if (m.header().isEmpty())
            return; // lines belong to a saved document only
        // The mode is set before the signal, so directly connected slots already see Add. The line
        // is filled before openForAdd, which opens the panel on the model's line.
        m.setLineMode(EditMode::Add);
        emit entryOpened();
        m.setLine({{QStringLiteral("inv_no"), m.number()},
                   {QStringLiteral("pro_qty"), 1.0},
                   {QStringLiteral("earn"), 1.0},
                   {QStringLiteral("v_status"), QStringLiteral("0")},
                   {QStringLiteral("fg_bill"), 0},
                   {QStringLiteral("p_bill"), QString()},
                   {QStringLiteral("cut_stock"), QStringLiteral("0")},
                   {QStringLiteral("stk_post"), 0.0}});
        m_entry->openForAdd();
    });
}

void LinesPanel::BitBtn3Click()
{
    ui::guard([this] {
        // Without authorisation this call only opens the authorisation panel and ends; it does not
        // go on to the edit by itself.
        if (!m_authorisation->authorised()) {
            m_authorisation->open();
            return;
        }
        if (QueryLines->isEmpty()) {
            say(QStringLiteral("ไม่มีรายการแก้ไข..."), QStringLiteral("No data..."));
            return;
        }
        // The model's line may no longer be the grid's row: adding replaces it with a blank one
        // without moving the grid, so no currentChanged would restore it. Without this reload the
        // edit could open on that blank line.
        loadCurrentLine();
        m_receipt.model.setLineMode(EditMode::Edit);
        emit entryOpened();
        m_entry->openForEdit();
    });
}

void LinesPanel::BitBtn2Click()
{
    ui::guard([this] {
        // Taking a line out changes stock as much as editing it: the same authorisation.
        if (!m_authorisation->authorised()) {
            m_authorisation->open();
            return;
        }
        if (QueryLines->isEmpty()) {
            say(QStringLiteral("ไม่มีรายการลบ..."), QStringLiteral("No Data..."));
            return;
        }
        // Reloaded for the same reason as in editing: the key, product, lot and quantity below
        // must be those of the grid's row.
        loadCurrentLine();
        trade::DocumentModel &m = m_receipt.model;
        const auto refuse = [] {
            say(QStringLiteral("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... "),
                QStringLiteral("Cannot Delete... Product not enought."));
        };
        const QString productNo = m.line().value(QStringLiteral("pro_no")).toString();
        const QString lot = m.line().value(QStringLiteral("attrib")).toString();
        // Deleting a receipt line takes its quantity back out of stock, so the lot must still hold
        // that much. With 10 received and 7 left, 10 > 7 refuses; with 10 left the delete goes on.
        // It is tested before the question, so the user isn't asked to confirm a delete that is
        // then refused.
        if (trade::isReceipt(m_receipt.kind()) &&
            m.line().value(QStringLiteral("pro_qty")).toDouble() >
                m_receipt.store().onHand(productNo, lot)) {
            refuse();
            return;
        }
        if (!ask(QStringLiteral("ต้องการลบข้อมูลนี้ ?"), QStringLiteral("Confirm Delete ?")))
            return;
        QString error;
        const trade::LineOutcome outcome =
            m.store().deleteLine(m.line().value(QStringLiteral("auto")).toInt(), m.number(),
                                 m_receipt.overallDiscount(), &error);
        // The store can also answer NotEnough itself, even after the test above has passed, and
        // the user gets the same message.
        if (outcome == trade::LineOutcome::NotEnough) {
            refuse();
            return;
        }
        if (outcome != trade::LineOutcome::Saved) {
            say(QStringLiteral("ไม่สามารถดำเนินการได้...กดแก้ไช แล้วทำรายการนี้ใหม่..."),
                QStringLiteral("Not Complete ... Try again."));
            return;
        }
        // The deleted line's key is gone, so -1 makes the last remaining line current. The list
        // and totals are renewed before the message appears.
        afterLineChange(-1);
        say(QStringLiteral("ลบรายการแล้ว..."), QStringLiteral("Deleted..."));
    });
}

} // namespace instock
