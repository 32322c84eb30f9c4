#pragma once
// The frame every report window shares: its own connection, the report query Query1 (with the
// servsys query Query2 and the spare Query_Temp), the grid, the date range with its month
// default and start-date rule, the run with its set-up guard, the button rule, the preview of
// one to three layouts and the CSV export.
//
// A report configures it instead of copying it:
//   - in its constructor: the caption, its filter controls (added to filterBar()), its buttons
//     (makeRunButton, makePreviewButton, makeExportButton, makeCloseButton), the grid columns
//     (setGridColumns) and the policies below where it differs from the common frame;
//   - statement(): puts its SQL into Query1 and binds its parameters; the select list is
//     written with selectList() from its declared fields, so the query, the grid, the layouts
//     and the CSV file all see exactly those names, in that order and case;
//   - design(): builds the layout a preview button asked for (listLayout() draws the common
//     title / captions / detail / footer form);
//   - afterRun() and firstActivation() for its own counts, lists and set-up.
// Money totals are kept as fixed-point values with four decimals (Money).

#include "core/text/Money.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QPointer>
#include <QVector>
#include <QWidget>
#include <functional>

class QAbstractButton;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class QVBoxLayout;

namespace reports
{

// A declared field of a report query: its name (as the CSV header writes it) and the SQL
// expression it comes from.
struct Field {
    QString name;
    QString expression;
};

// "expr as "NAME", ..." for the select list; quoted aliases keep their case on every driver.
QString selectList(const QVector<Field> &fields);

// A grid column; centred or right-aligned where the report says so.
db::Column gridColumn(const QString &field, const QString &caption, int width = 0,
                      Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                      const QString &format = QString());
constexpr Qt::Alignment centred = Qt::AlignCenter;
constexpr Qt::Alignment rightAligned = Qt::AlignRight | Qt::AlignVCenter;

// One column of a list layout: caption over the field, its share of the width.
struct LayoutColumn {
    LayoutColumn(const QString &caption, const QString &field, double weight = 1,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
                 const QString &mask = QString())
        : caption(caption), field(field), weight(weight), mask(mask), align(align)
    {
    }
    QString caption;
    QString field;
    double weight;
    QString mask;
    Qt::Alignment align;
    bool wrap = false; // a memo: the detail line grows to hold its text
};

struct ListLayout {
    QString title;
    QString subtitle; // a line under the title at the left, beside the page number
    QVector<LayoutColumn> columns;
    double detailHeight = 6;  // mm
    double footerHeight = 12; // mm
    bool pageNumberInHeader = true;
    bool headerRule = true;
    QString font = QStringLiteral("EucrosiaUPC");
};

// The common list layout: title and page number in the page header over the captions, one
// detail line of fields, a page footer with a rule. Answers the left edge (mm) of each column,
// for footer texts placed under a column.
QVector<double> listLayout(report::Report &report, const ListLayout &spec);

class ReportFrame : public QWidget
{
    Q_OBJECT
public:
    // The frame's policies; a report changes those its own rules differ in.
    enum class ButtonRule { Enable, ShowHide };
    enum class Placement { TopLeft, Centred };
    struct Policies {
        bool setupGuard = true;    // runs are skipped until the first activation
        bool dateRange = true;     // the pickers and the range condition
        bool startDateRule = true; // a chosen start date moves the end to its month's end
        ButtonRule buttonRule = ButtonRule::Enable;
        Placement placement = Placement::TopLeft;
        QPoint topLeft{1, 1};                // in the main window's client area
        bool placeAtEveryActivation = false; // moved back there at every activation
        QString startLabel; // set at every activation; empty keeps the designed text
        // CSV file names; an empty English name writes the Thai name in every language.
        QString csvThai, csvEnglish;
        bool confirmation = true;      // the "file written" message after the export
        bool thaiMessagesOnly = false; // export messages Thai whatever the language
        QString moneyField;            // the field summed into total(); empty: none
    };

    ReportFrame(const QString &objectName, const QString &caption, QWidget *parent = nullptr);
    ~ReportFrame() override;

