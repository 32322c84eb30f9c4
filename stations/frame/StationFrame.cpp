/*
 * Drives one station's window: a list of visits, the selected visit in the header boxes, and the
 * commands that edit, delete or pass it on. LoadVisitQueue builds and opens Table1's query; a
 * change of its current row reaches Table1DataChange, which in Normal mode runs LoadVisit to fill
 * the boxes, the patient, the photo, the lines and the totals. m_mode ties the rest together:
 * outside Normal the selection step does nothing, so a typed entry is not overwritten. What a
 * station offers is read from m_traits, and most command handlers run inside ui::guard or
 * ui::attempt. A visit's number travels through Edit18, which the line query reads, so that box
 * has to be filled before the totals are computed.
 */
#include "stations/frame/StationFrame.h"
#include "core/ClinicSettings.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "core/text/DateText.h"
#include "db/ColumnWidth.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ThaiDateEdit.h"
#include "registers/PatientPhoto.h"
#include "stations/desks/cPickBill.h"
#include "stations/frame/AppointmentPage.h"
#include "stations/frame/LabelPanel.h"
#include "stations/frame/ReceiptChoice.h"
#include "stations/frame/StationLog.h"
#include "stations/frame/StationSidePages.h"
#include "stations/frame/VisitLines.h"
#include "stations/frame/VisitNumbering.h"
#include "stations/frame/VisitStore.h"
#include "stations/lab/LabTests.h"
#include "stations/pickers/cPickDisease.h"
#include "stations/pickers/cPickDoctor.h"
#include "stations/pickers/cPickPatient.h"
#include "stations/pickers/cPickVisit.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

