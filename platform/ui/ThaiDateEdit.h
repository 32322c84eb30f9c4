#pragma once
// A date box that shows and takes Buddhist-era dates (dd/MM/yyyy, the year + 543), as every
// other date of the program does; the date it holds is the ordinary one. Qt's own section
// editing would read the text as a Christian date (29/02/2567 is no date in the year 2567), so
// the box edits its three parts itself: digits typed into a part fill it and move on to the
// next, '/' moves on too, Up and Down step the part under the cursor, a pasted date is typed in.
// A date that does not exist (31/06, 29/02 of a common year) stays as typed, in red, while the
// box holds the date it had before the typing began; the date is refused in so many words when
// the user ends the entry, and the box shows that date again: it never turns it into another. It
// drops down a calendar that names the same years, with Thai month and day names.

#include <QDateEdit>

namespace ui
{

class ThaiDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit ThaiDateEdit(QWidget *parent = nullptr);
    explicit ThaiDateEdit(const QDate &date, QWidget *parent = nullptr);

    // Steps the part under the cursor: days, months or years.
    void stepBy(int steps) override;

    // The date the text shows; invalid while it shows one that does not exist or lies out of
    // the box's range.
    QDate shownDate() const;

protected:
    QString textFromDateTime(const QDateTime &dateTime) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    enum Part { Day, Month, Year };

    Part partAt(int position) const;
    Part partUnderCursor() const;
    void typeCharacter(QChar c);
    void typeDigit(int digit);
    void clearParts();
    void pasteText();
    void showText(const QString &text);
    void selectPart(Part part);
    void placeCursor(int position);
    void userMovedCursor();
    void showValidity();
    void holdEntryStart();

    Part m_part = Day;      // the part typed digits go into
    QString m_digits;       // the digits typed into that part since the user entered it
    bool m_placing = false; // the box itself moves the cursor, so the typing goes on
    QDate m_entryStart;     // the date held when the user began typing; kept while none exists
    bool m_holding = false; // putting the entry's start back under the text as typed
};

} // namespace ui
