#pragma once
// Helpers of the report tests: a data folder with the shared values loaded, the ui seam
// answering and capturing previews, visits, lines and patients written in a line each, report
// windows opened as the menu opens them, and the CSV files read back.

#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/QueryColumn.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QDate>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <memory>

class QAbstractButton;

namespace db
{
class Query;
}
namespace reports
{
class ReportFrame;
}

namespace testing
{

class ReportFixture
{
public:
    ReportFixture();

    DataFolderFixture folder;
    ScriptedUi ui;
    ReportCapture capture{ui};

    // A visit of table service: number, date, state, total, and any other columns.
    void visit(const QString &servNo, const QString &date, int process, double total,
               const QVariantMap &more = {});
    // A line of table service1 of a visit.
    void line(const QString &servNo, const QVariantMap &columns);
    void customer(const QString &custNo, const QString &name, const QVariantMap &more = {});
    void screening(const QString &servNo, const QVariantMap &columns);

    // The report's CSV file decoded from the Thai code page; a null string when absent.
    QString csv(const QString &fileName) const;
    QString csvPath(const QString &fileName) const;
    QStringList csvFiles() const;
    void removeCsvFiles() const;
};

// The date text of the day of the current month (dd/mm/yyyy, Buddhist era).
QString thisMonth(int day);
QString lastMonth(int day);

// Creates the form by its class name as the menu does and shows it (first activation).
std::unique_ptr<QWidget> openReport(const QString &className);

QAbstractButton *button(QWidget *form, const QString &name);

// openReport as the report's own class; a fatal failure for another class.
template <class T> std::unique_ptr<T> openReportAs(const QString &className);
// Opens a report by class name, shown, with its date range set (Gregorian dates).
template <class T> std::unique_ptr<T> openRange(const QString &className, QDate from, QDate to);
void setRange(reports::ReportFrame *form, QDate from, QDate to);
// February 2567 (2024), the range most tests use.
inline QDate feb(int day)
{
    return QDate(2024, 2, day);
}

// The first line of a CSV file (its header), without the line end.
QString csvHeader(const QString &csv);
// SQLite's query plan of the query's statement with its parameters, details joined by " | ".
QString queryPlan(ReportFixture &fixture, db::Query *query);
template <class T> T *child(QWidget *form, const QString &name)
{
    return component<T>(*form, name);
}

template <class T> std::unique_ptr<T> openReportAs(const QString &className)
{
    std::unique_ptr<QWidget> w = openReport(className);
    auto *form = qobject_cast<T *>(w.get());
    if (!form)
        qFatal("%s is not of the expected class", qPrintable(className));
    w.release();
    return std::unique_ptr<T>(form);
}

template <class T> std::unique_ptr<T> openRange(const QString &className, QDate from, QDate to)
{
    std::unique_ptr<T> form = openReportAs<T>(className);
    setRange(form.get(), from, to);
    return form;
}

} // namespace testing
