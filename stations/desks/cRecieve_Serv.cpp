#include "stations/desks/cRecieve_Serv.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "stations/frame/StationLog.h"
#include "stations/frame/VisitNumbering.h"
#include "stations/frame/VisitStore.h"
#include "stations/pickers/cPickPatient.h"
#include "stations/pickers/cPickVisit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTime>
#include <QToolButton>

using namespace stations;

namespace
{
const QString saveFailed = QStringLiteral("ไม่สามารถ บันทึกได้ตอนนี้...");
const QString tempNumber = QStringLiteral("TempX000000");

bool isEmptyDate(const QString &text)
{
    return QString(text).remove(QLatin1Char('/')).trimmed().isEmpty();
}

// The visit columns the save writes, in the order of the insert.
const QStringList visitColumns{
    "pbill",     "of_no",     "serv_date",     "cust_no",    "cust_name",
    "cust_card", "cust_cre",  "discount",      "sdisc",      "tax",
    "stax",      "damage",    "sickness",      "sick_group", "recieve_no",
    "room_no",   "maker_no",  "maker_name",    "maker_perc", "for_maker",
    "eval_date", "fini_date", "recv_date",     "due_date",   "sum",
    "total",     "rem",       "rem2",          "earnest",    "service",
    "spart",     "fp",        "f_ok",          "fg_ok",      "warn_term",
    "warn_date", "spr_no",    "type_business", "serv_time"};
} // namespace

TRecieve_Serv::TRecieve_Serv(QWidget *parent) : StationFrame(Station::Serv, parent)
{
    setObjectName(QStringLiteral("TRecieve_Serv"));
    buildScreeningTab();
    connect(SpeedButton26, &QToolButton::clicked, this, &TRecieve_Serv::SpeedButton26Click);
    connect(SpeedButton30, &QToolButton::clicked, this, &TRecieve_Serv::cancelClick);
    if (auto *search = findChild<VisitSearch *>())
        connect(search->Button8, &QPushButton::clicked, this, [this, search] {
            if (!search->QuerySearch->isEmpty())
                ui::guard([&] {
                    showSearchedVisit(search->QuerySearch->text(QStringLiteral("serv_no")));
                });
        });
}

QString TRecieve_Serv::keyPast(const QString &key, Step step, int rows)
{
    // The key `rows` rows beyond `key` (or beyond the series' end when key is empty), or
    // empty when the series ends first.
    const bool before = step == Step::Before;
    QString sql = QStringLiteral(" select serv_no from service ") +
                  visitnum::seriesCondition(m_conn.dialect());
    if (!key.isEmpty())
        sql += before ? QStringLiteral(" and serv_no < :p_key ")
                      : QStringLiteral(" and serv_no > :p_key ");
    sql +=
        before ? QStringLiteral(" order by serv_no desc ") : QStringLiteral(" order by serv_no ");
    sql += QStringLiteral(" limit 1 offset %1 ").arg(qMax(0, rows - 1));
    return db::Query::selectOne(
               m_conn.db(), sql,
               {{QStringLiteral("head_bill"), seriesHead()}, {QStringLiteral("p_key"), key}})
        .value(0)
        .toString();
}

void TRecieve_Serv::showTail()
{
    m_from = keyPast(QString(), Step::Before, pageRows);
    m_to.clear();
    m_windowSet = true;
}

void TRecieve_Serv::LoadVisitQueue()
{
    const QString head = seriesHead();
    if (!m_windowSet && !head.isEmpty())
        showTail();
    Table1->clearParams();
    Table1->clearSql();
    Table1->addSql(QStringLiteral(" select * from service "));
    Table1->addSql(visitnum::seriesCondition(m_conn.dialect()));
    if (!m_from.isEmpty()) {
        Table1->addSql(QStringLiteral(" and serv_no >= :p_from "));
        Table1->setParam(QStringLiteral("p_from"), m_from);
    }
    if (!m_to.isEmpty()) {
        Table1->addSql(QStringLiteral(" and serv_no <= :p_to "));
        Table1->setParam(QStringLiteral("p_to"), m_to);
    }
    Table1->addSql(QStringLiteral(" order by serv_no "));
    // A tax mode that names no series binds nothing: the list stays empty.
    if (!head.isEmpty())
        Table1->setParam(QStringLiteral("head_bill"), head);
    Table1->open();
}

