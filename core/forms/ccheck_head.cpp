/*
 * Sets the document counters of the que table back to the highest numbers that exist. FormActivate
 * joins each servsys prefix with its position to form four series heads, and BitBtn1Click looks up
 * the last visit or stock receipt under each head and writes it to the counter row. The read-only
 * fields are bound to Query1, so they show new values only after it is opened again. The heads
 * have to be loaded before the look-ups, and everything relies on one fixed order of the series.
 */
#include "core/forms/ccheck_head.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "db/Dialect.h"
#include "db/FieldBinder.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/ui/Guard.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>

using chrome::named;

namespace
{

// The order is shared: the constructor pairs entry i with label i and field i + 1, and
// BitBtn1Click fills the first four from its look-ups and keeps the last four. A column moved here
// must be moved there too.
const char *const counterColumns[] = {"que_srv_n", "que_srv_v", "que_ord_n", "que_ord_v",
                                      "que_inv_n", "que_inv_v", "que_quo_n", "que_quo_v"};

// The highest number of a series in a table, or empty when the series has none: one row, read
// backwards along the series index, so a server does not hand over the whole series.
QString highestNumber(const QSqlDatabase &d, const QString &column, const QString &table,
                      const QString &head)
{
    // The head is compared with the first five characters of a number, so it must be five long
    // itself: prefix "AB26" and digit 1 give "AB261". The sort is by text, so the numbers of a
    // series need equal length: "AB2610100" rightly follows "AB2610099", but "AB26199" would beat
    // "AB261100". Column and table go into the statement as plain text and must be fixed names;
    // only the head is bound.
    const QSqlRecord r =
        db::Query::selectOne(d,
                             QStringLiteral(" select %1 from %2 ").arg(column, table) +
                                 QStringLiteral(" where %1(%2,1,5) = :head_bill ")
                                     .arg(db::Dialect::of(d).substr(), column) +
                                 QStringLiteral(" order by %1 desc limit 1 ").arg(column),
                             {{QStringLiteral("head_bill"), head}});
    return r.isEmpty() ? QStringLiteral("") : r.value(0).toString(); // empty text, not NULL
}

} // namespace

Tcheck_head::Tcheck_head(QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, QStringLiteral("check_head"))
{
    setObjectName(QStringLiteral("check_head"));
    setWindowTitle(QStringLiteral(" ตรวจสอบรหัสเลขใบสำคัญ"));
    Query1 = new db::Query(&m_conn, this);
    Query1->setObjectName(QStringLiteral("Query1"));
    // Only the text is set here; FormActivate opens the query, and the fields stay empty until
    // then.
    Query1->setSql(QStringLiteral("Select *  from  que"));
    m_binder = new db::FieldBinder(Query1, this);

    Label1 = named(new QLabel(QStringLiteral("ตรวจสอบเลขใบสำคัญ")), "Label1");
    // Addresses of the members, so that the loop can store each new field in its own pointer.
    QLineEdit **edits[] = {&DBEdit1, &DBEdit2, &DBEdit3, &DBEdit4,
                           &DBEdit5, &DBEdit6, &DBEdit7, &DBEdit8};
    const char *labels[] = {"ใบตรวจ-รักษา",        "ใบตรวจ-รักษา",       "ใบนำเข้า เหมาจ่าย",
                            "ใบนำเข้า มูลค่าเพิ่ม",    "ใบจำหน่าย เหมาจ่าย",  "ใบจำหน่าย มูลค่าเพิ่ม",
                            "ใบเสนอราคา เหมาจ่าย", "ใบเสนอราคา มูลค่าเพิ่ม"};
    auto *fields = new QFormLayout;
    for (int i = 0; i < 8; ++i) {
        auto *e = new QLineEdit;
        e->setObjectName(QStringLiteral("DBEdit%1").arg(i + 1));
        e->setReadOnly(true);
        *edits[i] = e;
        m_binder->bind(e, QLatin1String(counterColumns[i]));
        fields->addRow(QString::fromUtf8(labels[i]), e);
        // The row is looked up by its field, so it can be hidden only after addRow(). The hidden
        // fields stay bound like the others.
        if (i >= 4)
            fields->setRowVisible(e, false); // the sale and quotation series
    }
    BitBtn1 = named(new QPushButton(QStringLiteral("ปรับปัจจุบัน")), "BitBtn1");
    BitBtn2 = named(new QPushButton(QStringLiteral("เลิก")), "BitBtn2");
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &Tcheck_head::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tcheck_head::BitBtn2Click);
}

// A window can be shown many times, but centring and loading happen once. The flag is cleared
// first, so a show event raised during this work does not start it again.
void Tcheck_head::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_firstActivation) {
        m_firstActivation = false;
        chrome::centreFixed(this);
        FormActivate();
    }
}

void Tcheck_head::FormActivate()
{
    ui::guard([this] {
        const QSqlRecord p = db::Query::selectOne(
            m_conn.db(),
            QStringLiteral(" select prefix1, prefix2, prefix3, prefix4 from servsys "));
        // The list is refilled from empty, as a second call would otherwise append four more
        // heads. It is cleared after the select, so a failed read leaves the former heads in
        // place.
        m_heads.clear();
        for (int i = 0; i < 4; ++i)
            m_heads << p.value(i).toString() + QString::number(i + 1);
        Query1->open();
    });
}

void Tcheck_head::BitBtn1Click()
{
    ui::guard([this] {
        if (m_heads.size() != 4)
            FormActivate();
        QSqlDatabase d = m_conn.db();
        // One transaction: no station takes a number between the look-ups and the update, and
        // the four columns not rebuilt here are written back with what they hold now.
        db::inTransaction(d, [&] {
            const QString srv = QStringLiteral("serv_no"), service = QStringLiteral("Service");
            const QString inv = QStringLiteral("inv_no"), order0 = QStringLiteral("order0");
            // Same order as the first four counter columns: heads 1 and 2 are visits, 3 and 4
            // stock receipts. A series without documents yields empty text, and that is what its
            // counter receives.
            const QStringList found = {highestNumber(d, srv, service, m_heads.at(0)),
                                       highestNumber(d, srv, service, m_heads.at(1)),
                                       highestNumber(d, inv, order0, m_heads.at(2)),
                                       highestNumber(d, inv, order0, m_heads.at(3))};
            const QSqlRecord current = db::Query::selectOne(
                d, QStringLiteral(" select * from que where que_no =:pque_no "),
                {{QStringLiteral("pque_no"), QStringLiteral("0")}});
            QVariantMap params{{QStringLiteral("pque_no"), QStringLiteral("0")}};
            QStringList sets;
            // Builds "que_srv_n=:pque_srv_n, que_srv_v=:pque_srv_v" and so on, with each parameter
            // named after its column. None of them can clash with :pque_no, since que_no is not in
            // the list.
            for (int i = 0; i < 8; ++i) {
                const QString column = QLatin1String(counterColumns[i]);
                sets << column + QStringLiteral("=:p") + column;
                params.insert(QStringLiteral("p") + column,
                              i < 4 ? QVariant(found.at(i)) : current.value(column));
            }
            db::Query::execute(d,
                               QStringLiteral(" update que ") + QStringLiteral(" set ") +
                                   sets.join(QStringLiteral(", ")) +
                                   QStringLiteral(" where que_no =:pque_no "),
                               params);
        });
        // Comes after the transaction, so the fields show the stored row. If the transaction
        // fails, the guard ends the block before this and the fields keep the old values.
        Query1->open();
    });
}

void Tcheck_head::BitBtn2Click()
{
    close();
}
