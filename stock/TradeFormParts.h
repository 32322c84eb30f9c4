#pragma once
// The controls and texts that the two trade forms (stock receipt, and sale, purchase and
// quotation on the older file) build alike: right-aligned captions, plain buttons, line edits,
// read-only single-row grids, one-row radio groups, the party's address and the totals shown,
// the price and discount rule, the busy-file message and the column a document search looks
// in.

#include "db/Query.h"
#include "db/QueryModel.h"
#include "stock/TradeTotals.h"

#include <QList>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QTableView;
class QWidget;

namespace tradeform
{

QLabel *caption(const QString &text);
// A push button that never takes Return as the form's default.
QPushButton *button(const char *name, const QString &text);
// maxLength and width 0 leave the edit's own.
QLineEdit *edit(const char *name, int maxLength = 0, int width = 0, bool readOnly = false);
// A small framed square that shows a state by its colour.
QFrame *shape(const char *name, int width, int height);
// Whole rows, one at a time, never edited in place.
QTableView *grid(const char *name);
// The items of a radio group in one row above a search field; group receives the group's
// buttons (ids from 0), owned by owner.
QGroupBox *radios(const char *name, const QString &title, const QStringList &items,
                  QButtonGroup *&group, QObject *owner);
// Lays out a search page: the search row above the grid, which shows the query through a new
// model (owned by owner) of the columns. Returns the model.
db::QueryModel *searchPage(QWidget *page, const QList<QWidget *> &searchRow, QTableView *grid,
                           db::Query *query, const QVector<db::Column> &columns, QObject *owner);

// The party's address in the six boxes of a document header, in this order: address lines 1
// and 2, province, post code, telephone and fax.
void showPartyAddress(const QSqlRecord &party, const QList<QLineEdit *> &boxes);
// The document's totals in the amount labels of a totals bar.
void showTotals(const trade::DocumentTotals &totals, QLabel *net, QLabel *discount, QLabel *tax,
                QLabel *grand);

// A figure as typed, through the program's one number parser; 0 when it is none (the checks
// before a save refuse such a text first).
double typedNumber(const QLineEdit *box);
// The number a new document shows until its header save gives it one.
QString temporaryNumber();
// The current row of a query by lower-case field name; empty when the query has no rows.
QVariantMap currentRow(const db::Query &query);

// A price or a discount as typed, never negative (as at the stations). A refusal ends the
// handler with the reason (ui::Failure), the focus on the box to correct.
double notNegative(QLineEdit *box);

// Shown when another desk holds the file during a save.
QString lockMessage();
// The header column the document search looks in: number, date or name.
QString seekColumn(int id);

} // namespace tradeform
