#pragma once
// The patient pick page find_rent_cust of the station frame: the patient list searched by
// code, name, part of the name or ID number; its OK fills the visit's patient boxes.

#include <QObject>

class QAbstractButton;
class QButtonGroup;
class QGroupBox;
class QLabel;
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
struct StationTraits;

class PatientPicker : public QObject
{
    Q_OBJECT
public:
    // open: the frame's button beside the patient code (SpeedButton6).
    PatientPicker(StationFrame *frame, QAbstractButton *open);

    enum Mode { ByCode, ByName, ByPartOfName, ByCard };

public slots:
    void SpeedButton6Click(); // open
    void RadioGroup3Click();
    void Edit6Lookup();
    void DBGrid4CellClick();
    void DBGrid7CellClick();
    void Button5Click(); // OK
    void Button4Click(); // cancel

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    QWidget *find_rent_cust = nullptr, *Panel14 = nullptr;
    QGroupBox *RadioGroup3 = nullptr;
    QButtonGroup *modeChoice = nullptr;
    QLabel *Label12 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QTableView *DBGrid4 = nullptr, *DBGrid7 = nullptr;
    QPushButton *Button5 = nullptr, *Button4 = nullptr;
    db::Query *QueryPatients = nullptr, *QueryPartial = nullptr, *QueryPatient = nullptr;

private:
    int mode() const;
    QString orderColumn() const;
    void loadList();
    void backToVisitPage();

    StationFrame *m_frame;
    const StationTraits &m_traits; // the station's search differences
};

} // namespace stations
