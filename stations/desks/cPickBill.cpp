/*
 * Builds a lookup page inside the station frame whose grid shows the frame's own visit list.
 * Typing and clicking therefore act on that shared list, and its current row is the result.
 * Closing hands nothing back: it just shows the visit page again, with no step that restores the
 * earlier row.
 */
#include "stations/desks/cPickBill.h"
#include "core/FormChrome.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Guard.h"
#include "stations/frame/StationFrame.h"
#include "stations/pickers/PickerParts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace stations
{

using chrome::named;

BillLookup::BillLookup(StationFrame *frame, QAbstractButton *open) : QObject(frame), m_frame(frame)
{
    setObjectName(QStringLiteral("BillLookup"));
    find_bill = named(new QWidget, "find_bill");
    auto *layout = new QGridLayout(find_bill);
    layout->addWidget(new QLabel(QStringLiteral("เลขใบสำคัญ")), 0, 0);
    Edit2 = named(new QLineEdit, "Edit2");
    Edit2->setMaxLength(11);
    layout->addWidget(Edit2, 0, 1);
    // The page lists the counter's own visit list, so a row picked here is a row of it.
    BillGrid = pickGrid("BillGrid");
    auto *model = new db::QueryModel(frame->visitList(), this);
    model->setColumns({{QStringLiteral("serv_no"), QStringLiteral("เลขใบสำคัญ")},
                       {QStringLiteral("serv_date"), QStringLiteral("วันที่")},
                       {QStringLiteral("cust_name"), QStringLiteral("ชื่อลูกค้า")}});
    model->attachView(BillGrid);
    layout->addWidget(BillGrid, 1, 0, 1, 2);
    BillClose = named(new QPushButton(QStringLiteral("ปิด")), "BillClose");
    layout->addWidget(BillClose, 2, 1);
    frame->addPage(find_bill);

    // The opening button belongs to the caller; this object only listens to it.
    connect(open, &QAbstractButton::clicked, this, &BillLookup::SpeedButton5Click);
    connect(Edit2, &QLineEdit::textEdited, this, &BillLookup::Edit2Change);
    connect(Edit2, &QLineEdit::returnPressed, this, &BillLookup::closeClick);
    connect(BillGrid, &QTableView::clicked, this, &BillLookup::gridClick);
    connect(BillGrid, &QTableView::doubleClicked, this, &BillLookup::closeClick);
    connect(BillClose, &QPushButton::clicked, this, &BillLookup::closeClick);
    BillGrid->installEventFilter(this);
}

void BillLookup::SpeedButton5Click()
{
    ui::guard([&] {
        m_frame->showPage(find_bill);
        // setText emits textChanged but not textEdited, so prefilling the series head does not run
        // Edit2Change or move the list.
        Edit2->setText(m_frame->seriesHead());
        Edit2->setFocus();
    });
}

void BillLookup::Edit2Change()
{
    // The result of locate is ignored, so a number without a match raises no message here.
    ui::guard([&] { m_frame->visitList()->locate(QStringLiteral("serv_no"), Edit2->text()); });
}

void BillLookup::gridClick()
{
    // Reads the list's current row, not the clicked index; setting the text starts no new search.
    Edit2->setText(m_frame->visitList()->text(QStringLiteral("serv_no")));
}

void BillLookup::closeClick()
{
    m_frame->showPage(m_frame->visitPage());
}

bool BillLookup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == BillGrid && isEnterKey(event)) {
        // Enter in the grid moves focus to the close button; returning true keeps the key from the
        // grid.
        BillClose->setFocus();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace stations
