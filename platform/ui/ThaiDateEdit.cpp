#include "platform/ui/ThaiDateEdit.h"

#include "platform/ui/BuddhistEra.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ThaiCalendarWidget.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

namespace ui
{

namespace
{

// Where each part of "dd/MM/yyyy" starts, and how many digits it has.
constexpr int partStart[] = {0, 3, 6};
constexpr int partWidth[] = {2, 2, 4};

// A typed day or month is complete once no further digit could follow it: a day begun with 4
// is the 4th, a month begun with 2 is February.
constexpr int largestFirstDigit[] = {3, 1, 9};

struct DayMonthYear {
    int day = 0;
    int month = 0;
    int year = 0; // Buddhist era
};

// Digits of any script (Thai ones from a Thai keyboard) as ASCII digits.
QString asciiDigits(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c.isDigit())
            c = QChar(u'0' + c.digitValue());
    return out;
}

bool readParts(const QString &text, DayMonthYear &parts)
{
    static const QRegularExpression shape(
        QStringLiteral(R"(^\s*(\d{1,2})\s*[/.\-]\s*(\d{1,2})\s*[/.\-]\s*(\d{4})\s*$)"));
    const QRegularExpressionMatch m = shape.match(asciiDigits(text));
    if (!m.hasMatch())
        return false;
    parts = {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
    return true;
}

QString partsText(const DayMonthYear &p)
{
    return QStringLiteral("%1/%2/%3")
        .arg(p.day, 2, 10, QLatin1Char('0'))
        .arg(p.month, 2, 10, QLatin1Char('0'))
        .arg(p.year, 4, 10, QLatin1Char('0'));
}

QDate gregorianDate(const DayMonthYear &p)
{
    return QDate(gregorianYear(p.year), p.month, p.day);
}

bool isSeparator(QChar c)
{
    return c == u'/' || c == u'.' || c == u'-' || c == u' ';
}

} // namespace

ThaiDateEdit::ThaiDateEdit(QWidget *parent) : ThaiDateEdit(QDate::currentDate(), parent) {}

ThaiDateEdit::ThaiDateEdit(const QDate &date, QWidget *parent) : QDateEdit(date, parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Buddhist-era years keep four digits.
    setMinimumDate(QDate(1900, 1, 1));
    setMaximumDate(QDate(gregorianYear(9999), 12, 31));
    setDate(date);
    // Qt takes a calendar of our own only for a box that drops one down.
    setCalendarPopup(true);
    setCalendarWidget(new ThaiCalendarWidget(this));
    // Qt's section tracking reads the text as a Christian date and puts back the date held
    // whenever the cursor crosses a part; the box tracks its parts itself.
    disconnect(lineEdit(), SIGNAL(cursorPositionChanged(int, int)), this,
               SLOT(_q_editorCursorPositionChanged(int, int)));
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, &ThaiDateEdit::userMovedCursor);
    connect(lineEdit(), &QLineEdit::selectionChanged, this, &ThaiDateEdit::userMovedCursor);
    connect(lineEdit(), &QLineEdit::textChanged, this, &ThaiDateEdit::showValidity);
    // A date the program sets is where the user's next entry starts.
    m_entryStart = this->date();
    connect(this, &QDateEdit::dateChanged, this, [this](const QDate &d) {
        if (!hasFocus() && !m_holding)
            m_entryStart = d;
        showValidity(); // Qt rewrites the text of a date set without a notice
    });
}

QString ThaiDateEdit::textFromDateTime(const QDateTime &dateTime) const
{
    const QDate d = dateTime.date();
    return partsText({d.day(), d.month(), buddhistYear(d.year())});
}

QDateTime ThaiDateEdit::dateTimeFromText(const QString &text) const
{
    DayMonthYear parts;
    const QDate d = readParts(text, parts) ? gregorianDate(parts) : QDate();
    if (!d.isValid())
        return dateTime();
    return QDateTime(d, dateTime().time(), dateTime().timeSpec());
}

QValidator::State ThaiDateEdit::validate(QString &input, int &pos) const
{
    DayMonthYear parts;
    if (!readParts(input, parts))
        return QValidator::Invalid;
    const QString canonical = partsText(parts);
    if (canonical != input) {
        input = canonical;
        pos = qMin(pos, int(input.size()));
    }
    const QDate d = gregorianDate(parts);
    return d.isValid() && d >= minimumDate() && d <= maximumDate() ? QValidator::Acceptable
                                                                   : QValidator::Intermediate;
}

