/*
 * Runs the cycle shared by the report windows: the two dates are frozen as text, the subclass
 * fills Query1, and the grid, money total, buttons, printed layouts and CSV file are fed from its
 * rows. Showing or activating the window leads to FormActivate(), which does the one-time set-up;
 * until then run() is held back while the set-up guard is on. Changes of Query1 come back through
 * DataSource1DataChange() to the buttons. listLayout() stands apart and draws a page that a
 * design() can build on.
 */
#include "reports/ReportFrame.h"

#include "core/FormChrome.h"
#include "core/Globals.h"
#include "core/Language.h"
#include "core/text/CsvExport.h"
#include "core/text/DateText.h"
#include "db/Dialect.h"
#include "db/Query.h"
#include "db/QueryModel.h"
#include "platform/report/Fonts.h"
#include "platform/text/FormatFloat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "platform/ui/ThaiDateEdit.h"
#include "reports/Logging.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

namespace reports
{

QString selectList(const QVector<Field> &fields)
{
    QStringList parts;
    // The two-argument arg() fills both places in one pass, so a percent sign inside an expression
    // is not taken for a marker. {"QTY", "sum(qty)"} gives: sum(qty) as "QTY".
    for (const Field &f : fields)
        parts << QStringLiteral("%1 as \"%2\"").arg(f.expression, f.name);
    return parts.join(QStringLiteral(", "));
}

db::Column gridColumn(const QString &field, const QString &caption, int width, Qt::Alignment align,
                      const QString &format)
{
    db::Column c;
    c.field = field;
    c.caption = caption;
    c.width = width;
    c.alignment = align;
    c.format = format;
    return c;
}

namespace
{

// Text that does not convert gives a null date, which QDateEdit::setDate() ignores, so the picker
// keeps the date it had.
QDate pickerDate(const QString &thaiText)
{
    QDate d;
    return TryThaiStrToDate(thaiText, d) == ThaiDateParse::Converted ? d : QDate();
}

QDateEdit *makePicker(const char *name)
{
    auto *p = chrome::named(new ui::ThaiDateEdit, name);
    p->setCalendarPopup(true);
    p->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    p->setFixedWidth(130);
    return p;
}

} // namespace

ReportFrame::ReportFrame(const QString &objectName, const QString &caption, QWidget *parent)
    : QWidget(parent), m_conn(my_conn_string, objectName)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    Query1 = new db::Query(&m_conn, this);
    Query1->setObjectName(QStringLiteral("Query1"));
    Query2 = new db::Query(&m_conn, this);
    Query2->setObjectName(QStringLiteral("Query2"));
    Query2->setSql(QStringLiteral("select * from servsys"));
    Query_Temp = new db::Query(&m_conn, this);
    Query_Temp->setObjectName(QStringLiteral("Query_Temp"));

    Label1 = chrome::named(new QLabel(QStringLiteral("วันที่รักษาตั้งแต่")), "Label1");
    Label2 = chrome::named(new QLabel(QStringLiteral("ถึงวันที่")), "Label2");
    Picker1 = makePicker("Picker1");
    Picker2 = makePicker("Picker2");
    const ThaiDateRange month = MonthRangeThaiStr(QDate::currentDate());
    Picker1->setDate(pickerDate(month.begin));
    Picker2->setDate(pickerDate(month.end));
    Picker1->installEventFilter(this);
    // The calendar's choice reaches the picker first; the rule reads the picker afterwards.
    connect(Picker1->calendarWidget(), &QCalendarWidget::clicked, this,
            [this] { QTimer::singleShot(0, this, &ReportFrame::Picker1CloseUp); });
    // The calendar emits activated for Enter or a double click, so a date chosen by keyboard
    // follows the same rule as a clicked one.
    connect(Picker1->calendarWidget(), &QCalendarWidget::activated, this,
            [this] { QTimer::singleShot(0, this, &ReportFrame::Picker1CloseUp); });

