#pragma once
// The frame that the four station forms share: the visit list of the station, the load of the
// selected visit into the header boxes, the mode text, the browse and edit toolbar states, the
// edit, cancel, save and delete commands of the header, the end of the station's step, the
// first activation, and the close. What differs between the forms comes from stationTraits().
//
// Forms that finish a station add their pages and panels to the widgets made here (the line
// page TabSheet5 with DBGrid2 and Panel5, the hidden panels Panel7, Panel4 and Panel15) and may
// override the hooks below (the combined form's save and screening boxes).

#include "db/Connection.h"
#include "stations/StationTraits.h"
#include "stations/VisitTotals.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QGroupBox;
class QStackedWidget;
class QTabWidget;
class QTableView;
class QToolButton;

namespace db
{
class Query;
class QueryModel;
} // namespace db

namespace stations
{

class StationFrame : public QWidget
{
    Q_OBJECT
public:
    StationFrame(Station station, QWidget *parent = nullptr);
    ~StationFrame() override;

    const StationTraits &traits() const { return m_traits; }
    QString mode() const { return m_mode; }
    int tag() const { return m_tag; }
    QString taxMode() const { return m_taxMode; }
    double vatRate() const { return m_vatRate; }
    QString prefix(int n) const { return m_prefix[qBound(1, n, 4) - 1]; }
    // The series head of the tax mode; empty for a mode that names no series.
    QString seriesHead() const;
    // The room box's text when the queue was last loaded: the visit search keeps to it.
    const QString &queueRoom() const { return m_queueRoom; }
    QString officeNo() const { return m_ofNo; }
    // The clinic header as the window keeps it: name, address 1 and 2, province, postcode.
    QStringList clinicAddress() const { return {m_ofName, m_ofAdd1, m_ofAdd2, m_ofAdd4, m_ofZip}; }
    QString line2() const { return m_line2; }
    // Before a receipt: the window's copies of the prefixes, LINE2 and F_PER1 from servsys.
    void refreshPrintSettings();
    QStringList labTestCaptions() const { return m_labCaptions; }
    bool isSetUp() const { return m_setUp; }
    db::Connection &connection() { return m_conn; }

    db::Query *visitList() const { return Table1; }
    db::Query *lineList() const { return q_service1; }
    class VisitLines *visitLines() const { return m_lines; }
    class LabelPanel *labelPanel() const { return m_labels; }
    const VisitTotals &totals() const { return m_totals; }
    int heldState() const { return m_heldState; }
    QString heldAgeYears() const { return m_heldAgeYears; } // the patient's age today
    QString heldDoctorCode() const { return m_doctorCode; }
    double heldDoctorShare() const { return m_doctorShare; }

    // The frame's routines, for the forms and pages that build on it.
    void FormActivate(); // the first activation; later calls do nothing
    virtual void LoadVisitQueue(); // the combined form lists its series a window at a time
    void LoadVisit();
    void ClearVisitFields();
    void lockFields();
    void unlockFields();
    void browseState();
    void editState();
    void LookupDoctor(const QString &name);
    void DueDateFromTerm();
    void ComputeVisitTotals();
    void ShowVisitTotals();
    void SaveVisit();

signals:
    // The totals panel has been given new figures (visit load or a line change).
    void totalsShown();

public slots:
    void SpeedButton27Click(); // edit
    void SpeedButton30Click(); // cancel
    void Button29Click();      // save
    void SpeedButton28Click(); // delete
    void Button34Click();      // end of the station's step
    void Button33Click();      // the queue
    void SpeedButton15Click(); // refresh
    void SpeedButton2Click();  // close
    void Button18Click();      // diagnosis editor
    void Button20Click();
    void Button19Click(); // treatment editor
    void Button21Click();
    void PageControl2Change();
    void Table1DataChange(); // the selection step
    void ComboBox3Click();
    void Image2Click();

protected:
    // The combined form saves with its screening row; the other forms run SaveVisit.
    virtual void saveHeader();
    // The patient's screening rows (examination station, drug room); the combined form fills
    // its screening boxes instead.
    virtual void showScreening();

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    // Controls named as in the window design.
    QWidget *Panel2 = nullptr; // toolbar
    QToolButton *SpeedButton26 = nullptr, *SpeedButton27 = nullptr, *SpeedButton28 = nullptr,
                *SpeedButton30 = nullptr, *SpeedButton9 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton1 = nullptr, *SpeedButton7 = nullptr, *SpeedButton13 = nullptr,
                *SpeedButton14 = nullptr, *SpeedButton15 = nullptr, *SpeedButton8 = nullptr,
                *SpeedButton2 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr;
    QPushButton *Button29 = nullptr;
    QWidget *DBNavigator1 = nullptr;
    QToolButton *navFirst = nullptr, *navPrior = nullptr, *navNext = nullptr, *navLast = nullptr;

    QStackedWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *rem1 = nullptr, *rem2 = nullptr;
    QWidget *Panel3 = nullptr; // header strip: queue filter
    QDateEdit *DateTimePicker1 = nullptr, *DateTimePicker2 = nullptr;
    QComboBox *ComboBox1 = nullptr; // room filter
    QPushButton *Button33 = nullptr;

