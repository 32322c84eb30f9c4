// The date picker shows Buddhist-era years and reads them back, typed, stepped or pasted,
// exactly as given: a date that does not exist is refused where it can be seen, never turned
// into another. The calendar it drops down names the same years, in its heading and its year
// editor, with Thai month and day names.

#include "platform/ui/ThaiCalendarWidget.h"
#include "platform/ui/ThaiDateEdit.h"
#include "tests/fixtures/FormDriver.h"

#include "tests/fixtures/ScriptedUi.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using testing::ScriptedUi;

namespace
{

// The program runs in the user's locale; a case that names one puts it back afterwards.
struct DefaultLocale {
    // The member before is initialised ahead of this body, so it holds the old default locale when
    // setDefault replaces it. Tests declare this object ahead of their widgets, which are thus
    // built under the named locale and destroyed before the old one returns.
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    // Runs on an early return too, so a failed QCOMPARE can't leave the locale changed for the
    // tests that follow.
    ~DefaultLocale() { QLocale::setDefault(before); }
    QLocale before;
};

// Finds a piece of the calendar by its object name. The pointer is dereferenced here, so calendar
// must not be null.
template <typename T> T *part(QWidget *calendar, const char *name)
{
    return testing::component<T>(*calendar, QLatin1String(name));
}

// Null when the box's calendar is of another class, which calendarHeadingNamesTheBuddhistYear
// checks before going on.
ui::ThaiCalendarWidget *calendarOf(ui::ThaiDateEdit &edit)
{
    return qobject_cast<ui::ThaiCalendarWidget *>(edit.calendarWidget());
}

QString headingYear(QWidget *calendar)
{
    return part<QToolButton>(calendar, "yearButton")->text();
}

QString headingMonth(QWidget *calendar)
{
    return part<QToolButton>(calendar, "monthButton")->text();
}

// Drops the calendar down as a click on the box's arrow does.
QCalendarWidget *dropDown(ui::ThaiDateEdit &edit)
{
    // The point lies 6 pixels in from the right edge at half height, reckoned from the box's
    // present size.
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 6, edit.height() / 2));
    QCalendarWidget *calendar = edit.calendarWidget();
    // Null stands both for a missing calendar and for a popup that did not appear in time; callers
    // check it with QVERIFY.
    return calendar && QTest::qWaitForWindowExposed(calendar->window()) ? calendar : nullptr;
}

// With CLINIC_REPORT_PNG naming a folder, the window with the calendar dropped over it.
void savePictureWithCalendar(QWidget &window, QCalendarWidget &calendar, const QString &stem)
{
    const QString folder = qEnvironmentVariable("CLINIC_REPORT_PNG");
    if (folder.isEmpty())
        return;
    // The popup is a top-level window of its own, so grabbing the form doesn't include it and it
    // has to be painted on top.
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    QWidget *popup = calendar.window();
    // The popup's corner goes through global coordinates into the form's own, so it lands in the
    // picture where it stands on the screen.
    painter.drawPixmap(window.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    // The painter has to let go of the pixmap before it is saved.
    painter.end();
    picture.save(folder + "/" + stem + ".png");
}

// A form's row: a caption, the date box holding a date, and a further box that Tab moves to.
struct DateRow {
    // The layout puts the widgets under window, which is held by value and deletes them with the
    // row; edit and next are never deleted by hand. Activation is only noted in active, since a
    // QVERIFY here would leave the constructor and let the test run on. Each test checks active
    // itself.
    explicit DateRow(const QDate &held)
    {
        auto *row = new QHBoxLayout(&window);
        row->addWidget(new QLabel("ถึงวันที่"));
        edit = new ui::ThaiDateEdit(held);
        row->addWidget(edit);
        next = new QLineEdit;
        row->addWidget(next);
        active = testing::activate(window);
        edit->setFocus();
    }
    // The line edit inside the date box, from which tests read the selected text and the text
    // colour.
    QLineEdit *box() const { return edit->findChild<QLineEdit *>(); }
    void selectAll() const { QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier); }
    // The cursor on the first digit of a part: 0 day, 1 month, 2 year.
    void cursorToPart(int part) const
    {
        // Home gives a known start, then each part takes three steps, two digits and a slash: the
        // month starts at 3, the year at 6. This holds only while day and month are shown with two
        // digits.
        QTest::keyClick(edit, Qt::Key_Home);
        for (int i = 0; i < 3 * part; ++i)
            QTest::keyClick(edit, Qt::Key_Right);
    }
    void selectPart(int part) const
    {
        // Shift+Right extends the selection from the part's first digit, two characters for day or
        // month and four for the year. In 31/12/2569 part 1 selects "12".
        cursorToPart(part);
        for (int i = 0; i < (part == 2 ? 4 : 2); ++i)
            QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
    }
    void tab() const
    {
        QTest::keyClick(edit, Qt::Key_Tab);
        // A failure is recorded, but the macro returns from tab() only; the calling test carries
        // on.
        QTRY_VERIFY(next->hasFocus());
        QTest::qWait(0); // the refusal is told once the focus has settled
        QCoreApplication::processEvents();
    }

    QWidget window;
    ui::ThaiDateEdit *edit; // the box under test
    QLineEdit *next;        // where Tab goes
    bool active = false;    // the window became the active one, as on a desk
};

