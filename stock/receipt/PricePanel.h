#pragma once
// The earlier prices of the stock-receipt form's line panel: the distinct unit prices at which
// the document's party delivered the product and lot, one of which the line may use.

#include <QFrame>

class QPushButton;
class QTableView;

namespace db
{
class Connection;
class Query;
class QueryModel;
} // namespace db

namespace instock
{

class PricePanel : public QFrame
{
    Q_OBJECT
public:
    // Floats over the form, which takes it as a child; reads through the form's connection.
    explicit PricePanel(db::Connection *connection);

    // The prices of the product and lot from the party, on the kind's line table.
    void open(const QString &lineTable, const QString &productNo, const QString &lot,
              const QString &partyNo);
    void applyEnglish();

    void Button14Click(); // use the price of the current row
    void Button13Click(); // close

signals:
    void priceChosen(double price);
    void closed();

private:
    QTableView *DBGrid5;   // distinct unit prices
    db::Query *QueryPrice; // the prices
    db::QueryModel *PriceModel;
    QPushButton *Button14; // "ใช้ราคานี้"
    QPushButton *Button13; // "ยกเลิก"
};

} // namespace instock
