#pragma once
// The lab room: finds a visit of the current tax series, shows its patient, doctor and
// treatment record, takes up to fifteen lab results against the lab tests, the examiner, and
// saves them as the visit's lab row; prints the lab result sheet.

#include "core/EditMode.h"
#include "db/Connection.h"

#include <QWidget>

class QDateEdit;
class QGroupBox;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace db
{
class Query;
class QueryModel;
} // namespace db

class TLap : public QWidget
{
    Q_OBJECT
public:
    explicit TLap(QWidget *parent = nullptr);
    ~TLap() override;

    QString mode() const { return editModeText(m_mode); } // the caption and tests' text
    EditMode editMode() const { return m_mode; }
    QString examinerCode() const { return m_examiner; } // the remembered examiner

    void LoadLabVisit(const QString &servNo);

public slots:
    void Button33Click();    // list the visits of the date range
    void Button1Click();     // the visit list page
    void Button4Click();     // back with the list's visit
    void RadioGroup1Click(); // all visits, or one number
    void Edit1Enter();       // the typed number loaded
    void DBGrid1CellClick();
    void DBGrid1DblClick();
    void Button14Click(); // add or edit the lab row
    void Button11Click(); // save
    void Button15Click(); // cancel
    void Button2Click();  // the examiner list
    void Button3Click();  // examiner list closed, the row's examiner restored
    void Button5Click();  // examiner list closed, its doctor taken
    void DBGrid2CellClick();
    void Button12Click(); // print
    void Button10Click(); // close
    void Image1Click();   // help video

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildToolbar();
    QWidget *buildMainPage();
    QWidget *buildListPage();
    void buildExaminerPanel(QWidget *page);
    void setUp();
    void readSeries();
    void loadCaptions();
    void readLabRows(const QString &servNo);
    void showResults();
    void setResultsReadOnly(bool readOnly);
    void browseButtons(bool visitLoaded);
    void showExaminer(const QString &code);
    void examinerMoved();
    void saveLabRow();

    db::Connection m_conn;
    bool m_setUpDone = false;
    EditMode m_mode = EditMode::Normal; // the entry state
    QString m_seriesHead;               // empty when the tax mode names no series
    QString m_loadedNo;                 // the loaded visit's number
    QString m_rowExaminer; // examiner of the lab row being entered (empty for a new row)
    QString m_examiner;    // the remembered examiner

    db::Query *Query1 = nullptr;    // the visit list
    db::Query *QueryServ = nullptr; // the loaded visit
    db::Query *QueryLap = nullptr;  // the loaded visit's lab rows, by auto
    db::Query *QueryMak = nullptr;  // the doctors, by name
    db::QueryModel *m_listModel = nullptr;
    db::QueryModel *m_makerModel = nullptr;

public:
    // toolbar
    QWidget *Panel2 = nullptr;
    QLabel *Label30 = nullptr;       // title "ผลแลบ"
    QPushButton *Button12 = nullptr; // print
    QPushButton *Button14 = nullptr; // add or edit
    QPushButton *Button15 = nullptr; // cancel
    QPushButton *Button11 = nullptr; // save
    QPushButton *Button10 = nullptr; // close
    QToolButton *Image1 = nullptr;   // help picture
    QStackedWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr; // main page, visit list page

    // main page: the visit
    QLineEdit *Edit16 = nullptr;     // visit number (serv_no)
    QPushButton *Button1 = nullptr;  // opens the visit list
    QLineEdit *Edit2 = nullptr;      // visit date (serv_date)
    QLineEdit *Edit3 = nullptr;      // patient code (cust_no)
    QLineEdit *Edit4 = nullptr;      // ID card (cust_card of the patient)
    QLineEdit *Edit5 = nullptr;      // patient name (cust_name)
    QLineEdit *Edit6 = nullptr;      // doctor (maker_name)
    QPlainTextEdit *Memo1 = nullptr; // treatment record (rem2)
    // main page: the results
    QWidget *resultBlock = nullptr; // the fifteen lines, which the examiner list covers
    QLabel *Label201[15] = {};      // Label201 ... Label215: lab-test codes of lines 1-15
    QLineEdit *Edit201[15] = {};    // Edit201 ... Edit215: results (lap_rs1 ... lap_rs15)
    QLineEdit *Edit19 = nullptr;    // examiner: code and name
    QPushButton *Button2 = nullptr; // opens the examiner list

    // examiner list
    QWidget *Panel1 = nullptr;      // the list and its buttons, over the result lines
    QTableView *DBGrid2 = nullptr;  // doctors: mak_no, mak_name
    QPushButton *Button3 = nullptr; // "กลับ / ยกเลิก"
    QPushButton *Button5 = nullptr; // "กลับ / ใช้ข้อมูล"

    // visit list page
    QDateEdit *DateTimePicker1 = nullptr, *DateTimePicker2 = nullptr; // date range
    QPushButton *Button33 = nullptr;  // "แสดงรายการ"
    QGroupBox *RadioGroup1 = nullptr; // "ทั้งหมด" / "เลขใบสำคัญ"
    QButtonGroup *searchChoice = nullptr;
    QLabel *Label1 = nullptr;       // "ค้นหาแลขใบสำคัญ"
    QLineEdit *Edit1 = nullptr;     // visit number searched
    QPushButton *Button4 = nullptr; // "กลับ ใช้ข้อมูลนี้"
    QTableView *DBGrid1 = nullptr;  // the visit list
};
