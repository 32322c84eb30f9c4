#include "stations/lab/LabTests.h"
#include "db/Query.h"

namespace labtests
{

QStringList lineCaptions(QSqlDatabase db)
{
    db::Query tests(db);
    tests.setSql(QStringLiteral(" select lap_no from lap_table order by lap_no "));
    tests.open();
    QStringList captions;
    for (int i = 0; i < shownLines; ++i) {
        // Past the last row the cursor stays on it, so its code repeats.
        captions << tests.text(QStringLiteral("lap_no"));
        tests.next();
    }
    return captions;
}

QString resultColumn(int line)
{
    return QStringLiteral("lap_rs%1").arg(line);
}

} // namespace labtests