void TRecieve_Serv::stepList(ListStep step)
{
    // The navigator walks the window and widens it at either end.
    ui::guard([&] {
        switch (step) {
        case ListStep::First:
            moveFirst();
            break;
        case ListStep::Prior:
            movePrior();
            break;
        case ListStep::Next:
            moveNext();
            break;
        case ListStep::Last:
            moveLast();
            break;
        }
    });
}

void TRecieve_Serv::moveFirst()
{
    m_from.clear();
    m_to = keyPast(QString(), Step::After, pageRows);
    m_windowSet = true;
    LoadVisitQueue();
    Table1->first();
}

void TRecieve_Serv::moveLast()
{
    showTail();
    LoadVisitQueue();
    Table1->last();
}

void TRecieve_Serv::movePrior()
{
    if (Table1->row() > 0 || m_from.isEmpty()) {
        Table1->prior();
        return;
    }
    const QString current = Table1->text(QStringLiteral("serv_no"));
    m_from = keyPast(current, Step::Before, pageRows);
    LoadVisitQueue();
    Table1->locate(QStringLiteral("serv_no"), current, db::Query::Exact);
    Table1->prior();
}

void TRecieve_Serv::moveNext()
{
    if (Table1->row() < Table1->recordCount() - 1 || m_to.isEmpty()) {
        Table1->next();
        return;
    }
    const QString current = Table1->text(QStringLiteral("serv_no"));
    m_to = keyPast(current, Step::After, pageRows);
    LoadVisitQueue();
    Table1->locate(QStringLiteral("serv_no"), current, db::Query::Exact);
    Table1->next();
}

void TRecieve_Serv::showSearchedVisit(const QString &servNo)
{
    if (Table1->text(QStringLiteral("serv_no")) == servNo)
        return; // already in the window
    // A page from the visit on; moving back widens it as anywhere else.
    m_from = servNo;
    m_to = keyPast(servNo, Step::After, pageRows);
    LoadVisitQueue();
    Table1->locate(QStringLiteral("serv_no"), servNo, db::Query::Exact);
}

void TRecieve_Serv::buildScreeningTab()
{
    // The screening tab holds this visit's own screening values instead of the patient's rows.
    auto *boxes = new QWidget;
    auto *grid = new QGridLayout(boxes);
    grid->setContentsMargins(0, 0, 0, 0);
    struct Box {
        QLineEdit *&edit;
        const char *name;
        QString caption;
    };
    const Box list[] = {
        {Edit17, "Edit17", QStringLiteral("น้ำหนัก")}, {Edit19, "Edit19", QStringLiteral("ส่วนสูง")},
        {Edit35, "Edit35", QStringLiteral("SIS")},   {Edit36, "Edit36", QStringLiteral("DIA")},
        {Edit37, "Edit37", QStringLiteral("PULSE")}, {Edit38, "Edit38", QStringLiteral("Etc1")},
        {Edit39, "Edit39", QStringLiteral("Etc1")},  {Edit40, "Edit40", QStringLiteral("Etc1")},
    };
    int i = 0;
    for (const Box &b : list) {
        b.edit = new QLineEdit;
        b.edit->setObjectName(QLatin1String(b.name));
        b.edit->setMaxLength(20);
        b.edit->installEventFilter(this);
        grid->addWidget(new QLabel(b.caption), i % 4, (i / 4) * 2);
        grid->addWidget(b.edit, i % 4, (i / 4) * 2 + 1);
        ++i;
    }
    grid->addWidget(new QLabel(QStringLiteral("หมายเหตุ")), 0, 4);
    placeScreeningBoxes(grid); // the frame's remark box beside the caption
    setScreeningReadOnly(true);
}

