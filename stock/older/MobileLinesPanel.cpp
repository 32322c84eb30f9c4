/*
 * Shows the lines of the current document and starts the adding, editing and deleting of a line.
 * Add and edit put the mode and the line's values into the shared document model, then open the
 * line panel, which works from that model; delete goes directly to the store. After a save, a
 * delete or the loss of the edited line, the query is reopened first and linesChanged is emitted
 * second. That order matters because lineInputs reads the totals' figures from the rows the query
 * holds at that moment.
 */
#include "stock/older/MobileLinesPanel.h"
#include "core/FormChrome.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "stock/ControlEvents.h"
#include "stock/TradeFormParts.h"
#include "stock/older/MobileDocument.h"
#include "stock/older/MobileLineEntry.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace older
{

MobileLinesPanel::MobileLinesPanel(MobileDocument &document, db::Connection *connection,
                                   MobileLineEntry *entry, QWidget *parent)
    : QWidget(parent), m_document(document), m_entry(entry)
{
    setObjectName(QStringLiteral("LinesPanel"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto *buttons = new QVBoxLayout;
    BitBtn1 = tradeform::button("BitBtn1", QStringLiteral("เพิ่ม"));
    BitBtn3 = tradeform::button("BitBtn3", QStringLiteral("แก้ไข"));
    BitBtn2 = tradeform::button("BitBtn2", QStringLiteral("ลบ"));
    for (QPushButton *b : {BitBtn1, BitBtn3, BitBtn2}) {
        b->setFixedWidth(80);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    row->addLayout(buttons);
    DBGrid2 = tradeform::grid("DBGrid2");
    QueryLines = chrome::named(new db::Query(connection, this), "QueryLines");
    LinesModel = new db::QueryModel(QueryLines, this);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    LinesModel->setColumns({{"PRO_NO", QStringLiteral("รหัสสินค้า"), {}, 110},
                            {"PRO_NAME", QStringLiteral("ชื่อสินค้า"), {}, 330},
                            {"PRO_QTY", QStringLiteral("จำนวน"), "###,##0.00", 80, right},
                            {"PRO_UNIT", QStringLiteral("หน่วยนับ"), {}, 80},
                            {"UNIT_PRICE", QStringLiteral("ราคา/หน่วย"), "###,##0.00", 100, right},
                            {"DISCOUNT", QStringLiteral("ลด%"), "##0.00", 60, right},
                            {"PRICE", QStringLiteral("เป็นเงิน"), "##,###,##0.00", 120, right},
                            {"WARN_DATE", QStringLiteral("ระยะประกัน"), {}, 90},
                            {"ATTRIB2", QStringLiteral("รายละเอียด 2"), {}, 120},
                            {"ATTRIB", QStringLiteral("รายละเอียด / SN"), {}, 120}});
    LinesModel->attachView(DBGrid2);
    // These indexes follow the order given to setColumns: 7 is WARN_DATE, 8 is ATTRIB2 and 9 is
    // ATTRIB. A column inserted before them shifts the numbers, and the loop would then hide the
    // wrong ones.
    for (int c = 7; c <= 9; ++c)
        DBGrid2->setColumnHidden(c, true);
    row->addWidget(DBGrid2, 1);

    using tradeform::onSignal;
    onSignal(this, BitBtn1, &QPushButton::clicked, &MobileLinesPanel::BitBtn1Click);
    onSignal(this, BitBtn3, &QPushButton::clicked, &MobileLinesPanel::BitBtn3Click);
    onSignal(this, BitBtn2, &QPushButton::clicked, &MobileLinesPanel::BitBtn2Click);
    (new tradeform::ControlEvents(this))->onEnter(DBGrid2, [this] { DBGrid2KeyPress(); });
    // The rows are reloaded before linesChanged goes out, so a listener that calls lineInputs gets
    // the saved line and not the rows from before the save.
    connect(m_entry, &MobileLineEntry::saved, this, [this] {
        openLines();
        emit linesChanged();
        m_entry->closePanel();
    });
    connect(m_entry, &MobileLineEntry::lineGone, this, [this] {
        m_entry->closePanel();
        openLines();
        emit linesChanged();
    });
    // entryClosed goes out before the focus moves: setBrowsing(false) disables the grid, and a
    // disabled widget cannot take the focus, so a listener has to be able to enable it first.
    connect(m_entry, &MobileLineEntry::closed, this, [this] {
        emit entryClosed();
        DBGrid2->setFocus();
    });
}

void MobileLinesPanel::openLines()
{
    m_document.store().openLines(*QueryLines, m_document.model.number());
}

void MobileLinesPanel::closeLines()
{
    QueryLines->close();
}

// Reads the query and not the grid, since tax_rate is needed but is not among the grid's columns.
// A closed query, as closeLines leaves it, gives an empty list, so a document being typed has no
// line amounts.
QVector<trade::LineInput> MobileLinesPanel::lineInputs() const
{
    QVector<trade::LineInput> lines;
    for (int r = 0; QueryLines->isOpen() && r < QueryLines->recordCount(); ++r)
        lines.append({QueryLines->value(r, QStringLiteral("pro_qty")).toDouble(),
                      QueryLines->value(r, QStringLiteral("unit_price")).toDouble(),
                      QueryLines->value(r, QStringLiteral("discount")).toDouble(),
                      QueryLines->value(r, QStringLiteral("tax_rate")).toDouble()});
    return lines;
}

// Outside browsing the buttons disappear, while the grid stays visible but disabled, so its
// current row cannot be moved by mouse or keyboard.
void MobileLinesPanel::setBrowsing(bool browsing)
{
    for (QPushButton *b : {BitBtn1, BitBtn2, BitBtn3})
        b->setVisible(browsing);
    // The grid only shows lines: every change goes through the line panel and its checks.
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setEnabled(browsing);
}

void MobileLinesPanel::BitBtn1Click()
{
    trade::DocumentModel &m = m_document.model;
    const QString number = m.number();
    // The first four characters of the number must equal the store's prefix: with a prefix "ABCD",
    // "ABCD0012" passes and "ABCE0012" is refused. The test for an empty number counts when the
    // prefix is empty too, as the two would then compare equal.
    if (number.left(4) != m_document.store().prefix() || number.isEmpty()) {
        ui::message(QStringLiteral("ยังไม่สามารถเพิ่มรายการสินค้าได้..."));
        return;
    }
    // Mode, line and product are all set before openForAdd, because the panel opens on what the
    // model holds. A new line starts with its document's number and a quantity of 1, and the empty
    // product record removes the one left by an earlier line.
    m.setLineMode(EditMode::Add);
    m.setLine({{QStringLiteral("inv_no"), number},
               {QStringLiteral("pro_qty"), 1.0},
               {QStringLiteral("earn"), 1.0}});
    m.setProduct(QSqlRecord());
    emit entryOpened();
    m_entry->openForAdd();
}

void MobileLinesPanel::BitBtn3Click()
{
    if (QueryLines->isEmpty()) {
        ui::message(QStringLiteral("ไม่มีรายการให้แก้ไข..."));
        return;
    }
    trade::DocumentModel &m = m_document.model;
    m.setLineMode(EditMode::Edit);
    // The model receives the query's current row, so the line edited is the one selected in the
    // grid.
    m.setLine(tradeform::currentRow(*QueryLines));
    emit entryOpened();
    m_entry->openForEdit();
}

void MobileLinesPanel::BitBtn2Click()
{
    if (QueryLines->isEmpty()) {
        ui::message(QStringLiteral("ไม่มีรายการให้ลบ..."));
        return;
    }
    if (!ui::yesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ?")))
        return;
    QString error;
    // The line is identified by its auto value together with the document number. The overall
    // discount is passed along with them, so the store has it when it handles the deletion.
    const LineOutcome outcome = m_document.store().deleteLine(
        QueryLines->integer(QStringLiteral("auto")), m_document.model.number(),
        m_document.overallDiscount(), &error);
    // A refusal for lack of quantity ends here, without a reload or linesChanged.
    if (outcome == LineOutcome::NotEnough) {
        ui::message(QStringLiteral("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... "));
        return;
    }
    if (outcome == LineOutcome::LineFailed)
        ui::fail(error);
    openLines();
    emit linesChanged();
}

void MobileLinesPanel::DBGrid2KeyPress()
{
    // Enter steps through the first six columns and back to the first.
    const QModelIndex at = DBGrid2->currentIndex();
    // From column 4 the step goes to 5, and from 5 or the later ones back to 0. The row stays the
    // same; with no current cell the step starts at row 0, column 0.
    const int next = at.isValid() && at.column() < 5 ? at.column() + 1 : 0;
    DBGrid2->setCurrentIndex(LinesModel->index(at.isValid() ? at.row() : 0, next));
}

} // namespace older
