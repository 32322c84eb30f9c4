#pragma once
// The party search page of the sale, purchase and quotation form: the kind's parties, found by
// name or code, one of which the header takes.

#include <QSqlRecord>
#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace db
{
class Connection;
class Query;
class QueryModel;
} // namespace db

namespace older
{

struct MobileDocument;

class MobilePartyPage : public QWidget
{
    Q_OBJECT
public:
    MobilePartyPage(MobileDocument &document, db::Connection *connection,
                    QWidget *parent = nullptr);

    // The parties of the kind's table in code order.
    void setUp();
    // The search by name over the list in code order; clear empties the search text.
    void open(bool clear);

    void RadioGroup2Click();
    void Edit26KeyPress();
    void DBGrid1CellClick();
    void Button7Click(); // use this party
    void Button3Click(); // back without a party

signals:
    // The party of the list's current row (an empty record when there is none).
    void chosen(const QSqlRecord &party);
    void cancelled();

private:
    // The list in code order, or as the table keeps it.
    void openPartyList(bool inCodeOrder);
    bool byCode() const;

    MobileDocument &m_document;
    QGroupBox *RadioGroup2; // by name or code
    QButtonGroup *RadioGroup2Buttons;
    QLineEdit *Edit26;    // search text
    QTableView *DBGrid1;  // parties
    db::Query *list_cust; // the party list
    db::QueryModel *PartyModel;
    QPushButton *Button7; // "ใช้ข้อมูลนี้"
    QPushButton *Button3; // "ยกเลิก"
};

} // namespace older
