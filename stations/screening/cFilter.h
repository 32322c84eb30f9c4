#pragma once
// The screening desk: the first station of a visit. It picks the patient, takes the vital
// signs, the doctor and the room, and saves the visit in state 0 with its screening record and
// queue number; it lists the visits of a date range of the current tax series for correction,
// delete and re-print.

#include "core/EditMode.h"
#include "db/Connection.h"
#include "stations/frame/PatientBlock.h"
#include "stations/frame/VisitStore.h"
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
    void clearEntry(); // every box an entry types into, the patient's too
    stations::PatientBlock patientBlock() const
    {
        return {Edit119, Edit120, Edit132, Edit5,   Edit3,   Edit1,
                Edit129, Edit128, Edit121, Edit122, Edit123, Edit124};
    }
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
    // The visit's header as the desk's boxes give it, for the visit servNo.
    visitstore::VisitHeader typedHeader(const QString &servNo);
    void moveFocusOnEnter(QWidget *from);

    db::Connection m_conn;              // the desk's own connection
    EditMode m_mode = EditMode::Normal; // the entry state
    bool m_setUpDone = false;           // the first show has set the desk up
    int m_tag = 1;                      // 1 lump sum, 2 VAT (clinic::TaxMode)
    double m_taxRate = 0;               // VAT percent written with a new visit
    QString m_taxMode;                  // F_PER1 as read
    QString m_prefix1, m_prefix2;       // the lump-sum and VAT series prefixes
    QString m_clinicNo;                 // the clinic's of_no
    int m_rememberedRow = -1;           // list row of the visit under edit
    QString m_rememberedNo;             // number of the visit under edit
    QString m_rememberedDate;           // its date when the edit began
    QString m_numberTaken;              // the last number saved here, found again by a cancel
    int m_shownQueue = 0;               // queue number of the displayed visit, kept by an edit
    QStringList m_rooms;                // the examination rooms, as the room box lists them

    db::Query *Table1 = nullptr;            // the visits of the date range and series
    db::Query *QueryCust = nullptr;         // the patient list of the pick page
    db::Query *QueryMaker = nullptr;        // the doctor list
    db::QueryModel *m_custModel = nullptr;  // DBGrid4's model
    db::QueryModel *m_makerModel = nullptr; // DBGrid10's model

    QStackedWidget *PageControl1 = nullptr; // the main page and the patient pick page
    QWidget *TabSheet1 = nullptr;           // the main page
    QWidget *find_rent_cust = nullptr;      // the patient pick page
    QWidget *Panel2 = nullptr;              // the toolbar

    QToolButton *SpeedButton26 = nullptr; // add
    QToolButton *SpeedButton27 = nullptr; // edit
    QToolButton *SpeedButton28 = nullptr; // delete
    QToolButton *SpeedButton30 = nullptr; // cancel
    QToolButton *SpeedButton13 = nullptr; // print the queue or screening slip
    QToolButton *SpeedButton2 = nullptr;  // close
    QPushButton *Button29 = nullptr;      // save
    QWidget *DBNavigator1 = nullptr;      // the list's navigator
    QToolButton *nbFirst = nullptr;       // first visit
    QToolButton *nbPrior = nullptr;       // previous visit
    QToolButton *nbNext = nullptr;        // next visit
    QToolButton *nbLast = nullptr;        // last visit

    QDateEdit *DateTimePicker1 = nullptr; // list from date
    QDateEdit *DateTimePicker2 = nullptr; // list to date
    QPushButton *Button16 = nullptr;      // open the list ("เปิด")
    QLabel *Label50 = nullptr;            // queue number
    QLineEdit *Edit18 = nullptr;          // visit number
    QLineEdit *MaskEdit2 = nullptr;       // visit date
    QLineEdit *MaskEdit5 = nullptr;       // due date
    QComboBox *ComboBox3 = nullptr;       // credit term
    QComboBox *ComboBox2 = nullptr;       // doctor, typed
    QComboBox *Edit25 = nullptr;          // examination room
    QLineEdit *Edit119 = nullptr;         // patient code
    QLineEdit *Edit132 = nullptr;         // citizen number
    QLineEdit *Edit120 = nullptr;         // patient name
    QToolButton *SpeedButton6 = nullptr;  // open the patient pick page
    QLineEdit *Edit5 = nullptr;           // birth date
    QLineEdit *Edit3 = nullptr;           // age at the visit
    QLineEdit *Edit1 = nullptr;           // sex
    QLineEdit *Edit129 = nullptr;         // blood group
    QLineEdit *Edit128 = nullptr;         // drug allergies
    QLineEdit *Edit121 = nullptr;         // address line 1
    QLineEdit *Edit122 = nullptr;         // address line 2
    QLineEdit *Edit123 = nullptr;         // province
    QLineEdit *Edit124 = nullptr;         // telephone
    QLabel *Image1 = nullptr;             // patient photo
    QLabel *Label20 = nullptr;            // photo file name, or the missing-photo notice
    QLabel *Label53 = nullptr;            // department of the room
    QPushButton *Button1 = nullptr;       // open the doctor list
    QLineEdit *Edit126 = nullptr;         // complaint as told
    QGroupBox *RadioGroup10 = nullptr;    // visit state
    QList<QRadioButton *> m_stateItems;   // its buttons, by process number
    QLineEdit *Edit33 = nullptr;          // weight
    QLineEdit *Edit37 = nullptr;          // height
    QLineEdit *Edit34 = nullptr;          // systolic pressure
    QLineEdit *Edit35 = nullptr;          // diastolic pressure
    QLineEdit *Edit36 = nullptr;          // pulse
    QLineEdit *Edit21 = nullptr;          // extra value 1
    QLineEdit *Edit22 = nullptr;          // extra value 2
    QLineEdit *Edit23 = nullptr;          // extra value 3
    QPlainTextEdit *Memo1 = nullptr;      // screening remark
    QToolButton *Image3 = nullptr;        // help video
    QLineEdit *Edit38 = nullptr;          // hidden: glucose of the displayed record
    QLineEdit *Edit39 = nullptr;          // hidden: triglycerides
    QLineEdit *Edit40 = nullptr;          // hidden: HDL cholesterol
    QLineEdit *Edit41 = nullptr;          // hidden: LDL cholesterol

    QWidget *Panel15 = nullptr;          // the doctor list panel
    QGroupBox *RadioGroup5 = nullptr;    // doctor search mode
    QList<QRadioButton *> m_doctorModes; // its buttons
    QLineEdit *Edit42 = nullptr;         // doctor search text
    QTableView *DBGrid10 = nullptr;      // the doctor list
    QPushButton *Button32 = nullptr;     // take the doctor and close the list

    QGroupBox *RadioGroup3 = nullptr;     // patient search mode
    QList<QRadioButton *> m_patientModes; // its buttons, as screening::patientModes
    QLabel *Label12 = nullptr;            // caption of the search box
    QLineEdit *Edit6 = nullptr;           // patient search text
    QTableView *DBGrid4 = nullptr;        // the patient list
    QPushButton *Button5 = nullptr;       // take the patient
    QPushButton *Button4 = nullptr;       // back without a patient

    QList<QWidget *> m_enterOrder;   // the entry boxes; the last leads to Save
    QList<QWidget *> m_patientOrder; // the read-only patient boxes, ending on the remark
};