void TRecieve_Serv::setScreeningReadOnly(bool readOnly)
{
    for (QLineEdit *e : {Edit17, Edit19, Edit35, Edit36, Edit37, Edit38, Edit39, Edit40})
        e->setReadOnly(readOnly);
    Memo8->setReadOnly(readOnly);
}

void TRecieve_Serv::clearScreening()
{
    for (QLineEdit *e : {Edit17, Edit19, Edit35, Edit36, Edit37, Edit38, Edit39, Edit40})
        e->clear();
    Memo8->clear();
}

screening::Measurements TRecieve_Serv::typedScreening() const
{
    screening::Measurements m;
    m.weight = Edit17->text();
    m.height = Edit19->text();
    m.sys = Edit35->text();
    m.dia = Edit36->text();
    m.pulse = Edit37->text();
    m.etc1 = Edit38->text();
    m.etc2 = Edit39->text();
    m.etc3 = Edit40->text();
    m.remark = Memo8->toPlainText();
    return m;
}

void TRecieve_Serv::showScreening()
{
    clearScreening();
    if (Table1->isEmpty())
        return;
    const screening::Record r = screening::readRecord(
        m_conn.db(), Table1->text(QStringLiteral("serv_no")), screening::Pick::Last);
    const screening::Measurements &v = r.values;
    Edit17->setText(v.weight);
    Edit19->setText(v.height);
    Edit35->setText(v.sys);
    Edit36->setText(v.dia);
    Edit37->setText(v.pulse);
    Edit38->setText(v.etc1);
    Edit39->setText(v.etc2);
    Edit40->setText(v.etc3);
    Memo8->setPlainText(v.remark);
}

void TRecieve_Serv::SpeedButton26Click()
{
    ui::guard([&] {
        m_mode = EditMode::Add;
        m_bookmark = Table1->row(); // a cancel comes back here
        ClearVisitFields();
        clearScreening();
        editState();
        ComputeVisitTotals(); // the emptied visit has no lines
        m_totals = VisitTotals();
        m_doctorShare = 0;
        m_doctorCode.clear();
        unlockFields();
        setScreeningReadOnly(false);
        Panel5->hide(); // lines are added after the first save
        MaskEdit2->setReadOnly(false);
        MaskEdit2->setText(DateToThaiStr(QDate::currentDate()));
        Edit18->setText(tempNumber);
        Edit133->setText(QStringLiteral("0"));
        m_heldState = 1;
        // A mode that names a series shows its rate in the new visit's tax box.
        const clinic::TaxMode tax = clinic::TaxMode::of(m_taxMode);
        if (!tax.seriesDigit().isEmpty()) {
            Edit134->setText(QString::number(int(tax.vatRate)));
            m_vatRate = tax.vatRate;
        }
        Edit119->setFocus();
        if (auto *picker = findChild<PatientPicker *>())
            picker->SpeedButton6Click(); // opens on the search by name
        Panel2->show();
    });
}

void TRecieve_Serv::editHeader()
{
    ui::guard([&] {
        // The examination station's edit limit holds here too: a level above it may not
        // rewrite a visit (a paid visit's discount included).
        if (Table1->isEmpty() || main_user_level > m_traits.setupEditLimit)
            return;
        StationFrame::editHeader();
        if (m_mode != EditMode::Edit)
            return;
        m_heldEndService = Table1->text(QStringLiteral("end_service"));
        setScreeningReadOnly(false);
    });
}

void TRecieve_Serv::cancelClick()
{
    setScreeningReadOnly(true);
    ui::guard([&] { showScreening(); });
}

