/*
 * Searches the kind's party table and hands the chosen party to the form. setUp opens the list,
 * and searching or clicking a row then puts a code or name into the search box. Button7 looks the
 * party up in the database by that text, so the box and not the current row decides who is chosen.
 * The radio choice settles whether the text is read as a code or a name.
 */
#include "stock/receipt/PartyPage.h"
#include "core/FormChrome.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/ui/Guard.h"
#include "stock/ControlEvents.h"
#include "stock/TradeFormParts.h"
#include "stock/receipt/Receipt.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace instock
{

PartyPage::PartyPage(Receipt &receipt, db::Connection *connection, QWidget *parent)
    : QWidget(parent), m_receipt(receipt)
{
    setObjectName(QStringLiteral("PartyPage"));
    RadioGroup2 = tradeform::radios("RadioGroup2", QStringLiteral("ค้นหาโดย"),
                                    {QStringLiteral("รหัสผู้ขาย"), QStringLiteral("ชื่อผู้ขาย")},
                                    RadioGroup2Buttons, this);
    Edit26 = tradeform::edit("Edit26", 100, 260);
    Button7 = tradeform::button("Button7", QStringLiteral("ใช้ข้อมูลนี้"));
    Button3 = tradeform::button("Button3", QStringLiteral("ยกเลิก"));
    DBGrid1 = tradeform::grid("DBGrid1");
    QueryParty = new db::Query(connection, this);
    QueryParty->setObjectName(QStringLiteral("QueryParty"));
    PartyModel =
        tradeform::searchPage(this, {RadioGroup2, Edit26, Button7, Button3}, DBGrid1, QueryParty,
                              {{"cust_no", QStringLiteral("รหัสผู้ขาย"), {}, 120},
                               {"cust_name", QStringLiteral("ชื่อผู้ขาย"), {}, 380}},
                              this);

    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(RadioGroup2Buttons, &QButtonGroup::idClicked, this, [this] { RadioGroup2Click(); });
    connect(DBGrid1, &QTableView::clicked, this, [this] { DBGrid1CellClick(); });
    auto *events = new tradeform::ControlEvents(this);
    events->onEnter(Edit26, [this] { Edit26KeyPress(); });
    events->onEnter(DBGrid1, [this] { Button7->setFocus(); });
}

// The store must exist before this runs, as it supplies the table name. That name is put into the
// text because SQL parameters can stand for values only.
void PartyPage::setUp()
{
    QueryParty->setSql(QStringLiteral("select cust_no, cust_name from %1 order by cust_name")
                           .arg(QLatin1String(m_receipt.store().partyTable())));
    QueryParty->open();
}

void PartyPage::applyEnglish()
{
    Button7->setText(QStringLiteral("Use Data"));
    Button3->setText(QStringLiteral("Cancel"));
    RadioGroup2->setTitle(QStringLiteral("Search"));
    RadioGroup2Buttons->button(0)->setText(QStringLiteral("Supplier No."));
    RadioGroup2Buttons->button(1)->setText(QStringLiteral("Supplier Name"));
    PartyModel->setColumns({{"cust_no", QStringLiteral("Supplier No"), {}, 120},
                            {"cust_name", QStringLiteral("Supplier Name"), {}, 380}});
}

// Ids follow the order of the captions given in the constructor: 0 is the code, 1 the name. With
// nothing checked the id is -1, which counts as a search by name.
bool PartyPage::byCode() const
{
    return RadioGroup2Buttons->checkedId() == 0;
}

void PartyPage::openByName()
{
    // setChecked doesn't emit idClicked, so the handler is called directly to clear and focus the
    // box.
    RadioGroup2Buttons->button(1)->setChecked(true);
    RadioGroup2Click();
}

void PartyPage::RadioGroup2Click()
{
    Edit26->clear();
    Edit26->setFocus();
}

void PartyPage::Edit26KeyPress()
{
    // A code must match in full, though in either case. On a hit the box takes the stored
    // spelling, so "ab01" becomes "AB01" if that is the code; on a miss the typed text stays.
    const QString text = Edit26->text();
    const bool found = byCode() ? QueryParty->locate(QStringLiteral("cust_no"), text,
                                                     db::Query::Exact | db::Query::CaseInsensitive)
                                : QueryParty->locate(QStringLiteral("cust_name"), text);
    if (found)
        DBGrid1CellClick();
}

void PartyPage::DBGrid1CellClick()
{
    if (QueryParty->isEmpty())
        return;
    Edit26->setText(
        QueryParty->text(byCode() ? QStringLiteral("cust_no") : QStringLiteral("cust_name")));
}

void PartyPage::Button7Click()
{
    ui::guard([this] {
        // The page is left before the lookup, so directly connected slots have handled left by the
        // time chosen arrives.
        emit left();
        const QSqlRecord party =
            byCode() ? m_receipt.store().party(Edit26->text())
                     : db::Query::selectOne(m_receipt.store().db(),
                                            QStringLiteral("select * from %1 where cust_name like"
                                                           " :pname order by cust_name")
                                                .arg(QLatin1String(m_receipt.store().partyTable())),
                                            {{QStringLiteral("pname"), Edit26->text()}});
        emit chosen(party);
    });
}

void PartyPage::Button3Click()
{
    emit left();
}

} // namespace instock
