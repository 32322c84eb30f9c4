#pragma once
// The document search page of the stock-receipt form: the series' documents whose number, date
// or party name begins with the text, or all of them, in that column's order.

#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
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

class SearchPage : public QWidget
{
    Q_OBJECT
public:
    SearchPage(Receipt &receipt, db::Connection *connection, QWidget *parent = nullptr);

    void applyEnglish();
    // An empty search text with the focus.
    void open();

    void Edit15KeyPress();
    void Button25Click(); // list what begins with the text
    void Button24Click(); // list all
    void DBGrid4CellClick();
    void Button6Click(); // back

signals:
    // Back to the document: the number of the found document chosen, empty when none.
    void back(const QString &number);

private:
    void list(const QString &prefix);

    Receipt &m_receipt;
    QGroupBox *RadioGroup3; // search column: number, date, party name
    QButtonGroup *RadioGroup3Buttons;
    QLabel *LabelSeek;     // "ค้นหา ..." beside the search text
    QLineEdit *Edit15;     // search text
    QPushButton *Button25; // "ดูรายการ"
    QPushButton *Button24; // "ดูทั้งหมด"
    QPushButton *Button6;  // "กลับ"
    QTableView *DBGrid4;   // found documents
    db::Query *QuerySeek;  // inv_no, inv_date, cust_name
    db::QueryModel *SeekModel;
};

} // namespace instock