namespace stations
{

namespace
{
// At least one digit stands before the point and two after it, so a discount of 12.5 shows as
// 12.50.
const QString editMask = QStringLiteral("#######0.00");

using chrome::named;

// Selects text where the box lists it. Text that is not listed goes into an editable box as typed
// text; a fixed box gets index -1 and shows no choice, instead of keeping the previous visit's.
void setCombo(QComboBox *box, const QString &text)
{
    const int i = box->findText(text);
    if (i >= 0 || !box->isEditable())
        box->setCurrentIndex(i);
    else
        box->setEditText(text);
}
} // namespace

// The order of the steps matters: the queries exist before the controls are built, and the
// controls before the panels and pickers, which are handed the control pointers by value and would
// otherwise receive null ones.
StationFrame::StationFrame(Station station, QWidget *parent)
    : QWidget(parent), m_traits(stationTraits(station)),
      m_conn(my_conn_string, QStringLiteral("station"))
{
    Table1 = named(new db::Query(&m_conn, this), "Table1");
    q_service1 = named(new db::Query(&m_conn, this), "q_service1");
    QueryCustomer = named(new db::Query(&m_conn, this), "QueryCustomer");
    QueryFilter = named(new db::Query(&m_conn, this), "QueryFilter");
    TableMaker = named(new db::Query(&m_conn, this), "TableMaker");
    buildControls();
    m_lines = new VisitLines(this, {.grid = DBGrid2,
                                    .commands = Panel5,
                                    .add = SpeedButton3,
                                    .edit = SpeedButton10,
                                    .remove = SpeedButton11,
                                    .entryPanel = Panel7});
    m_labels =
        new LabelPanel(this, {.open = Button7, .back = Button30, .grid = DBGrid2, .panel = Panel4});
    m_receipt = new StationReceipt(this, {SpeedButton9});
    addPickers();
    applyStationLayout();
    // Connected only after the controls and panels exist, because the selection step writes to
    // nearly all of the header boxes.
    connect(Table1, &db::Query::currentChanged, this, &StationFrame::Table1DataChange);
    if (m_traits.restrictedCommands)
        disableRestrictedCommands();
    new AppointmentPage(this, {SpeedButton4, SpeedButton8});
    new StationSidePages(this, {SpeedButton13, SpeedButton14, SpeedButton7});
    if (m_traits.screeningRows)
        shapeScreeningGrid();
}

StationFrame::~StationFrame() = default;

// A station with the bill search returns early and so gets no doctor picker, disease picker or
// visit search; the patient picker is made for every station.
void StationFrame::addPickers()
{
    m_patientPicker = new PatientPicker(this, SpeedButton6);
    if (m_traits.billSearch) {
        new BillLookup(this, SpeedButton5); // its own search page, and no doctor or disease picker
        return;
    }
    new DoctorPicker(this, {.open = Button1, .panel = Panel15});
    new DiseasePicker(this, Button25);
    new VisitSearch(this, SpeedButton1);
}

// Only the first two of the four prefixes take part. LoadVisitQueue compares the result with the
// start of serv_no.
QString StationFrame::seriesHead() const
{
    const auto series = visitnum::seriesFor(m_taxMode, m_prefix[0], m_prefix[1]);
    return series ? series->head : QString();
}

// Builds the statement piece by piece from the station's traits. Each placeholder added to the
// text needs its setParam in the same branch, or in the prefix step at the end.
void StationFrame::LoadVisitQueue()
{
    const StationTraits &t = m_traits;
    const db::Dialect dialect = m_conn.dialect();
    // The parameters of the previous load must go too: a p_prefix left over from it would still
    // fill the list when the present tax mode names no series.
    Table1->clearParams();
    Table1->clearSql();
    Table1->addSql(QStringLiteral(" select * from service "));
    // The series is recognised by the first five characters of the number: a head of ABCDE lists
    // ABCDE0001 but not ABCDF0001.
    Table1->addSql(QStringLiteral(" where %1(serv_no,1,5) =:p_prefix ").arg(dialect.substr()));
    if (t.byDateAndRoom) {
        // Column and bounds are both turned into the sortable form, since the stored text begins
        // with the day and would not compare in date order. BETWEEN includes both the first and
        // the last day.
        Table1->addSql(QStringLiteral(" and ") + dialect.sortableDate(QStringLiteral("serv_date")) +
                       QStringLiteral(" between :mBegin and :mEnd "));
        // Index 0 alone is not enough: an editable combo box keeps its index while other text is
        // typed, so the text must still be that of the first entry.
        const bool everyRoom =
            ComboBox1->currentIndex() == 0 && ComboBox1->currentText() == ComboBox1->itemText(0);
        // The first entry is a caption and not a room, so "not equal to the caption" lets all
        // named rooms through. Both forms use p_room, which is why it is bound once below for
        // either case.
        Table1->addSql(everyRoom ? QStringLiteral(" and room_no <> :p_room ")
                                 : QStringLiteral(" and room_no = :p_room "));
        Table1->setParam(QStringLiteral("mBegin"),
                         db::sortableDateText(DateToThaiStr(DateTimePicker1->date())));
        Table1->setParam(QStringLiteral("mEnd"),
                         db::sortableDateText(DateToThaiStr(DateTimePicker2->date())));
        Table1->setParam(QStringLiteral("p_room"), ComboBox1->currentText());
        m_queueRoom = ComboBox1->currentText();
    }
    // A negative listedState means that the station lists visits of every state.
    if (t.listedState >= 0)
        Table1->addSql(QStringLiteral(" and process = %1 ").arg(t.listedState));
    Table1->addSql(t.byServTime ? QStringLiteral(" order by serv_time ")
                                : QStringLiteral(" order by serv_no "));
    // A tax mode that names no series binds nothing: the list stays empty.
    const QString head = seriesHead();
    if (!head.isEmpty())
        Table1->setParam(QStringLiteral("p_prefix"), head);
    Table1->open();
}

// The selection step. It runs only in Normal mode, so a row change during an add, edit or delete
// leaves the boxes and the toolbar alone.
void StationFrame::Table1DataChange()
{
    if (m_mode != EditMode::Normal)
        return;
    ui::guard([&] {
        // Without header commands there is no toolbar state or screening remark to follow the row,
        // so loading the visit is enough.
        if (!m_traits.headerCommands) {
            LoadVisit();
            return;
        }
        my_roll_serv_no = Table1->text(QStringLiteral("serv_no"));
        my_roll_date = Table1->text(QStringLiteral("serv_date"));
        my_roll_head = m_line2;
        LoadVisit();
        showScreening();
        // enableBySelection may switch edit and delete on by user level, so the restricted
        // commands have to be switched off after it and not before.
        enableBySelection();
        if (m_traits.restrictedCommands && !Table1->isEmpty())
            disableRestrictedCommands();
    });
}

// A lower main_user_level means more rights, and a negative limit leaves the buttons as they are.
// The delete limit is applied last and overrides the shared one: with a shared limit of 3 and a
// delete limit of 1, a level 2 user may edit but not delete.
void StationFrame::enableBySelection()
{
    const StationTraits &t = m_traits;
    if (Table1->isEmpty()) {
        // The end-of-step button stays on for an empty list; Button34Click then answers with a
        // message.
        Button34->setEnabled(true);
        SpeedButton1->setEnabled(false);
        SpeedButton27->setEnabled(false);
        SpeedButton28->setEnabled(false);
        return;
    }
    SpeedButton1->setEnabled(true);
    Button34->setEnabled(true);
    if (t.selectionEditDeleteLimit >= 0) {
        const bool allowed = main_user_level <= t.selectionEditDeleteLimit;
        SpeedButton27->setEnabled(allowed);
        SpeedButton28->setEnabled(allowed);
    }
    if (t.selectionDeleteLimit >= 0)
        SpeedButton28->setEnabled(main_user_level <= t.selectionDeleteLimit);
}

void StationFrame::disableRestrictedCommands()
{
    // The label panel's "กลับ" stays usable: without it the panel could only be left by
    // printing.
    for (QWidget *w : std::initializer_list<QWidget *>{SpeedButton27, SpeedButton28, SpeedButton7,
                                                       SpeedButton14, SpeedButton9, Button29})
        w->setEnabled(false);
}

void StationFrame::showScreening()
{
    if (!m_traits.screeningRows)
        return;
    // Ordered by the real date (the stored text begins with the day), so the last row is the
    // latest screening.
    QueryFilter->setSql(
        QStringLiteral(" select * from filter where cust_no =:p_cust_no  order by ") +
        m_conn.dialect().sortableDate(QStringLiteral("inv_date")) + QStringLiteral(", inv_no "));
    QueryFilter->setParam(QStringLiteral("p_cust_no"), Table1->text(QStringLiteral("cust_no")));
    QueryFilter->open();
    QueryFilter->last();
    Memo8->setPlainText(QueryFilter->text(QStringLiteral("remark")));
}

// Fills the header from the current row of Table1, whatever the mode; callers that must not lose
// typed values check the mode first. The steps build on each other: the visit date is set before
// the patient block, which is given it, and the number and discount before the totals.
void StationFrame::LoadVisit()
{
    const db::Query &v = *Table1;
    QueryCustomer->setSql(
        QStringLiteral(" select * from customer where cust_no =:p_cust_no order by cust_name "));
    QueryCustomer->setParam(QStringLiteral("p_cust_no"), v.text(QStringLiteral("cust_no")));
    QueryCustomer->open();
    if (m_traits.byDateAndRoom && v.isEmpty())
        SpeedButton27->setEnabled(false);

    Edit18->setText(v.text(QStringLiteral("serv_no")));
    MaskEdit2->setText(v.text(QStringLiteral("serv_date")));
    ComboBox2->setEditText(v.text(QStringLiteral("maker_name")));
    m_heldState = v.integer(QStringLiteral("process"));
    // An empty list has no visit whose state could be shown.
    chrome::setChoice(stateChoice, v.isEmpty() ? -1 : m_heldState);

    const db::Query &c = *QueryCustomer;
    const QString custNo = c.text(QStringLiteral("cust_no"));
    my_picture_cust_no = custNo;
    patientBlock().fill(c, MaskEdit2->text());
    const QString birth = Edit5->text();
    // Emptied first, so that a patient whose birth date is missing or cannot be converted does not
    // keep the age of the one shown before.
    m_heldAgeYears.clear();
    QDate born;
    if (IsThaiDate(birth) && TryThaiStrToDate(birth, born) == ThaiDateParse::Converted)
        m_heldAgeYears = AgeYearsText(born, QDate::currentDate());

    Edit33->setText(v.text(QStringLiteral("room_no")));
    Edit126->setText(v.text(QStringLiteral("damage")));
    Edit30->setText(v.text(QStringLiteral("sickness")));
    Edit32->setText(v.text(QStringLiteral("sick_group")));
    Memo1->setPlainText(v.text(QStringLiteral("rem")));
    // The large editors get the same text as the small boxes at each load, so neither still holds
    // the previous visit's.
    Memo6->setPlainText(Memo1->toPlainText());
    Memo2->setPlainText(v.text(QStringLiteral("rem2")));
    Memo5->setPlainText(Memo2->toPlainText());
    Edit133->setText(text::formatFloat(editMask, v.number(QStringLiteral("discount"))));
    Edit134->setText(QString::number(v.integer(QStringLiteral("tax"))));
    // The stored values 1 and 2 share the second button.
    const QString business = v.text(QStringLiteral("type_business"));
    if (business == QLatin1String("0"))
        businessChoice->button(0)->setChecked(true);
    else if (business == QLatin1String("1") || business == QLatin1String("2"))
        businessChoice->button(1)->setChecked(true);

    // The term is held exactly as stored, even where the box has no such entry and setCombo leaves
    // it without a choice.
    m_heldCredit = v.text(QStringLiteral("cust_cre"));
    setCombo(ComboBox3, m_heldCredit);
    loadPhoto(custNo);
    // The stored due date is shown as it is; DueDateFromTerm calculates a new one only during an
    // entry.
    MaskEdit5->setText(v.text(QStringLiteral("due_date")));
    // Reads the visit number from Edit18 and the discount from Edit133, both set above. Run
    // earlier, it would total the lines of the visit shown before.
    ComputeVisitTotals();
    q_service1->last();
    ShowVisitTotals();
}

// patientPhotoOrStandIn supplies both the picture and its caption; a null image clears the label,
// so the previous patient's face does not stay beside the new name.
void StationFrame::loadPhoto(const QString &custNo)
{
    // A clinic without temp.jpg shows an empty frame instead of an error box at every visit.
    const registers::ShownPhoto shown = registers::patientPhotoOrStandIn(custNo);
    PhotoName->setText(shown.caption);
    Image1->setPixmap(shown.image.isNull() ? QPixmap() : QPixmap::fromImage(shown.image));
}

void StationFrame::ClearVisitFields()
{
    for (QLineEdit *e : {Edit18, MaskEdit2, MaskEdit5})
        e->clear();
    patientBlock().clear();
    // Some stations keep the complaint, disease and group here; a caller that needs them gone in
    // any case, as the cancel does, empties them itself.
    if (m_traits.clearsDiagnosis) {
        Edit126->clear();
        Edit30->clear();
        Edit32->clear();
    }
    ComboBox2->setEditText(QString());
    for (QLabel *l : {Label20, Label25, Label28})
        l->clear();
    Memo1->clear();
    Memo2->clear();
    ComboBox3->setCurrentIndex(-1);
    Edit133->setText(QStringLiteral("0"));
    Edit134->setText(QStringLiteral("0"));
    businessChoice->button(0)->setChecked(true);
    for (QLineEdit *e : std::as_const(m_screeningBoxes))
        e->clear();
    // Memo8 is an entry field only where a form has placed screening boxes; elsewhere it shows the
    // stored remark, which showScreening fills in.
    if (!m_screeningBoxes.isEmpty())
        Memo8->clear();
}

void StationFrame::setScreeningBoxesReadOnly(bool readOnly)
{
    if (m_screeningBoxes.isEmpty())
        return; // the remark is then the screening rows' own, never typed
    for (QLineEdit *e : std::as_const(m_screeningBoxes))
        e->setReadOnly(readOnly);
    Memo8->setReadOnly(readOnly);
}

void StationFrame::lockFields()
{
    for (QLineEdit *e :
         {Edit18, MaskEdit2, Edit119, Edit120, Edit132, Edit5, Edit3, Edit1, Edit129, Edit128,
          Edit121, Edit122, Edit123, Edit124, MaskEdit5, Edit126, Edit30, Edit32, Edit33})
        e->setReadOnly(true);
    for (QPlainTextEdit *m : {Memo1, Memo2, Memo5, Memo6})
        m->setReadOnly(true);
    ComboBox2->lineEdit()->setReadOnly(true);
    setScreeningBoxesReadOnly(true);
}

// Opens fewer fields than lockFields closes: the visit number, the dates, the patient's boxes and
// the disease group are not touched here and stay read-only after a lock.
void StationFrame::unlockFields()
{
    for (QPlainTextEdit *m : {Memo1, Memo2, Memo5, Memo6})
        m->setReadOnly(false);
    for (QLineEdit *e : {Edit126, Edit30, Edit33})
        e->setReadOnly(false);
    ComboBox2->lineEdit()->setReadOnly(false);
    setScreeningBoxesReadOnly(false);
}

// The counterpart of editState. Both go through the same list of commands with opposite values, so
// a command added to one list must be added to the other, or it stays stuck in one state.
void StationFrame::browseState()
{
    DBNavigator1->setEnabled(true);
    // Button1 is null at a station that has the bill search instead of the doctor picker, hence
    // the test.
    for (QWidget *w : std::initializer_list<QWidget *>{Button1, SpeedButton6, Button25})
        if (w)
            w->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{
             SpeedButton9, SpeedButton27, SpeedButton4, SpeedButton13, SpeedButton28, SpeedButton2,
             SpeedButton5, SpeedButton1, SpeedButton7, SpeedButton8, Button7, SpeedButton15,
             SpeedButton26})
        w->setEnabled(true);
    Button29->setEnabled(false);
    SpeedButton30->setEnabled(false);
    Panel5->show();
    Edit133->setReadOnly(true);
    // A level that may not edit keeps the command off after a save or a line change too.
    if (m_traits.setupEditLimit >= 0 && main_user_level > m_traits.setupEditLimit)
        SpeedButton27->setEnabled(false);
}

