/*
 * Puts the rows a report test needs into a fresh data folder, opens report windows without a main
 * window, and reads back what they wrote or how their query would run. The row writers end in one
 * insert helper that binds the values by column name. The fixture loads the globals first, so it
 * has to exist before a form is opened. Report windows then belong to the caller, and the files
 * are looked for in the CSV folder below the fixture's data path.
 */
#include "tests/reports/ReportTestSupport.h"

#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "reports/ReportFrame.h"
#include "reports/ReportsForms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QTest>

namespace testing
{

ReportFixture::ReportFixture()
{
    folder.loadGlobals();
    // Set after the globals are loaded, so a test starts from "0" even when an earlier one left
    // "1" behind.
    my_lang = QStringLiteral("0");
}

// A map iterates in key order, so names and placeholders line up: a plain visit gives
// (process,serv_date,serv_no,total) and (:process,:serv_date,:serv_no,:total). Table and column
// names go into the statement as text; only the values are bound.
static void insert(DataFolderFixture &folder, const QString &table, const QVariantMap &values)
{
    QStringList names, params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        names << it.key();
        params << QLatin1Char(':') + it.key();
    }
    folder.exec(QStringLiteral("insert into %1 (%2) values (%3)")
                    .arg(table, names.join(QLatin1Char(',')), params.join(QLatin1Char(','))),
                values);
}

void ReportFixture::visit(const QString &servNo, const QString &date, int process, double total,
                          const QVariantMap &more)
{
    QVariantMap v{{QStringLiteral("serv_no"), servNo},
                  {QStringLiteral("serv_date"), date},
                  {QStringLiteral("process"), process},
                  {QStringLiteral("total"), total}};
    // A column in more replaces the default of the same key. Keys are case-sensitive, so the same
    // column in other letter case would be listed twice.
    v.insert(more);
    insert(folder, QStringLiteral("service"), v);
}

void ReportFixture::line(const QString &servNo, const QVariantMap &columns)
{
    QVariantMap v{{QStringLiteral("serv_no"), servNo}};
    v.insert(columns);
    insert(folder, QStringLiteral("service1"), v);
}

void ReportFixture::customer(const QString &custNo, const QString &name, const QVariantMap &more)
{
    QVariantMap v{{QStringLiteral("CUST_NO"), custNo}, {QStringLiteral("CUST_NAME"), name}};
    v.insert(more);
    insert(folder, QStringLiteral("customer"), v);
}

void ReportFixture::screening(const QString &servNo, const QVariantMap &columns)
{
    QVariantMap v{{QStringLiteral("inv_no"), servNo}};
    v.insert(columns);
    insert(folder, QStringLiteral("filter"), v);
}

QString ReportFixture::csvPath(const QString &fileName) const
{
    return folder.dataPath() + QStringLiteral("CSV/") + fileName;
}

QString ReportFixture::csv(const QString &fileName) const
{
    QFile f(csvPath(fileName));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    QStringDecoder thai("windows-874");
    return thai(f.readAll());
}

QStringList ReportFixture::csvFiles() const
{
    return QDir(folder.dataPath() + QStringLiteral("CSV")).entryList(QDir::Files, QDir::Name);
}

void ReportFixture::removeCsvFiles() const
{
    for (const QString &f : csvFiles())
        QFile::remove(csvPath(f));
}

QString thisMonth(int day)
{
    const QDate d = QDate::currentDate();
    return DateToThaiStr(QDate(d.year(), d.month(), day));
}

// Only the year and month of the shifted date are used, so January gives December of the year
// before. The day must exist in that month, otherwise the date is invalid.
QString lastMonth(int day)
{
    const QDate d = QDate::currentDate().addMonths(-1);
    return DateToThaiStr(QDate(d.year(), d.month(), day));
}

std::unique_ptr<QWidget> openReport(const QString &className)
{
    // The forms are registered once per process, however many windows the tests open.
    static bool registered = false;
    if (!registered) {
        registerReportsForms();
        registered = true;
    }
    forms::setMdiArea(nullptr);
    QWidget *form = forms::open(className);
    if (!form)
        return nullptr;
    // The returned pointer owns the window; deletion on close would free it a second time.
    form->setAttribute(Qt::WA_DeleteOnClose, false);
    if (!activate(*form))
        qWarning("report window was not shown");
    return std::unique_ptr<QWidget>(form);
}

QAbstractButton *button(QWidget *form, const QString &name)
{
    return child<QAbstractButton>(form, name);
}

void setRange(reports::ReportFrame *form, QDate from, QDate to)
{
    form->Picker1->setDate(from);
    form->Picker2->setDate(to);
}

QString csvHeader(const QString &csv)
{
    return csv.section(QStringLiteral("\r\n"), 0, 0);
}

// Run the report first, so that the query holds its statement and parameters. A failure comes back
// as text starting with "<failed: ", which a check for an index name rejects and prints.
QString queryPlan(ReportFixture &fixture, db::Query *query)
{
    QSqlDatabase d = fixture.folder.db();
    const bool sqlite = d.driverName() == QLatin1String("QSQLITE");
    QSqlQuery q(d);
    // On PostgreSQL the tiny fixture tables would always be read whole; with sequential scans
    // off the plan shows whether an index can serve the statement at all.
    if (!sqlite)
        q.exec(QStringLiteral("set enable_seqscan = off"));
    QStringList names;
    const QString sql = db::positionalSql(query->sql(), &names);
    QString plan;
    if (q.prepare((sqlite ? QStringLiteral("explain query plan ") : QStringLiteral("explain ")) +
                  sql)) {
        // The statement now has positional marks, so the values must be bound in the order of
        // names.
        for (const QString &n : names)
            q.addBindValue(query->param(n));
        if (q.exec()) {
            QStringList lines;
            while (q.next())
                lines << q.value(sqlite ? 3 : 0).toString();
            plan = lines.join(QStringLiteral(" | "));
        }
    }
    if (plan.isEmpty())
        plan = QStringLiteral("<failed: ") + q.lastError().text() + QLatin1Char('>');
    if (!sqlite) {
        // The setting lasts for the whole connection, so it is restored even when the plan failed.
        // "Index Scan using service_app_date" then reads "USING INDEX service_app_date".
        QSqlQuery(d).exec(QStringLiteral("set enable_seqscan = on"));
        // In SQLite's words, so one check reads both.
        for (const char *scan :
             {"Index Only Scan using ", "Bitmap Index Scan on ", "Index Scan using "})
            plan.replace(QLatin1String(scan), QStringLiteral("USING INDEX "));
        plan.replace(QStringLiteral("Seq Scan on "), QStringLiteral("SCAN "));
    }
    return plan;
}

} // namespace testing
