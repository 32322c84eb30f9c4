/*
 * Supplies the shared pieces of the appointment reports: the select and its date condition, the
 * grid columns, and two print layouts, one for all appointments and one for a single person. The
 * select ends in an open where clause which the condition is shaped to follow, and the grid and
 * the layouts name the same result columns. The functions keep no state; the one-person layout
 * reads the frame's Query1 while the report prints.
 */
#include "reports/visits/AppointmentParts.h"

#include "db/Dialect.h"

namespace reports
{

namespace
{

const QString title = QStringLiteral(" รายงานการนัดพบแพทย์");

} // namespace

QVector<Field> appointmentFields()
{
    QVector<Field> f;
    // Each name serves twice, as the result alias in capitals and as the column in lower case, so
    // SERV_NO becomes the pair SERV_NO and serv_no. A name added here must therefore be a real
    // column of service.
    for (const char *n : {"SERV_NO", "SERV_DATE", "CUST_NAME", "APP_DATE", "APP_TIME", "APP_FOR",
                          "MAKER_NO", "MAKER_NAME"})
        f.append({QLatin1String(n), QString::fromLatin1(n).toLower()});
    return f;
}

// The text ends with "where", so it is incomplete until the caller appends a condition.
QString appointmentSelect()
{
    return QStringLiteral("select ") + selectList(appointmentFields()) +
           QStringLiteral(" from service where ");
}

QVector<db::Column> appointmentGridColumns(PersonFirst first)
{
    const db::Column doctor = gridColumn(QStringLiteral("MAKER_NAME"), QStringLiteral("แพทย์"), 170);
    const db::Column patient =
        gridColumn(QStringLiteral("CUST_NAME"), QStringLiteral("ชื่อลูกค้า"), 200);
    QVector<db::Column> columns;
    // Just the first two columns trade places; the appointment columns after them are the same for
    // either order.
    if (first == PersonFirst::Doctor)
        columns << doctor << patient;
    else
        columns << patient << doctor;
    return columns << gridColumn(QStringLiteral("APP_DATE"), QStringLiteral("วันที่นัด"), 90, centred)
                   << gridColumn(QStringLiteral("APP_TIME"), QStringLiteral("เวลานัด"), 70, centred)
                   << gridColumn(QStringLiteral("APP_FOR"), QStringLiteral("วัตถุประสงค์"), 220)
                   << gridColumn(QStringLiteral("SERV_NO"), QStringLiteral("เลขที่ใบสำคัญ"), 110,
                                 centred)
                   << gridColumn(QStringLiteral("SERV_DATE"), QStringLiteral("วันที่รักษา"), 90,
                                 centred);
}

// Visits without an appointment date drop out: a blank one fails the first test, and so does a
// null one, because its comparison is not true. The range includes both ends. The caller binds
// :mBegin and :mEnd, in the same sortable form that the dialect gives app_date.
QString appointmentCondition(const db::Dialect &dialect)
{
    return QStringLiteral(" trim(app_date) <> '' and ") +
           dialect.sortableDate(QStringLiteral("app_date")) +
           QStringLiteral(" between :mBegin and :mEnd ");
}

// The frame goes unused, as this layout needs nothing beyond the report's own rows; the doctor is
// a column here.
void designAllAppointments(report::Report &report, ReportFrame &)
{
    ListLayout spec;
    spec.title = title;
    spec.columns = {{QStringLiteral("ชื่อแพทย์"), QStringLiteral("maker_name"), 2},
                    {QStringLiteral("ชื่อลูกค้า"), QStringLiteral("CUST_NAME"), 2.4},
                    {QStringLiteral("วันที่นัด"), QStringLiteral("app_date"), 1.1},
                    {QStringLiteral("เวลานัด"), QStringLiteral("app_time"), 0.8},
                    {QStringLiteral("วัตถุประสงค์การนัด"), QStringLiteral("app_for"), 2.8}};
    spec.footerHeight = 4;
    listLayout(report, spec);
}

// The chosen person goes into the page header and the other party into a column. For one doctor's
// list, personField would be maker_name and otherField CUST_NAME.
void designOnePersonAppointments(report::Report &report, ReportFrame &frame, const QString &caption,
                                 const QString &personField, const QString &otherCaption,
                                 const QString &otherField)
{
    ListLayout spec;
    spec.title = title;
    spec.subtitle = caption;
    spec.columns = {{QStringLiteral("วันที่ตรวจรักษา"), QStringLiteral("serv_date"), 1.2},
                    {QStringLiteral("เลขใบสำคัญ"), QStringLiteral("serv_no"), 1.3},
                    {otherCaption, otherField, 2.3},
                    {QStringLiteral("วันที่นัด"), QStringLiteral("app_date"), 1.1},
                    {QStringLiteral("เวลานัด"), QStringLiteral("app_time"), 0.8},
                    {QStringLiteral("วัตถุประสงค์การนัด"), QStringLiteral("app_for"), 2.6}};
    spec.footerHeight = 4;
    listLayout(report, spec);
    report::Band *header = report.band(report::BandKind::PageHeader);
    // The subtitle is cut to 30 mm because the person's name starts at 30 mm on the same line; a
    // wider caption would run into it. Both depend on the header that listLayout() has just made.
    header->element(QStringLiteral("subtitle"))->rect.setWidth(30);
    header
        ->addText(QStringLiteral("person"), QRectF(30, 9, 110, 6), QString(),
                  {QStringLiteral("CordiaUPC"), 14})
        .shrinkToFit = true;
    // Local pointers are captured because the lambda runs during printing, after this function has
    // returned; personField is copied for the same reason.
    report::Report *r = &report;
    db::Query *q = frame.Query1;
    header->beforePrint = [r, q, personField](report::Band &band) {
        // The page header prints before the page's first row: that row's person.
        const int row = qMax(0, r->currentRow());
        band.element(QStringLiteral("person"))->text = q->value(row, personField).toString();
    };
}

} // namespace reports