    DBGrid1 = chrome::named(new QTableView, "DBGrid1");
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setMinimumSize(1000, 420);
    DBGrid1->verticalHeader()->setDefaultSectionSize(22);
    m_model = new db::QueryModel(Query1, this);
    m_model->attachView(DBGrid1);
    // Both signals lead to the button rule, so closing Query1 also takes the preview and export
    // buttons away.
    connect(Query1, &db::Query::currentChanged, this, &ReportFrame::DataSource1DataChange);
    connect(Query1, &db::Query::closed, this, &ReportFrame::DataSource1DataChange);

    m_filters = new QHBoxLayout;
    m_filters->addWidget(Label1);
    m_filters->addWidget(Picker1);
    m_filters->addWidget(Label2);
    m_filters->addWidget(Picker2);
    m_buttons = new QHBoxLayout;
    m_body = new QVBoxLayout(this);
    // m_filters sits in its own row before the stretch, so controls a subclass adds to filterBar()
    // later still line up at the left.
    auto *filterRow = new QHBoxLayout;
    filterRow->addLayout(m_filters);
    filterRow->addStretch();
    m_body->addLayout(filterRow);
    m_body->addLayout(m_buttons);
    m_body->addWidget(DBGrid1);
}

// The queries are child objects, deleted by the QWidget destructor after the member m_conn is
// gone. Closing Query1 and Query2 here, before m_conn.close(), ends their use of the connection
// while it still exists.
ReportFrame::~ReportFrame()
{
    Query1->close();
    Query2->close();
    m_conn.close();
}

bool ReportFrame::thaiMessages() const
{
    return policies.thaiMessagesOnly || languageIsThai();
}

// Both ends are included. The text ends in a space so that more SQL can follow, and the query that
// carries it needs bindRange() for its two parameters.
QString ReportFrame::rangeCondition(const QString &column) const
{
    return dialect().sortableDate(column) + QStringLiteral(" between :mBegin and :mEnd ");
}

// Reads the dates that run() stored, not the pickers; before the first run both are empty. Within
// statement() they are already set.
void ReportFrame::bindRange(db::Query &query) const
{
    query.setParam(QStringLiteral("mBegin"), db::sortableDateText(m_begin));
    query.setParam(QStringLiteral("mEnd"), db::sortableDateText(m_end));
}

// Not added to m_ruled: the run button has to stay usable when the query has no rows.
QPushButton *ReportFrame::makeRunButton(const char *name, const QString &caption)
{
    auto *b = chrome::named(new QPushButton(caption), name);
    m_buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, &ReportFrame::runFromButton);
    return b;
}

// The layout number is fixed when the button is made; 0 defers the choice to chosenLayout() at the
// moment of the preview.
QPushButton *ReportFrame::makePreviewButton(const char *name, const QString &caption, int layout)
{
    auto *b = chrome::named(new QPushButton(caption), name);
    m_buttons->addWidget(b);
    m_ruled << b;
    connect(b, &QPushButton::clicked, this, [this, layout] { preview(layout); });
    return b;
}

QPushButton *ReportFrame::makeExportButton(const char *name, const QString &caption)
{
    auto *b = chrome::named(new QPushButton(caption), name);
    m_buttons->addWidget(b);
    m_ruled << b;
    connect(b, &QPushButton::clicked, this, &ReportFrame::exportCsv);
    return b;
}

// The stretch pushes this button to the right edge, so it is made last; a button made afterwards
// would stand to its right.
QPushButton *ReportFrame::makeCloseButton(const char *name, const QString &caption)
{
    m_buttons->addStretch();
    auto *b = chrome::named(new QPushButton(caption), name);
    m_buttons->addWidget(b);
    connect(b, &QPushButton::clicked, this, &ReportFrame::SpeedButton1Click);
    return b;
}

