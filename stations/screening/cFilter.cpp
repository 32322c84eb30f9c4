/*
 * Runs the screening desk: the list of visits in a date range, the form of the current visit, and
 * adding, editing, cancelling, deleting and printing. Moving the current row of Table1 loads the
 * form, but only while m_mode is Normal; in the other modes the list can be reloaded without
 * overwriting what was typed. SpeedButton26Click or SpeedButton27Click starts an entry,
 * SaveScreeningVisit checks it, and saveNewVisit or saveEditedVisit writes the visit together with
 * its screening record. Since the list is silent during an entry, the code that ends one loads the
 * form itself and then resets the fields and buttons. Settings and the first list are read on the
 * first show, not in the constructor.
 */
#include "stations/screening/cFilter.h"
#include "core/ClinicSettings.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "core/text/DateText.h"
#include "db/ColumnWidth.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ThaiDateEdit.h"
#include "registers/PatientPhoto.h"
#include "stations/frame/StationLog.h"
#include "stations/frame/VisitNumbering.h"
#include "stations/frame/VisitStore.h"
#include "stations/screening/cfprn_filter3.h"
#include "stations/screening/cfprn_filter3detail.h"
#include "stations/screening/cfprn_filter4s.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace
{

// Shown as the visit number while a visit is being added. saveNewVisit does not read it back: the
// real number is handed to its callback and then replaces this text.
const QString tempNumber = QStringLiteral("TempX000000");

template <typename W> W *named(W *w, const QString &name)
{
    w->setObjectName(name);
    return w;
}

} // namespace

// The three queries share the one connection m_conn. The pages are built before the list's signal
// is connected, because its handler writes into the widgets they create.
TFilter::TFilter(QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, QStringLiteral("filter"))
{
    setObjectName(QStringLiteral("Filter"));
    setWindowTitle(QStringLiteral("  คัดกรอง  "));

    Table1 = named(new db::Query(&m_conn, this), QStringLiteral("Table1"));
    QueryCust = named(new db::Query(&m_conn, this), QStringLiteral("QueryCust"));
    QueryMaker = named(new db::Query(&m_conn, this), QStringLiteral("QueryMaker"));

    auto *root = new QVBoxLayout(this);
    Panel2 = named(new QWidget(this), QStringLiteral("Panel2"));
    buildToolbar(Panel2);
    root->addWidget(Panel2);
    PageControl1 = named(new QStackedWidget(this), QStringLiteral("PageControl1"));
    TabSheet1 = named(new QWidget(PageControl1), QStringLiteral("TabSheet1"));
    find_rent_cust = named(new QWidget(PageControl1), QStringLiteral("find_rent_cust"));
    buildMainPage(TabSheet1);
    buildDoctorPanel(TabSheet1);
    buildPatientPage(find_rent_cust);
    PageControl1->addWidget(TabSheet1);
    PageControl1->addWidget(find_rent_cust);
    root->addWidget(PageControl1);

    // This is the one place where a move in the list fills the form. Add, Edit, Cancel and Delete
    // all mute it, so code that moves the list in those modes must call LoadScreeningVisit itself.
    connect(Table1, &db::Query::currentChanged, this, [this] {
        if (m_mode == EditMode::Normal)
            ui::guard([this] { LoadScreeningVisit(); });
    });
}

// The queries are child objects, which the QWidget base deletes only after the member m_conn is
// gone. They are therefore closed here, while the connection still exists, and the connection
// after them.
TFilter::~TFilter()
{
    for (db::Query *q : {Table1, QueryCust, QueryMaker})
        q->close();
    m_conn.close();
}

// ---------------------------------------------------------------- set-up and states

void TFilter::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_setUpDone)
        return;
    // The flag is set before the work, so a set-up that fails is reported by the guard once and is
    // not run again at each later show.
    m_setUpDone = true;
    ui::guard([this] { setUp(); });
}

