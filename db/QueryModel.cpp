#include "db/QueryModel.h"
#include "db/Logging.h"
#include "db/Query.h"
#include "platform/Failure.h"
#include "platform/text/FormatFloat.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

namespace db
{

QueryModel::QueryModel(Query *query, QObject *parent) : QAbstractTableModel(parent), m_query(query)
{
    connect(query, &Query::rowsAboutToChange, this, &QueryModel::beginResetModel);
    connect(query, &Query::opened, this, &QueryModel::endReset);
    connect(query, &Query::closed, this, &QueryModel::endReset);
    connect(query, &Query::rowsAboutToBeAppended, this, [this](int first, int last) {
        m_changing = true;
        beginInsertRows(QModelIndex(), first, last);
    });
    connect(query, &Query::rowsAppended, this, [this] {
        endInsertRows();
        m_changing = false;
    });
}

// Whoever hears of new rows may ask for more at once: the list grows only once the change
// is over.
void QueryModel::endReset()
{
    m_changing = true;
    endResetModel();
    m_changing = false;
}

bool QueryModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && m_query && !m_changing && m_query->canFetchMore();
}

void QueryModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    try {
        m_query->fetchMore();
    } catch (const platform::Failure &e) {
        // A page that cannot be read now stays unread; scrolling back asks again.
        qCWarning(lcDb).noquote() << "a page of the list cannot be read:" << e.message();
    }
}

void QueryModel::setColumns(const QVector<Column> &columns)
{
    beginResetModel();
    m_columns = columns;
    endResetModel();
}

int QueryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_query ? 0 : m_query->recordCount();
}

int QueryModel::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_query)
        return 0;
    return m_columns.isEmpty() ? int(m_query->fieldNames().size()) : int(m_columns.size());
}

QString QueryModel::fieldOf(int column) const
{
    if (!m_columns.isEmpty())
        return m_columns.value(column).field;
    return m_query->fieldNames().value(column);
}

QString QueryModel::displayText(int row, int column) const
{
    if (!m_query || row < 0 || row >= m_query->recordCount())
        return QString();
    const int field = m_query->fieldIndex(fieldOf(column));
    if (field < 0)
        return QString();
    const QVariant v = m_query->value(row, field);
    if (v.isNull())
        return QString();
    const QString format = m_columns.isEmpty() ? QString() : m_columns.at(column).format;
    if (format.isEmpty())
        return v.toString();
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? text::formatFloat(format, d) : v.toString();
}

QVariant QueryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole)
        return displayText(index.row(), index.column());
    if (role == Qt::TextAlignmentRole && !m_columns.isEmpty())
        return int(m_columns.at(index.column()).alignment);
    return QVariant();
}

// The row numbers' header measures two hundred sections each time the rows change; every
// number is as wide as the widest at most, so that one is measured, once per digit count.
// A list read as it is shown grows page by page and jumps to a located row: its numbers get
// room for a long register from the start, so the grid does not shift under the user.
QSize QueryModel::rowNumberSize() const
{
    constexpr int windowedDigits = 6;
    int digits = int(QString::number(qMax(1, rowCount())).size());
    if (m_query && m_query->isWindowed())
        digits = qMax(digits, windowedDigits);
    if (digits == m_rowNumberDigits && m_rowHeader->font() == m_rowNumberFont)
        return m_rowNumberSize;
    QStyleOptionHeader option;
    option.initFrom(m_rowHeader);
    option.orientation = Qt::Vertical;
    // Measured bold, as the header itself does, so a highlighted number fits too.
    QFont bold = m_rowHeader->font();
    bold.setBold(true);
    option.fontMetrics = QFontMetrics(bold);
    option.text = QString(digits, QLatin1Char('0'));
    for (QChar digit : QStringLiteral("123456789")) {
        const QString text(digits, digit);
        if (option.fontMetrics.horizontalAdvance(text) >
            option.fontMetrics.horizontalAdvance(option.text))
            option.text = text;
    }
    m_rowNumberSize = m_rowHeader->style()->sizeFromContents(QStyle::CT_HeaderSection, &option,
                                                             QSize(), m_rowHeader);
    m_rowNumberDigits = digits;
    m_rowNumberFont = m_rowHeader->font();
    return m_rowNumberSize;
}

QVariant QueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::SizeHintRole && orientation == Qt::Vertical && m_rowHeader)
        return rowNumberSize();
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    if (!m_columns.isEmpty())
        return m_columns.value(section).caption;
    return m_query ? m_query->fieldNames().value(section) : QVariant();
}

void QueryModel::attachView(QTableView *view)
{
    view->setModel(this);
    m_rowHeader = view->verticalHeader();
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows as high as a line of Thai text needs, so that a grid shows as many as it can.
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 8);
    for (int c = 0; c < m_columns.size(); ++c)
        if (m_columns.at(c).width > 0)
            view->setColumnWidth(c, m_columns.at(c).width);
    QPointer<QTableView> guardedView(view);
    auto showCurrent = [this, guardedView] {
        if (!guardedView || !m_query || m_syncing)
            return;
        m_syncing = true;
        const int r = m_query->row();
        if (r >= 0 && r < rowCount())
            guardedView->setCurrentIndex(index(r, qMax(0, guardedView->currentIndex().column())));
        m_syncing = false;
    };
    connect(m_query, &Query::currentChanged, view, showCurrent);
    connect(this, &QAbstractItemModel::modelReset, view, showCurrent);
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (m_syncing || !m_query || !current.isValid())
                    return;
                m_syncing = true;
                m_query->setRow(current.row());
                m_syncing = false;
            });
    showCurrent();
}

} // namespace db
