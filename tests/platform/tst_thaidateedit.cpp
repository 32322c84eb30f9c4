// The date picker shows Buddhist-era years and reads them back, typed or stepped; the calendar
// it drops down names the same years, in its heading and its year editor.

#include "platform/ui/ThaiCalendarWidget.h"
#include "platform/ui/ThaiDateEdit.h"
#include "tests/fixtures/FormDriver.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

namespace
{

// The program runs in the user's locale; a case that names one puts it back afterwards.
struct DefaultLocale {
    explicit DefaultLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before); }
    QLocale before;
};

template <typename T> T *part(QWidget *calendar, const char *name)
{
    return testing::component<T>(*calendar, QLatin1String(name));
}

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
    QTest::mouseClick(&edit, Qt::LeftButton, {}, QPoint(edit.width() - 6, edit.height() / 2));
    QCalendarWidget *calendar = edit.calendarWidget();
    return calendar && QTest::qWaitForWindowExposed(calendar->window()) ? calendar : nullptr;
}

// With CLINIC_REPORT_PNG naming a folder, the window with the calendar dropped over it.
void savePictureWithCalendar(QWidget &window, QCalendarWidget &calendar, const QString &stem)
{
    const QString folder = qEnvironmentVariable("CLINIC_REPORT_PNG");
    if (folder.isEmpty())
        return;
    QPixmap picture = window.grab();
    QPainter painter(&picture);
    QWidget *popup = calendar.window();
    painter.drawPixmap(window.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
    painter.end();
    picture.save(folder + "/" + stem + ".png");
}

} // namespace

class ThaiDateEditTest : public QObject
{
    Q_OBJECT
private slots:
    void showsTheBuddhistYear_data();
    void showsTheBuddhistYear();
    void typedBuddhistDateIsTaken_data();
    void typedBuddhistDateIsTaken();
    void steppingKeepsTheEra();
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
    QCOMPARE(edit.text(), shown);
    QCOMPARE(edit.date(), date);
}

void ThaiDateEditTest::typedBuddhistDateIsTaken_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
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
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    edit.setFocus();
    edit.setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(&edit, typed);
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.date(), date);
    QCOMPARE(edit.text(), date.toString("dd/MM/") + QString::number(date.year() + 543));
}

void ThaiDateEditTest::steppingKeepsTheEra()
{
    ui::ThaiDateEdit edit(QDate(2026, 12, 31));
    edit.setCurrentSection(QDateTimeEdit::DaySection);
    edit.stepBy(-1);
    QCOMPARE(edit.date(), QDate(2026, 12, 30));
    QCOMPARE(edit.text(), QString("30/12/2569"));
    edit.setCurrentSection(QDateTimeEdit::YearSection);
    edit.stepBy(1);
    QCOMPARE(edit.date(), QDate(2027, 12, 30));
    QCOMPARE(edit.text(), QString("30/12/2570"));
}

void ThaiDateEditTest::calendarHeadingNamesTheBuddhistYear_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    const QLocale c(QLocale::C), thai(QLocale::Thai, QLocale::Thailand);
    QTest::newRow("new year's eve") << QDate(2026, 12, 31) << c << "2569"
                                    << "December";
    QTest::newRow("thai month names") << QDate(2024, 2, 29) << thai << "2567"
                                      << "กุมภาพันธ์";
    QTest::newRow("first of the range") << QDate(1900, 1, 1) << c << "2443"
                                        << "January";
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
    part<QToolButton>(calendar, "nextMonth")->click();
    QCOMPARE(headingYear(calendar), QString("2570"));
    QCOMPARE(headingMonth(calendar), QString("January"));
    QCOMPARE(calendar->yearShown(), 2027);
    part<QToolButton>(calendar, "prevMonth")->click();
    part<QToolButton>(calendar, "prevMonth")->click();
    QCOMPARE(headingYear(calendar), QString("2569"));
    QCOMPARE(headingMonth(calendar), QString("November"));
    // A page turned from the program (or the keyboard) moves the heading too.
    calendar->setCurrentPage(2024, 1);
    QCOMPARE(headingYear(calendar), QString("2567"));
    QCOMPARE(calendar->selectedDate(), held);
    QCOMPARE(edit.date(), held);
    QCOMPARE(edit.text(), QString("31/12/2569"));
}

void ThaiDateEditTest::arrowsStopAtTheEndsOfTheRange()
{
    ui::ThaiDateEdit first(QDate(1900, 1, 15));
    QCalendarWidget *calendar = calendarOf(first);
    QVERIFY(!part<QToolButton>(calendar, "prevMonth")->isEnabled());
    QVERIFY(part<QToolButton>(calendar, "nextMonth")->isEnabled());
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
    QTest::newRow("typed, escaped") << "2580" << int(Qt::Key_Escape) << "2569" << false;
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
    QTest::keyClicks(yearEdit, typed);
    QTest::keyClick(yearEdit, Qt::Key(key));
    QCOMPARE(yearEdit->isVisible(), editorOpen);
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
    QWidget *days = calendar->focusProxy();
    QVERIFY(days);
    QTest::keyClick(days, Qt::Key_Right);
    QCOMPARE(headingYear(calendar), QString("2570"));
    QCOMPARE(headingMonth(calendar), QString("มกราคม"));
    savePictureWithCalendar(window, *calendar, "thaidateedit_calendar");
    QTest::keyClick(days, Qt::Key_Return);
    QTRY_VERIFY(!calendar->isVisible());
    QCOMPARE(edit->date(), QDate(2027, 1, 1));
    QCOMPARE(edit->text(), QString("01/01/2570"));
}

QTEST_MAIN(ThaiDateEditTest)
#include "tst_thaidateedit.moc"