// The order counts: the mode must be Normal before the list is read, or its first row would not
// load, and the settings must be known by then, because the list's condition needs the series.
void TFilter::setUp()
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->move(0, 0); // top left of the main window's client area
    showMainPage();
    m_mode = EditMode::Normal;
    Panel15->hide();
    DateTimePicker1->setDate(QDate::currentDate());
    DateTimePicker2->setDate(QDate::currentDate());
    setWindowTitle(QStringLiteral("  คัดกรอง  "));
    setFieldsReadOnly(true);
    setBrowseButtons();

    QSqlDatabase d = m_conn.db();
    const clinic::Settings sys = clinic::readSettings(d);
    m_prefix1 = sys.prefix[0];
    m_prefix2 = sys.prefix[1];
    my_label_top = sys.labelTop;
    my_label_left = sys.labelLeft;
    m_taxMode = sys.tax.code;
    m_taxRate = sys.tax.vatRate;
    m_tag = sys.tax.tag;

    db::Query rooms(d);
    rooms.setSql(" select room_no from room ");
    rooms.open();
    m_rooms.clear();
    for (int r = 0; r < rooms.recordCount(); ++r)
        m_rooms << rooms.value(r, 0).toString();
    // Filling the combo box changes its current text, so it is done before LoadVisitQueue puts the
    // shown visit's room there.
    Edit25->clear();
    Edit25->addItems(m_rooms);

    LoadVisitQueue();
    Image1->setPixmap(QPixmap(my_app_path + QStringLiteral("clinic.jpg")));
    m_clinicNo = db::Query::selectOne(d, " select of_no from norvasys ").value(0).toString();
    // The first call came before the list was read, when userMayChange had no rows to go by; this
    // one sets the edit and delete buttons from the real list.
    setBrowseButtons();
}

// Nobody logged in (level 0) may do nothing here; edits and deletes need level 1 to 3.
bool TFilter::userMayUse() const
{
    return main_user_level >= 1;
}

// An empty list refuses too, since there is no visit to act on. A user of level 4 may still add
// and print, as those ask only userMayUse.
bool TFilter::userMayChange() const
{
    return userMayUse() && main_user_level <= 3 && !Table1->isEmpty();
}

// Together with setEntryButtons this covers the same ten controls: the last four here belong to an
// entry and the others to browsing. A new button has to be placed in both methods, or it keeps the
// state of the mode before.
void TFilter::setBrowseButtons()
{
    SpeedButton26->setEnabled(userMayUse());
    SpeedButton13->setEnabled(userMayUse());
    SpeedButton2->setEnabled(true);
    DBNavigator1->setEnabled(true);
    SpeedButton27->setEnabled(userMayChange());
    SpeedButton28->setEnabled(userMayChange());
    Button29->setEnabled(false);
    SpeedButton30->setEnabled(false);
    Button1->setEnabled(false);
    SpeedButton6->setEnabled(false);
}

void TFilter::setEntryButtons()
{
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton26, SpeedButton27, SpeedButton28,
                                                       SpeedButton13, SpeedButton2, DBNavigator1})
        w->setEnabled(false);
    for (QWidget *w :
         std::initializer_list<QWidget *>{Button29, SpeedButton30, Button1, SpeedButton6})
        w->setEnabled(true);
}

// Locks every line edit of the page first, including the ones inside combo boxes, and then opens
// the listed ones for an entry. A box missing from that list stays locked while adding and
// editing.
void TFilter::setFieldsReadOnly(bool readOnly)
{
    for (QLineEdit *e : TabSheet1->findChildren<QLineEdit *>())
        if (!Panel15->isAncestorOf(e)) // the doctor search box always takes typing
            e->setReadOnly(true);
    Memo1->setReadOnly(readOnly);
    Edit25->setEnabled(!readOnly);
    if (readOnly)
        return;
    for (QLineEdit *e : {MaskEdit2, Edit126, Edit33, Edit37, Edit34, Edit35, Edit36, Edit21, Edit22,
                         Edit23, ComboBox2->lineEdit()})
        e->setReadOnly(false);
}

void TFilter::showMainPage()
{
    PageControl1->setCurrentWidget(TabSheet1);
    Panel2->show();
}

QString TFilter::seriesHead() const
{
    // A tax mode without a series gives a null text here.
    const auto series = visitnum::seriesFor(m_taxMode, m_prefix1, m_prefix2);
    return series ? series->head : QString();
}

// ---------------------------------------------------------------- list and display