void ReportFrame::setGridColumns(const QVector<db::Column> &columns, const QStringList &hidden)
{
    // The columns come first, because the widths and hidden flags below apply to the view's
    // columns by index. A width of 0 leaves the view's own width, and a column missing from hidden
    // is shown again by a second call.
    m_model->setColumns(columns);
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).width > 0)
            DBGrid1->setColumnWidth(i, columns.at(i).width);
        DBGrid1->setColumnHidden(i, hidden.contains(columns.at(i).field, Qt::CaseInsensitive));
    }
}

void ReportFrame::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The policies are read at the first show and not in the constructor, since a subclass sets
    // them in its own constructor, which runs after this one. Visibility is settled before the
    // window is placed.
    if (!m_shown) {
        m_shown = true;
        for (QWidget *w : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Label2),
                           static_cast<QWidget *>(Picker1), static_cast<QWidget *>(Picker2)})
            w->setVisible(policies.dateRange);
        if (policies.placement == Placement::Centred)
            chrome::centreFixed(this);
        else
            chrome::placeFixed(this, policies.topLeft);
    }
    FormActivate();
}

bool ReportFrame::event(QEvent *event)
{
    // Activations that arrive before the first show are ignored; showEvent() calls FormActivate()
    // itself once the window is laid out.
    if (event->type() == QEvent::WindowActivate && m_shown)
        FormActivate();
    return QWidget::event(event);
}

bool ReportFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Picker1 && event->type() == QEvent::MouseButtonRelease)
        Picker1Click();
    return QWidget::eventFilter(watched, event);
}

void ReportFrame::FormActivate()
{
    if (policies.placeAtEveryActivation && m_shown && parentWidget())
        parentWidget()->move(policies.topLeft);
    if (!policies.startLabel.isEmpty())
        Label1->setText(policies.startLabel);
    // Once; a run button pressed before (set-up no longer pending) skips it as well.
    if (m_activated || (policies.setupGuard && !m_setupPending))
        return;
    // Set before the set-up starts, so a message box that reactivates the window cannot start it a
    // second time, and a failed set-up is not repeated.
    m_activated = true;
    ui::guard([this] {
        applyButtonRule(false);
        firstActivation();
    });
    // Cleared only after firstActivation(): with the guard on, a run() set off while lists are
    // being filled returns without touching Query1.
    m_setupPending = false;
}

void ReportFrame::setEndToMonthEnd()
{
    if (!policies.startDateRule)
        return;
    // Replaces whatever end date was chosen: a start of 15 February 2024 moves the end to 29
    // February 2024.
    Picker2->setDate(pickerDate(MonthRangeThaiStr(Picker1->date()).end));
}

void ReportFrame::Picker1Click()
{
    setEndToMonthEnd();
}

void ReportFrame::Picker1CloseUp()
{
    setEndToMonthEnd();
}

// Rebuilds Query1 from nothing and leaves it on its first row. It has no guard of its own, so a
// failure reaches the caller; runFromButton() wraps it for that reason.
void ReportFrame::run()
{
    if (policies.setupGuard && m_setupPending)
        return;
    // Stored before statement(), which may call bindRange(). Later changes to the pickers do not
    // alter rangeBegin() and rangeEnd(), so they keep describing the rows of the last run.
    m_begin = DateToThaiStr(Picker1->date());
    m_end = DateToThaiStr(Picker2->date());
    Query1->close();
    Query1->clearSql();
    Query1->clearParams();
    statement();
    Query1->open();
    // The total is complete before afterRun(), which may read it. A null amount counts as 0, and
    // an empty moneyField leaves the total at its reset value.
    m_total.reset();
    if (!policies.moneyField.isEmpty())
        for (int row = 0; row < Query1->recordCount(); ++row)
            m_total.add(Query1->value(row, policies.moneyField).toDouble());
    afterRun();
    // Comes after afterRun(), so wherever that method leaves the current row, the grid starts at
    // the top.
    Query1->first();
    DataSource1DataChange();
}

void ReportFrame::runFromButton()
{
    // Pressing the button counts as the end of set-up, so run() does not return early even if no
    // activation has come yet.
    m_setupPending = false;
    ui::guard([this] { run(); });
}

