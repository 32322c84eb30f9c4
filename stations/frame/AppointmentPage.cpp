/*
 * Lets a station form view, edit, save and print the next appointment of one visit. Opening the
 * page copies the patient's header from the frame, remembers the visit number in m_servNo and
 * fills the boxes from the visit list's current row. Saving and the page's own print go by that
 * remembered number, because the list can be reloaded or moved meanwhile, while the toolbar print
 * takes the number from the current row. The station's traits decide which widgets exist and
 * whether a save stays on the page or returns to the visit page.
 */
#include "stations/frame/AppointmentPage.h"
#include "core/FormChrome.h"
#include "core/Globals.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "printouts/slips/AppointmentBoxes.h"
#include "stations/frame/StationFrame.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace stations
{

using chrome::named;
using namespace printouts;

// The frame is the QObject parent and so deletes this object. The page must be built before the
// buttons are connected, since the slots use its widgets. The slip button is connected only where
// counterButtons is set.
AppointmentPage::AppointmentPage(StationFrame *frame, const AppointmentParts &parts)
    : QObject(frame), m_frame(frame)
{
    setObjectName(QStringLiteral("AppointmentPage"));
    buildPage();
    connect(parts.open, &QToolButton::clicked, this, &AppointmentPage::SpeedButton4Click);
    if (traits().counterButtons)
        connect(parts.slip, &QToolButton::clicked, this, &AppointmentPage::SpeedButton8Click);
}

const StationTraits &AppointmentPage::traits() const
{
    return m_frame->traits();
}

void AppointmentPage::buildPage()
{
    appointment = named(new QWidget, "appointment");
    MaskEdit1 = chrome::readOnlyEdit("MaskEdit1");
    Edit10 = chrome::readOnlyEdit("Edit10");
    Edit7 = chrome::readOnlyEdit("Edit7");
    Edit8 = chrome::readOnlyEdit("Edit8");
    Edit9 = chrome::readOnlyEdit("Edit9");
    const AppointmentBoxes boxes =
        AppointmentBoxes::build("MaskEdit3", "Edit11", "Memo3", "MaskEdit6", 70);
    MaskEdit3 = boxes.date;
    Edit11 = boxes.time;
    Memo3 = boxes.purpose;
    MaskEdit6 = boxes.prepare;
    Button22 = named(new QPushButton(QStringLiteral("เพิ่ม / แก้ไข")), "Button22");
    Button2 = named(new QPushButton(QStringLiteral("บันทึก")), "Button2");
    Button9 = named(new QPushButton(QStringLiteral("กลับ / ยกเลิก")), "Button9");
    Button31 = named(new QPushButton(QStringLiteral("พิมพ์ใบนัด")), "Button31");

    auto *grid = new QGridLayout(appointment);
    int row = 0;
    // Each field takes a caption column and a box column: col 0 uses grid columns 0 and 1, col 1
    // uses 2 and 3, and a span of 3 stretches a box over columns 1 to 3. The row is captured by
    // reference, so the ++row between calls moves the next field down.
    auto add = [&](const QString &caption, QWidget *w, int col = 0, int span = 1) {
        grid->addWidget(new QLabel(caption), row, col * 2);
        grid->addWidget(w, row, col * 2 + 1, 1, span);
    };
    // With any other trait value neither widget is created and both pointers stay null, which is
    // why SpeedButton4Click tests them before use.
    if (traits().appointmentNumber == AppointmentNumber::Caption) {
        Label38 = named(new QLabel, "Label38");
        grid->addWidget(Label38, row++, 0, 1, 4);
    } else if (traits().appointmentNumber == AppointmentNumber::Box) {
        Edit41 = chrome::readOnlyEdit("Edit41");
        add(QStringLiteral("เลขใบสำคัญ"), Edit41);
        ++row;
    }
    add(QStringLiteral("วันที่รักษา"), MaskEdit1);
    add(QStringLiteral("แพทย์"), Edit10, 1);
    ++row;
    add(QStringLiteral("รหัสลูกค้า"), Edit7);
    add(QStringLiteral("เลขประชาชน"), Edit9, 1);
    ++row;
    add(QStringLiteral("ชื่อลูกค้า"), Edit8, 0, 3);
    ++row;
    add(QStringLiteral("วันที่นัดครั้งต่อไป"), MaskEdit3);
    add(QStringLiteral("เวลานัด"), Edit11, 1);
    ++row;
    add(QStringLiteral("วัตถุประสงค์"), Memo3, 0, 3);
    ++row;
    add(QStringLiteral("หมายเหตุ"), MaskEdit6, 0, 3);
    ++row;
    // The list order is the order on screen; Button35 exists only with appointmentViewState and
    // goes in before the print button.
    QList<QWidget *> buttons{Button22, Button2, Button9};
    if (traits().appointmentViewState) {
        Button35 = named(new QPushButton(QStringLiteral("กลับ")), "Button35");
        buttons << Button35;
    }
    buttons << Button31;
    // After row++ the stretch below applies to the empty row under the buttons, which takes up the
    // spare height.
    grid->addLayout(chrome::row(buttons), row++, 1, 1, 3);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(4, 1); // the fields keep a readable width on a wide window
    m_frame->addPage(appointment);

    connect(Button22, &QPushButton::clicked, this, &AppointmentPage::Button22Click);
    connect(Button2, &QPushButton::clicked, this, &AppointmentPage::Button2Click);
    connect(Button9, &QPushButton::clicked, this, &AppointmentPage::Button9Click);
    if (Button35)
        connect(Button35, &QPushButton::clicked, this, &AppointmentPage::Button35Click);
    connect(Button31, &QPushButton::clicked, this, &AppointmentPage::Button31Click);
    // The list type is spelled out because Memo3 is a QPlainTextEdit and the others are
    // QLineEdits, so no common element type could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{MaskEdit3, Edit11, Memo3, MaskEdit6})
        w->installEventFilter(this);
}

// Read-only boxes, unlike disabled ones, still take the focus, so their text can be selected and
// Enter still moves through them.
void AppointmentPage::setEditable(bool editable)
{
    for (QLineEdit *e : {MaskEdit3, Edit11, MaskEdit6})
        e->setReadOnly(!editable);
    Memo3->setReadOnly(!editable);
}

// Reads the visit list's current row, so the list must already stand on the visit the page shows.
void AppointmentPage::showStoredAppointment()
{
    boxes().fill(*m_frame->visitList());
}

void AppointmentPage::SpeedButton4Click()
{
    ui::guard([&] {
        StationFrame &f = *m_frame;
        if (traits().emptyListRefused && f.visitList()->isEmpty()) {
            ui::message(QStringLiteral("ไม่มีข้อมูล..."));
            return;
        }
        f.openPage(appointment);
        // Stations with the view state open with only edit, print and return enabled; save and
        // cancel wait for Button22Click. Elsewhere the buttons keep the state they had.
        if (traits().appointmentViewState) {
            for (QPushButton *b : {Button22, Button31, Button35})
                b->setEnabled(true);
            Button9->setEnabled(false);
            Button2->setEnabled(false);
        }
        setEditable(false);
        const PatientBlock patient = f.patientBlock();
        MaskEdit1->setText(f.visitDate());
        Edit10->setText(f.doctorName());
        Edit7->setText(patient.code->text());
        Edit9->setText(patient.card->text());
        Edit8->setText(f.patientName());
        if (Edit41)
            Edit41->setText(f.visitNumber());
        if (Label38)
            Label38->setText(QStringLiteral("เลขที่ใบสำตัญ ") + f.visitNumber());
        // Fixes the visit for later saves and prints, whatever row the list moves to afterwards.
        m_servNo = f.visitNumber();
        showStoredAppointment();
        if (!traits().appointmentViewState)
            MaskEdit3->setFocus();
    });
}

// Starts editing. Button2Click also calls it after a failed store, to give back the buttons and
// boxes it had locked.
void AppointmentPage::Button22Click()
{
    Button9->setEnabled(true);
    Button2->setEnabled(true);
    // The slip is printed by visit number alone, not from the boxes, so printing waits until the
    // typing is saved or cancelled.
    if (traits().appointmentViewState)
        Button31->setEnabled(false);
    setEditable(true);
    MaskEdit3->setFocus();
}

// Checks the typed appointment, stores it under m_servNo, reloads the visit list and returns to
// the saved visit. Without the view state it then goes back to the visit page; with it the page
// stays open, read-only, ready to print.
void AppointmentPage::Button2Click()
{
    ui::guard([&] {
        const Appointment a = boxes().typed();
        // A date that is no date is refused before anything is written; the typed values stay
        // for correction.
        if (!appointmentAccepted(a)) {
            MaskEdit3->setFocus();
            return;
        }
        StationFrame &f = *m_frame;
        if (!traits().appointmentViewState) {
            Button9->setEnabled(false);
            Button2->setEnabled(false);
        }
        setEditable(false);
        // Taken before the reload, as the fallback position if the saved visit is no longer
        // listed.
        const int row = f.visitList()->row();
        if (!storeAppointment(f.connection().db(), m_servNo, a)) {
            // The visit was deleted at another desk: what was typed stays, still editable.
            Button22Click();
            return;
        }
        f.LoadVisitQueue();
        // Back on the saved visit. When another desk has moved it on meanwhile, the list's row
        // is another patient's: the page goes on showing the saved visit and prints its slip.
        const bool listed =
            f.visitList()->locate(QStringLiteral("serv_no"), m_servNo, db::Query::Exact);
        // The old row is capped at the last record: row 4 with three visits left becomes 2, and an
        // empty list gives -1.
        if (!listed)
            f.visitList()->setRow(qMin(row, f.visitList()->recordCount() - 1));
        if (!traits().appointmentViewState) {
            f.backToVisitPage();
            return;
        }
        // Refilled only when the list stands on the saved visit; otherwise the boxes keep what was
        // typed.
        if (listed)
            showStoredAppointment();
        Button9->setEnabled(false);
        Button2->setEnabled(false);
        Button31->setEnabled(true);
    });
}

// Nothing is written and the boxes are not refilled here; cancelled text is replaced from the
// visit list the next time the page opens.
void AppointmentPage::Button9Click()
{
    Button31->setEnabled(true);
    setEditable(false);
    m_frame->backToVisitPage();
    Button9->setEnabled(false);
    Button2->setEnabled(false);
}

void AppointmentPage::Button35Click()
{
    m_frame->backToVisitPage();
}

// The visit number reaches the slip through a global, so it must be set before the print call,
// which receives only the choice of form.
void AppointmentPage::printSlip(const QString &servNo)
{
    my_appoint_serv_no = servNo;
    // The counter's page button follows the setting as its toolbar button does.
    printAppointmentSlip(appointmentSlipFor(my_app_appointment));
}

void AppointmentPage::Button31Click()
{
    ui::guard([&] { printSlip(m_servNo); });
}

// Prints for the list's current row, without opening the page or touching m_servNo. The row is
// noted first and set again afterwards, capped at the last record, so the user stays at the same
// place in the list.
void AppointmentPage::SpeedButton8Click()
{
    ui::guard([&] {
        db::Query &visits = *m_frame->visitList();
        const int row = visits.row();
        printSlip(visits.text(QStringLiteral("serv_no")));
        if (row >= 0)
            visits.setRow(qMin(row, visits.recordCount() - 1));
    });
}

// Enter walks from date to time, purpose, preparation and then the save button. Returning true
// swallows the key, so Enter in Memo3 moves on instead of starting a new line.
bool AppointmentPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == MaskEdit3)
                Edit11->setFocus();
            else if (watched == Edit11)
                Memo3->setFocus();
            else if (watched == Memo3)
                MaskEdit6->setFocus();
            else if (watched == MaskEdit6)
                Button2->setFocus();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace stations
