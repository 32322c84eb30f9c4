#pragma once
// The prescription desk "ใบสั่งยา": the visits of a date range of the current series, the lines
// of the chosen visit (dispensed, prescribed or all), a patient search among the visits of the
// last range, and the prescription slip of the chosen visit.

#include "db/Connection.h"

#include <QWidget>

class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace db
{
class Query;
class QueryModel;
} // namespace db

class Tprint_drug : public QWidget
{
    Q_OBJECT
public:
    explicit Tprint_drug(QWidget *parent = nullptr);
    ~Tprint_drug() override;

    void LoadPrescriptionVisits();
    void LoadPrescriptionLines();
    void LoadPrescriptionPatients(int column);

public slots:
    void Button33Click(); // open the range
    void RadioGroup1Click();
    void Button1Click(); // patient search
    void RadioGroup2Click();
    void Edit1Change();
    void Edit1KeyPress();
    void DBGrid3CellClick();
    void DBGrid3KeyPress();
    void Button4Click(); // back from the search
    void Button2Click(); // slip
    void Button3Click(); // close
    void Image6Click();

public:
    QDateEdit *DateTimePicker1 = nullptr, *DateTimePicker2 = nullptr; // visit-date range
    // "เปิด", "ค้นหา ลูกค้า - คนไข้", "ใบสั่งยา", "เลิก".
    QPushButton *Button33 = nullptr, *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
    QToolButton *Image6 = nullptr;      // help video
    QTableView *DBGrid1 = nullptr;      // the visits
    QLabel *Label1 = nullptr;           // the current visit's patient, above the lines
    QGroupBox *RadioGroup1 = nullptr;   // " รายการยา ": dispensed, prescribed, all
    QButtonGroup *lineChoice = nullptr; // its choice: 0 dispensed, 1 prescribed, 2 all
    QTableView *DBGrid2 = nullptr;      // the lines
    // The patient search panel.
    QWidget *Panel2 = nullptr;
    QLineEdit *Edit1 = nullptr;            // search text
    QGroupBox *RadioGroup2 = nullptr;      // search column: code, name, card
    QButtonGroup *patientColumn = nullptr; // its choice: 0 code, 1 name, 2 card
    QTableView *DBGrid3 = nullptr;         // the patients of the range's visits
    QPushButton *Button4 = nullptr;        // back, to the chosen patient's visit

    db::Query *Query1 = nullptr; // visits
    db::Query *Query2 = nullptr; // lines
    db::Query *Query3 = nullptr; // patients

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void FormCreate();
    void VisitListChange();
    QString seriesHead() const;
    QString searchField() const;
    void copyPatientValue();

    db::Connection m_conn;                   // the desk's own connection
    QString m_taxMode, m_prefix1, m_prefix2; // from servsys when the desk opens
    QString m_begin, m_end;                  // range of the last load, as yyyymmdd
};