void TFilter::LoadVisitQueue()
{
    const db::Dialect dialect = m_conn.dialect();
    // serv_date is brought into a sortable form by the database and the two picker days into the
    // same form here, so a plain between picks the range with both end days included.
    const QString day = dialect.sortableDate(QStringLiteral("serv_date"));
    Table1->clearSql();
    Table1->addSql(" select * from service ");
    Table1->addSql(visitnum::seriesCondition(dialect));
    Table1->addSql(QStringLiteral(" and %1 between :pdate1 and :pdate2 ").arg(day));
    Table1->addSql(" order by serv_no ");
    Table1->setParam("head_bill", seriesHead());
    Table1->setParam("pdate1", db::sortableDateText(DateToThaiStr(DateTimePicker1->date())));
    Table1->setParam("pdate2", db::sortableDateText(DateToThaiStr(DateTimePicker2->date())));
    Table1->open();
    // The rows are sorted by visit number, so the desk starts on the highest number of the range.
    // In Normal mode this move also loads that visit into the form.
    Table1->last();
}

// Fills the form from two sources: the screening record found by visit number, and the current row
// of Table1. It does not look at m_mode, so calling it during an entry would overwrite the typed
// values.
void TFilter::LoadScreeningVisit()
{
    const QString servNo = Table1->text("serv_no");
    // A visit without a record gives empty texts and queue 0, which clears the values of the visit
    // shown before.
    const screening::Record rec = screening::readRecord(m_conn.db(), servNo, screening::Pick::Last);
    // Kept apart from the label because saveEditedVisit writes it back: an edit keeps the queue
    // number and draws no new one.
    m_shownQueue = rec.queue;
    Label50->setText(QString::number(rec.queue));
    const screening::Measurements &v = rec.values;
    Edit33->setText(v.weight);
    Edit37->setText(v.height);
    Edit34->setText(v.sys);
    Edit35->setText(v.dia);
    Edit36->setText(v.pulse);
    Edit21->setText(v.etc1);
    Edit22->setText(v.etc2);
    Edit23->setText(v.etc3);
    Memo1->setPlainText(v.remark);
    Edit38->setText(v.glucose);
    Edit39->setText(v.tg);
    Edit40->setText(v.chol_hdl);
    Edit41->setText(v.chol_ldl);
    SpeedButton27->setEnabled(userMayChange());
    SpeedButton28->setEnabled(userMayChange());

    Edit18->setText(servNo);
    // The date must be in its box before showPatient, which passes it on with the patient's row,
    // just as the room must be in Edit25 before showDepartment looks it up.
    MaskEdit2->setText(Table1->text("serv_date"));
    ComboBox2->setEditText(Table1->text("maker_name"));
    showState(Table1->integer("process"));
    Edit25->setEditText(Table1->text("room_no"));
    Edit126->setText(Table1->text("damage"));
    // A term that is not in the list gives -1 from findText, which leaves the combo box with
    // nothing chosen.
    ComboBox3->setCurrentIndex(ComboBox3->findText(Table1->text("cust_cre")));
    MaskEdit5->setText(Table1->text("due_date"));
    showDepartment();
    showPatient(Table1->text("cust_no"));
    showPhoto(Table1->text("cust_no"));
}