// Typed key by key; characters beyond ASCII (Thai digits) as a keyboard layout sends them.
void typeKeys(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The expected text is put together without the widget's help: day and month from QDate, then the
// year plus 543, so 2026-12-31 gives 31/12/2569.
QString buddhistText(const QDate &d)
{
    return d.toString("dd/MM/") + QString::number(d.year() + 543);
}

const QDate held(2026, 12, 31); // 31/12/2569, what the boxes hold before the user types

} // namespace

// Checks that the box and its calendar show years 543 ahead while date(), selectedDate() and
// yearShown() stay Christian. Slots ending in _data fill the table for the slot of the same name.
// Tests of typing, pasting and arrow keys mostly go through DateRow, which supplies an active
// window and a second field for the focus to move to; tests of the calendar read it in place or
// open it with dropDown.
class ThaiDateEditTest : public QObject
{
    Q_OBJECT
private slots:
    void showsTheBuddhistYear_data();
    void showsTheBuddhistYear();
    void typedBuddhistDateIsTaken_data();
    void typedBuddhistDateIsTaken();
    void steppingKeepsTheEra();
    void typedDateOfEveryMonth_data();
    void typedDateOfEveryMonth();
    void monthReplacedToNoDayIsRefused_data();
    void monthReplacedToNoDayIsRefused();
    void arrowKeysStepThePartUnderTheCursor_data();
    void arrowKeysStepThePartUnderTheCursor();
    void pastedDate_data();
    void pastedDate();
    void calendarNamesThaiDays();
    void calendarHeadingNamesTheBuddhistYear_data();
    void calendarHeadingNamesTheBuddhistYear();
    void turningThePageAcrossTheYear();
    void arrowsStopAtTheEndsOfTheRange();
    void yearEditorTakesTheBuddhistYear_data();
    void yearEditorTakesTheBuddhistYear();
    void pickedDayIsTheOrdinaryDate();
};

void ThaiDateEditTest::showsTheBuddhistYear_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");
    QTest::newRow("new year's eve") << QDate(2026, 12, 31) << "31/12/2569";
    QTest::newRow("leap day") << QDate(2024, 2, 29) << "29/02/2567";
    QTest::newRow("first of the range") << QDate(1900, 1, 1) << "01/01/2443";
}

void ThaiDateEditTest::showsTheBuddhistYear()
{
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    ui::ThaiDateEdit edit(date);
    // Text and date are both compared, because the era may change only what is shown, not the
    // value held.
    QCOMPARE(edit.text(), shown);
    QCOMPARE(edit.date(), date);
}

