/*
 * Lists the parties of the document's kind and hands the chosen one to whoever listens. The choice
 * between name and code decides which column is searched and which value a clicked row puts into
 * the search box. Enter leads from the box to the grid and on to the accept button, which emits
 * the full party record fetched from the store. The page changes nothing in the document itself:
 * it ends with either chosen or cancelled.
 */
#include "stock/older/MobilePartyPage.h"
#include "core/FormChrome.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "stock/ControlEvents.h"
#include "stock/TradeFormParts.h"
#include "stock/older/MobileDocument.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace older
{

using tradeform::onSignal;

MobilePartyPage::MobilePartyPage(MobileDocument &document, db::Connection *connection,
                                 QWidget *parent)
    : QWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("fine_cust_mobile"));
    RadioGroup2 =
        tradeform::radios("RadioGroup2", QStringLiteral("ค้นหาโดย"),
                          {QStringLiteral("ชื่อ"), QStringLiteral("รหัส")}, RadioGroup2Buttons, this);
    Edit26 = tradeform::edit("Edit26", 100, 300);
    Button7 = tradeform::button("Button7", QStringLiteral("ใช้ข้อมูลนี้"));
    Button3 = tradeform::button("Button3", QStringLiteral("ยกเลิก"));
    DBGrid1 = tradeform::grid("DBGrid1");
    list_cust = chrome::named(new db::Query(connection, this), "list_cust");
    PartyModel =
        tradeform::searchPage(this, {RadioGroup2, Edit26, Button7, Button3}, DBGrid1, list_cust,
                              {{"cust_no", QStringLiteral("รหัส"), {}, 80},
                               {"cust_name", QStringLiteral("ชื่อ"), {}, 360},
                               {"cust_add1", QStringLiteral("ที่อยู่"), {}, 360}},
                              this);
    onSignal(this, RadioGroup2Buttons, &QButtonGroup::idClicked,
             &MobilePartyPage::RadioGroup2Click);
    onSignal(this, DBGrid1, &QTableView::clicked, &MobilePartyPage::DBGrid1CellClick);
    onSignal(this, Button7, &QPushButton::clicked, &MobilePartyPage::Button7Click);
    onSignal(this, Button3, &QPushButton::clicked, &MobilePartyPage::Button3Click);
    auto *events = new tradeform::ControlEvents(this);
    events->onEnter(Edit26, [this] { Edit26KeyPress(); });
    events->onEnter(DBGrid1, [this] { Button7->setFocus(); });
}

void MobilePartyPage::openPartyList(bool inCodeOrder)
{
    // The table name is put into the text because SQL parameters can stand for values but not for
    // tables. It comes from the store, never from the search box.
    list_cust->setSql(QStringLiteral("select * from %1%2")
                          .arg(QLatin1String(m_document.store().partyTable()),
                               inCodeOrder ? QStringLiteral(" order by cust_no") : QString()));
    list_cust->open();
}

void MobilePartyPage::setUp()
{
    openPartyList(true);
}

// The list is opened here explicitly, since idClicked reports clicks and is not emitted when a
// button is merely checked in code. Reopening also picks up parties added since the last visit.
void MobilePartyPage::open(bool clear)
{
    chrome::setChoice(RadioGroup2Buttons, 0);
    openPartyList(true);
    if (clear)
        Edit26->clear();
    Edit26->setFocus();
}

bool MobilePartyPage::byCode() const
{
    return RadioGroup2Buttons->checkedId() == 1;
}

void MobilePartyPage::RadioGroup2Click()
{
    openPartyList(!byCode());
}

void MobilePartyPage::Edit26KeyPress()
{
    // A partial match moves to the grid, so the row found can be checked or changed before Enter
    // goes on to Button7. Without a match the focus skips the grid; Button7 then still takes the
    // list's current row, not the typed text.
    if (list_cust->locate(byCode() ? QStringLiteral("cust_no") : QStringLiteral("cust_name"),
                          Edit26->text(), db::Query::PartialKey))
        DBGrid1->setFocus();
    else
        Button7->setFocus();
}

void MobilePartyPage::DBGrid1CellClick()
{
    Edit26->setText(
        list_cust->text(byCode() ? QStringLiteral("cust_no") : QStringLiteral("cust_name")));
}

void MobilePartyPage::Button7Click()
{
    const QString code = list_cust->text(QStringLiteral("cust_no"));
    // An empty code skips the store lookup and emits an empty record, so a receiver of chosen must
    // be ready for one.
    emit chosen(code.isEmpty() ? QSqlRecord() : m_document.store().party(code));
}

void MobilePartyPage::Button3Click()
{
    emit cancelled();
}

} // namespace older