void TFilter::showState(int process)
{
    // Values outside the three states are pulled to the nearest one: 5 checks the last button and
    // -1 the first.
    const int item = qBound(0, process, 2);
    if (Table1->isEmpty()) {
        for (QRadioButton *b : m_stateItems) {
            // Qt does not let the checked button of an exclusive group be unchecked, so
            // exclusivity is lifted for the moment it takes to show no state at all.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
        return;
    }
    m_stateItems.at(item)->setChecked(true);
}

void TFilter::showPatient(const QString &custNo)
{
    db::Query q(m_conn.db());
    q.setSql(" select * from customer where cust_no =:pcust_no ");
    q.setParam("pcust_no", custNo);
    q.open();
    patientBlock().fill(q, MaskEdit2->displayText());
}

void TFilter::showPhoto(const QString &custNo)
{
    const registers::ShownPhoto shown = registers::patientPhotoOrStandIn(custNo);
    Label20->setText(shown.caption);
    // A null image sets an empty pixmap, so the photo of the patient shown before does not stay
    // beside another name.
    Image1->setPixmap(shown.image.isNull() ? QPixmap() : QPixmap::fromImage(shown.image));
}

// Looks the room up by the text in the box, not by the list row, so it also works for a room
// chosen during an entry. An unknown room clears the label.
void TFilter::showDepartment()
{
    const QSqlRecord r =
        db::Query::selectOne(m_conn.db(), " select room_div from room where room_no =:proom_no ",
                             {{"proom_no", Edit25->currentText()}});
    Label53->setText(r.isEmpty() ? QString() : r.value(0).toString());
}

void TFilter::clearScreeningFields()
{
    for (QLineEdit *e : {Edit33, Edit37, Edit34, Edit35, Edit36, Edit21, Edit22, Edit23})
        e->clear();
}

void TFilter::clearPatientFields()
{
    patientBlock().clear();
}

// The visit number, date, room and state are left alone here; SpeedButton26Click sets them itself
// after this call.
void TFilter::clearEntry()
{
    clearScreeningFields();
    ComboBox2->setEditText(QString());
    Edit126->clear();
    Memo1->clear();
    for (QLineEdit *e : {Edit38, Edit39, Edit40, Edit41})
        e->clear();
    // a new visit starts without a patient: the one shown belonged to the listed visit
    clearPatientFields();
    Label20->clear();
}

void TFilter::Button16Click()
{
    ui::guard([this] { LoadVisitQueue(); });
}

// ---------------------------------------------------------------- add, edit, cancel

void TFilter::SpeedButton26Click()
{
    ui::guard([this] {
        if (!userMayUse())
            return;
        // The mode changes first, so that from here on a move in the list cannot load a saved
        // visit over the new entry.
        m_mode = EditMode::Add;
        setEntryButtons();
        clearEntry();
        if (Edit25->count() > 0)
            Edit25->setCurrentIndex(0);
        // Reads the room box, so it has to follow the choice of the first room.
        showDepartment();
        setFieldsReadOnly(false);
        MaskEdit2->setText(DateToThaiStr(QDate::currentDate()));
        Edit18->setText(tempNumber);
        m_stateItems.at(0)->setChecked(true);
        Label50->setText(QStringLiteral("0"));
        SpeedButton6Click();
    });
}

void TFilter::SpeedButton27Click()
{
    ui::guard([this] {
        if (!userMayChange())
            return;
        m_mode = EditMode::Edit;
        setEntryButtons();
        setFieldsReadOnly(false);
        // The number is the key under which the edit is saved, and the row is where the list
        // returns after it is read again. Both are taken now, because the list is reloaded before
        // they are used.
        m_rememberedRow = Table1->row();
        m_rememberedNo = Edit18->text();
        m_rememberedDate = MaskEdit2->displayText();
        m_numberTaken = m_rememberedNo;
        Edit126->setFocus();
    });
}

// Falls back to the first row both for an empty number, as when this desk has taken none yet, and
// for a number that the loaded range does not contain.
void TFilter::locateVisit(const QString &numberPrefix)
{
    if (numberPrefix.isEmpty() || !Table1->locate("serv_no", numberPrefix, db::Query::PartialKey))
        Table1->first();
}

void TFilter::SpeedButton30Click()
{
    ui::guard([this] {
        // The old mode decides which row to return to, and it has to be read before Cancel
        // replaces it.
        const EditMode wasMode = m_mode;
        showMainPage();
        Panel15->hide();
        // Cancel keeps the list's moves from loading the form while the list is read and
        // positioned; the form is then loaded once, below.
        m_mode = EditMode::Cancel;
        // The entry ends whatever the list does: a list that cannot be read now says why, and
        // the desk still leaves the entry, with Close on again.
        const bool listed = ui::guard([&] {
            LoadVisitQueue();
            // After an edit the list goes back to the remembered row, provided the fresh list is
            // still long enough; after an add it goes to the number this desk last took. The row
            // is a position and not a key, hence the check against the count.
            if (wasMode == EditMode::Edit && m_rememberedRow >= 0 &&
                m_rememberedRow < Table1->recordCount())
                Table1->setRow(m_rememberedRow);
            else if (wasMode == EditMode::Add)
                locateVisit(m_numberTaken);
        });
        m_mode = EditMode::Normal;
        setFieldsReadOnly(true);
        setBrowseButtons();
        if (listed) {
            LoadScreeningVisit();
        } else {
            clearEntry(); // the dropped entry must not look like a saved visit
            Edit18->clear();
        }
    });
}

void TFilter::SpeedButton2Click()
{
    close();
}

// ---------------------------------------------------------------- save

screening::Measurements TFilter::typedMeasurements() const
{
    // The laboratory values stay empty in this structure, which is harmless because neither the
    // insert nor the update writes them.
    screening::Measurements v;
    v.weight = Edit33->text();
    v.height = Edit37->text();
    v.sys = Edit34->text();
    v.dia = Edit35->text();
    v.pulse = Edit36->text();
    v.etc1 = Edit21->text();
    v.etc2 = Edit22->text();
    v.etc3 = Edit23->text();
    v.remark = Memo1->toPlainText();
    return v;
}

visitstore::VisitHeader TFilter::typedHeader(const QString &servNo)
{
    // The desk's part of the header; a new visit has no diagnosis, money or goods kind yet.
    visitstore::VisitHeader h;
    // The number comes from the caller and not from Edit18, which still shows the placeholder
    // while a visit is being added.
    h.servNo = servNo;
    h.ofNo = m_clinicNo;
    h.date = MaskEdit2->displayText();
    h.custNo = Edit119->text();
    h.custName = Edit120->text();
    h.custCard = Edit132->text();
    h.credit = ComboBox3->currentText();
    h.dueDate = MaskEdit5->displayText();
    h.roomNo = Edit25->currentText();
    h.symptoms = Edit126->text();
    h.doctorName = ComboBox2->currentText();
    // Both saves call this method from inside their write, so the lookup uses the same connection
    // as the statements around it.
    h.doctor = visitstore::lookupDoctor(m_conn.db(), h.doctorName);
    h.taxRate = int(m_taxRate);
    return h;
}

// Returns false when no number can be planned or the write fails, and in both cases the form and
// the mode stay as they were, so the user can save again. The number, the label and the list
// change only after the write has succeeded.
bool TFilter::saveNewVisit(const screening::Record &typed)
{
    QSqlDatabase d = m_conn.db();
    const visitnum::NumberPlan plan =
        visitnum::prepareNextNumber(d, m_taxMode, m_prefix1, m_prefix2);
    if (!plan.ok)
        return false;
    int queue = 0;
    QString servNo;
    if (!ui::attempt(lcStations(), QStringLiteral("ไม่สามารถ บันทึกได้ตอนนี้..."), [&] {
            // The visit number and the queue number are drawn under the save's write lock, so two
            // desks saving at the same moment never get the same numbers.
            servNo = visitnum::insertNewVisit(d, plan, [&](const QString &no) {
                // With the counter at 11 the visit gets queue 12, and 12 goes both into
                // meter_filter and into the record. The counter, the visit and the record are
                // written in this one callback, so an error in one of them ends the whole save.
                queue = screening::nextQueueNumber(d);
                screening::writeQueueCounter(d, queue);
                visitstore::insertScreenedVisit(d, typedHeader(no));
                screening::Record rec = typed;
                rec.invNo = no;
                rec.queue = queue;
                screening::insertRecord(d, rec);
            });
        }))
        return false;
    // Remembered so that cancelling a later add returns the list to this visit.
    m_numberTaken = servNo;
    Edit18->setText(servNo);
    Label50->setText(QString::number(queue));
    // The visit is saved whatever the list does now: a list that cannot be read again shows
    // its error but must not keep the desk in add, where the next Save makes a second visit.
    ui::guard([&] {
        LoadVisitQueue(); // the mode is still add: the list's move loads nothing
        Table1->locate("serv_no", servNo, db::Query::PartialKey);
    });
    return true;
}

// Saves under the number remembered when the edit began. The list is read again only after a
// successful write; on failure the typed values and the edit mode remain.
bool TFilter::saveEditedVisit(const screening::Record &typed)
{
    QSqlDatabase d = m_conn.db();
    const QString servNo = m_rememberedNo;
    const bool saved = ui::attempt(lcStations(), QStringLiteral("ไม่สามารถ บันทึกได้ตอนนี้..."), [&] {
        db::inTransaction(d, [&] {
            // A visit deleted meanwhile by another desk is not saved, and not said to be.
            if (visitstore::correctScreenedVisit(d, typedHeader(servNo)) == 0)
                ui::fail(QStringLiteral("ไม่สามารถ บันทึกได้ตอนนี้..."));
            screening::Record rec = typed;
            rec.invNo = servNo;
            // Puts back the queue number that was loaded with the visit; the typed record arrives
            // with queue 0.
            rec.queue = m_shownQueue;
            screening::updateRecords(d, rec);
        });
    });
    if (!saved)
        return false;
    LoadVisitQueue(); // the mode is still edit: the list's move loads nothing
    // Another desk may have deleted visits since the edit began, so the old position is used only
    // if the new list still reaches it.
    if (m_rememberedRow >= 0 && m_rememberedRow < Table1->recordCount())
        Table1->setRow(m_rememberedRow);
    return true;
}

// Checks the entry in order: doctor and room, date, patient. Each failed check returns before
// anything is written and leaves the entry open.
void TFilter::SaveScreeningVisit()
{
    ui::guard([this] {
        const bool adding = m_mode == EditMode::Add;
        // Outside add and edit there is nothing to save, for example when the save is called while
        // browsing.
        if (!adding && m_mode != EditMode::Edit)
            return;
        if (ComboBox2->currentText().isEmpty() || Edit25->currentText().isEmpty()) {
            ui::message(QStringLiteral(" ขาดข้อมูลแพทย์ หรือ ข้อมูลห้องตรวจ..."));
            return;
        }
        const QString date = MaskEdit2->displayText();
        // An untouched date mask ends the save without a message; a date that is filled in but not
        // valid gets one.
        if (date == EmptyThaiDate)
            return;
        if (!IsThaiDate(date)) {
            ui::message(QStringLiteral("ข้อมูลวันที่ผิด..."));
            return;
        }
        if (Edit119->text().isEmpty()) {
            ui::message(QStringLiteral("ขาดข้อมูลลูกค้า - คนไข้..."));
            return;
        }
        // The record leaves here without a visit number or a queue number; the two save methods
        // fill them in, one with fresh numbers and the other with the remembered ones.
        screening::Record rec;
        rec.invDate = date;
        rec.custNo = Edit119->text();
        rec.values = typedMeasurements();
        if (!(adding ? saveNewVisit(rec) : saveEditedVisit(rec)))
            return; // failed: the entry stays as typed
        m_mode = EditMode::Normal;
        // The list moved while the mode was still add or edit, so nothing has loaded the saved
        // visit into the form yet.
        LoadScreeningVisit();
        setFieldsReadOnly(true);
        setBrowseButtons();
        ui::message(QStringLiteral("Data Save ..."));
    });
}

// ---------------------------------------------------------------- delete

void TFilter::DeleteScreeningVisit()
{
    ui::guard([this] {
        // An open entry must be saved or cancelled first; the rights are checked again here
        // besides the state of the button.
        if (!userMayChange() || m_mode != EditMode::Normal)
            return;
        QSqlDatabase d = m_conn.db();
        const QString servNo = Table1->text("serv_no");
        const QString hasLinesRefusal = QStringLiteral("ไม่สามารถลบได้ มีข้อมูลการตรวจ-รักษา การใช้ยา / "
                                                       "เวชภัณฑ์อยู่ก่อนแล้ว  ต้องลบข้อมูลออกก่อน...");
        // Asked before the question, so the user is not made to confirm a delete that will be
        // refused. deleteVisit reports the same case again, because the question can stay open for
        // a while.
        if (visitstore::hasLines(d, servNo)) {
            ui::message(hasLinesRefusal);
            return;
        }
        if (!ui::yesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ?"))) {
            ui::message(QStringLiteral("ไม่ดำเนินการลบข้อมูล ..."));
            return;
        }
        // Delete mutes the list's signal while the visit is being removed. The mode is set back
        // right after the attempt, ahead of the returns, so a failed delete leaves the desk
        // browsing.
        m_mode = EditMode::Delete;
        const auto series = visitnum::seriesForTag(m_tag, m_prefix1, m_prefix2);
        // Starts as the refusal, so the message that the visit is deleted can appear only when
        // deleteVisit itself has returned another outcome.
        auto outcome = visitstore::VisitDelete::HasLines;
        // told only once the delete is committed
        const bool ran = ui::attempt(
            lcStations(),
            QStringLiteral("ไม่สามารถลบข้อมูล ขณะนี้ได้ อาจเกิดจาก User อื่นกำลัง Lock ข้อมูล อยู่ "), [&] {
                // A missing series is raised inside the attempt, so it is treated like any other
                // failed delete and deleteVisit is not called without one.
                if (!series)
                    ui::fail(QStringLiteral("No visit series for tag %1").arg(m_tag));
                outcome = visitstore::deleteVisit(d, servNo, *series);
            });
        m_mode = EditMode::Normal;
        if (!ran)
            return;
        if (outcome == visitstore::VisitDelete::HasLines) {
            ui::message(hasLinesRefusal); // a line saved meanwhile by another desk
            return;
        }
        ui::message(QStringLiteral("ข้อมูลถูกลบแล้ว  ..."));
        LoadVisitQueue();
        LoadScreeningVisit();
        setBrowseButtons();
    });
}

// ---------------------------------------------------------------- print

void TFilter::SpeedButton13Click()
{
    ui::guard([this] {
        if (!userMayUse())
            return;
        // The visit number comes from the list row, but the doctor and the room come from the
        // boxes as they are shown.
        const ScreeningSlipHandOver handOver{Table1->text("serv_no"), ComboBox2->currentText(),
                                             Edit25->currentText()};
        // The shared values stay set for the forms that still read them.
        my_print_doc_no = handOver.docNo;
        my_print_doctor = handOver.doctor;
        my_print_room = handOver.room;
        // The setting chooses the form: "0", "1" and "2" each have their own printout, and any
        // other text opens no preview.
        if (my_app_filter == QLatin1String("0"))
            Tfprn_filter3(handOver).preview();
        else if (my_app_filter == QLatin1String("1"))
            Tfprn_filter3detail(handOver).preview();
        else if (my_app_filter == QLatin1String("2"))
            Tfprn_filter4s(handOver).preview();
    });
}

// ---------------------------------------------------------------- due date, Enter, help

void TFilter::DueDateFromTerm()
{
    ui::guard([this] {
        // Works only during an entry, so the stored due date of a visit that is merely being
        // looked at is not replaced by a calculated one.
        if (m_mode != EditMode::Add && m_mode != EditMode::Edit)
            return;
        const QString date = MaskEdit2->displayText();
        // An incomplete or invalid date leaves the due date as it was.
        if (IsThaiDate(date))
            MaskEdit5->setText(DueDateText(date, ComboBox3->currentText()));
    });
}

// Hidden and disabled widgets are passed over: from position 2, with position 3 disabled, the
// focus lands on 4. Past the end it goes to Button29 during an entry and stays where it is while
// browsing.
void TFilter::moveFocusOnEnter(QWidget *from)
{
    const int at = int(m_enterOrder.indexOf(from));
    if (at < 0)
        return;
    for (int i = at + 1; i < m_enterOrder.size(); ++i) {
        QWidget *w = m_enterOrder.at(i);
        if (w->isVisible() && w->isEnabled()) {
            w->setFocus();
            return;
        }
    }
    if (m_mode == EditMode::Add || m_mode == EditMode::Edit)
        Button29->setFocus();
}

// Turns Enter into a step to the next field. The special cases are tested before the general order
// in m_enterOrder, so they win for a widget that is in both; true means the key is used up, and
// everything else goes to the base class.
bool TFilter::eventFilter(QObject *watched, QEvent *event)
{
    // The state buttons are passed over: focus that reaches their group moves on to the symptoms
    // box, while the event itself continues.
    if (event->type() == QEvent::FocusIn && watched == RadioGroup10) {
        Edit126->setFocus();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);
    QWidget *w = qobject_cast<QWidget *>(watched);
    // In an editable combo box the key arrives at the inner line edit. It is mapped to the combo
    // box so that the comparisons and order lookups below need to know only one widget.
    if (w == ComboBox2->lineEdit())
        w = ComboBox2;
    if (w == Edit25->lineEdit())
        w = Edit25;
    if (w == MaskEdit2) {
        // Leaving the date with Enter calculates the due date first, from the date just typed and
        // the term already chosen.
        DueDateFromTerm();
        ComboBox3->setFocus();
        return true;
    }
    if (w == Memo1) {
        Edit33->setFocus();
        return true;
    }
    if (w == DBGrid4) {
        DBGrid4CellClick();
        return true;
    }
    if (w == DBGrid10) {
        DBGrid10CellClick();
        return true;
    }
    if (m_enterOrder.contains(w)) {
        moveFocusOnEnter(w);
        return true;
    }
    const int inPatient = int(m_patientOrder.indexOf(w));
    if (inPatient >= 0) {
        // the code leads on only once a patient is shown, or while browsing
        if (w != Edit119 || !Edit119->text().isEmpty() || m_mode == EditMode::Normal)
            m_patientOrder.at(inPatient + 1)->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFilter::Image3Click()
{
    shell::open(QStringLiteral("help_clinic/hv_filter.mp4"));
}
