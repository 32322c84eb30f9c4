#pragma once
// The lines of the stock-receipt form: the add, edit and delete buttons, the line-entry panel
// they open and the grid of the document's lines. Line edits and deletes change stock, so they
// ask for the authorisation panel first; a line change re-reads the header and its totals.

#include <QWidget>

class QFrame;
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

class AuthorisationPanel;
class LineEntry;
struct Receipt;

class LinesPanel : public QWidget
{
    Q_OBJECT
public:
    LinesPanel(Receipt &receipt, db::Connection *connection, LineEntry *entry,
               AuthorisationPanel *authorisation, QWidget *parent = nullptr);

    void applyEnglish();
    // The line buttons are offered while the series is browsed.
    void showButtons(bool shown);
    // The lines of the model's document in the grid; the current one becomes the model's line.
    void openLines();

    void BitBtn1Click(); // add line
    void BitBtn3Click(); // edit line
    void BitBtn2Click(); // delete line

signals:
    void entryOpened();
    void entryClosed();
    // The model's header and totals were read again after a line change.
    void totalsChanged();

private:
    void loadCurrentLine();
    // The lines, the header and its totals again, the changed line current (autoKey -1: the
    // last one).
    void afterLineChange(int autoKey);

    Receipt &m_receipt;
    LineEntry *m_entry;
    AuthorisationPanel *m_authorisation;
    QWidget *LineButtons;  // BitBtn1..3 with Shape1
    QPushButton *BitBtn1;  // add line
    QPushButton *BitBtn3;  // edit line
    QPushButton *BitBtn2;  // delete line
    QFrame *Shape1;        // frame of the line buttons
    QTableView *DBGrid2;   // lines of the document
    db::Query *QueryLines; // lines of the document in auto order
    db::QueryModel *LinesModel;
};

} // namespace instock
