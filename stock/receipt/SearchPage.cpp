/*
 * Finds documents by the start of a chosen column and hands one number back to the form. The radio
 * group gives the column and the search text gives the prefix; list() opens QuerySeek with both,
 * and the grid shows the rows. Choosing a row copies its value into the search text, and leaving
 * emits back() with the number at the query's current row.
 */
#include "stock/receipt/SearchPage.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace instock
{

namespace
{

// Captions are taken by position, so the list needs three entries in the order number, date, name.
// Both languages build their columns here, which keeps field names and widths the same.
QVector<db::Column> seekColumns(const QStringList &captions)
{
    return {{"inv_no", captions[0], {}, 140},
            {"inv_date", captions[1], {}, 110},
            {"cust_name", captions[2], {}, 380}};
}

} // namespace

SearchPage::SearchPage(Receipt &receipt, db::Connection *connection, QWidget *parent)
    : QWidget(parent), m_receipt(receipt)
{
    setObjectName(QStringLiteral("Inv_Seek"));
    const QStringList captions{QStringLiteral("เลขที่ใบสำคัญ"), QStringLiteral("วันที่"),
                               QStringLiteral("ชื่อผู้ขาย")};
    RadioGroup3 = tradeform::radios("RadioGroup3", QStringLiteral("ค้นหาโดย"), captions,
                                    RadioGroup3Buttons, this);
    chrome::setChoice(RadioGroup3Buttons, 0);
    LabelSeek = chrome::named(tradeform::caption(QStringLiteral("ค้นหา ...")), "LabelSeek");
    Edit15 = tradeform::edit("Edit15", 100, 260);
    Button25 = tradeform::button("Button25", QStringLiteral("ดูรายการ"));
    Button24 = tradeform::button("Button24", QStringLiteral("ดูทั้งหมด"));
    Button6 = tradeform::button("Button6", QStringLiteral("กลับ"));
    DBGrid4 = tradeform::grid("DBGrid4");
    QuerySeek = new db::Query(connection, this);
    QuerySeek->setObjectName(QStringLiteral("QuerySeek"));
    SeekModel =
        tradeform::searchPage(this, {RadioGroup3, LabelSeek, Edit15, Button25, Button24, Button6},
                              DBGrid4, QuerySeek, seekColumns(captions), this);

    connect(Button25, &QPushButton::clicked, this, [this] { Button25Click(); });
    connect(Button24, &QPushButton::clicked, this, [this] { Button24Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(DBGrid4, &QTableView::clicked, this, [this] { DBGrid4CellClick(); });
    auto *events = new tradeform::ControlEvents(this);
    events->onEnter(Edit15, [this] { Edit15KeyPress(); });
    // Enter chooses the row as a click does, then moves the focus to the button that goes back
    // with it.
    events->onEnter(DBGrid4, [this] {
        DBGrid4CellClick();
        Button6->setFocus();
    });
}

void SearchPage::applyEnglish()
{
    Button24->setText(QStringLiteral("Show All"));
    Button25->setText(QStringLiteral("Process"));
    Button6->setText(QStringLiteral("Exit"));
    LabelSeek->setText(QStringLiteral("Search ..."));
    RadioGroup3->setTitle(QStringLiteral(" Search By "));
    const QStringList captions{QStringLiteral("Bill No"), QStringLiteral("Date"),
                               QStringLiteral("Supplier Name")};
    for (int i = 0; i < captions.size(); ++i)
        RadioGroup3Buttons->button(i)->setText(captions[i]);
    // The grid headings repeat the radio captions, so the columns are rebuilt from the same list.
    SeekModel->setColumns(seekColumns(captions));
}

void SearchPage::open()
{
    Edit15->clear();
    Edit15->setFocus();
}

void SearchPage::list(const QString &prefix)
{
    m_receipt.store().openSeek(*QuerySeek, tradeform::seekColumn(RadioGroup3Buttons->checkedId()),
                               prefix);
}

void SearchPage::Edit15KeyPress()
{
    Button25Click();
}

void SearchPage::Button25Click()
{
    ui::guard([this] {
        // Empty text is refused because an empty prefix is what Button24Click passes to list
        // everything.
        if (Edit15->text().isEmpty()) {
            say(QStringLiteral("ไม่มีรายการค้นหา..."), QStringLiteral("No Data..."));
            return;
        }
        list(Edit15->text());
    });
}

void SearchPage::Button24Click()
{
    ui::guard([this] { list(QString()); });
}

void SearchPage::DBGrid4CellClick()
{
    if (QuerySeek->isEmpty())
        return;
    // The value comes from the column being searched, so it can serve as the prefix of the next
    // search.
    Edit15->setText(QuerySeek->text(tradeform::seekColumn(RadioGroup3Buttons->checkedId())));
}

void SearchPage::Button6Click()
{
    // No click is needed: the query's current row counts as the choice. A query that is not open
    // or has no rows gives an empty string, and isOpen() is tested before the rows are asked
    // about.
    emit back(QuerySeek->isOpen() && !QuerySeek->isEmpty()
                  ? QuerySeek->text(QStringLiteral("inv_no"))
                  : QString());
}

} // namespace instock
