#pragma once
// The lines of the sale, purchase and quotation form: the add, edit and delete buttons, which
// open the line panel over the form, and the grid of the document's lines.

#include "stock/TradeTotals.h"

#include <QVector>
#include <QWidget>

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

class MobileLineEntry;
struct MobileDocument;

class MobileLinesPanel : public QWidget
{
    Q_OBJECT
public:
    MobileLinesPanel(MobileDocument &document, db::Connection *connection, MobileLineEntry *entry,
                     QWidget *parent = nullptr);

    // The lines of the model's document.
    void openLines();
    // No lines while a new document is typed.
    void closeLines();
    // What the document's lines contribute to its totals.
    QVector<trade::LineInput> lineInputs() const;
    // The line buttons and the grid are offered while the series is browsed.
    void setBrowsing(bool browsing);

    void BitBtn1Click(); // add line
    void BitBtn3Click(); // edit line
    void BitBtn2Click(); // delete line
    void DBGrid2KeyPress();

signals:
    void entryOpened();
    void entryClosed();
    // The lines changed: the totals are due again.
    void linesChanged();

private:
    MobileDocument &m_document;
    MobileLineEntry *m_entry;
    QPushButton *BitBtn1;  // add line
    QPushButton *BitBtn3;  // edit line
    QPushButton *BitBtn2;  // delete line
    QTableView *DBGrid2;   // lines of the document
    db::Query *QueryLines; // lines in auto order
    db::QueryModel *LinesModel;
};

} // namespace older
