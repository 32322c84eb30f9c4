#pragma once
// The document search page of the sale, purchase and quotation form: the series' documents in
// the order of number, date or name, found as the text is typed.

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

class MobileSearchPage : public QWidget
{
    Q_OBJECT
public:
    MobileSearchPage(MobileDocument &document, db::Connection *connection,
                     QWidget *parent = nullptr);

    // The series by number, with an empty search text.
    void open();

    void RadioGroup3Click();
    void Edit15Change();
    void Edit15KeyPress();
    void DBGrid4CellClick();
    void Button6Click(); // back to the main list

signals:
    // Back to the list at the number of the document found (empty when none).
    void back(const QString &number);

private:
    QString column() const;

    MobileDocument &m_document;
    QGroupBox *RadioGroup3; // order by number, date, name
    QButtonGroup *RadioGroup3Buttons;
    QLineEdit *Edit15;       // search text
    QTableView *DBGrid4;     // found documents
    db::Query *Query_Search; // inv_no, inv_date, cust_name
    db::QueryModel *SeekModel;
    QPushButton *Button6; // "กลับรายการหลัก"
};

} // namespace older