    db::Query *Query1;     // the report query, rebuilt by each run
    db::Query *Query2;     // servsys, opened at the first activation
    db::Query *Query_Temp; // look-ups: counts, lists
    QTableView *DBGrid1;   // shows Query1
    QDateEdit *Picker1;    // start of the date range
    QDateEdit *Picker2;    // end of the date range
    QLabel *Label1;        // the start picker's label
    QLabel *Label2;        // the end picker's label

    // The run: does nothing while set-up is pending.
    void run();
    // As the run button does: clears set-up pending, then runs.
    void runFromButton();
    // Preview of one layout (0: the one chosenLayout() names), or "ไม่มีข้อมูล..." when the
    // query has no rows.
    void preview(int layout);
    // The CSV export.
    void exportCsv();

    bool setupPending() const { return m_setupPending; }
    const Money &total() const { return m_total; }
    int layoutSelector() const { return m_layout; }
    QString rangeBegin() const { return m_begin; }
    QString rangeEnd() const { return m_end; }
    // The file the export writes in the current language; empty when it writes none.
    QString csvFileName() const;
    // The buttons the button rule switches.
    const QList<QPointer<QAbstractButton>> &ruledButtons() const { return m_ruled; }

    // The page model of a layout over the current rows (what the preview shows).
    report::Document renderLayout(int layout);

public slots:
    void FormActivate(); // the first activation; later calls only set the start label
    void Picker1Click();
    void Picker1CloseUp();
    void DataSource1DataChange();
    void SpeedButton1Click(); // close

protected:
    // The report's statement into Query1 (SQL and parameters).
    virtual void statement() = 0;
    // The layout the preview asked for.
    virtual void design(report::Report &report, int layout) = 0;
    // After the rows are fetched and the money total summed.
    virtual void afterRun() {}
    // One-time set-up beyond the frame's (state choices, lists).
    virtual void firstActivation() {}
    // The layout of a preview button that follows the report's choices.
    virtual int chosenLayout() const { return 1; }
    // Modal question texts a report words in its own language (the frame's are Thai).
    bool thaiMessages() const;

    Policies policies;

    // The SQL dialect of the report's connection (opens it when needed).
    db::Dialect dialect() const { return db::Dialect::of(Query1->database()); }
    // The range condition on a date column and its parameters mBegin/mEnd.
    QString rangeCondition(const QString &column) const;
    void bindRange(db::Query &query) const;

    // Controls of the filter bar above the grid (the pickers stand at its left).
    QHBoxLayout *filterBar() const { return m_filters; }
    QHBoxLayout *buttonBar() const { return m_buttons; }
    QVBoxLayout *body() const { return m_body; }
    QPushButton *makeRunButton(const char *name, const QString &caption);
    QPushButton *makePreviewButton(const char *name, const QString &caption, int layout);
    QPushButton *makeExportButton(const char *name, const QString &caption);
    QPushButton *makeCloseButton(const char *name, const QString &caption);
    void setGridColumns(const QVector<db::Column> &columns, const QStringList &hidden = {});
    db::QueryModel *model() const { return m_model; }
    db::Connection &connection() { return m_conn; }

    // The rows (Query1's, or all of them when Query1 is read as shown) as the layout's data.
    void bindData(report::Report &report, db::Query *rows);

    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The button rule for a query with rows, or without.
    void applyButtonRule(bool rows);

private:
    void setEndToMonthEnd();
    void exportNow();

    db::Connection m_conn;
    db::QueryModel *m_model = nullptr;
    QHBoxLayout *m_filters = nullptr;
    QHBoxLayout *m_buttons = nullptr;
    QVBoxLayout *m_body = nullptr;
    QList<QPointer<QAbstractButton>> m_ruled;
    bool m_setupPending = true;
    bool m_activated = false; // the first activation has run
    bool m_shown = false;
    QString m_begin, m_end;
    Money m_total;
    int m_layout = 1;
};

} // namespace reports