// Closing, refreshing, moving through the list and the other visit commands are off during an
// entry; save and cancel take their place. This sets only the controls: the caller sets m_mode and
// unlocks the fields.
void StationFrame::editState()
{
    DBNavigator1->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{Button1, SpeedButton6, Button25})
        if (w)
            w->setEnabled(true);
    for (QWidget *w : std::initializer_list<QWidget *>{
             SpeedButton9, SpeedButton27, SpeedButton4, SpeedButton13, SpeedButton28, SpeedButton2,
             SpeedButton5, SpeedButton1, SpeedButton7, SpeedButton8, Button7, SpeedButton15,
             SpeedButton26})
        w->setEnabled(false);
    Button29->setEnabled(true);
    SpeedButton30->setEnabled(true);
    Panel5->show();
    Edit133->setReadOnly(false);
}

void StationFrame::SpeedButton27Click()
{
    editHeader();
}

// Only moves the current row; the boxes follow through Table1DataChange.
void StationFrame::stepList(ListStep step)
{
    switch (step) {
    case ListStep::First:
        Table1->first();
        break;
    case ListStep::Prior:
        Table1->prior();
        break;
    case ListStep::Next:
        Table1->next();
        break;
    case ListStep::Last:
        Table1->last();
        break;
    }
}

// Looks for servNo first, then falls back on the row, and with neither goes to the last visit.
void StationFrame::reloadAndShow(int row, const QString &servNo)
{
    LoadVisitQueue();
    // Rows moved on meanwhile by another station shift the list: the visit is found by its
    // number, not by the row it stood at.
    const bool found =
        !servNo.isEmpty() && Table1->locate(QStringLiteral("serv_no"), servNo, db::Query::Exact);
    // The row is capped at the end of the new list: row 7 in a list now 5 long becomes row 4.
    if (!found && row < 0)
        Table1->last();
    else if (!found)
        Table1->setRow(qMin(row, Table1->recordCount() - 1));
    // Loaded explicitly, so the boxes are filled even if the selection step did not run for this
    // row.
    LoadVisit();
}

