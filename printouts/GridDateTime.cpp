#include "printouts/GridDateTime.h"
#include "core/text/DateText.h"

#include <QDateTime>
#include <QStyledItemDelegate>
#include <QTableView>

namespace printouts
{

namespace
{

class BuddhistDateTimeDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        return buddhistDateTimeText(value.toString());
    }
};

} // namespace

QString buddhistDateTimeText(const QString &stored)
{
    QDateTime at = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!at.isValid())
        at = QDateTime::fromString(stored, Qt::ISODate);
    if (!at.isValid())
        return stored;
    return DateToThaiStr(at.date()) + QLatin1Char(' ') +
           at.time().toString(QStringLiteral("HH:mm:ss"));
}

void showBuddhistDateTime(QTableView *grid, int column)
{
    grid->setItemDelegateForColumn(column, new BuddhistDateTimeDelegate(grid));
}

} // namespace printouts