void ThaiDateEditTest::typedBuddhistDateIsTaken_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    // No slashes are typed: the digits fill day, month and year in turn, and 2570 is read as 2027.
    QTest::newRow("next year") << "15012570" << QDate(2027, 1, 15);
    QTest::newRow("leap day") << "29022567" << QDate(2024, 2, 29);
}

void ThaiDateEditTest::typedBuddhistDateIsTaken()
{
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    ui::ThaiDateEdit edit(QDate(2026, 12, 31));
    edit.show();
    edit.activateWindow();
    // Focus, and with it the typed keys, depends on the window being active.
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    // Typing has to begin in the day part, or the first two digits would land in another one.
    edit.setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(&edit, typed);
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.date(), date);
    QCOMPARE(edit.text(), date.toString("dd/MM/") + QString::number(date.year() + 543));
}

void ThaiDateEditTest::steppingKeepsTheEra()
{
    ui::ThaiDateEdit edit(QDate(2026, 12, 31));
    // stepBy works on the current section, so the section is chosen before each step; no key
    // events are involved.
    edit.setCurrentSection(QDateTimeEdit::DaySection);
    edit.stepBy(-1);
    QCOMPARE(edit.date(), QDate(2026, 12, 30));
    QCOMPARE(edit.text(), QString("30/12/2569"));
    // The year goes from 2569 to 2570 on display and from 2026 to 2027 in the date, with day and
    // month kept.
    edit.setCurrentSection(QDateTimeEdit::YearSection);
    edit.stepBy(1);
    QCOMPARE(edit.date(), QDate(2027, 12, 30));
    QCOMPARE(edit.text(), QString("30/12/2570"));
}

// Select all, type the date, Tab: every month's last day and the day after it, leap days of
// both calendars (2567 is 2024, a leap year; 2568 is 2025, a common year though 2568 is a
// multiple of four), with and without the slashes, and in Thai digits.
void ThaiDateEditTest::typedDateOfEveryMonth_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date"); // invalid: the box refuses the date
    for (int month = 1; month <= 12; ++month) {
        // Every month is taken in 2026, so February ends on the 28th.
        const QDate last(2026, month, QDate(2026, month, 1).daysInMonth());
        QTest::addRow("last day of month %d", month) << buddhistText(last) << last;
        // Months of 31 days get no refusal row. For the others the day after the last is spelled
        // with a two-digit month: February gives 29/02/2569, April 31/04/2569.
        if (last.day() < 31)
            QTest::addRow("no day %d of month %d", last.day() + 1, month)
                << QString("%1/%2/2569").arg(last.day() + 1).arg(month, 2, 10, QChar('0'))
                << QDate();
    }
    QTest::newRow("29/02/2567, 2024 leap") << "29/02/2567" << QDate(2024, 2, 29);
    QTest::newRow("29/02/2568, 2025 common") << "29/02/2568" << QDate();
    // The century rule has to be applied to the Christian year: 2000 divides by 400 and has a leap
    // day, 1900 does not.
    QTest::newRow("29/02/2543, 2000 leap") << "29/02/2543" << QDate(2000, 2, 29);
    QTest::newRow("29/02/2443, 1900 common") << "29/02/2443" << QDate();
    // Refused dates are written in full, two digits, two digits and four, because the test
    // compares the box's text with the typed string as it stands.
    QTest::newRow("30/02/2567") << "30/02/2567" << QDate();
    QTest::newRow("digits only") << "29022571" << QDate(2028, 2, 29);
    // The box pads short parts: 05/06/2569 is expected as soon as the last key is typed, before
    // Tab.
    QTest::newRow("one-digit parts") << "5/6/2569" << QDate(2026, 6, 5);
    // Thai digits are read as numbers and shown again as 15/06/2569 in ASCII digits.
    QTest::newRow("Thai digits") << "๑๕/๐๖/๒๕๖๙" << QDate(2026, 6, 15);
    QTest::newRow("the prescription desk's ถึงวันที่") << "15/06/2569" << QDate(2026, 6, 15);
}

