/*
 * Fills a sheet of twelve label positions from a visit's drug lines and previews it. A click in
 * the line grid sets the current choice, ticking a box copies that choice into its position, and
 * printing copies the positions into the global label slots before the sheet is created. Opening
 * the panel clears the positions, so a sheet starts empty each time. Positions run from 1 to 12 in
 * every array, with index 0 unused.
 */
#include "stations/frame/LabelPanel.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "platform/text/TypedNumber.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "printouts/labels/LabelSheet.h"
#include "stations/frame/StationFrame.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace stations
{

namespace
{

const QString hint = QStringLiteral("คลิก เลือกรหัสยาที่ต้องการ แล้วคลิกที่ตำแหน่งของสติ๊กเกอร์ดวงที่ต้องการพิมพ์");

// Component numbers of the tick and display boxes of positions 1 to 12.
constexpr int boxNumber[13] = {0, 31, 32, 34, 35, 37, 38, 40, 41, 43, 44, 46, 47};

// Shows the error itself, so a caller only has to stop when it returns false.
bool toMillimetres(const QString &text, double &value)
{
    const bool ok = text::typedNumber(text, text::NumberRule::Any, value);
    if (!ok)
        ui::error(QStringLiteral("'%1' ไม่ใช่ตัวเลข").arg(text));
    return ok;
}

} // namespace

// Fills the panel first, then wires the frame's own controls, which stay where they are except the
// back button and the panel itself.
LabelPanel::LabelPanel(StationFrame *frame, const LabelParts &parts)
    : QObject(frame), m_frame(frame), m_parts(parts)
{
    setObjectName(QStringLiteral("LabelPanel"));
    buildPanel();
    parts.open->setText(frame->traits().labelButtonCaption);
    parts.open->setToolTip(hint);
    parts.grid->setToolTip(hint);
    connect(parts.open, &QPushButton::clicked, this, &LabelPanel::Button7Click);
    connect(parts.grid, &QTableView::clicked, this, &LabelPanel::DBGrid2CellClick);
    connect(parts.back, &QPushButton::clicked, this, &LabelPanel::Button30Click);
}

// When false, Edit42 and ButtonOneLabel are never created, so code that uses Edit42 tests the
// pointer.
bool LabelPanel::hasDetails() const
{
    return m_frame->traits().labelDetails;
}

QString LabelPanel::sheetClass() const
{
    return m_frame->traits().labelSheet;
}

void LabelPanel::buildPanel()
{
    QWidget *panel = m_parts.panel;
    // Over the whole visit page, where the twelve positions have room.
    panel->setParent(m_frame->visitPage());
    panel->hide();
    // A plain QWidget needs this attribute to paint a style sheet background. The rule selects the
    // object name Panel4, which keeps the border off the child widgets.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(
        QStringLiteral("#Panel4 { border: 2px solid #5a7fa8; background: palette(window); }"));
    auto *outer = new QVBoxLayout(panel);
    outer->addWidget(new QLabel(QStringLiteral("กำหนดดวงที่จะพิมพ์ สติ๊กเกอร์อเนกประสงค์  ขนาด A12")));
    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    for (int k = 1; k <= 12; ++k) {
        auto *tick = new QCheckBox(QString::number(k));
        tick->setObjectName(QStringLiteral("CheckBox%1").arg(boxNumber[k]));
        auto *code = new QLineEdit;
        // The component number is appended to "Edit3": position 1 has number 31 and so becomes
        // Edit331.
        code->setObjectName(QStringLiteral("Edit3%1").arg(boxNumber[k]));
        code->setReadOnly(true);
        // Two positions to a row, counted across: k = 1 gives row 0, col 0; k = 2 gives row 0, col
        // 1; k = 12 gives row 5, col 1.
        const int row = (k - 1) / 2, col = (k - 1) % 2;
        grid->addWidget(tick, row, col * 2);
        grid->addWidget(code, row, col * 2 + 1);
        ticks[k] = tick;
        codes[k] = code;
        // Connected to clicked, not toggled: clicked is not emitted by setChecked, so unticking
        // from code does not run CheckBoxClick again.
        connect(tick, &QCheckBox::clicked, this, [this, k] { CheckBoxClick(k); });
    }
    auto *printer = new QGroupBox(QStringLiteral("  การตั้งค่าเครื่องพิมพ์  "));
    printer->setObjectName(QStringLiteral("GroupBoxPrinter"));
    auto *offsets = new QHBoxLayout(printer);
    // These starting texts are replaced by my_label_top and my_label_left whenever Button7Click
    // opens the panel.
    Edit28 = new QLineEdit(QStringLiteral("2"));
    Edit28->setObjectName(QStringLiteral("Edit28"));
    Edit29 = new QLineEdit(QStringLiteral("6"));
    Edit29->setObjectName(QStringLiteral("Edit29"));
    for (QLineEdit *e : {Edit28, Edit29})
        e->setMaxLength(3);
    offsets->addWidget(new QLabel(QStringLiteral("ระยะกั้นบน (Top)")));
    offsets->addWidget(Edit28);
    offsets->addWidget(new QLabel(QStringLiteral("ระยะกั้นซ้าย (Left)")));
    offsets->addWidget(Edit29);
    outer->addWidget(printer);
    if (hasDetails()) {
        outer->addWidget(new QLabel(QStringLiteral("รายละเอียด (แสดงแทนวิธีใช้ในทะเบียนยา)")));
        Edit42 = new QLineEdit;
        Edit42->setObjectName(QStringLiteral("Edit42"));
        Edit42->setMaxLength(60);
        outer->addWidget(Edit42);
    }
    auto *buttons = new QHBoxLayout;
    Button23 = new QPushButton(QStringLiteral("พิมพ์ "));
    Button23->setObjectName(QStringLiteral("Button23"));
    buttons->addWidget(Button23);
    if (hasDetails()) {
        ButtonOneLabel = new QPushButton(QStringLiteral("พิมพ์ 1 ดวง"));
        ButtonOneLabel->setObjectName(QStringLiteral("ButtonOneLabel"));
        ButtonOneLabel->setEnabled(false);
        buttons->addWidget(ButtonOneLabel);
    }
    // Adding the button to this layout also makes the panel its parent, so it is shown and hidden
    // with the panel.
    buttons->addWidget(m_parts.back);
    outer->addLayout(buttons);
    connect(Button23, &QPushButton::clicked, this, &LabelPanel::Button23Click);
}