// A date that does not exist is never mended into one that does.
void ThaiDateEdit::fixup(QString &) const {}

QDate ThaiDateEdit::shownDate() const
{
    QString text = lineEdit()->text();
    int pos = 0;
    if (validate(text, pos) != QValidator::Acceptable)
        return QDate();
    return dateTimeFromText(text).date();
}

ThaiDateEdit::Part ThaiDateEdit::partAt(int position) const
{
    if (position < partStart[Month])
        return Day;
    return position < partStart[Year] ? Month : Year;
}

ThaiDateEdit::Part ThaiDateEdit::partUnderCursor() const
{
    const QLineEdit *e = lineEdit();
    return partAt(e->hasSelectedText() ? e->selectionStart() : e->cursorPosition());
}

void ThaiDateEdit::userMovedCursor()
{
    if (m_placing)
        return;
    m_part = partUnderCursor();
    m_digits.clear();
}

void ThaiDateEdit::placeCursor(int position)
{
    m_placing = true;
    lineEdit()->setCursorPosition(position);
    m_placing = false;
}

void ThaiDateEdit::selectPart(Part part)
{
    m_placing = true;
    lineEdit()->setSelection(partStart[part], partWidth[part]);
    m_placing = false;
}

void ThaiDateEdit::showText(const QString &text)
{
    m_placing = true;
    lineEdit()->setText(text);
    m_placing = false;
}

void ThaiDateEdit::showValidity()
{
    const bool exists = shownDate().isValid();
    if (!exists)
        holdEntryStart();
    QPalette palette = lineEdit()->palette();
    palette.setColor(QPalette::Text, exists ? this->palette().color(QPalette::Text) : Qt::red);
    lineEdit()->setPalette(palette);
    lineEdit()->setToolTip(exists ? QString() : QStringLiteral("ไม่มีวันที่นี้ในปฏิทิน"));
}

// While the text shows no date, the box holds the one the entry began with, not a date that
// passed by on the way (30/02/2567 typed over 31/12/2569 passes 30/12/2569).
void ThaiDateEdit::holdEntryStart()
{
    if (m_holding || date() == m_entryStart)
        return;
    QLineEdit *e = lineEdit();
    const QString shown = e->text();
    const int cursor = e->cursorPosition();
    const int start = e->hasSelectedText() ? e->selectionStart() : -1;
    const int length = e->selectedText().size();
    m_holding = true;
    setDate(m_entryStart);
    showText(shown);
    m_placing = true;
    if (start >= 0)
        e->setSelection(start, length);
    else
        e->setCursorPosition(cursor);
    m_placing = false;
    m_holding = false;
}

void ThaiDateEdit::typeDigit(int digit)
{
    const QLineEdit *e = lineEdit();
    if (e->hasSelectedText() || partUnderCursor() != m_part) {
        m_part = partUnderCursor();
        m_digits.clear();
    }
    if (m_digits.size() == partWidth[m_part])
        m_digits.clear();
    m_digits += QChar(u'0' + digit);
    QString text = e->text();
    text.replace(partStart[m_part], partWidth[m_part],
                 m_digits.rightJustified(partWidth[m_part], QLatin1Char('0')));
    showText(text);
    const bool complete = m_digits.size() == partWidth[m_part] ||
                          (m_digits.size() == 1 && digit > largestFirstDigit[m_part]);
    if (!complete) {
        placeCursor(partStart[m_part] + partWidth[m_part]);
        return;
    }
    m_digits.clear();
    if (m_part != Year)
        m_part = Part(m_part + 1);
    selectPart(m_part);
}

void ThaiDateEdit::typeCharacter(QChar c)
{
    if (c.isDigit()) {
        typeDigit(c.digitValue());
        return;
    }
    if (!isSeparator(c))
        return;
    // A separator closes the part being typed; right after a part filled itself it is the
    // separator the user types anyway.
    const bool justMovedOn = m_digits.isEmpty() && lineEdit()->hasSelectedText();
    if (justMovedOn || partUnderCursor() == Year)
        return;
    m_part = Part(partUnderCursor() + 1);
    m_digits.clear();
    selectPart(m_part);
}