void ReportFrame::applyButtonRule(bool rows)
{
    // The list holds QPointer entries, so a button deleted by its report turns null and is
    // skipped.
    for (const QPointer<QAbstractButton> &b : std::as_const(m_ruled)) {
        if (!b)
            continue;
        if (policies.buttonRule == ButtonRule::ShowHide) {
            // A button that appears after a run leaves the others where the user saw them.
            chrome::keepPlaceWhenHidden(b);
            b->setVisible(rows);
        } else
            b->setEnabled(rows);
    }
}

void ReportFrame::DataSource1DataChange()
{
    applyButtonRule(Query1->isOpen() && Query1->recordCount() > 0);
}

// Only the pointer is captured, so rows has to stay alive until the report has been rendered.
void ReportFrame::bindData(report::Report &report, db::Query *rows)
{
    report.setData(rows->recordCount(),
                   [rows](int row, const QString &field) { return rows->value(row, field); });
}

report::Document ReportFrame::renderLayout(int layout)
{
    m_layout = layout;
    report::Report r(windowTitle().trimmed());
    r.page = report::PageSetup::letter();
    design(r, layout);
    // A list read as it is shown prints every row.
    std::unique_ptr<db::Query> whole;
    // A design() that has set its own data keeps it. The copy from everyRow() is held by whole,
    // declared outside this branch, because render() at the end still reads through it.
    if (!r.hasData())
        bindData(r, Query1->isWindowed() ? (whole = Query1->everyRow()).get() : Query1);
    return r.render();
}

void ReportFrame::preview(int layout)
{
    ui::guard([&] {
        // Checked here as well as by the button rule, because preview() is public and can be
        // called without a button.
        if (!Query1->isOpen() || Query1->recordCount() < 1) {
            ui::message(QStringLiteral("ไม่มีข้อมูล..."));
            return;
        }
        const report::Document d = renderLayout(layout == 0 ? chosenLayout() : layout);
        ui::preview(d, windowTitle().trimmed());
    });
}

// With no English name the Thai one serves every language. With both set, Thai and English each
// take their own, and another language value gives an empty name, which stops the export.
QString ReportFrame::csvFileName() const
{
    if (policies.csvEnglish.isEmpty())
        return policies.csvThai;
    if (languageIsThai())
        return policies.csvThai;
    if (languageIsEnglish())
        return policies.csvEnglish;
    return QString();
}

void ReportFrame::exportNow()
{
    const QString name = csvFileName();
    if (name.isEmpty())
        return; // a language value other than "0" or "1": nothing at all
    // A list read as it is shown exports every row.
    std::unique_ptr<db::Query> whole;
    db::Query *rows = Query1->isWindowed() ? (whole = Query1->everyRow()).get() : Query1;
    rows->first();
    // Joined without a separator, so CsvFolderPath() has to end in one.
    const QString path = CsvFolderPath() + name;
    // A false result ends the export without a message; so does a written file when confirmation
    // is off.
    if (!DataSetToCsv(path, *rows) || !policies.confirmation)
        return;
    ui::message(thaiMessages()
                    ? QStringLiteral("ดำเนินการสร้างแฟ้ม ") + path + QStringLiteral(" เรียบร้อยแล้ว...")
                    : QStringLiteral("Create file ") + path + QStringLiteral(" complete..."));
}

void ReportFrame::exportCsv()
{
    ui::guard([this] {
        // This inner catch words a platform::Failure for the user; other exceptions go on to
        // ui::guard(). With confirmation off, such a failure is seen only in the log.
        try {
            exportNow();
        } catch (const platform::Failure &e) {
            qCWarning(lcReports).noquote() << objectName() << "CSV export failed:" << e.message();
            if (policies.confirmation)
                ui::message(thaiMessages() ? QStringLiteral("ไม่สามารถดำเนินการได้...")
                                           : QStringLiteral("Cannot process..."));
        }
    });
}

