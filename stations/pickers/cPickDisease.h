#pragma once
// The disease page Tab_Sickness of the station frame: the disease list searched by name; its
// use button takes the disease and its group into the visit and keeps them as the window's
// last-taken pair, which its back button puts back.

#include <QObject>
#include <QString>

class QAbstractButton;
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

class DiseasePicker : public QObject
{
    Q_OBJECT
public:
    // open: the frame's button beside the disease box (Button25).
    DiseasePicker(StationFrame *frame, QAbstractButton *open);

public slots:
    void Button25Click(); // open
    void Edit31Lookup();
    void DBGrid8CellClick();
    void useClick();
    void backClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    QWidget *Tab_Sickness = nullptr;
    QLineEdit *Edit31 = nullptr;
    QTableView *DBGrid8 = nullptr;
    QPushButton *Button24 = nullptr, *Button26 = nullptr;
    QPushButton *useButton = nullptr, *backButton = nullptr; // Button24 and Button26 by form
    db::Query *QuerySickness = nullptr;

private:
    void backToVisitPage();

    StationFrame *m_frame;
    QString m_lastDisease, m_lastGroup;
};

} // namespace stations
