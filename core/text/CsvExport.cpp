#include "core/text/CsvExport.h"

#include "core/Globals.h"
#include "core/Language.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"

#include <QSaveFile>
#include <QStringEncoder>

namespace
{

bool thai()
{
    return languageIsThai();
}

// Single quotes hold each name and value; a quote inside one is doubled so that a reader
// that quotes with ' gets the value back whole.
QString quoted(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// The dataset's own text of a value: a float with up to 15 significant digits (1234.5,
// 0.3 rather than 0.30000000000000004), anything else as its text; NULL as nothing.
QString displayText(const QVariant &value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 15);
    default:
        return value.toString();
    }
}

QByteArray csvLine(const QStringList &texts)
{
    QStringList cells;
    cells.reserve(texts.size());
    for (const QString &t : texts)
        cells << quoted(t);
    // The clinic's Thai code page, which the spreadsheets the reports go to expect.
    QStringEncoder thaiCodePage("windows-874");
    return QByteArray(thaiCodePage(cells.join(QLatin1Char(',')))) + "\r\n";
}

} // namespace

QString CsvFolderPath()
{
    return my_app_path + QStringLiteral("CSV/");
}

bool DataSetToCsv(const QString &fileName, db::Query &query)
{
    query.first();
    if (query.isEmpty()) {
        ui::message(thai() ? QStringLiteral("ไม่มีรายการ...") : QStringLiteral("No Data..."));
        return false;
    }
    const QStringList names = query.fieldNames();
    QByteArray content = csvLine(names);
    for (int row = 0; row < query.recordCount(); ++row) {
        QStringList values;
        values.reserve(names.size());
        for (int column = 0; column < names.size(); ++column)
            values << displayText(query.value(row, column));
        content += csvLine(values);
    }
    query.last(); // the cursor ends after the last record, as after walking the rows

    // Written beside the old file and put in its place only when complete, so a failed
    // write leaves any earlier export as it was.
    QSaveFile file(fileName);
    const bool written =
        file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
    if (written)
        ui::message(thai() ? QStringLiteral("บันทึกลงแฟ้ม  ") + fileName + QStringLiteral(" สำเร็จ...")
                           : QStringLiteral("Save  ") + fileName + QStringLiteral(" OK..."));
    else
        ui::message(thai() ? QStringLiteral("ไม่สามารถดำเนิการได้...")
                           : QStringLiteral(" File not save..."));
    return written;
}
