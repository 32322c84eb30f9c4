// A memo held to its column's width refuses what would pass it, by key, by Enter or by paste:
// the text before and after the cursor and the cursor itself stay where they were, and a paste
// keeps only the part that fits.

#include "platform/ui/TextLimit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QtTest>

// Caps a QPlainTextEdit with ui::limitText, drives it with key events and the clipboard, and
// compares its text and cursor with the expected values. One table feeds excessIsRefused, where
// the typed column also picks the route: empty means paste, a lone carriage return means Enter,
// anything else is typed. The other two tests send no events: they set the text from code, before
// or after the limit is given, and read the limit back through ui::textLimit.
class TextLimitTest : public QObject
{
    Q_OBJECT
private slots:
    void excessIsRefused_data();
    void excessIsRefused();
    void textSetByTheProgramIsCut();
    void laterLimitCutsTheText();
};

void TextLimitTest::excessIsRefused_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selected");  // characters selected after the cursor
    QTest::addColumn<QString>("typed"); // keys; empty: the clipboard is pasted
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    const QString full = "abcdefghij";
    QTest::newRow("full, typing at the end") << full << 10 << 0 << "XY"
                                             << "" << full << 10;
    QTest::newRow("full, typing inside") << full << 3 << 0 << "XY"
                                         << "" << full << 3;
    QTest::newRow("full, Enter") << full << 5 << 0 << "\r"
                                 << "" << full << 5;
    QTest::newRow("room for two of three keys") << "abcdefgh" << 8 << 0 << "XYZ"
                                                << ""
                                                << "abcdefghXY" << 10;
    // Replacing "cd" frees two places in a full box, so both keys fit: 10 - 2 + 2 = 10.
    QTest::newRow("typing over a selection") << full << 2 << 2 << "XY"
                                             << ""
                                             << "abXYefghij" << 4;
    QTest::newRow("paste into room for two") << "abcdefgh" << 2 << 0 << ""
                                             << "12345"
                                             << "ab12cdefgh" << 4;
    // The same two freed places take "12" of the paste; the "3" would be the eleventh character.
    QTest::newRow("paste over a selection") << full << 2 << 2 << ""
                                            << "123"
                                            << "ab12efghij" << 4;
    QTest::newRow("paste into a full box") << full << 10 << 0 << ""
                                           << "123" << full << 10;
    // Vowel signs and tone marks count as characters of their own, which makes this text 12 long.
    QTest::newRow("Thai at the limit") << "สวัสดีครับผม" << 12 << 0 << ""
                                       << "ค่ะ"
                                       << "สวัสดีครับผม" << 12;
}

void TextLimitTest::excessIsRefused()
{
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(int, selected);
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    QPlainTextEdit box;
    // The limit is 10, or the length of a longer starting text: "abcdefgh" leaves room for two,
    // the Thai row gets 12 and is full. It is never below that length, so setPlainText puts the
    // text in whole.
    ui::limitText(&box, qMax(10, int(before.size())));
    box.setPlainText(before);
    QTextCursor at = box.textCursor();
    at.setPosition(cursor);
    // The anchor stays at cursor while the position moves on: 2 and 2 select "cd". With selected
    // at 0 nothing is selected.
    at.setPosition(cursor + selected, QTextCursor::KeepAnchor);
    box.setTextCursor(at);
    if (typed.isEmpty()) {
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    } else if (typed == "\r") {
        QTest::keyClick(&box, Qt::Key_Return);
    } else {
        QTest::keyClicks(&box, typed);
    }
    QCOMPARE(box.toPlainText(), after);
    QCOMPARE(box.textCursor().position(), cursorAfter);
}

void TextLimitTest::textSetByTheProgramIsCut()
{
    QPlainTextEdit box;
    ui::limitText(&box, 5);
    box.setPlainText("abcdefgh");
    QCOMPARE(box.toPlainText(), QString("abcde"));
    QCOMPARE(ui::textLimit(&box), 5);
}

void TextLimitTest::laterLimitCutsTheText()
{
    QPlainTextEdit box;
    box.setPlainText("abcdefgh");
    ui::limitText(&box, 6); // a box that already holds more is cut at once
    QCOMPARE(box.toPlainText(), QString("abcdef"));
    // A second call replaces the first limit, here 6 by 4, and cuts again from the end.
    ui::limitText(&box, 4);
    QCOMPARE(box.toPlainText(), QString("abcd"));
    QCOMPARE(ui::textLimit(&box), 4);
}

QTEST_MAIN(TextLimitTest)
#include "tst_textlimit.moc"