void LabelPanel::Button7Click()
{
    ui::guard([&] {
        QWidget *panel = m_parts.panel;
        const QRect page = panel->parentWidget()->rect();
        // The size is at least 640 by 420 and is then cut to the page: a hint of 500 by 450 on a
        // page 600 wide and 800 high grows to 640 by 450 and ends as 600 by 450.
        panel->setGeometry(
            QRect(page.topLeft(), panel->sizeHint().expandedTo(QSize(640, 420))).intersected(page));
        panel->raise();
        panel->show();
        Edit28->setText(QString::number(my_label_top));
        Edit29->setText(QString::number(my_label_left));
        // Ticks, shown codes and stored positions are cleared together, since printing reads the
        // ticks and the positions separately.
        for (int k = 1; k <= 12; ++k) {
            ticks[k]->setChecked(false);
            codes[k]->clear();
            m_positions[k] = {};
        }
        m_patient.clear();
        m_age.clear();
        // The choice starts from the line the grid stands on, lot and details included, so
        // nothing of a line clicked in another visit is carried over.
        chooseLine(m_frame->lineList()->isEmpty() ? -1 : m_frame->lineList()->row());
    });
}

// The clicked grid row is used directly as the record number in the frame's line list.
void LabelPanel::DBGrid2CellClick(const QModelIndex &index)
{
    ui::guard([&] { chooseLine(index.row()); });
}

