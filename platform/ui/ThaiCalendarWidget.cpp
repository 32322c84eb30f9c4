#include "platform/ui/ThaiCalendarWidget.h"

#include "platform/ui/BuddhistEra.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QSpinBox>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace ui
{

namespace
{

// A button of the heading writes in the highlighted-text colour of the heading's ground, and
// as an ordinary button while the mouse is over it or it is pressed, when it draws its own face.
class HeadingButton : public QToolButton
{
public:
    explicit HeadingButton(const QString &name, QWidget *parent) : QToolButton(parent)
    {
        setObjectName(name);
        setAutoRaise(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        if (!(option.state & QStyle::State_MouseOver) && !isDown())
            option.palette.setColor(QPalette::ButtonText,
                                    option.palette.color(QPalette::HighlightedText));
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
};

} // namespace

ThaiCalendarWidget::ThaiCalendarWidget(QWidget *parent) : QCalendarWidget(parent)
{
    setNavigationBarVisible(false);
    buildNavigationBar();
    connect(this, &QCalendarWidget::currentPageChanged, this, &ThaiCalendarWidget::showPage);
    // Month and day names in Thai, whatever the user's locale.
    setLocale(QLocale(QLocale::Thai, QLocale::Thailand));
    showPage();
    fitNavigationBar();
}

void ThaiCalendarWidget::buildNavigationBar()
{
    navigationBar = new QWidget(this);
    navigationBar->setObjectName(QStringLiteral("navigationBar"));
    navigationBar->setAutoFillBackground(true);
    navigationBar->setBackgroundRole(QPalette::Highlight);

    prevMonth = new HeadingButton(QStringLiteral("prevMonth"), navigationBar);
    nextMonth = new HeadingButton(QStringLiteral("nextMonth"), navigationBar);
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    prevMonth->setIcon(
        style()->standardIcon(rightToLeft ? QStyle::SP_ArrowRight : QStyle::SP_ArrowLeft));
    nextMonth->setIcon(
        style()->standardIcon(rightToLeft ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight));
    connect(prevMonth, &QToolButton::clicked, this, &QCalendarWidget::showPreviousMonth);
    connect(nextMonth, &QToolButton::clicked, this, &QCalendarWidget::showNextMonth);

    monthButton = new HeadingButton(QStringLiteral("monthButton"), navigationBar);
    monthButton->setPopupMode(QToolButton::InstantPopup);
    monthMenu = new QMenu(monthButton);
    monthMenu->setObjectName(QStringLiteral("monthMenu"));
    for (int month = 1; month <= 12; ++month) {
        QAction *action = monthMenu->addAction(QString());
        connect(action, &QAction::triggered, this,
                [this, month] { setCurrentPage(yearShown(), month); });
    }
    connect(monthMenu, &QMenu::aboutToShow, this, &ThaiCalendarWidget::enableMonthsInRange);
    monthButton->setMenu(monthMenu);

    yearButton = new HeadingButton(QStringLiteral("yearButton"), navigationBar);
    // Bold only: family and size still follow the calendar's font.
    QFont bold;
    bold.setBold(true);
    monthButton->setFont(bold);
    yearButton->setFont(bold);
    connect(yearButton, &QToolButton::clicked, this, &ThaiCalendarWidget::openYearEditor);

    yearEdit = new QSpinBox(navigationBar);
    yearEdit->setObjectName(QStringLiteral("yearEdit"));
    yearEdit->setFrame(false);
    // Typed digits count once the user is done (Enter or leaving the box); the arrows turn
    // the page at once.
    yearEdit->setKeyboardTracking(false);
    yearEdit->hide();
    yearEdit->installEventFilter(this);
    connect(yearEdit, &QSpinBox::valueChanged, this, [this](int year) {
        if (!yearEdit->isHidden())
            setCurrentPage(gregorianYear(year), monthShown());
    });
    connect(yearEdit, &QSpinBox::editingFinished, this, [this] { closeYearEditor(true); });

    auto *row = new QHBoxLayout(navigationBar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(prevMonth);
    row->addStretch();
    row->addWidget(monthButton);
    row->addWidget(yearButton);
    row->addWidget(yearEdit);
    row->addStretch();
    row->addWidget(nextMonth);
}

// The heading takes the top of the widget's contents margin, so the days lay out below it
// whatever layout QCalendarWidget keeps inside. The month button is as wide as the longest
// month name, so that the calendar keeps its width from month to month.
void ThaiCalendarWidget::fitNavigationBar()
{
    const QList<QAction *> months = monthMenu->actions();
    const QFontMetrics metrics = monthButton->fontMetrics();
    int widestName = 0;
    for (int month = 1; month <= months.size(); ++month) {
        const QString name = locale().standaloneMonthName(month, QLocale::LongFormat);
        months.at(month - 1)->setText(name);
        widestName = qMax(widestName, metrics.horizontalAdvance(name));
    }
    monthButton->setMinimumWidth(0);
    const int padding =
        monthButton->sizeHint().width() - metrics.horizontalAdvance(monthButton->text());
    monthButton->setMinimumWidth(widestName + padding);

    const int height = qMax(navigationBar->sizeHint().height(), yearEdit->sizeHint().height());
    setContentsMargins(0, height, 0, 0);
    navigationBar->setGeometry(0, 0, width(), height);
    updateGeometry();
}

void ThaiCalendarWidget::showPage()
{
    monthButton->setText(locale().standaloneMonthName(monthShown(), QLocale::LongFormat));
    yearButton->setText(QString::number(buddhistYear(yearShown())));
    const QDate first(yearShown(), monthShown(), 1);
    prevMonth->setEnabled(first > minimumDate());
    nextMonth->setEnabled(first.addMonths(1) <= maximumDate());
}

void ThaiCalendarWidget::enableMonthsInRange()
{
    const QList<QAction *> months = monthMenu->actions();
    for (int month = 1; month <= months.size(); ++month) {
        const QDate first(yearShown(), month, 1);
        months.at(month - 1)->setEnabled(first <= maximumDate() &&
                                         first.addMonths(1) > minimumDate());
    }
}

void ThaiCalendarWidget::openYearEditor()
{
    yearEdit->setRange(buddhistYear(minimumDate().year()), buddhistYear(maximumDate().year()));
    yearEdit->setValue(buddhistYear(yearShown()));
    yearButton->hide();
    yearEdit->show();
    yearEdit->selectAll();
    yearEdit->setFocus();
}

void ThaiCalendarWidget::closeYearEditor(bool apply)
{
    if (yearEdit->isHidden())
        return;
    if (apply)
        setCurrentPage(gregorianYear(yearEdit->value()), monthShown());
    yearEdit->hide();
    yearButton->show();
    setFocus();
}

bool ThaiCalendarWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Escape leaves the year editor without the typed year and keeps the calendar open.
    if (watched == yearEdit && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->matches(QKeySequence::Cancel)) {
        closeYearEditor(false);
        return true;
    }
    return QCalendarWidget::eventFilter(watched, event);
}

QSize ThaiCalendarWidget::minimumSizeHint() const
{
    // The base counts the contents margin, which holds the heading, but not its width.
    return QCalendarWidget::minimumSizeHint().expandedTo(
        QSize(navigationBar->minimumSizeHint().width(), 0));
}

QSize ThaiCalendarWidget::sizeHint() const
{
    return QCalendarWidget::sizeHint().expandedTo(QSize(navigationBar->sizeHint().width(), 0));
}

void ThaiCalendarWidget::changeEvent(QEvent *event)
{
    QCalendarWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::LocaleChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        showPage();
        fitNavigationBar();
        break;
    default:
        break;
    }
}

// The date range may have changed since the page last turned (a date box hands its own range
// over before it drops the calendar down).
void ThaiCalendarWidget::showEvent(QShowEvent *event)
{
    showPage();
    QCalendarWidget::showEvent(event);
}

void ThaiCalendarWidget::resizeEvent(QResizeEvent *event)
{
    QCalendarWidget::resizeEvent(event);
    navigationBar->setGeometry(0, 0, width(), contentsMargins().top());
}

} // namespace ui
