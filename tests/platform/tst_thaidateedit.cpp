// The date picker shows Buddhist-era years and reads them back, typed or stepped.

#include "platform/ui/ThaiDateEdit.h"

#include <QLineEdit>
#include <QtTest>

class ThaiDateEditTest : public QObject
{
    Q_OBJECT
private slots:
    void showsTheBuddhistYear_data();
    void showsTheBuddhistYear();
    void typedBuddhistDateIsTaken_data();
    void typedBuddhistDateIsTaken();
    void steppingKeepsTheEra();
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

QTEST_MAIN(ThaiDateEditTest)
#include "tst_thaidateedit.moc"
