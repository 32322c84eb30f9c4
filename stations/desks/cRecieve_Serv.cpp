#include "stations/desks/cRecieve_Serv.h"
#include "core/Globals.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/ui/Guard.h"
#include "stations/frame/StationLog.h"
#include "stations/frame/VisitNumbering.h"
#include "stations/frame/VisitStore.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTime>

using namespace stations;

namespace
{
const QString saveFailed = QStringLiteral("ไม่สามารถ บันทึกได้ตอนนี้...");
} // namespace

TRecieve_Serv::TRecieve_Serv(QWidget *parent) : StationFrame(Station::Serv, parent)
{
    setObjectName(QStringLiteral("TRecieve_Serv"));
    buildScreeningTab();
    onCommand(Command::Add, [this] { SpeedButton26Click(); });
    onCommand(Command::Cancel, [this] { cancelClick(); });
}

QString TRecieve_Serv::keyPast(const QString &key, Step step, int rows)
{
    // The key `rows` rows beyond `key` (or beyond the series' end when key is empty), or
    // empty when the series ends first.
    const bool before = step == Step::Before;
    QString sql = QStringLiteral(" select serv_no from service ") +
                  visitnum::seriesCondition(db::Dialect::of(visitList()->database()));
    if (!key.isEmpty())
        sql += before ? QStringLiteral(" and serv_no < :p_key ")
                      : QStringLiteral(" and serv_no > :p_key ");
    sql +=
        before ? QStringLiteral(" order by serv_no desc ") : QStringLiteral(" order by serv_no ");
    sql += QStringLiteral(" limit 1 offset %1 ").arg(qMax(0, rows - 1));
    return db::Query::selectOne(
               connection().db(), sql,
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
    visitList()->clearParams();
    visitList()->clearSql();
    visitList()->addSql(QStringLiteral(" select * from service "));
    visitList()->addSql(visitnum::seriesCondition(db::Dialect::of(visitList()->database())));
    if (!m_from.isEmpty()) {
        visitList()->addSql(QStringLiteral(" and serv_no >= :p_from "));
        visitList()->setParam(QStringLiteral("p_from"), m_from);
    }
    if (!m_to.isEmpty()) {
        visitList()->addSql(QStringLiteral(" and serv_no <= :p_to "));
        visitList()->setParam(QStringLiteral("p_to"), m_to);
    }
    visitList()->addSql(QStringLiteral(" order by serv_no "));
    // A tax mode that names no series binds nothing: the list stays empty.
    if (!head.isEmpty())
        visitList()->setParam(QStringLiteral("head_bill"), head);
    visitList()->open();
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
    visitList()->first();
}

void TRecieve_Serv::moveLast()
{
    showTail();
    LoadVisitQueue();
    visitList()->last();
}

void TRecieve_Serv::movePrior()
{
    if (visitList()->row() > 0 || m_from.isEmpty()) {
        visitList()->prior();
        return;
    }
    const QString current = visitList()->text(QStringLiteral("serv_no"));
    m_from = keyPast(current, Step::Before, pageRows);
    LoadVisitQueue();
    visitList()->locate(QStringLiteral("serv_no"), current, db::Query::Exact);
    visitList()->prior();
}

void TRecieve_Serv::moveNext()
{
    if (visitList()->row() < visitList()->recordCount() - 1 || m_to.isEmpty()) {
        visitList()->next();
        return;
    }
    const QString current = visitList()->text(QStringLiteral("serv_no"));
    m_to = keyPast(current, Step::After, pageRows);
    LoadVisitQueue();
    visitList()->locate(QStringLiteral("serv_no"), current, db::Query::Exact);
    visitList()->next();
}

void TRecieve_Serv::goToVisit(const QString &servNo)
{
    if (visitList()->locate(QStringLiteral("serv_no"), servNo, db::Query::Exact))
        return; // already in the window
    ui::guard([&] {
        // A page from the visit on; moving back widens it as anywhere else.
        m_from = servNo;
        m_to = keyPast(servNo, Step::After, pageRows);
        LoadVisitQueue();
        visitList()->locate(QStringLiteral("serv_no"), servNo, db::Query::Exact);
    });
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
        grid->addWidget(new QLabel(b.caption), i % 4, (i / 4) * 2);
        grid->addWidget(b.edit, i % 4, (i / 4) * 2 + 1);
        ++i;
    }
    grid->addWidget(new QLabel(QStringLiteral("หมายเหตุ")), 0, 4);
    // The frame's remark box beside the caption; the boxes lock and open with the header's.
    placeScreeningBoxes(grid, {Edit17, Edit19, Edit35, Edit36, Edit37, Edit38, Edit39, Edit40});
}

