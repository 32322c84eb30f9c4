/*
 * Adds the certificate, picture and lab result commands to a station frame. The constructor
 * connects the buttons handed over by the frame according to its traits, and builds the lab page
 * only where the station has one. The lab page is filled from the frame's current visit and then
 * from the lap table. The other forms and the printed sheet get their visit or caller through
 * globals, which are set before the form is created.
 */
#include "stations/frame/StationSidePages.h"
#include "core/FormChrome.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "printouts/slips/cCertificate.h"
#include "stations/frame/StationFrame.h"
#include "stations/lab/cfprn_lap1.h"
#include "stations/lab/chistory_picture.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QToolButton>

namespace stations
{

using chrome::named;

namespace
{
const QString noData = QStringLiteral("ไม่มีข้อมูล...");

} // namespace

// The frame is the parent and deletes this object. Where labAndPicturePages is off, the early
// return leaves the lab page and its fields unbuilt, and SpeedButton7Click, which fills them,
// stays unconnected.
StationSidePages::StationSidePages(StationFrame *frame, const SidePageParts &parts)
    : QObject(frame), m_frame(frame)
{
    setObjectName(QStringLiteral("StationSidePages"));
    const StationTraits &t = frame->traits();
    if (t.stationPages)
        connect(parts.certificate, &QToolButton::clicked, this,
                &StationSidePages::SpeedButton13Click);
    // At the counter the two buttons are its reports and refresh.
    if (!t.labAndPicturePages)
        return;
    connect(parts.pictures, &QToolButton::clicked, this, &StationSidePages::SpeedButton14Click);
    connect(parts.lab, &QToolButton::clicked, this, &StationSidePages::SpeedButton7Click);
    buildLabPage();
}

void StationSidePages::buildLabPage()
{
    lap = named(new QWidget, "lap");
    Edit16 = chrome::readOnlyEdit(QStringLiteral("Edit16"));
    MaskEdit4 = chrome::readOnlyEdit(QStringLiteral("MaskEdit4"));
    Edit15 = chrome::readOnlyEdit(QStringLiteral("Edit15"));
    Edit12 = chrome::readOnlyEdit(QStringLiteral("Edit12"));
    Edit14 = chrome::readOnlyEdit(QStringLiteral("Edit14"));
    Edit13 = chrome::readOnlyEdit(QStringLiteral("Edit13"));
    Memo4 = named(new QPlainTextEdit, "Memo4");
    Memo4->setReadOnly(true);
    Memo4->setFixedHeight(60);
    Label47 = named(new QLabel, "Label47");
    Button10 = named(new QPushButton(QStringLiteral("กลับ")), "Button10");
    Button12 = named(new QPushButton(QStringLiteral("พิมพ์ผลแลบ")), "Button12");

    auto *grid = new QGridLayout(lap);
    auto *title = new QLabel(QStringLiteral("ผลแลบ"));
    QFont big = title->font();
    big.setBold(true);
    title->setFont(big);
    grid->addWidget(title, 0, 0, 1, 4);
    int row = 1;
    // The same scheme as the header of the visit page: caption at col * 2, field after it, so col
    // 1 uses grid columns 2 and 3. row is captured by reference and moved on by hand.
    auto add = [&](const QString &caption, QWidget *w, int col, int span = 1) {
        grid->addWidget(new QLabel(caption), row, col * 2);
        grid->addWidget(w, row, col * 2 + 1, 1, span);
    };
    add(QStringLiteral("เลขที่แลบ"), Edit16, 0);
    add(QStringLiteral("วันที่รักษา"), MaskEdit4, 1);
    ++row;
    add(QStringLiteral("แพทย์"), Edit15, 0);
    add(QStringLiteral("รหัสลูกค้า"), Edit12, 1);
    ++row;
    add(QStringLiteral("เลขประชาชน"), Edit14, 0);
    add(QStringLiteral("ชื่อลูกค้า"), Edit13, 1);
    ++row;
    add(QStringLiteral("บันทึกการรักษา"), Memo4, 0, 3);
    ++row;
    grid->addWidget(new QLabel(QStringLiteral("รหัสแลบ")), row, 0);
    grid->addWidget(new QLabel(QStringLiteral("ผลตรวจ")), row, 1);
    grid->addWidget(new QLabel(QStringLiteral("รหัสแลบ")), row, 2);
    grid->addWidget(new QLabel(QStringLiteral("ผลตรวจ")), row, 3);
    ++row;
    // Two columns of results: 1 to 8 at the left, 9 to 15 at the right.
    for (int i = 0; i < 15; ++i) {
        testNames[i] = new QLabel;
        testNames[i]->setObjectName(QStringLiteral("Label%1").arg(201 + i));
        // The page has no save: the results are shown as the lab room stored them.
        results[i] = chrome::readOnlyEdit(QStringLiteral("Edit%1").arg(201 + i));
        // The eighth result, i = 7, is on the last row at the left; i = 8 starts again on the
        // first row in columns 2 and 3, and i = 14 ends one row above the bottom.
        const int r = row + i % 8, c = i < 8 ? 0 : 2;
        grid->addWidget(testNames[i], r, c);
        grid->addWidget(results[i], r, c + 1);
    }
    // Skips the eight rows of the longer left column.
    row += 8;
    grid->addWidget(new QLabel(QStringLiteral("ผู้ตรวจ")), row, 0);
    grid->addWidget(Label47, row, 1, 1, 3);
    ++row;
    // row++ moves past the buttons, so the stretch set next falls on an empty row that takes up
    // the spare height.
    grid->addLayout(chrome::row({Button12, Button10}), row++, 1, 1, 3);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(4, 1); // the fields keep a readable width on a wide window
    m_frame->addPage(lap);

    connect(Button10, &QPushButton::clicked, this, &StationSidePages::Button10Click);
    connect(Button12, &QPushButton::clicked, this, &StationSidePages::Button12Click);
    // setFocus has an overload with a focus reason; the empty qOverload picks the one without
    // arguments.
    connect(Edit14, &QLineEdit::returnPressed, Edit13, qOverload<>(&QWidget::setFocus));
    connect(Edit13, &QLineEdit::returnPressed, Edit16, qOverload<>(&QWidget::setFocus));
}

// True means that the message has already been shown and the caller only has to return.
bool StationSidePages::refusedWhenEmpty() const
{
    if (!m_frame->visitList()->isEmpty())
        return false;
    ui::message(noData);
    return true;
}

void StationSidePages::SpeedButton13Click()
{
    ui::guard([&] {
        db::Query &visits = *m_frame->visitList();
        const StationTraits &t = m_frame->traits();
        // The list is checked only where the station asks for it; otherwise the certificate opens
        // even with no visit listed.
        if (t.emptyListRefused && refusedWhenEmpty())
            return;
        const int row = visits.row();
        // Set before the form is created, so the number is there from its constructor on.
        my_cert_serv_no = visits.text(QStringLiteral("serv_no"));
        forms::show(new TCertificate);
        // Goes back to the remembered row, held to the last record in case the list has become
        // shorter: row 9 with 5 records left becomes row 4. A row below zero meant no current
        // visit, and nothing is restored.
        if (t.certificateKeepsRow && row >= 0)
            visits.setRow(qMin(row, visits.recordCount() - 1));
    });
}

void StationSidePages::SpeedButton14Click()
{
    ui::guard([&] {
        // Unlike the certificate, the pictures and the lab results refuse an empty list at every
        // station.
        if (refusedWhenEmpty())
            return;
        my_picture_caller = QStringLiteral("1");
        forms::show(new Thistory_picture);
    });
}

void StationSidePages::SpeedButton7Click()
{
    ui::guard([&] {
        if (refusedWhenEmpty())
            return;
        StationFrame &f = *m_frame;
        f.openPage(lap);
        // The block points to the frame's own boxes, so the page copies what they show at this
        // moment and does not follow later changes.
        const PatientBlock patient = f.patientBlock();
        MaskEdit4->setText(f.visitDate());
        Edit15->setText(f.doctorName());
        Edit16->setText(f.visitNumber());
        Edit12->setText(patient.code->text());
        Edit14->setText(patient.card->text());
        Edit13->setText(f.patientName());
        Memo4->setPlainText(f.visitList()->text(QStringLiteral("rem2")));
        // value(i) gives an empty text past the end of the list, so fewer than 15 captions leave
        // the remaining labels blank.
        const QStringList names = f.labTestCaptions();
        for (int i = 0; i < 15; ++i)
            testNames[i]->setText(names.value(i));
        // Reads the visit number back from Edit16, so that box has to be filled first.
        LoadLabResults(Edit16->text());
    });
}

// Shows the stored results of one visit. A visit can have more than one row in lap, and the order
// by auto decides which of them comes first.
void StationSidePages::LoadLabResults(const QString &servNo)
{
    db::Query rows(&m_frame->connection());
    rows.setSql(QStringLiteral(" select * from lap where serv_no =:pserv_no order by auto "));
    rows.setParam(QStringLiteral("pserv_no"), servNo);
    rows.open();
    // Without this clearing, a visit with no results would still show those of the visit opened
    // before it.
    if (rows.isEmpty()) {
        for (QLineEdit *e : results)
            e->clear();
        Label47->clear();
        return;
    }
    // The loop counts from 0 and the columns from 1, so results[0] shows lap_rs1 and results[14]
    // shows lap_rs15.
    for (int i = 0; i < 15; ++i)
        results[i]->setText(rows.text(QStringLiteral("lap_rs%1").arg(i + 1)));
    const QString examiner = rows.text(QStringLiteral("lap_maker"));
    const QSqlRecord doctor =
        db::Query::selectOne(m_frame->connection().db(),
                             QStringLiteral("select mak_name from maker where mak_no =:pmak_no "),
                             {{QStringLiteral("pmak_no"), examiner}});
    // An examiner's code not found in maker is still shown, just without a name after it.
    Label47->setText(examiner + QStringLiteral("  ") +
                     (doctor.isEmpty() ? QString() : doctor.value(0).toString()));
}

void StationSidePages::Button10Click()
{
    m_frame->backToVisitPage();
}

void StationSidePages::Button12Click()
{
    ui::guard([&] {
        // The number comes from the current row of the visit list, not from the boxes of the lab
        // page, and is set before the sheet is created.
        my_lab_serv_no = m_frame->visitList()->text(QStringLiteral("serv_no"));
        Tfprn_lap1 sheet;
        sheet.preview();
    });
}

} // namespace stations
