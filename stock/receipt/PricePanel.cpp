/*
 * Offers the earlier unit prices for one product, lot and party in a floating panel. Each open
 * runs the query again and shows the panel. Both buttons finish in Button13Click, so closed
 * follows either way, and a chosen price is emitted before it.
 */
#include "stock/receipt/PricePanel.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "stock/TradeFormParts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace instock
{

namespace
{

// The key must equal the column name in the query of open; only the caption changes with the
// language.
QVector<db::Column> priceColumns(const QString &caption)
{
    return {{"unit_price", caption, "###,###,##0.00", 150, Qt::AlignRight | Qt::AlignVCenter}};
}

} // namespace

PricePanel::PricePanel(db::Connection *connection)
{
    setObjectName(QStringLiteral("Panel18"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);
    auto *v = new QVBoxLayout(this);
    DBGrid5 = tradeform::grid("DBGrid5");
    QueryPrice = new db::Query(connection, this);
    QueryPrice->setObjectName(QStringLiteral("QueryPrice"));
    PriceModel = new db::QueryModel(QueryPrice, this);
    PriceModel->setColumns(priceColumns(QStringLiteral("ราคาเดิม")));
    PriceModel->attachView(DBGrid5);
    v->addWidget(DBGrid5, 1);
    Button14 = tradeform::button("Button14", QStringLiteral("ใช้ราคานี้"));
    Button13 = tradeform::button("Button13", QStringLiteral("ยกเลิก"));
    auto *row = new QHBoxLayout;
    row->addWidget(Button14);
    row->addWidget(Button13);
    v->addLayout(row);
    setGeometry(380, 138, 240, 220);
    hide();
    connect(Button14, &QPushButton::clicked, this, [this] { Button14Click(); });
    connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
}

void PricePanel::open(const QString &lineTable, const QString &productNo, const QString &lot,
                      const QString &partyNo)
{
    move(380, 138);
    // Repeated prices appear once: lines at 12, 10 and 12 give the rows 10 and 12.
    QueryPrice->setSql(QStringLiteral("select distinct unit_price from %1 where pro_no = :ppro_no"
                                      " and attrib = :pattrib and cust_no = :pcust_no"
                                      " order by unit_price")
                           .arg(lineTable));
    QueryPrice->setParam(QStringLiteral("ppro_no"), productNo);
    QueryPrice->setParam(QStringLiteral("pattrib"), lot);
    QueryPrice->setParam(QStringLiteral("pcust_no"), partyNo);
    QueryPrice->open();
    Button14->setEnabled(!QueryPrice->isEmpty());
    show();
    // The panel overlaps its sibling widgets, and without raise one higher in the stacking order
    // could cover it.
    raise();
}

void PricePanel::applyEnglish()
{
    PriceModel->setColumns(priceColumns(QStringLiteral("Old Price")));
    Button14->setText(QStringLiteral("Use"));
    Button13->setText(QStringLiteral("Cancel"));
}

void PricePanel::Button14Click()
{
    // With no rows no price is emitted, but the panel still closes.
    if (!QueryPrice->isEmpty())
        emit priceChosen(QueryPrice->number(QStringLiteral("unit_price")));
    Button13Click();
}

void PricePanel::Button13Click()
{
    hide();
    emit closed();
}

} // namespace instock