// Reads the line by row number without moving the list's current row. A row outside the list, such
// as -1 for an empty one, empties product, lot and details but still takes the patient and age,
// and leaves my_label_pro_no and my_label_lot as they were.
void LabelPanel::chooseLine(int row)
{
    const db::Query &lines = *m_frame->lineList();
    const bool line = row >= 0 && row < lines.recordCount();
    auto field = [&](const char *name) {
        return line ? lines.value(row, QLatin1String(name)).toString() : QString();
    };
    m_choice.patient = m_frame->patientName();
    m_choice.age = m_frame->heldAgeYears();
    m_choice.product = field("spr_no");
    m_choice.lot = field("attrib");
    m_choice.details = field("attrib2");
    if (line) {
        my_label_pro_no = m_choice.product;
        my_label_lot = m_choice.lot;
    }
    // Choosing a line overwrites details typed for an earlier one; positions already ticked hold
    // their own copy.
    if (Edit42)
        Edit42->setText(m_choice.details);
}

// Ticking stores a copy of the choice, so later clicks in the grid do not change that position;
// unticking empties it. The sheet has a single patient and age, taken from the choice at the
// latest click on a box.
void LabelPanel::CheckBoxClick(int k)
{
    ui::guard([&] {
        m_patient = m_choice.patient;
        m_age = m_choice.age;
        Choice given = m_choice;
        // Without Edit42 the details stay empty, even if the line has text in attrib2.
        given.details = Edit42 ? Edit42->text() : QString(); // as typed when ticked
        m_positions[k] = ticks[k]->isChecked() ? given : Choice{};
        // With no line chosen the product is empty, so the tick is taken back and the position
        // emptied.
        if (ticks[k]->isChecked() && m_positions[k].product.isEmpty()) {
            ui::message(QStringLiteral("ยังไม่ได้เลือกรายการ..."));
            ticks[k]->setChecked(false);
            m_positions[k] = {};
        }
        codes[k]->setText(m_positions[k].product);
    });
}

// Joins the parts with two spaces. add1 goes in even when empty, while the later parts are skipped
// when empty: B, nothing, C and D give "B  C  D". The list must hold at least five entries, as
// at() requires valid indexes.
QString LabelPanel::addressLine() const
{
    const QStringList h = m_frame->clinicAddress(); // name, add1, add2, add4, zip
    // The drug room heads the address with the clinic's name, apart from it as the other
    // parts are.
    const bool named = m_frame->traits().labelHeader == StationTraits::LabelHeader::NameAndAddress;
    QStringList parts;
    if (named && !h.at(0).trimmed().isEmpty())
        parts << h.at(0).trimmed();
    parts << h.at(1);
    for (int i = 2; i < 5; ++i)
        if (!h.at(i).isEmpty())
            parts << h.at(i);
    return parts.join(QStringLiteral("  "));
}

// Everything the sheet needs travels through the my_label_ globals, so they are filled before
// createLabelSheet is called. Hiding the panel leaves the positions intact; only the next opening
// clears them.
void LabelPanel::Button23Click()
{
    ui::guard([&] {
        m_parts.panel->hide();
        my_label_footer = QStringLiteral("วันที่ ") + DateToThaiStr(QDate::currentDate()) +
                          QStringLiteral("    โทร. ") + my_of_tel;
        my_label_patient = m_patient;
        my_label_age = m_age;
        for (int k = 1; k <= 12; ++k) {
            my_label_pro[k] = m_positions[k].product;
            my_label_lots[k] = m_positions[k].lot;
            my_label_details[k] = m_positions[k].details;
        }
        double top = 0, left = 0;
        // The test stops at the first offset that is not a number, so one error appears and the
        // stored offsets keep their previous values.
        if (!toMillimetres(Edit28->text(), top) || !toMillimetres(Edit29->text(), left))
            return;
        my_label_top = top;
        my_label_left = left;
        for (int k = 1; k <= 12; ++k)
            my_label_on[k] = ticks[k]->isChecked() ? 1 : 0;
        const StationTraits &t = m_frame->traits();
        // With AsRead my_label_address is left as it stands.
        if (t.labelHeader != StationTraits::LabelHeader::AsRead)
            my_label_address = addressLine();
        // The pointer is optional; where a station supplies one and its flag is set, no further
        // sheet is created.
        if (t.labelSheetOpen && *t.labelSheetOpen)
            return;
        const auto sheet = printouts::createLabelSheet(t.labelSheet);
        sheet->preview();
    });
}

void LabelPanel::Button30Click()
{
    m_parts.panel->hide();
}

} // namespace stations