void ReportFrame::SpeedButton1Click()
{
    close();
}

// Measures are in millimetres. The header band of 24 holds the title at 0 to 9, the subtitle and
// page number at 9 to 15, the rule at 16 and the captions at 17 to 23.
QVector<double> listLayout(report::Report &r, const ListLayout &spec)
{
    using report::BandKind;
    const double width = r.contentWidthMm();
    const report::FontSpec font{spec.font, 14};
    const report::FontSpec titleFont{spec.font, 18, true};
    report::Band &header = r.addBand(BandKind::PageHeader, 24, QStringLiteral("PageHeaderBand1"));
    header.addText(QStringLiteral("title"), QRectF(0, 0, width, 9), spec.title, titleFont,
                   Qt::AlignHCenter | Qt::AlignVCenter);
    // Tests for null, not for empty: an empty string that is not null still creates the subtitle
    // element.
    if (!spec.subtitle.isNull())
        header.addText(QStringLiteral("subtitle"), QRectF(0, 9, width - 30, 6), spec.subtitle, font)
            .shrinkToFit = true;
    if (spec.pageNumberInHeader) {
        header.addText(QStringLiteral("pageCaption"), QRectF(width - 28, 9, 10, 6),
                       QStringLiteral("หน้า"), font);
        header
            .add(report::ElementKind::PageNumber, QStringLiteral("pageNo"),
                 QRectF(width - 18, 9, 18, 6))
            .font = font;
    }
    if (spec.headerRule)
        header.addLine(QStringLiteral("headerRule"), 0, 16, width, 16);
    // Weights are shares, not millimetres. Weights 1, 2 and 1 on a width of 200 give columns of
    // 50, 100 and 50 with left edges 0, 50 and 150; each text is 1 mm narrower to keep a gap.
    double total = 0;
    for (const LayoutColumn &c : spec.columns)
        total += c.weight;
    QVector<double> lefts;
    report::Band &detail =
        r.addBand(BandKind::Detail, spec.detailHeight, QStringLiteral("DetailBand1"));
    double x = 0;
    for (const LayoutColumn &c : spec.columns) {
        const double w = width * c.weight / total;
        lefts << x;
        header
            .addText(QStringLiteral("caption_") + c.field, QRectF(x, 17, w - 1, 6), c.caption, font,
                     c.align)
            .shrinkToFit = true;
        if (c.wrap) {
            report::Element &m =
                detail.addMemo(c.field, QRectF(x, 0, w - 1, spec.detailHeight), QString(), font);
            m.field = c.field;
        } else {
            report::Element &e = detail.addField(c.field, QRectF(x, 0, w - 1, spec.detailHeight),
                                                 c.field, c.mask, font, c.align);
            e.shrinkToFit = true;
        }
        x += w;
    }
    // The callback runs during render(), after this function has returned. It holds the address of
    // r, so the report must be rendered where it is, and a copy of detailHeight, since spec may be
    // gone by then.
    report::Report *report = &r;
    const double minimum = spec.detailHeight;
    detail.beforePrint = [report, minimum](report::Band &band) {
        // Starts from the minimum for each row, so a tall row does not stretch the next. With a
        // minimum of 6, memos measuring 4 and 14.5 become 6 and 15.5 high, and the band takes
        // 15.5.
        double height = minimum;
        for (report::Element &e : band.elements) {
            if (e.kind != report::ElementKind::Memo)
                continue;
            const QString text = e.formatValue(report->value(e.field));
            const double h = report::measureText(e.font, text, e.rect.width()).height() + 1;
            e.rect.setHeight(qMax(minimum, h));
            height = qMax(height, e.rect.height());
        }
        band.height = height;
    };
    report::Band &footer =
        r.addBand(BandKind::PageFooter, spec.footerHeight, QStringLiteral("PageFooterBand1"));
    footer.addLine(QStringLiteral("footerRule"), 0, 1, width, 1);
    return lefts;
}

} // namespace reports
