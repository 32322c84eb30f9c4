#pragma once
// The party search page of the stock-receipt form: the kind's parties by name, found by code
// or by the beginning of the name, one of which the header takes.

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

namespace instock
{

struct Receipt;

class PartyPage : public QWidget
{
    Q_OBJECT
public:
    PartyPage(Receipt &receipt, db::Connection *connection, QWidget *parent = nullptr);

    // The list of the kind's party table.
    void setUp();
    void applyEnglish();
    // The search by name, with an empty text.
    void openByName();

    void RadioGroup2Click();
    void Edit26KeyPress();
    void DBGrid1CellClick();
    void Button7Click(); // use this party
    void Button3Click(); // cancel

signals:
    // The page is left for the document.
    void left();
    // The party of the search text (an empty record when there is none).
    void chosen(const QSqlRecord &party);

private:
    bool byCode() const;

    Receipt &m_receipt;
    QGroupBox *RadioGroup2; // search by code or name
    QButtonGroup *RadioGroup2Buttons;
    QLineEdit *Edit26;     // search text
    QTableView *DBGrid1;   // parties
    db::Query *QueryParty; // the party list by name
    db::QueryModel *PartyModel;
    QPushButton *Button7; // "ใช้ข้อมูลนี้"
    QPushButton *Button3; // "ยกเลิก"
};

} // namespace instock