void ThaiDateEditTest::typedDateOfEveryMonth()
{
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    // Collects the prompts raised during the test, so it is set up before the box exists and
    // outlives it.
    ScriptedUi ui;
    DateRow row(held);
    QVERIFY(row.active);
    row.selectAll();
    typeKeys(row.edit, typed);
    if (date.isValid()) {
        // A date that exists is taken while it is typed. Tab must then change nothing and raise no
        // prompt, hence the same two checks on either side of it.
        QCOMPARE(row.edit->text(), buddhistText(date));
        QCOMPARE(row.edit->date(), date);
        row.tab();
        QCOMPARE(row.edit->text(), buddhistText(date));
        QCOMPARE(row.edit->date(), date);
        QCOMPARE(ui.prompts().size(), 0);
        return;
    }
    // While typed, the date stands as typed, in red, and the box holds the date it had.
    QCOMPARE(row.edit->text(), typed);
    // Two dates are in play here: shownDate() follows the text and is invalid, while date() keeps
    // the last accepted value.
    QVERIFY(!row.edit->shownDate().isValid());
    QCOMPARE(row.box()->palette().color(QPalette::Text), QColor(Qt::red));
    QCOMPARE(row.edit->date(), held);
    // Leaving the box refuses it in so many words and shows that date again.
    row.tab();
    // Comparing the whole list also proves that there was exactly one warning, and that it quotes
    // the date as typed.
    QCOMPARE(ui.texts(ui::PromptKind::Warning),
             QStringList{QString("วันที่ %1 ไม่มีในปฏิทิน จึงใช้วันที่ 31/12/2569 ตามเดิม").arg(typed)});
    QCOMPARE(row.edit->text(), QString("31/12/2569"));
    QCOMPARE(row.edit->date(), held);
    // The red must go together with the refused text, or the restored date would look wrong too.
    QVERIFY(row.box()->palette().color(QPalette::Text) != QColor(Qt::red));
}

// 31/12/2569 with its month replaced by 06: the box shows 31/06/2569 and refuses it, on Tab
// (the date held comes back) and on Enter (the user mends what is still shown).
void ThaiDateEditTest::monthReplacedToNoDayIsRefused_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("tab") << int(Qt::Key_Tab) << "31/12/2569";
    QTest::newRow("enter") << int(Qt::Key_Return) << "31/06/2569";
}

void ThaiDateEditTest::monthReplacedToNoDayIsRefused()
{
    QFETCH(int, key);
    QFETCH(QString, after);
    ScriptedUi ui;
    DateRow row(held);
    QVERIFY(row.active);
    // Connected after the row has its date, so only changes made by the typing count. None may be
    // signalled: code listening to the box must not hear of a refused date.
    QSignalSpy changes(row.edit, &QDateEdit::dateChanged);
    row.selectPart(1);
    // Makes sure that the keys below replace the month and are not inserted beside it.
    QCOMPARE(row.box()->selectedText(), QString("12"));
    QTest::keyClicks(row.edit, "06");
    QCOMPARE(row.edit->text(), QString("31/06/2569"));
    QCOMPARE(row.edit->date(), held);
    // Tab goes through the helper, which waits for the focus to move and the refusal to be told;
    // Enter leaves the focus in the box.
    if (key == Qt::Key_Tab)
        row.tab();
    else
        QTest::keyClick(row.edit, Qt::Key(key));
    QCOMPARE(row.edit->text(), after);
    QCOMPARE(row.edit->date(), held);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(ui.count(ui::PromptKind::Warning), 1);
    // Only the opening words are compared, as these hold for both keys.
    QVERIFY(ui.lastText().startsWith("วันที่ 31/06/2569 ไม่มีในปฏิทิน"));
    if (key == Qt::Key_Tab)
        return;
    // Mended in place: the day typed over, the date is taken.
    row.selectPart(0);
    // 30 over 31 makes 30/06/2569, which exists, so Enter takes it and the warning count stays at
    // 1.
    QTest::keyClicks(row.edit, "30");
    QTest::keyClick(row.edit, Qt::Key_Return);
    QCOMPARE(row.edit->date(), QDate(2026, 6, 30));
    QCOMPARE(ui.count(ui::PromptKind::Warning), 1);
}

