#pragma once
// The visit search page TabSheet3 of the station frame: visits of the series by ID number,
// visit number or name (the examination station and the drug room also by date range and
// room); its back button moves the visit list to the chosen visit.

#include <QObject>

class QAbstractButton;
class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace db
{
class Query;
}

namespace stations
{

class StationFrame;

class VisitSearch : public QObject
{
    Q_OBJECT
public:
    // open: the frame's visit search button (SpeedButton1).
    VisitSearch(StationFrame *frame, QAbstractButton *open);

public slots:
    void SpeedButton1Click(); // open
    void RadioGroup2Click();
    void Button40Click(); // waiting visits of the page's range
    void Edit4Change();
    void DBGrid6CellClick();
    void Button8Click(); // back to the chosen visit

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    QWidget *TabSheet3 = nullptr;
    QGroupBox *RadioGroup2 = nullptr;
    QButtonGroup *modeChoice = nullptr;
    QLineEdit *Edit4 = nullptr;
    QTableView *DBGrid6 = nullptr;
    QDateEdit *DateTimePicker3 = nullptr, *DateTimePicker4 = nullptr;
    QPushButton *Button40 = nullptr, *Button8 = nullptr;
    db::Query *QuerySearch = nullptr;

private:
    enum class Range { Queue, Page, None };
    QString modeColumn() const;
    void loadList(Range range, bool withRoom, bool waitingOnly);

    StationFrame *m_frame;
};

} // namespace stations
