#pragma once
// The appointment desk " งานประชาสัมพันธ์": the visits of a date range of the current series with
// their appointments, filtered by room and found by patient, doctor, identity-card number or
// visit number; the editor that corrects a visit's appointment, and the slip print.

#include "db/Connection.h"
#include "printouts/slips/AppointmentBoxes.h"

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace db
{
class Query;
class QueryModel;
} // namespace db

class Tprint_appointment : public QWidget
{
    Q_OBJECT
public:
    explicit Tprint_appointment(QWidget *parent = nullptr);
    ~Tprint_appointment() override;

    enum class SearchMode { All, Individual };
    SearchMode searchMode() const { return m_searchMode; }
    void LoadAppointmentList();

public slots:
    void Button33Click(); // every visit of the range
    void Button1Click();  // individual search
    void Button2Click();  // slip
    void Button4Click();  // open the editor
    void Button6Click();  // save the editor
    void Button5Click();  // hide the editor
    void Button3Click();  // close
    void RadioGroup1Click();
    void RadioGroup2Click();
    void DBGrid1CellClick();
    void Image1Click();

public:
    QDateEdit *DateTimePicker1 = nullptr, *DateTimePicker2 = nullptr; // visit-date range
    QComboBox *ComboBox1 = nullptr;   // room, "ทั้งหมด" first
    QGroupBox *RadioGroup1 = nullptr; // search column: name, card, visit number
    QGroupBox *RadioGroup2 = nullptr; // the name is the patient's or the doctor's
    QButtonGroup *searchColumn = nullptr, *nameOf = nullptr; // their choices
    QLabel *Label1 = nullptr;   // "ข้อมูลที่ต้องการค้นหา"
    QLineEdit *Edit1 = nullptr; // search text
    // "ดูทั้งหมด", "ค้นหาเฉพาะราย", "ใบนัด", "แก้ไขนัด", "เลิก".
    QPushButton *Button33 = nullptr, *Button1 = nullptr, *Button2 = nullptr, *Button4 = nullptr,
                *Button3 = nullptr;
    QToolButton *Image1 = nullptr; // help video
    QTableView *DBGrid1 = nullptr; // the visits

    // The editor " แก้ไขรายการนัด": the row's patient and doctor, and its four appointment fields.
    QGroupBox *Panel1 = nullptr;
    // Patient code, name, identity number and doctor, read-only.
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QLineEdit *MaskEdit1 = nullptr;  // app_date
    QLineEdit *Edit6 = nullptr;      // app_time
    QPlainTextEdit *Memo1 = nullptr; // app_for
    QLineEdit *MaskEdit2 = nullptr;  // app_prepare
    printouts::AppointmentBoxes boxes() const { return {MaskEdit1, Edit6, Memo1, MaskEdit2}; }
    QPushButton *Button6 = nullptr, *Button5 = nullptr; // save, cancel

    db::Query *Query1 = nullptr; // the list

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void FormCreate();
    void ListChange();
    QString seriesHead() const;

    db::Connection m_conn;             // the desk's own connection
    db::QueryModel *m_model = nullptr; // the grid's columns
    SearchMode m_searchMode = SearchMode::All;
    QString m_taxMode, m_prefix1, m_prefix2; // from servsys when the desk opens
    QString m_editedServNo;                  // the row the editor was opened on
    bool m_placed = false;                   // centred once, at the first showing
};