void ThaiDateEditTest::arrowKeysStepThePartUnderTheCursor_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QDate>("to");
    const int up = Qt::Key_Up, down = Qt::Key_Down;
    // A day step carries into the next month, and the row below carries back over the new year.
    QTest::newRow("day up into March") << QDate(2025, 2, 28) << 0 << up << 1 << QDate(2025, 3, 1);
    QTest::newRow("day down") << QDate(2026, 1, 1) << 0 << down << 1 << QDate(2025, 12, 31);
    // A month step keeps the day where it can and otherwise falls back to the month's last: 31
    // January 2024 goes to 29 February.
    QTest::newRow("month up to the leap day")
        << QDate(2024, 1, 31) << 1 << up << 1 << QDate(2024, 2, 29);
    QTest::newRow("month down") << QDate(2026, 3, 31) << 1 << down << 1 << QDate(2026, 2, 28);
    // Month steps run on through the years: 19 from June 2026 are one year and seven months, hence
    // January 2028.
    QTest::newRow("expiry 19 months ahead")
        << QDate(2026, 6, 15) << 1 << up << 19 << QDate(2028, 1, 15);
    // 2025 has no 29 February, so the step ends on the 28th.
    QTest::newRow("year up from a leap day")
        << QDate(2024, 2, 29) << 2 << up << 1 << QDate(2025, 2, 28);
    // One Page Down moves the year by ten, from 2026 to 2016.
    QTest::newRow("year page down")
        << QDate(2026, 5, 5) << 2 << int(Qt::Key_PageDown) << 1 << QDate(2016, 5, 5);
}

void ThaiDateEditTest::arrowKeysStepThePartUnderTheCursor()
{
    QFETCH(QDate, from);
    QFETCH(int, part);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QDate, to);
    DateRow row(from);
    QVERIFY(row.active);
    // The cursor is placed once only, so with several presses the part must stay current after
    // every step.
    row.cursorToPart(part);
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(row.edit, Qt::Key(key));
    QCOMPARE(row.edit->date(), to);
    QCOMPARE(row.edit->text(), buddhistText(to));
    // The stepped part stays selected, so digits typed next replace it.
    QCOMPARE(row.box()->selectedText(), row.edit->text().mid(3 * part, part == 2 ? 4 : 2));
}

void ThaiDateEditTest::pastedDate_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QDate>("date");
    QTest::newRow("a date") << "15/06/2569"
                            << "15/06/2569" << QDate(2026, 6, 15);
    // Blanks around the date are dropped and short parts padded.
    QTest::newRow("short parts, blanks") << " 1/6/2569 "
                                         << "01/06/2569" << QDate(2026, 6, 1);
    QTest::newRow("leap day") << "29/02/2567"
                              << "29/02/2567" << QDate(2024, 2, 29);
    // A pasted date that doesn't exist is treated like a typed one: it stays in view while date()
    // keeps the old value.
    QTest::newRow("no such day") << "31/06/2569"
                                 << "31/06/2569" << held;
    // Text that is no date at all leaves even the shown text as it was.
    QTest::newRow("not a date") << "abc"
                                << "31/12/2569" << held;
}

void ThaiDateEditTest::pastedDate()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, shown);
    QFETCH(QDate, date);
    DateRow row(held);
    QVERIFY(row.active);
    QGuiApplication::clipboard()->setText(clipboard);
    // With everything selected, the paste replaces the whole date instead of going into one part.
    row.selectAll();
    QTest::keyClick(row.edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(row.edit->text(), shown);
    QCOMPARE(row.edit->date(), date);
}