void StationFrame::SpeedButton30Click()
{
    // The entry ends whatever the list does: a list that cannot be read now says why, the
    // toolbar still leaves the entry (Close on again), and the dropped values do not stay on
    // show as if they were the stored visit.
    auto reloadOrClear = [&](const std::function<void()> &reload) {
        if (ui::guard(reload))
            return;
        ClearVisitFields();
        // ClearVisitFields empties these three only where the station's traits say so, but after a
        // failed reload they would show dropped entries.
        for (QLineEdit *e : {Edit126, Edit30, Edit32})
            e->clear();
    };
    ui::guard([&] {
        // The rule decides where the list stands afterwards. With Absent nothing happens at all,
        // not even a change of mode.
        switch (m_traits.cancel) {
        case CancelRule::BackToLastRow:
            lockFields();
            m_mode = EditMode::Normal;
            reloadOrClear([&] { reloadAndShow(-1); });
            browseState();
            break;
        case CancelRule::BackToRememberedRow:
            PageControl1->setCurrentWidget(TabSheet1);
            browseState();
            lockFields();
            // Must precede the reload: this branch does not call LoadVisit itself, so the
            // selection step alone refills the boxes, and it returns at once unless the mode is
            // Normal.
            m_mode = EditMode::Normal;
            reloadOrClear([&] {
                LoadVisitQueue();
                // m_bookmark is a row and not a visit number. If it was 7 and 5 rows are left, row
                // 4 is taken; an empty list gives -1.
                Table1->setRow(qMin(m_bookmark, Table1->recordCount() - 1));
            });
            break;
        case CancelRule::Absent:
            break;
        }
    });
}

