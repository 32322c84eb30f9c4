/*
 * Creates the four appointment inputs and moves their text between a service row and an
 * Appointment. The boxes are limited to the column widths that appointmentAccepted checks again
 * before a save.
 */
#include "printouts/slips/AppointmentBoxes.h"
#include "core/FormChrome.h"
#include "db/Query.h"
#include "platform/ui/TextLimit.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace printouts
{

namespace
{
const QString dateHint = QStringLiteral("รูปแบบ พ.ศ. เช่น 31/01/2545");

// The box is created without a parent, so the caller has to place it in a layout or parent that
// owns it. The limit also cuts text set by fill, not just typing.
QLineEdit *box(const char *name, int width)
{
    auto *e = chrome::named(new QLineEdit, name);
    e->setMaxLength(width);
    return e;
}
} // namespace

AppointmentBoxes AppointmentBoxes::build(const char *dateName, const char *timeName,
                                         const char *purposeName, const char *prepareName,
                                         int purposeHeight)
{
    AppointmentBoxes b{box(dateName, appDateWidth), box(timeName, appTimeWidth),
                       chrome::named(new QPlainTextEdit, purposeName),
                       box(prepareName, appPrepareWidth)};
    b.date->setToolTip(dateHint);
    b.prepare->setToolTip(dateHint);
    b.purpose->setFixedHeight(purposeHeight);
    // The purpose may be typed on several lines but holds no more than its column.
    ui::limitText(b.purpose, appForWidth);
    return b;
}

void AppointmentBoxes::fill(const db::Query &row) const
{
    date->setText(row.text(QStringLiteral("app_date")));
    time->setText(row.text(QStringLiteral("app_time")));
    purpose->setPlainText(row.text(QStringLiteral("app_for")));
    prepare->setText(row.text(QStringLiteral("app_prepare")));
}

Appointment AppointmentBoxes::typed() const
{
    // The order follows the fields of Appointment, where the prepare box becomes remark. Line
    // breaks in the purpose count towards its width.
    return {date->text(), time->text(), purpose->toPlainText(), prepare->text()};
}

} // namespace printouts
