/*
 * Builds and fills the controls that the trade forms share, and turns typed text and query rows
 * into values. The functions keep no state of their own. The simple controls are created without a
 * parent, so the caller has to put them into a layout or give them one. Of the two number readers,
 * typedNumber passes over bad text, while notNegative stops the handler with an exception.
 */
#include "stock/TradeFormParts.h"
#include "core/FormChrome.h"
#include "db/Query.h"
#include "platform/text/FormatFloat.h"
#include "platform/text/TypedNumber.h"
#include "platform/ui/Guard.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTableView>
#include <QVBoxLayout>

namespace tradeform
{

using chrome::named;

QLabel *caption(const QString &text)
{
    auto *l = new QLabel(text);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QPushButton *button(const char *name, const QString &text)
{
    auto *b = named(new QPushButton(text), name);
    b->setAutoDefault(false);
    return b;
}

QLineEdit *edit(const char *name, int maxLength, int width, bool readOnly)
{
    auto *e = named(new QLineEdit, name);
    // A length of 0 has to be skipped, because setMaxLength(0) would let nothing be typed.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (width > 0)
        e->setFixedWidth(width);
    e->setReadOnly(readOnly);
    return e;
}

QFrame *shape(const char *name, int width, int height)
{
    auto *s = named(new QFrame, name);
    s->setFixedSize(width, height);
    s->setFrameShape(QFrame::Box);
    // A plain frame does not fill its own background unless this is on, so a colour set in its
    // palette would not show.
    s->setAutoFillBackground(true);
    return s;
}

QTableView *grid(const char *name)
{
    auto *g = named(new QTableView, name);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->setDefaultSectionSize(22);
    g->verticalHeader()->hide();
    return g;
}

QGroupBox *radios(const char *name, const QString &title, const QStringList &items,
                  QButtonGroup *&group, QObject *owner)
{
    group = new QButtonGroup(owner);
    auto *box = chrome::radioGroup(name, title, items, group, 0, 1);
    // One row: the choices sit beside each other above a search field.
    const auto children = box->findChildren<QRadioButton *>();
    // A widget that already has a layout does not accept another, so the old one goes first.
    // Deleting it leaves the buttons alive, since they belong to the box and not to the layout.
    delete box->layout();
    auto *layout = new QHBoxLayout;
    for (QRadioButton *b : children)
        layout->addWidget(b);
    box->setLayout(layout);
    return box;
}

db::QueryModel *searchPage(QWidget *page, const QList<QWidget *> &searchRow, QTableView *grid,
                           db::Query *query, const QVector<db::Column> &columns, QObject *owner)
{
    // The page must arrive without a layout, since this constructor installs the new one on it.
    auto *v = new QVBoxLayout(page);
    v->addLayout(chrome::row(searchRow));
    auto *model = new db::QueryModel(query, owner);
    model->setColumns(columns);
    model->attachView(grid);
    v->addWidget(grid, 1);
    return model;
}

void showPartyAddress(const QSqlRecord &party, const QList<QLineEdit *> &boxes)
{
    static const char *columns[] = {"CUST_ADD1", "CUST_ADD2", "CUST_ADD4",
                                    "CUST_ZIP",  "CUST_TEL",  "CUST_FAX"};
    // Column i goes to box i, so both orders must change together. Fewer than six boxes take only
    // the leading columns, and boxes past the sixth are left untouched.
    for (int i = 0; i < boxes.size() && i < 6; ++i)
        boxes[i]->setText(party.value(QLatin1String(columns[i])).toString());
}

void showTotals(const trade::DocumentTotals &totals, QLabel *net, QLabel *discount, QLabel *tax,
                QLabel *grand)
{
    const QString mask = QStringLiteral("##,###,##0.00");
    net->setText(text::formatFloat(mask, totals.netSum));
    discount->setText(text::formatFloat(mask, totals.headerDiscount));
    tax->setText(text::formatFloat(mask, totals.tax));
    grand->setText(text::formatFloat(mask, totals.grandTotal));
}

double typedNumber(const QLineEdit *box)
{
    double value = 0;
    text::parseFloat(box->text(), value);
    return value;
}

QString temporaryNumber()
{
    // The draw runs from 0 to 999998 without leading zeros, so the result lies between TEMP0 and
    // TEMP999998.
    return QStringLiteral("TEMP") + QString::number(QRandomGenerator::global()->bounded(999999));
}

QVariantMap currentRow(const db::Query &query)
{
    QVariantMap row;
    if (query.isEmpty())
        return row;
    // A lookup in the result must use lower case: a field CUST_NAME is found only as cust_name.
    for (const QString &f : query.fieldNames())
        row.insert(f.toLower(), query.field(f));
    return row;
}

double notNegative(QLineEdit *box)
{
    try {
        return text::typedNumberOrFail(box->text(), text::NumberRule::NotNegative);
    } catch (const ui::Failure &) {
        // The focus moves before the same exception goes on, so the calling handler still stops
        // and gets no value.
        box->setFocus();
        throw;
    }
}

QString lockMessage()
{
    return QStringLiteral("ยังไม่สามารถบันทึกได้ตอนนี้ USER อื่น กำลัง  LOCK  "
                          "ข้อมูลอยู่ รอสักครู่.  แล้วลองใหม่อีกครั้ง ... ");
}

QString seekColumn(int id)
{
    switch (id) {
    case 1:
        return QStringLiteral("inv_date");
    case 2:
        return QStringLiteral("cust_name");
    // An id other than 1 or 2 searches by number, including the -1 that a button group reports
    // when nothing is checked.
    default:
        return QStringLiteral("inv_no");
    }
}

} // namespace tradeform
