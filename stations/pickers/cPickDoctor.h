#pragma once
// The doctor panel Panel15 of the station frame: the doctor list by code or name; "กลับ" puts
// the current doctor's name into the doctor box.

#include <QObject>

class QAbstractButton;
class QButtonGroup;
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

// The frame's controls the doctor picker owns.
struct DoctorParts {
    QAbstractButton *open; // Button1, beside the doctor box
    QWidget *panel;        // Panel15, the hidden panel of the visit page the picker fills
};

class DoctorPicker : public QObject
{
    Q_OBJECT
public:
    DoctorPicker(StationFrame *frame, const DoctorParts &parts);

public slots:
    void Button1Click(); // open
    void RadioGroup5Click();
    void Edit34Change();
    void DBGrid10CellClick();
    void Button32Click(); // back

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    QGroupBox *RadioGroup5 = nullptr;
    QButtonGroup *modeChoice = nullptr;
    QLineEdit *Edit34 = nullptr;
    QTableView *DBGrid10 = nullptr;
    QPushButton *Button32 = nullptr;
    db::Query *QueryDoctors = nullptr;

private:
    QString modeColumn() const;
    void loadList();

    StationFrame *m_frame;
    QWidget *m_panel; // Panel15
};

} // namespace stations