void ThaiDateEditTest::calendarNamesThaiDays()
{
    // Under the C locale the default day names are English, so Thai ones can only come from the
    // widget.
    DefaultLocale inLocale{QLocale(QLocale::C)};
    ui::ThaiDateEdit edit(held);
    auto *days = edit.calendarWidget()->findChild<QTableView *>();
    QVERIFY(days);
    QStringList header;
    // The calendar's table keeps the day names in its row 0, as ordinary cells.
    for (int column = 0; column < days->model()->columnCount(); ++column)
        header << days->model()->index(0, column).data().toString();
    header.removeAll(QString()); // the week-number column
    QCOMPARE(header.size(), 7);
    const QStringList thai{"อา.", "จ.", "อ.", "พ.", "พฤ.", "ศ.", "ส."};
    // Each name is looked up in the list without regard to its place, so the test doesn't depend
    // on which day starts the week.
    for (const QString &name : header)
        QVERIFY2(thai.contains(name), qPrintable(name));
}

void ThaiDateEditTest::calendarHeadingNamesTheBuddhistYear_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    // Rows run under both locales and all expect Thai month names, so the heading must not follow
    // the user's locale.
    const QLocale c(QLocale::C), thai(QLocale::Thai, QLocale::Thailand);
    QTest::newRow("new year's eve") << QDate(2026, 12, 31) << c << "2569"
                                    << "ธันวาคม";
    QTest::newRow("thai month names") << QDate(2024, 2, 29) << thai << "2567"
                                      << "กุมภาพันธ์";
    QTest::newRow("first of the range") << QDate(1900, 1, 1) << c << "2443"
                                        << "มกราคม";
}

void ThaiDateEditTest::calendarHeadingNamesTheBuddhistYear()
{
    QFETCH(QDate, date);
    QFETCH(QLocale, locale);
    QFETCH(QString, year);
    QFETCH(QString, month);
    DefaultLocale inLocale(locale);
    ui::ThaiDateEdit edit(date);
    ui::ThaiCalendarWidget *calendar = calendarOf(edit);
    QVERIFY(calendar);
    // Qt's own heading, which names the Christian year, stays hidden.
    QVERIFY(!calendar->isNavigationBarVisible());
    QCOMPARE(headingYear(calendar), year);
    QCOMPARE(headingMonth(calendar), month);
    // The era stops at the heading; the selected day is the ordinary date.
    QCOMPARE(calendar->selectedDate(), date);
    QCOMPARE(edit.date(), date);
}

void ThaiDateEditTest::turningThePageAcrossTheYear()
{
    DefaultLocale inLocale{QLocale(QLocale::C)};
    const QDate held(2026, 12, 31);
    ui::ThaiDateEdit edit(held);
    QCalendarWidget *calendar = dropDown(edit);
    QVERIFY(calendar);
    // From December 2026 one page on is January 2027: the heading says 2570 while yearShown()
    // gives 2027.
    part<QToolButton>(calendar, "nextMonth")->click();
    QCOMPARE(headingYear(calendar), QString("2570"));
    QCOMPARE(headingMonth(calendar), QString("มกราคม"));
    QCOMPARE(calendar->yearShown(), 2027);
    // Two pages back from January 2027 cross the year again and end in November 2026, year 2569.
    part<QToolButton>(calendar, "prevMonth")->click();
    part<QToolButton>(calendar, "prevMonth")->click();
    QCOMPARE(headingYear(calendar), QString("2569"));
    QCOMPARE(headingMonth(calendar), QString("พฤศจิกายน"));
    // A page turned from the program (or the keyboard) moves the heading too.
    calendar->setCurrentPage(2024, 1);
    QCOMPARE(headingYear(calendar), QString("2567"));
    // Turning pages only browses. The selected day, the box's date and its text all stay at 31
    // December 2026.
    QCOMPARE(calendar->selectedDate(), held);
    QCOMPARE(edit.date(), held);
    QCOMPARE(edit.text(), QString("31/12/2569"));
}