QVariantMap TRecieve_Serv::visitValues(const QString &servNo, const QString &endService)
{
    const QString date = m_heldDate;
    const QString custNo = Edit119->text();
    const QVariantMap values{
        {QStringLiteral("pserv_no"), servNo},
        {QStringLiteral("ppbill"), visitstore::billKey(date, servNo, custNo)},
        {QStringLiteral("pof_no"), m_ofNo},
        {QStringLiteral("pserv_date"), date},
        {QStringLiteral("pcust_no"), custNo},
        {QStringLiteral("pcust_name"), Edit120->text()},
        {QStringLiteral("pcust_card"), Edit132->text()},
        {QStringLiteral("pcust_cre"), m_heldCredit},
        {QStringLiteral("pdiscount"), amountOf(Edit133->text())},
        {QStringLiteral("psdisc"), m_totals.discount},
        {QStringLiteral("ptax"), int(m_vatRate)},
        {QStringLiteral("pstax"), m_totals.vat},
        {QStringLiteral("pdamage"), Edit126->text()},
        {QStringLiteral("psickness"), Edit30->text()},
        {QStringLiteral("psick_group"), Edit32->text()},
        {QStringLiteral("precieve_no"), QString()},
        {QStringLiteral("proom_no"), Edit33->text()},
        {QStringLiteral("pmaker_no"), m_doctorCode},
        {QStringLiteral("pmaker_name"), ComboBox2->currentText()},
        {QStringLiteral("pmaker_perc"), m_doctorShare},
        {QStringLiteral("pfor_maker"), doctorShare(m_doctorShare, m_totals.net)},
        {QStringLiteral("peval_date"), QString()},
        {QStringLiteral("pfini_date"), QString()},
        {QStringLiteral("precv_date"), QString()},
        {QStringLiteral("pdue_date"), m_heldDue},
        {QStringLiteral("psum"), m_totals.sum},
        {QStringLiteral("ptotal"), m_totals.total},
        {QStringLiteral("prem"), Memo1->toPlainText()},
        {QStringLiteral("prem2"), Memo2->toPlainText()},
        {QStringLiteral("pearnest"), 0},
        {QStringLiteral("pservice"), 0},
        {QStringLiteral("pspart"), 0},
        {QStringLiteral("pfp"), QString()},
        {QStringLiteral("pf_ok"), QString()},
        {QStringLiteral("pfg_ok"), m_heldSettled},
        {QStringLiteral("pwarn_term"), QString()},
        {QStringLiteral("pwarn_date"), QString()},
        {QStringLiteral("pspr_no"), QStringLiteral("0")},
        {QStringLiteral("ptype_business"), QString::number(qMax(0, businessChoice->checkedId()))},
        // Sortable text: the payment counter orders its list by it.
        {QStringLiteral("pserv_time"),
         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
        {QStringLiteral("pprocess"), m_heldState},
        {QStringLiteral("pend_service"), endService},
    };
    return screening::nonNullTexts(values);
}

bool TRecieve_Serv::saveHeader()
{
    const bool adding = m_mode == EditMode::Add;
    if (!adding && m_mode != EditMode::Edit)
        return false;
    m_heldCredit = ComboBox3->currentText();
    m_heldDate = MaskEdit2->text();
    m_heldDue = MaskEdit5->text();
    if (isEmptyDate(m_heldDate))
        return false;
    if (!IsThaiDate(m_heldDate)) {
        ui::message(QStringLiteral("ข้อมูลวันที่ผิด..."));
        return false;
    }
    amountOf(Edit133->text()); // a discount that is no number stops here, as at the stations
    screening::Record typed;
    typed.invDate = m_heldDate;
    typed.custNo = Edit119->text();
    typed.values = typedScreening();
    LookupDoctor(ComboBox2->currentText());
    return adding ? saveNewVisit(typed) : saveEditedVisit(typed);
}

bool TRecieve_Serv::saveNewVisit(const screening::Record &typed)
{
    QSqlDatabase d = m_conn.db();
    const visitnum::NumberPlan plan =
        visitnum::prepareNextNumber(d, m_taxMode, m_prefix[0], m_prefix[1]);
    if (!plan.ok)
        return false; // the numbering has said why
    const QString endService = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    ComputeVisitTotals();
    ShowVisitTotals();
    QStringList params;
    for (const QString &c : visitColumns)
        params << QStringLiteral(":p") + c;
    if (!ui::attempt(lcStations(), saveFailed, [&] {
            // The number, the counter row, the screening row and the visit are one unit: a
            // refusal of any of them leaves all four as they were.
            visitnum::insertNewVisit(d, plan, [&](const QString &servNo) {
                screening::Record rec = typed;
                rec.invNo = servNo;
                rec.queue = 0;
                screening::insertRecord(d, rec);
                db::Query::execute(
                    d,
                    QStringLiteral(" insert into service (serv_no, process, end_service, ") +
                        visitColumns.join(QStringLiteral(", ")) +
                        QStringLiteral(") values (:pserv_no, :pprocess, :pend_service, ") +
                        params.join(QStringLiteral(", ")) + QStringLiteral(") "),
                    visitValues(servNo, endService));
            });
        }))
        return false; // still "add", with everything typed
    afterSave(-1);
    return true;
}

bool TRecieve_Serv::saveEditedVisit(const screening::Record &typed)
{
    const QString servNo = m_heldServNo;
    QStringList sets;
    for (const QString &c : visitColumns)
        sets << c + QStringLiteral("=:p") + c;
    QSqlDatabase d = m_conn.db();
    int written = 0;
    if (!ui::attempt(lcStations(), saveFailed, [&] {
            db::inTransaction(d, [&] {
                // The totals are read from the lines under the write lock: a line saved by
                // another station in between would otherwise be missing from the stored sum.
                ComputeVisitTotals();
                // The queue number, etc4 and the lab values of the row stay as stored; a visit
                // without a screening row is left without one.
                QVariantMap rec =
                    screening::nonNullTexts({{QStringLiteral("pinv_no"), servNo},
                                             {QStringLiteral("pinv_date"), typed.invDate},
                                             {QStringLiteral("pcust_no"), typed.custNo},
                                             {QStringLiteral("pweight"), typed.values.weight},
                                             {QStringLiteral("pheight"), typed.values.height},
                                             {QStringLiteral("psys"), typed.values.sys},
                                             {QStringLiteral("pdia"), typed.values.dia},
                                             {QStringLiteral("ppulse"), typed.values.pulse},
                                             {QStringLiteral("petc1"), typed.values.etc1},
                                             {QStringLiteral("petc2"), typed.values.etc2},
                                             {QStringLiteral("petc3"), typed.values.etc3},
                                             {QStringLiteral("premark"), typed.values.remark}});
                db::Query::execute(d,
                                   QStringLiteral(" update filter set inv_date =:pinv_date, "
                                                  "cust_no =:pcust_no, weight =:pweight, "
                                                  "height =:pheight, sys =:psys, dia =:pdia, "
                                                  "pulse =:ppulse, etc1 =:petc1, etc2 =:petc2, "
                                                  "etc3 =:petc3, remark =:premark "
                                                  " where inv_no =:pinv_no "),
                                   rec);
                // The state and the end time are left as they stand, as at the examination
                // station: a step ended or a payment made meanwhile elsewhere is not undone.
                written = db::Query::execute(d,
                                             QStringLiteral(" update service set ") +
                                                 sets.join(QStringLiteral(", ")) +
                                                 QStringLiteral(" where serv_no =:pserv_no "),
                                             visitValues(servNo, m_heldEndService));
                if (written == 0)
                    ui::fail(saveFailed); // the visit is gone: nothing is saved
            });
        }))
        return false;
    ShowVisitTotals();
    afterSave(qMax(0, m_bookmark), servNo);
    return true;
}

void TRecieve_Serv::afterSave(int row, const QString &servNo)
{
    ui::attempt(lcStations(), saveFailed, [&] {
        lockFields();
        setScreeningReadOnly(true);
        // Out of add before any read: the visit is saved whatever the reload does.
        m_mode = EditMode::Normal;
        if (row < 0)
            showTail();             // the new visit is the last of the series
        reloadAndShow(row, servNo); // -1: the last visit, the new one
        browseState();
    });
}

bool TRecieve_Serv::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QList<QWidget *> order{Edit17, Edit19, Edit35, Edit36, Edit37,
                                     Edit38, Edit39, Edit40, Memo8};
        const int i = order.indexOf(qobject_cast<QWidget *>(watched));
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && i >= 0 && i + 1 < order.size()) {
            order.at(i + 1)->setFocus();
            return true;
        }
    }
    return StationFrame::eventFilter(watched, event);
}
