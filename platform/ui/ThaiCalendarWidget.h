#pragma once
// The month calendar that drops down from a date box: its heading names the Buddhist-era year
// (Christian year + 543), as the date boxes do, and its year editor shows and takes that year;
// months and days are named in Thai;
// the dates it gives and takes stay ordinary dates. Qt's own heading names the Christian year
// and offers no hook to change it, so it is hidden and this one sits in its place, above the
// days, built from public calls of QCalendarWidget only.

#include <QCalendarWidget>

class QMenu;
class QSpinBox;
class QToolButton;

namespace ui
{

class ThaiCalendarWidget : public QCalendarWidget
{
    Q_OBJECT
public:
    explicit ThaiCalendarWidget(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildNavigationBar();
    void fitNavigationBar();
    void showPage();
    void enableMonthsInRange();
    void openYearEditor();
    void closeYearEditor(bool apply);

    QWidget *navigationBar;   // the heading above the days: arrows, month and year
    QToolButton *prevMonth;   // back one month
    QToolButton *nextMonth;   // on one month
    QToolButton *monthButton; // the shown month's name; drops down the twelve months
    QMenu *monthMenu;         // the twelve months, named as the locale names them
    QToolButton *yearButton;  // the shown Buddhist-era year; opens the year editor
    QSpinBox *yearEdit;       // the Buddhist-era year while the user types or steps it
};

} // namespace ui
