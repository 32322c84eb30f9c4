#pragma once
// Grid model over a Query: the columns the form shows with their captions and display
// formats. The current row of the query and the grid's current row follow each other once
// the view is attached with attachView().

#include "db/Query.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QPointer>
#include <QSize>
#include <QVector>

class QHeaderView;
class QTableView;

namespace db
{

struct Column {
    Column() = default;
    // Brace lists name the field and caption and may stop there: the rest keep their defaults.
    Column(QString field_, QString caption_, QString format_ = {}, int width_ = 0,
           Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter)
        : field(std::move(field_)), caption(std::move(caption_)), format(std::move(format_)),
          width(width_), alignment(alignment_)
    {
    }

    QString field;
    QString caption;
    QString format; // number mask such as "###,###,##0.00"; empty shows the text as stored
    int width = 0;  // pixels; 0 leaves the view's default
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

class QueryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit QueryModel(Query *query, QObject *parent = nullptr);

    // No columns set: every field of the query, captioned by its name.
    void setColumns(const QVector<Column> &columns);
    const QVector<Column> &columns() const { return m_columns; }
    Query *query() const { return m_query; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // A windowed query grows as the grid scrolls to its end.
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // The text a cell shows (format applied).
    QString displayText(int row, int column) const;

    // Makes view show this model and keeps its current row and the query's in step.
    void attachView(QTableView *view);

private:
    QString fieldOf(int column) const;
    void endReset();
    QSize rowNumberSize() const;

    QPointer<Query> m_query;
    QPointer<QHeaderView> m_rowHeader; // the attached view's row numbers
    // The size of the widest row number, with the digits and font it was measured for.
    mutable QSize m_rowNumberSize;
    mutable int m_rowNumberDigits = 0;
    mutable QFont m_rowNumberFont;
    QVector<Column> m_columns;
    bool m_syncing = false;
    bool m_changing = false; // rows are being replaced or appended
};

} // namespace db