void ThaiDateEditTest::arrowsStopAtTheEndsOfTheRange()
{
    // The 15th, not the 1st: the back arrow is off throughout the first month of the range,
    // whatever the day.
    ui::ThaiDateEdit first(QDate(1900, 1, 15));
    QCalendarWidget *calendar = calendarOf(first);
    QVERIFY(!part<QToolButton>(calendar, "prevMonth")->isEnabled());
    QVERIFY(part<QToolButton>(calendar, "nextMonth")->isEnabled());
    // The upper end is read from the box itself. Its year shows as 9999, the last of four digits,
    // which is 9456 in the Christian era.
    ui::ThaiDateEdit last(first.maximumDate());
    calendar = calendarOf(last);
    QCOMPARE(headingYear(calendar), QString("9999"));
    QVERIFY(part<QToolButton>(calendar, "prevMonth")->isEnabled());
    QVERIFY(!part<QToolButton>(calendar, "nextMonth")->isEnabled());
}

void ThaiDateEditTest::yearEditorTakesTheBuddhistYear_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("editorOpen");
    QTest::newRow("typed and entered") << "2570" << int(Qt::Key_Return) << "2570" << false;
    // Escape closes the editor and drops the typed 2580, so the page stays on 2569.
    QTest::newRow("typed, escaped") << "2580" << int(Qt::Key_Escape) << "2569" << false;
    // Nothing is typed in this row; the Down key alone turns the page to 2568 and leaves the
    // editor open.
    QTest::newRow("stepped down") << "" << int(Qt::Key_Down) << "2568" << true;
}

void ThaiDateEditTest::yearEditorTakesTheBuddhistYear()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(QString, shown);
    QFETCH(bool, editorOpen);
    const QDate held(2026, 12, 31);
    ui::ThaiDateEdit edit(held);
    QCalendarWidget *calendar = dropDown(edit);
    QVERIFY(calendar);
    auto *yearEdit = part<QSpinBox>(calendar, "yearEdit");
    part<QToolButton>(calendar, "yearButton")->click();
    QVERIFY(yearEdit->isVisible());
    QCOMPARE(yearEdit->text(), QString("2569"));
    // No select-all comes first, so opening the editor must leave its year ready to be
    // overwritten: typing 2570 has to replace 2569, not add to it.
    QTest::keyClicks(yearEdit, typed);
    QTest::keyClick(yearEdit, Qt::Key(key));
    QCOMPARE(yearEdit->isVisible(), editorOpen);
    // The page is compared in both states of the editor, which shows that a step turns it at once;
    // the heading is read only after the editor has closed.
    QCOMPARE(calendar->yearShown() + 543, shown.toInt());
    if (!editorOpen)
        QCOMPARE(headingYear(calendar), shown);
    // The editor turns pages only: the calendar stays down and the box keeps its date.
    QVERIFY(calendar->isVisible());
    QCOMPARE(edit.date(), held);
}

void ThaiDateEditTest::pickedDayIsTheOrdinaryDate()
{
    DefaultLocale inLocale{QLocale(QLocale::Thai, QLocale::Thailand)};
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    row->addWidget(new QLabel("ถึงวันที่"));
    auto *edit = new ui::ThaiDateEdit(QDate(2026, 12, 31));
    row->addWidget(edit);
    row->addStretch();
    window.resize(1366, 768);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCalendarWidget *calendar = dropDown(*edit);
    QVERIFY(calendar);
    // The calendar hands its focus to the view of the days, so the keys are sent there and not to
    // the calendar itself.
    QWidget *days = calendar->focusProxy();
    QVERIFY(days);
    // Right from 31 December selects 1 January, and the page and heading have to follow into 2570.
    QTest::keyClick(days, Qt::Key_Right);
    QCOMPARE(headingYear(calendar), QString("2570"));
    QCOMPARE(headingMonth(calendar), QString("มกราคม"));
    // Taken before Return, which closes the popup.
    savePictureWithCalendar(window, *calendar, "thaidateedit_calendar");
    QTest::keyClick(days, Qt::Key_Return);
    // Waits for the popup to close, by which time the picked day must be in the box.
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(edit->date(), QDate(2027, 1, 1));
    QCOMPARE(edit->text(), QString("01/01/2570"));
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because a Q_OBJECT class defined in a .cpp needs its generated code in the same unit.
QTEST_MAIN(ThaiDateEditTest)
#include "tst_thaidateedit.moc"
