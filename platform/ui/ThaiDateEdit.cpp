#include "platform/ui/ThaiDateEdit.h"

#include "platform/ui/BuddhistEra.h"
#include "platform/ui/ThaiCalendarWidget.h"

#include <QRegularExpression>

namespace ui
{

namespace
{
// "dd/MM/" followed by the four digits of the year, moved by years; other text unchanged.
QString shiftYear(const QString &text, int years)
{
    static const QRegularExpression shape(QStringLiteral(R"(^(\d{1,2}/\d{1,2}/)(\d{4})$)"));
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return text;
    return m.captured(1) + QString::number(m.captured(2).toInt() + years);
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
}

QString ThaiDateEdit::textFromDateTime(const QDateTime &dateTime) const
{
    return shiftYear(QDateEdit::textFromDateTime(dateTime), buddhistEra);
}

QDateTime ThaiDateEdit::dateTimeFromText(const QString &text) const
{
    return QDateEdit::dateTimeFromText(shiftYear(text, -buddhistEra));
}

QValidator::State ThaiDateEdit::validate(QString &input, int &pos) const
{
    // The typed text is checked as its Gregorian twin; what the box shows stays as typed.
    QString gregorian = shiftYear(input, -buddhistEra);
    const QValidator::State state = QDateEdit::validate(gregorian, pos);
    return state == QValidator::Acceptable && gregorian.size() != input.size()
               ? QValidator::Intermediate
               : state;
}

} // namespace ui