// Derives the due date from the visit date and the credit term, and keeps the held value and the
// box equal. Without a valid Thai visit date both stay as they were.
void StationFrame::DueDateFromTerm()
{
    // While browsing, the stored due date must not be replaced by a calculated one.
    if (m_mode != EditMode::Add && m_mode != EditMode::Edit)
        return;
    if (!IsThaiDate(MaskEdit2->text()))
        return;
    m_heldDue = DueDateText(MaskEdit2->text(), ComboBox3->currentText());
    MaskEdit5->setText(m_heldDue);
}

void StationFrame::ComboBox3Click()
{
    ui::guard([&] { DueDateFromTerm(); });
}

// Re-reads the lines of the visit number in Edit18 and computes m_totals from them, the tax mode
// and the discount as typed. It shows nothing itself; ShowVisitTotals must follow for the panel to
// change.
void StationFrame::ComputeVisitTotals()
{
    q_service1->setSql(
        QStringLiteral(" select * from service1  where serv_no =:pserv_no  order by auto "));
    q_service1->setParam(QStringLiteral("pserv_no"), Edit18->text());
    q_service1->open();
    QVector<VisitLineAmount> lines;
    // Rows are addressed by index, so no current row has to be moved for the sum.
    for (int i = 0; i < q_service1->recordCount(); ++i)
        lines.append({q_service1->value(i, QStringLiteral("sum")).toDouble(),
                      q_service1->value(i, QStringLiteral("tax_rate")).toDouble()});
    m_totals = computeVisitTotals(lines, m_taxMode, Edit133->text());
}