void TRecieve_Serv::clearScreening()
{
    for (QLineEdit *e : {Edit17, Edit19, Edit35, Edit36, Edit37, Edit38, Edit39, Edit40})
        e->clear();
    setScreeningRemark(QString());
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
    m.remark = screeningRemark();
    return m;
}

void TRecieve_Serv::showScreening()
{
    clearScreening();
    if (visitList()->isEmpty())
        return;
    const screening::Record r = screening::readRecord(
        connection().db(), visitList()->text(QStringLiteral("serv_no")), screening::Pick::Last);
    const screening::Measurements &v = r.values;
    Edit17->setText(v.weight);
    Edit19->setText(v.height);
    Edit35->setText(v.sys);
    Edit36->setText(v.dia);
    Edit37->setText(v.pulse);
    Edit38->setText(v.etc1);
    Edit39->setText(v.etc2);
    Edit40->setText(v.etc3);
    setScreeningRemark(v.remark);
}

void TRecieve_Serv::SpeedButton26Click()
{
    ui::guard([&] { startNewVisit(); });
}

void TRecieve_Serv::editHeader()
{
    ui::guard([&] {
        // The examination station's edit limit holds here too: a level above it may not
        // rewrite a visit (a paid visit's discount included).
        if (visitList()->isEmpty() || main_user_level > traits().setupEditLimit)
            return;
        StationFrame::editHeader(); // the screening boxes open with the header's
    });
}

void TRecieve_Serv::cancelClick()
{
    // After the frame's cancel has locked the boxes: the listed visit's screening again.
    ui::guard([&] { showScreening(); });
}

bool TRecieve_Serv::saveHeader()
{
    const bool adding = editMode() == EditMode::Add;
    if (!adding && editMode() != EditMode::Edit)
        return false;
    if (!takeHeaderEntry())
        return false;
    screening::Record typed;
    typed.invDate = visitDate();
    typed.custNo = patientCode();
    typed.values = typedScreening();
    return adding ? saveNewVisit(typed) : saveEditedVisit(typed);
}

bool TRecieve_Serv::saveNewVisit(const screening::Record &typed)
{
    QSqlDatabase d = connection().db();
    const visitnum::NumberPlan plan =
        visitnum::prepareNextNumber(d, taxMode(), prefix(1), prefix(2));
    if (!plan.ok)
        return false; // the numbering has said why
    const QString endService = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    ComputeVisitTotals();
    ShowVisitTotals();
    if (!ui::attempt(lcStations(), saveFailed, [&] {
            // The number, the counter row, the screening row and the visit are one unit: a
            // refusal of any of them leaves all four as they were.
            visitnum::insertNewVisit(d, plan, [&](const QString &servNo) {
                screening::Record rec = typed;
                rec.invNo = servNo;
                rec.queue = 0;
                screening::insertRecord(d, rec);
                visitstore::insertExaminedVisit(d, typedHeader(servNo), endService);
            });
        }))
        return false;    // still "add", with everything typed
    m_windowSet = false; // the new visit is the last of the series: the reload shows the tail
    finishHeaderSave(SavedVisit::New);
    return true;
}

bool TRecieve_Serv::saveEditedVisit(const screening::Record &typed)
{
    const QString servNo = heldVisitNumber();
    QSqlDatabase d = connection().db();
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
                written = visitstore::rewriteHeader(d, typedHeader(servNo));
                if (written == 0)
                    ui::fail(saveFailed); // the visit is gone: nothing is saved
            });
        }))
        return false;
    ShowVisitTotals();
    finishHeaderSave(SavedVisit::Edited);
    return true;
}