    QLineEdit *Edit18 = nullptr, *MaskEdit2 = nullptr, *MaskEdit5 = nullptr;
    QComboBox *ComboBox3 = nullptr; // credit term
    QLabel *Label4 = nullptr, *Label14 = nullptr, *LabelCredit = nullptr;
    QLineEdit *Edit119 = nullptr, *Edit120 = nullptr, *Edit132 = nullptr, *Edit5 = nullptr,
              *Edit3 = nullptr, *Edit1 = nullptr, *Edit129 = nullptr, *Edit128 = nullptr,
              *Edit121 = nullptr, *Edit122 = nullptr, *Edit123 = nullptr, *Edit124 = nullptr;
    QComboBox *ComboBox2 = nullptr;                      // doctor, typed
    QPushButton *Button1 = nullptr, *Button25 = nullptr; // doctor and disease pickers
    QLineEdit *Edit33 = nullptr, *Edit126 = nullptr, *Edit30 = nullptr, *Edit32 = nullptr;
    QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr, *Memo5 = nullptr, *Memo6 = nullptr,
                   *Memo8 = nullptr;
    QLineEdit *Edit26 = nullptr, *Edit27 = nullptr;
    QPushButton *Button18 = nullptr, *Button19 = nullptr, *Button20 = nullptr, *Button21 = nullptr;
    QLineEdit *Edit133 = nullptr, *Edit134 = nullptr;
    QLabel *LabelDiscount = nullptr, *LabelTax = nullptr;
    QLabel *Label20 = nullptr, *Label25 = nullptr, *Label28 = nullptr;
    QPushButton *Button34 = nullptr, *Button7 = nullptr, *Button30 = nullptr;
    QLabel *Image1 = nullptr, *PhotoName = nullptr, *ClinicPicture = nullptr;
    QToolButton *Image2 = nullptr;
    QGroupBox *RadioGroup10 = nullptr, *RadioGroup1 = nullptr;
    QButtonGroup *stateChoice = nullptr, *businessChoice = nullptr;

    QTabWidget *PageControl2 = nullptr;
    QWidget *TabSheetScreening = nullptr, *TabSheet5 = nullptr;
    QTableView *DBGrid2 = nullptr;       // lines
    QTableView *ScreeningGrid = nullptr; // the patient's screening rows
    QWidget *Panel5 = nullptr;           // line commands
    QToolButton *SpeedButton3 = nullptr, *SpeedButton10 = nullptr, *SpeedButton11 = nullptr;
    QWidget *Panel7 = nullptr, *Panel4 = nullptr, *Panel15 = nullptr;

    db::Query *Table1 = nullptr;     // the visit list
    db::Query *q_service1 = nullptr; // the lines of the visit
    db::Query *QueryCustomer = nullptr;
    db::Query *QueryFilter = nullptr;
    db::Query *TableMaker = nullptr;

protected:
    void buildControls();
    void addPickers(); // the patient, doctor and disease pickers and the visit search
    void applyStationLayout();
    void fitIntoClientArea();
    void runFirstActivation();
    void readSettings();
    void applyTaxMode();
    void fillRoomFilter();
    void loadClinicPicture();
    void readClinicHeader();
    void LoadLabTestLabels();
    void enableBySelection();
    void disableRestrictedCommands();
    void loadPhoto(const QString &custNo);
    void reloadAndShow(int row);
    bool hasLines(const QString &servNo);
    void deleteVisit(const QString &servNo);
    QWidget *nextInEnterOrder(QWidget *from) const;
    void openEditor(QWidget *page, QLineEdit *nameBox, QPlainTextEdit *editor,
                    const QPlainTextEdit *source);
    void closeEditor(const QPlainTextEdit *editor, QPlainTextEdit *target);

    const StationTraits &m_traits;
    db::Connection m_conn;
    bool m_setUp = false;
    QString m_mode = QStringLiteral("normal");
    QString m_queueRoom; // the room of the last queue load
    int m_tag = 0;
    QString m_taxMode;
    double m_vatRate = 0;
    QString m_prefix[4];
    QString m_line2;
    QString m_ofNo, m_ofName, m_ofAdd1, m_ofAdd2, m_ofAdd4, m_ofZip;
    QStringList m_labCaptions;
    db::QueryModel *m_lineModel = nullptr;
    db::QueryModel *m_screeningModel = nullptr;

    // Held values of the loaded visit and the save.
    QString m_heldServNo, m_heldDate, m_heldDue, m_heldCredit;
    int m_heldState = 0;
    QString m_heldAgeYears;
    int m_heldSettled = 0;
    QString m_doctorCode;
    double m_doctorShare = 0;
    int m_bookmark = -1;
    VisitTotals m_totals;
    class VisitLines *m_lines = nullptr;       // the line panel and its commands
    class LabelPanel *m_labels = nullptr;      // the drug-label panel
    class StationReceipt *m_receipt = nullptr; // the receipt button and the drawer
};

} // namespace stations
