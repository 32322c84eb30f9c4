#pragma once
// The doctor panel Panel15 of the station frame: the doctor list by code or name; "กลับ" puts
// the current doctor's name into the doctor box.

#include <QObject>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace db
{
class Query;
}

namespace stations
{

class StationFrame;

class DoctorPicker : public QObject
{
    Q_OBJECT
public:
    explicit DoctorPicker(StationFrame *frame);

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
};

} // namespace stations
