/*
 * Finds a document by number, date or name and returns its number to the main page. One column,
 * derived from the radio choice, is used for opening the list, for locating a row while typing and
 * for filling the search box. The query is opened on each visit and closed on leaving through
 * Button6, so open has to run before a search.
 */
#include "stock/older/MobileSearchPage.h"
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

MobileSearchPage::MobileSearchPage(MobileDocument &document, db::Connection *connection,
                                   QWidget *parent)
    : QWidget(parent), m_document(document)
{
    setObjectName(QStringLiteral("Inv_Seek"));
    RadioGroup3 = tradeform::radios(
        "RadioGroup3", QStringLiteral("ค้นหาโดย"),
        {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("วันที่"), QStringLiteral("ชื่อ")},
        RadioGroup3Buttons, this);
    Edit15 = tradeform::edit("Edit15", 100, 300);
    Button6 = tradeform::button("Button6", QStringLiteral("กลับรายการหลัก"));
    DBGrid4 = tradeform::grid("DBGrid4");
    Query_Search = chrome::named(new db::Query(connection, this), "Query_Search");
    SeekModel = tradeform::searchPage(this, {RadioGroup3, Edit15, Button6}, DBGrid4, Query_Search,
                                      {{"inv_no", QStringLiteral("เลขที่"), {}, 130},
                                       {"inv_date", QStringLiteral("วันที่"), {}, 100},
                                       {"cust_name", QStringLiteral("ชื่อ"), {}, 400}},
                                      this);
    onSignal(this, RadioGroup3Buttons, &QButtonGroup::idClicked,
             &MobileSearchPage::RadioGroup3Click);
    onSignal(this, Edit15, &QLineEdit::textEdited, &MobileSearchPage::Edit15Change);
    onSignal(this, DBGrid4, &QTableView::clicked, &MobileSearchPage::DBGrid4CellClick);
    onSignal(this, Button6, &QPushButton::clicked, &MobileSearchPage::Button6Click);
    auto *events = new tradeform::ControlEvents(this);
    events->onEnter(Edit15, [this] { Edit15KeyPress(); });
    events->onEnter(DBGrid4, [this] { Edit15KeyPress(); });
}

QString MobileSearchPage::column() const
{
    return tradeform::seekColumn(RadioGroup3Buttons->checkedId());
}

void MobileSearchPage::open()
{
    // The choice is set before RadioGroup3Click is called, because that handler reads it through
    // column() to open the list.
    chrome::setChoice(RadioGroup3Buttons, 0);
    Edit15->clear();
    RadioGroup3Click();
    Edit15->setFocus();
}

void MobileSearchPage::RadioGroup3Click()
{
    m_document.store().openSeek(*Query_Search, column());
}

void MobileSearchPage::Edit15Change()
{
    // Runs on textEdited, which follows typing but not setText or clear. Edit15KeyPress can
    // therefore fill the box without starting another search that might move the current row.
    Query_Search->locate(column(), Edit15->text(), db::Query::PartialKey);
}

// Completes the typed part with the full value of the current row. Enter in the box, Enter in the
// grid and a click on a row all end here.
void MobileSearchPage::Edit15KeyPress()
{
    Edit15->setText(Query_Search->text(column()));
}

void MobileSearchPage::DBGrid4CellClick()
{
    Edit15KeyPress();
}

void MobileSearchPage::Button6Click()
{
    // The number is read before the query is closed, since the current row is no longer available
    // afterwards.
    const QString number = Query_Search->text(QStringLiteral("inv_no"));
    Query_Search->close();
    emit back(number);
}

} // namespace older