// Backspace and Delete empty the parts they touch (shown as zeros) for digits to be typed in.
void ThaiDateEdit::clearParts()
{
    const QLineEdit *e = lineEdit();
    QString text = e->text();
    Part first = partUnderCursor();
    Part last = e->hasSelectedText() ? partAt(e->selectionEnd() - 1) : first;
    if (!e->hasSelectedText() && !m_digits.isEmpty() && m_part == first) {
        m_digits.chop(1);
        text.replace(partStart[first], partWidth[first],
                     m_digits.rightJustified(partWidth[first], QLatin1Char('0')));
        showText(text);
        placeCursor(partStart[first] + partWidth[first]);
        return;
    }
    for (int p = first; p <= last; ++p)
        text.replace(partStart[p], partWidth[p], QString(partWidth[p], QLatin1Char('0')));
    showText(text);
    m_part = first;
    m_digits.clear();
    placeCursor(partStart[first]);
}

void ThaiDateEdit::pasteText()
{
    const QString pasted = QApplication::clipboard()->text().trimmed();
    for (QChar c : pasted)
        typeCharacter(c);
}

void ThaiDateEdit::stepBy(int steps)
{
    const Part part = partUnderCursor();
    const QDate shown = shownDate();
    const QDate from = shown.isValid() ? shown : date();
    QDate to = part == Day ? from.addDays(steps)
                           : (part == Month ? from.addMonths(steps) : from.addYears(steps));
    to = qBound(minimumDate(), to, maximumDate());
    setDate(to);
    m_entryStart = to;
    showText(textFromDateTime(dateTime()));
    showValidity();
    m_part = part;
    m_digits.clear();
    selectPart(part);
}

QAbstractSpinBox::StepEnabled ThaiDateEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    const QDate shown = shownDate();
    const QDate from = shown.isValid() ? shown : date();
    StepEnabled enabled = StepNone;
    if (from < maximumDate())
        enabled |= StepUpEnabled;
    if (from > minimumDate())
        enabled |= StepDownEnabled;
    return enabled;
}

void ThaiDateEdit::keyPressEvent(QKeyEvent *event)
{
    // Qt's own date editing is skipped throughout: it reads the text as a Christian date.
    if (isReadOnly()) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    const bool alt = event->modifiers() & Qt::AltModifier;
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (!shownDate().isValid()) {
            // The entry is not over: the user mends the date that is still shown.
            ui::warning(QStringLiteral("วันที่ %1 ไม่มีในปฏิทิน กรุณาแก้ไข").arg(text()));
            event->accept();
            return;
        }
        QAbstractSpinBox::keyPressEvent(event);
        m_entryStart = date();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (alt) { // drops the calendar down
            QDateEdit::keyPressEvent(event);
            return;
        }
        [[fallthrough]];
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        const bool up = event->key() == Qt::Key_Up || event->key() == Qt::Key_PageUp;
        const bool page = event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown;
        if (stepEnabled() & (up ? StepUpEnabled : StepDownEnabled))
            stepBy((up ? 1 : -1) * (page ? 10 : 1));
        event->accept();
        return;
    }
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        clearParts();
        event->accept();
        return;
    default:
        break;
    }
    if (event->matches(QKeySequence::Paste)) {
        pasteText();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Cut)) {
        lineEdit()->copy();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        event->accept();
        return;
    }
    const QString typed = event->text();
    const bool command =
        event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
    if (!command && !typed.isEmpty() && typed.at(0).isPrint()) {
        for (QChar c : typed)
            typeCharacter(c);
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event); // moving the cursor, selecting, copying
}

void ThaiDateEdit::wheelEvent(QWheelEvent *event)
{
    QAbstractSpinBox::wheelEvent(event);
}

void ThaiDateEdit::focusInEvent(QFocusEvent *event)
{
    QDateEdit::focusInEvent(event);
    showValidity();
    if (shownDate().isValid())
        m_entryStart = date();
}

void ThaiDateEdit::focusOutEvent(QFocusEvent *event)
{
    const QString shown = text();
    const bool exists = shownDate().isValid();
    // The calendar or a context menu over the box: the entry goes on behind it.
    if (!exists && event->reason() == Qt::PopupFocusReason) {
        QWidget::focusOutEvent(event);
        return;
    }
    QDateEdit::focusOutEvent(event); // shows the date held again
    m_digits.clear();
    m_entryStart = date();
    showValidity();
    if (exists)
        return;
    // Told once the focus has settled: a message box inside a focus change confuses it.
    const QString kept = text();
    QTimer::singleShot(0, this, [shown, kept] {
        ui::warning(QStringLiteral("วันที่ %1 ไม่มีในปฏิทิน จึงใช้วันที่ %2 ตามเดิม").arg(shown, kept));
    });
}

// Tab leaves the box, as it leaves any other box of a form.
bool ThaiDateEdit::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

} // namespace ui
