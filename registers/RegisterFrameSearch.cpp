// The register frame's search panel: the choice of column, the list and the return to the card.
#include "registers/RegisterFrame.h"

#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "db/ColumnWidth.h"
#include "db/QueryModel.h"
#include "platform/report/Document.h"
#include "platform/text/TypedNumber.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "registers/Envelope.h"

#include <QSqlRecord>

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "core/FormRegistry.h"

namespace registers
{
// Index of the checked button in m_searchChoices, which is also its index in
// m_options.search.columns because buildSearchPanel fills both in step. Gives 0 while no button is
// checked, so callers get an index in every case.
int RegisterFrame::searchChoice() const
{
    for (int i = 0; i < m_searchChoices.size(); ++i)
        if (m_searchChoices.at(i)->isChecked())
            return i;
    return 0;
}

// The lookup by value() yields an empty name instead of failing when the index has no column.
QString RegisterFrame::searchColumn() const
{
    return m_options.search.columns.value(searchChoice()).column;
}

void RegisterFrame::BitBtn1Click()
{
    ui::guard([&] {
        const SearchOptions &so = m_options.search;
        // A negative m_loadedSearchChoice counts as no list loaded, so the configured initial
        // choice applies. Otherwise the choice left from the last opening is kept, unless the
        // options ask for a reset.
        const int wanted =
            (so.resetChoiceOnOpen || m_loadedSearchChoice < 0) ? so.initialChoice : searchChoice();
        // Checking a button emits toggled, which would run searchChoiceChanged and load the list
        // before the decision below. All buttons are blocked, since checking one also unchecks
        // another.
        for (QRadioButton *r : std::as_const(m_searchChoices))
            r->blockSignals(true);
        m_searchChoices.at(wanted)->setChecked(true);
        for (QRadioButton *r : std::as_const(m_searchChoices))
            r->blockSignals(false);
        Label_Search->setText(so.columns.at(wanted).label);
        Panel1->hide();
        PageControl1->setCurrentWidget(m_searchPage);
        // With reloadOnlyOnChange, reopening on choice 1 while list 1 is loaded keeps the list and
        // its row; opening on choice 0 loads anew.
        if (!so.reloadOnlyOnChange || m_loadedSearchChoice != wanted)
            loadSearchList();
        Edit_Search->clear();
        Edit_Search->setFocus();
    });
}

// The chosen column serves both as sort order and as the query's window column, so the right
// button must be checked before this runs.
void RegisterFrame::loadSearchList()
{
    Query_Search->setSql(m_options.search.sql);
    Query_Search->addSql(QStringLiteral(" order by %1 ").arg(searchColumn()));
    Query_Search->setWindow(searchColumn());
    Query_Search->open();
    m_loadedSearchChoice = searchChoice();
    // Names and card numbers shown whole rather than cut at a default width.
    DBGrid_Search->resizeColumnsToContents();
}

// Runs from the toggled signal, when the new button is already checked, so loadSearchList reads
// the new column through searchChoice.
void RegisterFrame::searchChoiceChanged(int index)
{
    Label_Search->setText(m_options.search.columns.at(index).label);
    loadSearchList();
    if (m_options.search.clearFieldOnChoice)
        Edit_Search->clear();
    Edit_Search->setFocus();
}

void RegisterFrame::searchTextEdited(const QString &text)
{
    if (text.isEmpty())
        return;
    // The row is kept so that a text without a match leaves the list where it was.
    const int row = Query_Search->row();
    if (!Query_Search->locate(searchColumn(), text, db::Query::PartialKey))
        Query_Search->setRow(row);
}

// setText does not emit textEdited, so filling the field from the list starts no new search.
void RegisterFrame::copySearchRowToField()
{
    Edit_Search->setText(Query_Search->text(searchColumn()));
}

void RegisterFrame::searchEnter(SearchEnter target)
{
    copySearchRowToField();
    if (target == SearchEnter::ToBack)
        BitBtn2->setFocus();
    else if (target == SearchEnter::ToGrid)
        DBGrid_Search->setFocus();
    else
        Edit_Search->setFocus();
}

void RegisterFrame::BitBtn2Click()
{
    ui::guard([&] {
        PageControl1->setCurrentWidget(m_cardPage);
        Panel1->show();
        setToolbarEditing(false);
        moveQuietly([&] { returnFromSearch(); });
    });
}

// The key comes from column 0 whichever column was searched, so the first entry of the search
// columns must hold the card's key. Without a current row the card is not moved.
void RegisterFrame::returnFromSearch()
{
    if (Query_Search->row() >= 0)
        locateKey(Query_Search->text(m_options.search.columns.at(0).column));
}

// ---- keys, focus, closing ----

} // namespace registers
