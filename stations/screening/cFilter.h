#pragma once
// The screening desk: the first station of a visit. It picks the patient, takes the vital
// signs, the doctor and the room, and saves the visit in state 0 with its screening record and
// queue number; it lists the visits of a date range of the current tax series for correction,
// delete and re-print.

#include "core/EditMode.h"
#include "db/Connection.h"
#include "stations/screening/FilterRecord.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace db
{
class Query;
class QueryModel;
} // namespace db

class TFilter : public QWidget
{
    Q_OBJECT
public:
    explicit TFilter(QWidget *parent = nullptr);
    ~TFilter() override;

    QString mode() const { return editModeText(m_mode); } // the caption and tests' text
    EditMode editMode() const { return m_mode; }

public slots:
    void LoadVisitQueue();
    void LoadScreeningVisit();
    void SaveScreeningVisit();
    void DeleteScreeningVisit();
    void DueDateFromTerm();

    void Button16Click();      // "เปิด"
    void SpeedButton26Click(); // Add
    void SpeedButton27Click(); // Edit
    void SpeedButton30Click(); // Cancel
    void SpeedButton13Click(); // Print
    void SpeedButton2Click();  // Close
    void SpeedButton6Click();  // patient pick page
    void RadioGroup3Click();   // patient search mode
    void Edit6Exit();          // patient search box left
    void DBGrid4CellClick();   // patient row copied into the search box
    void Button5Click();       // take the patient
    void Button4Click();       // back without a patient
    void Button1Click();       // doctor list
    void Edit42Change();       // doctor type-ahead
    void DBGrid10CellClick();  // doctor row copied into the search box
    void Button32Click();      // doctor list closed, name taken
    void Edit25Change();       // room chosen
    void ComboBox2Change();    // doctor field changed
    void Image3Click();        // help video

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUp();
    void buildMainPage(QWidget *page);
    void buildPatientPage(QWidget *page);
    void buildDoctorPanel(QWidget *page);
    void buildToolbar(QWidget *bar);
    void addDateRows(class QGridLayout *grid, QWidget *page, int &row);
    void addPatientRows(QGridLayout *grid, QWidget *page, int &row);
    void addScreeningRows(QGridLayout *grid, QWidget *page, int &row);
    QLineEdit *entryBox(QLineEdit *&box, const QString &name, QWidget *page);

    void setBrowseButtons();
    void setEntryButtons();
    void setFieldsReadOnly(bool readOnly);
    bool userMayChange() const;
    bool userMayUse() const;

    QString seriesHead() const;
    void showMainPage();
    void clearScreeningFields();
    void clearPatientFields();
    void showPatient(const QString &custNo);
    void showPhoto(const QString &custNo);
    void showDepartment();
    void showState(int process);
    void loadPatientList(const QString &orderColumn);
    void loadDoctorList();
    void locateVisit(const QString &numberPrefix);
    void takePatientFromList();

    screening::Measurements typedMeasurements() const;
    // The saves answer whether the visit was written; a failure has been shown.
    bool saveNewVisit(const screening::Record &record);
    bool saveEditedVisit(const screening::Record &record);
    QVariantMap visitParams(const QString &servNo);
    void moveFocusOnEnter(QWidget *from);

    db::Connection m_conn;
    EditMode m_mode = EditMode::Normal; // the entry state
    bool m_setUpDone = false;
    int m_tag = 1;
    double m_taxRate = 0;
    QString m_taxMode;
    QString m_prefix1, m_prefix2;
    QString m_clinicNo;
    int m_rememberedRow = -1;
    QString m_rememberedNo, m_rememberedDate;
    QString m_numberTaken;
    int m_shownQueue = 0; // of the displayed visit, kept by an edit
    QStringList m_rooms;

    db::Query *Table1 = nullptr;
    db::Query *QueryCust = nullptr;
    db::Query *QueryMaker = nullptr;
    db::QueryModel *m_custModel = nullptr;
    db::QueryModel *m_makerModel = nullptr;

    QStackedWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr;
    QWidget *find_rent_cust = nullptr;
    QWidget *Panel2 = nullptr;

    // toolbar
    QToolButton *SpeedButton26 = nullptr, *SpeedButton27 = nullptr, *SpeedButton28 = nullptr;
    QToolButton *SpeedButton30 = nullptr, *SpeedButton13 = nullptr, *SpeedButton2 = nullptr;
    QPushButton *Button29 = nullptr;
    QWidget *DBNavigator1 = nullptr;
    QToolButton *nbFirst = nullptr, *nbPrior = nullptr, *nbNext = nullptr, *nbLast = nullptr;

    // main page
    QDateEdit *DateTimePicker1 = nullptr, *DateTimePicker2 = nullptr;
    QPushButton *Button16 = nullptr;
    QLabel *Label50 = nullptr;
    QLineEdit *Edit18 = nullptr, *MaskEdit2 = nullptr, *MaskEdit5 = nullptr;
    QComboBox *ComboBox3 = nullptr, *ComboBox2 = nullptr, *Edit25 = nullptr;
    QLineEdit *Edit119 = nullptr, *Edit132 = nullptr, *Edit120 = nullptr;
    QToolButton *SpeedButton6 = nullptr;
    QLineEdit *Edit5 = nullptr, *Edit3 = nullptr, *Edit1 = nullptr, *Edit129 = nullptr,
              *Edit128 = nullptr;
    QLineEdit *Edit121 = nullptr, *Edit122 = nullptr, *Edit123 = nullptr, *Edit124 = nullptr;
    QLabel *Image1 = nullptr, *Label20 = nullptr, *Label53 = nullptr;
    QPushButton *Button1 = nullptr;
    QLineEdit *Edit126 = nullptr;
    QGroupBox *RadioGroup10 = nullptr;
    QList<QRadioButton *> m_stateItems;
    QLineEdit *Edit33 = nullptr, *Edit37 = nullptr, *Edit34 = nullptr, *Edit35 = nullptr,
              *Edit36 = nullptr;
    QLineEdit *Edit21 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QToolButton *Image3 = nullptr;
    // hidden laboratory values of the displayed record
    QLineEdit *Edit38 = nullptr, *Edit39 = nullptr, *Edit40 = nullptr, *Edit41 = nullptr;

    // doctor list panel
    QWidget *Panel15 = nullptr;
    QGroupBox *RadioGroup5 = nullptr;
    QList<QRadioButton *> m_doctorModes;
    QLineEdit *Edit42 = nullptr;
    QTableView *DBGrid10 = nullptr;
    QPushButton *Button32 = nullptr;

    // patient pick page
    QGroupBox *RadioGroup3 = nullptr;
    QList<QRadioButton *> m_patientModes;
    QLabel *Label12 = nullptr;
    QLineEdit *Edit6 = nullptr;
    QTableView *DBGrid4 = nullptr;
    QPushButton *Button5 = nullptr, *Button4 = nullptr;

    QList<QWidget *> m_enterOrder;   // the entry boxes; the last leads to Save
    QList<QWidget *> m_patientOrder; // the read-only patient boxes, ending on the remark
};
