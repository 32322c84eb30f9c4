// Every form's boxes keep what the user types: an editable combo box does not complete a typed
// "1" to the item "10" of its list, every date box is the Buddhist-era one, which takes a typed
// leap day of a Buddhist-era year exactly, and a memo at its column's width refuses further
// keys and pastes without moving its text or its cursor.

#include "platform/ui/TextLimit.h"
#include "platform/ui/ThaiDateEdit.h"
#include "tests/app/MenuDesk.h"

#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QtTest>
#include <memory>

using testing::MenuDesk;

// Opens the program's forms from one shared menu desk and types into their boxes as a user would.
// One test takes the desk's list of form items and goes through the combo and date boxes it finds
// on each form, gathering faults in a list that is judged at the end. The other works from a table
// of memos with their limits, fills a memo to its limit and then tries to add more by key and by
// paste. The desk lives from initTestCase to cleanupTestCase.
class TypedBoxesTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_desk = std::make_unique<MenuDesk>(); }
    void cleanupTestCase() { m_desk.reset(); }
    // QTest calls this after each table row, even one that failed and returned early, so the next
    // row does not start with forms left open.
    void cleanup() { m_desk->closeAll(); }
    void boxesKeepWhatIsTyped_data();
    void boxesKeepWhatIsTyped();
    void memoAtItsLimitKeepsItsText_data();
    void memoAtItsLimitKeepsItsText();

private:
    std::unique_ptr<MenuDesk> m_desk;
};

void TypedBoxesTest::boxesKeepWhatIsTyped_data()
{
    QTest::addColumn<QString>("item");
    // The rows come from the desk's own list, so an item added there is tested without a change
    // here.
    for (const QString &item : MenuDesk::formItems())
        QTest::newRow(qPrintable(item)) << item;
}

void TypedBoxesTest::boxesKeepWhatIsTyped()
{
    QFETCH(QString, item);
    QWidget *form = m_desk->open(item);
    QVERIFY2(form, qPrintable(item + " opened no form"));
    // Faults are collected instead of stopping at the first, so one run names all the bad boxes of
    // a form.
    QStringList wrong;
    for (QComboBox *combo : form->findChildren<QComboBox *>()) {
        if (!combo->isEditable())
            continue;
        // An editable QComboBox completes inline unless told otherwise; one with no completer at
        // all is fine too.
        const QCompleter *completer = combo->completer();
        if (completer && completer->completionMode() == QCompleter::InlineCompletion)
            wrong << combo->objectName() + " completes inline";
        // The box the form shows ready for typing gets "1" typed, with "10" in its list.
        if (!combo->isVisible() || !combo->isEnabled() || combo->lineEdit()->isReadOnly())
            continue;
        // Qt gives keyboard focus only within the active window, so the window is activated before
        // setFocus.
        combo->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(combo->window()));
        combo->setFocus();
        if (combo->findText("10") < 0) {
            // Adding an item to an empty combo box changes its current index, and the form's slots
            // would react. The blocker ends with these braces, so the typing below sends its
            // signals as usual.
            const QSignalBlocker quiet(combo);
            combo->addItem("10");
        }
        // With the old text selected the key replaces it; otherwise "5" would become "51".
        combo->lineEdit()->selectAll();
        QTest::keyClick(combo->lineEdit(), '1');
        // Inline completion would show here as "10", the added "0" being part of the text.
        if (combo->currentText() != "1")
            wrong << combo->objectName() + " shows " + combo->currentText();
    }
    for (QDateEdit *date : form->findChildren<QDateEdit *>()) {
        if (!qobject_cast<ui::ThaiDateEdit *>(date)) {
            wrong << date->objectName() + " is not a Buddhist-era date box";
            continue;
        }
        if (!date->isEnabled() || date->isReadOnly())
            continue;
        date->selectAll();
        // 2567 - 543 = 2024, a leap year, while 2567 read as a Gregorian year is not one. A box
        // that checks the typed year without converting it cannot accept 29 February.
        QTest::keyClicks(date, "29/02/2567");
        // The box holds the Gregorian date but shows the Buddhist-era year, so both sides are
        // compared.
        if (date->date() != QDate(2024, 2, 29) || date->text() != "29/02/2567")
            wrong << date->objectName() + " took " + date->text();
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(", ")));
}

void TypedBoxesTest::memoAtItsLimitKeepsItsText_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<int>("limit"); // the column's width
    // A limit belongs to the form and memo together: Memo1 takes 100 characters here but 200 on
    // the examination station.
    QTest::newRow("appointment desk, purpose") << "mmprint_appointment"
                                               << "Memo1" << 100;
    QTest::newRow("examination station, purpose") << "mRecieve"
                                                  << "Memo3" << 100;
    QTest::newRow("combined form, purpose") << "mRecieve_Serv"
                                            << "Memo3" << 100;
    QTest::newRow("examination station, remark") << "mRecieve"
                                                 << "Memo1" << 200;
    QTest::newRow("examination station, treatment") << "mRecieve"
                                                    << "Memo2" << 150;
    QTest::newRow("product register, properties") << "mPart"
                                                  << "Memo1" << 200;
}

void TypedBoxesTest::memoAtItsLimitKeepsItsText()
{
    QFETCH(QString, item);
    QFETCH(QString, memo);
    QFETCH(int, limit);
    QWidget *form = m_desk->open(item);
    QVERIFY2(form, qPrintable(item + " opened no form"));
    auto *box = form->findChild<QPlainTextEdit *>(memo);
    QVERIFY(box);
    QCOMPARE(ui::textLimit(box), limit);
    box->setReadOnly(false); // as in the form's edit mode
    QString full;
    // The letters run from a to z and start over, so neighbours differ and a shifted or lost
    // character shows in the comparison. For a limit of 100 the last one is 99 % 26 = 21, the
    // letter v.
    for (int i = 0; i < limit; ++i)
        full += QChar(u'a' + i % 26);
    box->setPlainText(full);
    // setPlainText leaves the cursor at the start; at the end its position equals the limit, which
    // the checks below rely on.
    box->moveCursor(QTextCursor::End);
    QTest::keyClicks(box, "XY");
    QCOMPARE(box->toPlainText(), full);
    QCOMPARE(box->textCursor().position(), limit);
    // A paste inserts its text in one step and not key by key, so the limit has to hold there
    // separately.
    QGuiApplication::clipboard()->setText("XY");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->toPlainText(), full);
    QCOMPARE(box->textCursor().position(), limit);
}

QTEST_MAIN(TypedBoxesTest)
#include "tst_typedboxes.moc"