void StationFrame::ShowVisitTotals()
{
    if (!Table1->isOpen())
        return;
    showLineTotals(m_totals.sum, m_totals.vat, m_totals.total);
}

bool StationFrame::hasLines(const QString &servNo)
{
    return visitstore::hasLines(m_conn.db(), servNo);
}

// Lines are checked twice: here before the question is asked, and again through the outcome of
// deleteVisit, because another desk can add a line while the question is open.
void StationFrame::SpeedButton28Click()
{
    ui::guard([&] {
        if (!m_traits.headerCommands || Table1->isEmpty())
            return;
        if (m_traits.setupDeleteByLevel && main_user_level > 3)
            return;
        const QString servNo = Table1->text(QStringLiteral("serv_no"));
        if (hasLines(servNo)) {
            ui::message(m_traits.deleteRefusal);
            return;
        }
        if (!ui::yesNo(QStringLiteral("ต้องการลบข้อมูลนี้ ?"))) {
            ui::message(QStringLiteral("ไม่ดำเนินการลบข้อมูล ..."));
            return;
        }
        // The series is found by the number m_tag, unlike seriesHead, which goes by the text of
        // the tax mode.
        const auto series = visitnum::seriesForTag(m_tag, m_prefix[0], m_prefix[1]);
        // Keeps the selection step quiet while the delete runs.
        m_mode = EditMode::Delete;
        auto outcome = visitstore::VisitDelete::HasLines;
        const bool ran = ui::attempt(lcStations(), m_traits.deleteFailure, [&] {
            // An empty series has to stop the attempt here, since the delete dereferences it.
            if (!series)
                ui::fail(QStringLiteral("No visit series for tag %1").arg(m_tag));
            outcome = visitstore::deleteVisit(m_conn.db(), servNo, *series);
        });
        // Reset on failure as well as success, and before the reload: in Delete mode the selection
        // step would ignore the new row and leave edit and delete unset.
        m_mode = EditMode::Normal;
        if (!ran)
            return;
        if (outcome == visitstore::VisitDelete::HasLines) {
            ui::message(m_traits.deleteRefusal); // a line saved meanwhile by another desk
            return;
        }
        ui::message(QStringLiteral("ข้อมูลถูกลบแล้ว  ..."));
        reloadAndShow(-1); // the selection step sets edit and delete by the level rules
    });
}

// Moves the visit from endStepFrom to endStepTo with the present time. The count returned by
// endStep tells whether the visit was still in the starting state; zero means that another station
// was faster.
void StationFrame::Button34Click()
{
    ui::guard([&] {
        if (Table1->isEmpty()) {
            ui::message(QStringLiteral("ไม่มีรายการ รักษา ..."));
            return;
        }
        ui::attempt(lcStations(), QStringLiteral("ไม่สามารถดำเนินการได้ "), [&] {
            // Only a visit still in this station's state moves on.
            const int moved = visitstore::endStep(
                m_conn.db(), Table1->text(QStringLiteral("serv_no")), m_traits.endStepFrom,
                m_traits.endStepTo, QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
            ui::message(moved > 0 ? m_traits.endStepMessage
                                  : QStringLiteral("รายการนี้ถูกปรับสถานะไปแล้วจากเครื่องอื่น "
                                                   "ไม่ได้ดำเนินการปรับ Process ... "));
            // Reloaded in both cases, so a visit that was moved elsewhere is also shown by its
            // present state.
            LoadVisitQueue();
            Table1->first();
            PageControl2->setCurrentWidget(TabSheet5);
        });
    });
}

void StationFrame::Button33Click()
{
    ui::guard([&] {
        LoadVisitQueue();
        Table1->first();
        PageControl2->setCurrentWidget(TabSheet5);
        // Set after the move to the first row, when q_service1 holds that visit's lines, and after
        // the page change, because PageControl2Change sets the same button.
        Button7->setEnabled(!q_service1->isEmpty());
        // The selection step skips this for an empty list, so it is repeated here without that
        // condition.
        if (m_traits.restrictedCommands)
            disableRestrictedCommands();
    });
}

void StationFrame::SpeedButton15Click()
{
    ui::guard([&] { LoadVisitQueue(); });
}

void StationFrame::SpeedButton2Click()
{
    // Inside an MDI area the parent is the subwindow. Closing it passes the close on to the frame,
    // so closeEvent runs either way.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget()))
        sub->close();
    else
        close();
}

void StationFrame::closeEvent(QCloseEvent *event)
{
    // The queries work on m_conn and are therefore closed before it.
    for (db::Query *q : {Table1, q_service1, QueryCustomer, QueryFilter, TableMaker})
        q->close();
    m_conn.close();
    QWidget::closeEvent(event);
}

// The large editors of the diagnosis and the treatment record: the toolbar is hidden while
// one is shown, and nothing is written until the header save.
void StationFrame::openEditor(QWidget *page, QLineEdit *nameBox, QPlainTextEdit *editor,
                              const QPlainTextEdit *source)
{
    PageControl1->setCurrentWidget(page);
    nameBox->setText(Edit120->text());
    editor->setPlainText(source->toPlainText());
    Panel2->hide();
    editor->setFocus();
}

void StationFrame::closeEditor(const QPlainTextEdit *editor, QPlainTextEdit *target)
{
    // While browsing, the large editor is read-only, so copying it back leaves the small box as it
    // was.
    target->setPlainText(editor->toPlainText());
    PageControl1->setCurrentWidget(TabSheet1);
    Panel2->show();
}

void StationFrame::Button18Click()
{
    // The pairs are crossed in number: Memo6 with Memo1 for this editor, Memo5 with Memo2 for the
    // other. Opening and closing must name the same pair, or one text overwrites the other.
    openEditor(rem1, Edit27, Memo6, Memo1);
}

void StationFrame::Button20Click()
{
    closeEditor(Memo6, Memo1);
}

void StationFrame::Button19Click()
{
    openEditor(rem2, Edit26, Memo5, Memo2);
}

void StationFrame::Button21Click()
{
    closeEditor(Memo5, Memo2);
}

// The label button depends on the page shown and, under LinesPageWithLines, also on the visit
// having lines. Untouched leaves it to the other state changes.
void StationFrame::PageControl2Change()
{
    const bool linesShown = PageControl2->currentWidget() == TabSheet5;
    switch (m_traits.labelButton) {
    case LabelButtonRule::LinesPage:
        Button7->setEnabled(linesShown);
        break;
    case LabelButtonRule::LinesPageWithLines:
        Button7->setEnabled(linesShown && !q_service1->isEmpty());
        break;
    case LabelButtonRule::Untouched:
        break;
    }
}

void StationFrame::Image2Click()
{
    if (!m_traits.helpVideo.isEmpty())
        shell::open(m_traits.helpVideo);
}

// Keeps the credit term out of reach while browsing and turns Enter into a move to the next field.
// Other events go to the base class.
bool StationFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched == ComboBox3 && m_mode == EditMode::Normal) {
        // Focus is passed on to the visit date, so the term cannot be changed outside an entry.
        // Returning false still lets the combo box finish its own focus handling.
        MaskEdit2->setFocus();
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);
    // A watched object that is not a line edit casts to null, which is not in the list, so the
    // index is -1 and the general order below applies.
    const int box = int(m_screeningBoxes.indexOf(qobject_cast<QLineEdit *>(watched)));
    if (box >= 0) {
        // With three boxes, Enter goes from index 0 to 1 and from 1 to 2; at index 2 there is no
        // next box and the remark gets the focus.
        if (box + 1 < m_screeningBoxes.size())
            m_screeningBoxes.at(box + 1)->setFocus();
        else
            Memo8->setFocus();
        return true;
    }
    ui::guard([&] {
        if (watched == MaskEdit2) {
            // Enter on the visit date refreshes the due date before the focus moves to the term;
            // outside an entry neither happens.
            DueDateFromTerm();
            if (m_mode == EditMode::Add || m_mode == EditMode::Edit)
                ComboBox3->setFocus();
            return;
        }
        if (watched == ComboBox3) {
            DueDateFromTerm();
            return;
        }
        // The cast is unchecked, so the filter may be installed on widgets only.
        if (QWidget *next = nextInEnterOrder(static_cast<QWidget *>(watched)))
            next->setFocus();
    });
    // Enter is consumed even when no next field exists, so it never reaches the field or a default
    // action.
    return true;
}

} // namespace stations
