#pragma once
// The frame that the four station forms share: the visit list of the station, the load of the
// selected visit into the header boxes, the mode text, the browse and edit toolbar states, the
// edit, cancel, save and delete commands of the header, the end of the station's step, the
// first activation, and the close. What differs between the forms comes from stationTraits().
//
// The controls are the frame's own. The pages and panels built on it get theirs handed in; the
// forms built on it (the combined form, the payment counter) put their own widgets in the
// places the frame offers, give some toolbar commands their own handler, and may override the
// hooks below (the combined form's add, save, edit, navigator, search and screening boxes).

#include "core/ClinicSettings.h"
#include "core/EditMode.h"
#include "db/Connection.h"
#include "stations/frame/PatientBlock.h"
#include "stations/frame/StationTraits.h"
#include "stations/frame/VisitStore.h"
#include "stations/frame/VisitTotals.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QButtonGroup;
class QGroupBox;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;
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
    QString mode() const { return editModeText(m_mode); } // the caption and tests' text
    EditMode editMode() const { return m_mode; }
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
    // The patient's boxes of the header.
    PatientBlock patientBlock() const
    {
        return {Edit119, Edit120, Edit132, Edit5,   Edit3,   Edit1,
                Edit129, Edit128, Edit121, Edit122, Edit123, Edit124};
    }

    db::Query *visitList() const { return Table1; }
    db::Query *lineList() const { return q_service1; }
    class VisitLines *visitLines() const { return m_lines; }
    class LabelPanel *labelPanel() const { return m_labels; }
    const VisitTotals &totals() const { return m_totals; }
    int heldState() const { return m_heldState; }
    QString heldAgeYears() const { return m_heldAgeYears; } // the patient's age today
    QString heldDoctorCode() const { return m_doctorCode; }
    double heldDoctorShare() const { return m_doctorShare; }

    // What the pages and panels built on the frame (the line panel, the label panel, the
    // pickers, the side pages, the receipt choice) may use; the controls themselves stay the
    // frame's own.
    QWidget *visitPage() const { return TabSheet1; } // the panels shown over the visit lie on it
    void addPage(QWidget *page);                     // a page beside the visit page
    void showPage(QWidget *page);                    // shows a page; the toolbar stays as it is
    void openPage(QWidget *page);                    // shows a page with the toolbar hidden
    void setToolbarShown(bool shown);
    void backToVisitPage(); // the visit page and the toolbar again
    bool isOnVisitPage() const;
    QString visitNumber() const; // Edit18
    QString patientName() const; // Edit120
    QDate queueFrom() const;     // the queue strip's dates
    QDate queueTo() const;
    QString diseaseText() const;  // Edit30
    QString diseaseGroup() const; // Edit32
    void setDisease(const QString &disease, const QString &group);
    void setDoctorName(const QString &name); // typed into the doctor box
    db::Query *screeningRows() const { return QueryFilter; }
    void setScreeningRemark(const QString &remark); // Memo8
    // The figures of the totals panel, and the signal that they changed.
    void showLineTotals(double sum, double vat, double total);
    void takePatient(const db::Query &patient); // its boxes, credit term, due date; doctor next
    void setDiseaseGroup(const QString &group); // the group alone, while a disease is chosen
    void backToListedVisit(); // the listed visit: line entry closed, lines re-read, commands on
    bool allowsLineDelete() { return lineDeleteAllowed(); } // the station's rule, below
    QString visitDate() const;                              // MaskEdit2
    QString doctorName() const;                             // the doctor box's text
    QString patientCode() const;                            // Edit119
    QString screeningRemark() const;                        // Memo8
    // Moves the visit list to the visit servNo (the visit search's choice); the combined form
    // widens its window of the series to reach it.
    virtual void goToVisit(const QString &servNo);
    void shapeScreeningGrid(); // as DBGrid9 where screeningRows; the frame's constructor runs it

    // The frame's routines, for the forms and pages that build on it.
    void FormActivate();           // the first activation; later calls do nothing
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
    bool SaveVisit(); // true once the header is written

signals:
    // The totals panel has been given new figures (visit load or a line change).
    void totalsShown();
    void headerSaved(); // a header save has ended with the window back in browse mode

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
    virtual bool saveHeader(); // true once saved
    // The patient's screening rows (examination station, drug room); the combined form fills
    // its screening boxes instead.
    virtual void showScreening();
    // The header's edit (SpeedButton27); the combined form adds its level rule.
    virtual void editHeader();
    // A step of the navigator; the combined form widens its window of the series at either end.
    enum class ListStep { First, Prior, Next, Last };
    virtual void stepList(ListStep step);

    // A new visit (the combined form's add): the boxes emptied and opened, today's date and
    // the temporary number shown, the lines closed until the first save, the patient picker
    // open.
    void startNewVisit();

    // The header save's steps, shared by the stations' SaveVisit and the combined form's save.
    // Reads the boxes into the held values and looks the doctor up; false when the save stops
    // (no date typed, or a wrong one, said so).
    bool takeHeaderEntry();
    // The header as the boxes and the held values give it, for the visit servNo; the totals
    // as last computed.
    visitstore::VisitHeader typedHeader(const QString &servNo) const;
    // After a written header: the fields locked, browse again on the saved visit (a new one:
    // the last of the list).
    enum class SavedVisit { New, Edited };
    void finishHeaderSave(SavedVisit saved);
    QString heldVisitNumber() const { return m_heldServNo; } // the visit under edit

    // The toolbar commands a form gives a handler of its own (the combined form's add and
    // cancel, the payment counter's buttons); the handler runs after the frame's own, if any.
    enum class Command {
        Add,     // SpeedButton26 "เ&พิ่ม"
        Cancel,  // SpeedButton30 "&ยกเลิก"
        Receipt, // SpeedButton9 "ใบเสร็จ"
        Search,  // SpeedButton1 "ค้นหา" (counter: the search and emergency print)
        Lab,     // SpeedButton7 "ผลแลบ" (counter: its report)
        Pictures // SpeedButton14 "ภาพการรักษา" (counter: its refresh)
    };
    void onCommand(Command command, const std::function<void()> &handler);
    void setLineCommandsShown(bool shown); // the line buttons (Panel5)
    QString shownTotalText() const;        // the total as the totals panel shows it
    // The hidden panel of the visit page (Panel15) that a form may fill with its own widgets,
    // and its showing over the line pages, at least minWidth wide.
    QWidget *visitPagePanel() const;
    void showPanelOverLines(int minWidth);

    // Places for a form's own widgets on the frame's pages.
    // A form's screening boxes (a grid on a widget of its own) instead of the screening rows;
    // the remark (Memo8) goes into the grid's last column, as tall as its rows. The boxes and
    // the remark are then header fields: locked, opened and emptied with the others, and Enter
    // walks them in the order given, ending on the remark.
    void placeScreeningBoxes(QGridLayout *grid, const QList<QLineEdit *> &boxes);
    void placeVisitPageBar(QWidget *bar);    // on the visit page, under the queue strip
    void placeOverPicture(QWidget *overlay); // over the station's picture
    // Asked before the line panel deletes a line; a station with a rule of its own (the
    // counter's supervisor) refuses here, with its own messages.
    virtual bool lineDeleteAllowed() { return true; }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Controls named as in the window design; the pages and panels get theirs handed in (see
    // the constructor).
    QWidget *Panel2 = nullptr;            // the toolbar
    QToolButton *SpeedButton26 = nullptr; // add (shown by the forms that add visits)
    QToolButton *SpeedButton27 = nullptr; // edit the header
    QToolButton *SpeedButton28 = nullptr; // delete the visit
    QToolButton *SpeedButton30 = nullptr; // cancel the edit
    QPushButton *Button29 = nullptr;      // save the header
    QToolButton *SpeedButton9 = nullptr;  // receipt
    QToolButton *SpeedButton4 = nullptr;  // appointment
    QToolButton *SpeedButton1 = nullptr;  // visit search (counter: search and emergency print)
    QToolButton *SpeedButton7 = nullptr;  // lab results (counter: reports)
    QToolButton *SpeedButton13 = nullptr; // certificate
    QToolButton *SpeedButton14 = nullptr; // treatment pictures (counter: refresh)
    QToolButton *SpeedButton15 = nullptr; // refresh the list
    QToolButton *SpeedButton8 = nullptr;  // counter: appointment slip
    QToolButton *SpeedButton5 = nullptr;  // counter: bill search
    QToolButton *SpeedButton2 = nullptr;  // close the window
    QToolButton *SpeedButton6 = nullptr;  // patient picker, beside the patient code
    QWidget *DBNavigator1 = nullptr;      // the list's navigator
    QToolButton *navFirst = nullptr;      // first visit
    QToolButton *navPrior = nullptr;      // previous visit
    QToolButton *navNext = nullptr;       // next visit
    QToolButton *navLast = nullptr;       // last visit

    QStackedWidget *PageControl1 = nullptr; // the visit page and the two editor pages
    QWidget *TabSheet1 = nullptr;           // the visit page
    QWidget *rem1 = nullptr;                // editor page of the diagnosis
    QWidget *rem2 = nullptr;                // editor page of the treatment record
    QWidget *Panel3 = nullptr;              // header strip: the queue filter
    QDateEdit *DateTimePicker1 = nullptr;   // queue from date
    QDateEdit *DateTimePicker2 = nullptr;   // queue to date
    QComboBox *ComboBox1 = nullptr;         // room filter ("ทั้งหมด" first)
    QPushButton *Button33 = nullptr;        // load the queue

    QLineEdit *Edit18 = nullptr;            // visit number
    QLineEdit *MaskEdit2 = nullptr;         // visit date
    QLineEdit *MaskEdit5 = nullptr;         // due date
    QComboBox *ComboBox3 = nullptr;         // credit term
    QLabel *Label4 = nullptr;               // caption of the visit date
    QLabel *Label14 = nullptr;              // caption of the citizen number
    QLabel *LabelCredit = nullptr;          // caption of the credit term
    QLineEdit *Edit119 = nullptr;           // patient code
    QLineEdit *Edit120 = nullptr;           // patient name
    QLineEdit *Edit132 = nullptr;           // citizen number
    QLineEdit *Edit5 = nullptr;             // birth date
    QLineEdit *Edit3 = nullptr;             // age at the visit
    QLineEdit *Edit1 = nullptr;             // sex
    QLineEdit *Edit129 = nullptr;           // blood group
    QLineEdit *Edit128 = nullptr;           // drug allergies
    QLineEdit *Edit121 = nullptr;           // address line 1
    QLineEdit *Edit122 = nullptr;           // address line 2
    QLineEdit *Edit123 = nullptr;           // province
    QLineEdit *Edit124 = nullptr;           // telephone
    QComboBox *ComboBox2 = nullptr;         // doctor, typed
    QPushButton *Button1 = nullptr;         // doctor picker; none beside the bill search
    QPushButton *Button25 = nullptr;        // disease picker
    QLineEdit *Edit33 = nullptr;            // examination room
    QLineEdit *Edit126 = nullptr;           // complaint as told
    QLineEdit *Edit30 = nullptr;            // disease
    QLineEdit *Edit32 = nullptr;            // disease group
    QPlainTextEdit *Memo1 = nullptr;        // diagnosis and orders
    QPlainTextEdit *Memo2 = nullptr;        // treatment record
    QPlainTextEdit *Memo5 = nullptr;        // the treatment record's large editor
    QPlainTextEdit *Memo6 = nullptr;        // the diagnosis's large editor
    QPlainTextEdit *Memo8 = nullptr;        // remark of the latest screening
    QLineEdit *Edit26 = nullptr;            // patient name on the treatment editor
    QLineEdit *Edit27 = nullptr;            // patient name on the diagnosis editor
    QPushButton *Button18 = nullptr;        // open the diagnosis editor
    QPushButton *Button19 = nullptr;        // open the treatment editor
    QPushButton *Button20 = nullptr;        // back from the diagnosis editor
    QPushButton *Button21 = nullptr;        // back from the treatment editor
    QLineEdit *Edit133 = nullptr;           // overall discount, baht (lump-sum mode)
    QLineEdit *Edit134 = nullptr;           // VAT rate of the visit
    QLabel *LabelDiscount = nullptr;        // caption of the discount
    QLabel *LabelTax = nullptr;             // caption of the VAT
    QLabel *Label20 = nullptr;              // sum of the lines
    QLabel *Label25 = nullptr;              // VAT amount
    QLabel *Label28 = nullptr;              // total
    QPushButton *Button34 = nullptr;        // end of the station's step
    QPushButton *Button7 = nullptr;         // drug labels
    QPushButton *Button30 = nullptr;        // back from the label panel
    QLabel *Image1 = nullptr;               // patient photo
    QLabel *PhotoName = nullptr;            // photo file name, or the missing-photo notice
    QLabel *ClinicPicture = nullptr;        // the station's picture
    QToolButton *Image2 = nullptr;          // help video
    QGroupBox *RadioGroup10 = nullptr;      // visit state (shown at the counter)
    QGroupBox *RadioGroup1 = nullptr;       // goods kind (hidden)
    QButtonGroup *stateChoice = nullptr;    // the state's buttons, by process number
    QButtonGroup *businessChoice = nullptr; // the goods kind's buttons

    QTabWidget *PageControl2 = nullptr;   // inner pages: screening rows and lines
    QWidget *TabSheetScreening = nullptr; // the patient's screening rows
    QWidget *TabSheet5 = nullptr;         // the visit's lines
    QTableView *DBGrid2 = nullptr;        // lines
    QTableView *ScreeningGrid = nullptr;  // the patient's screening rows
    QWidget *Panel5 = nullptr;            // line commands
    QToolButton *SpeedButton3 = nullptr;  // add a line
    QToolButton *SpeedButton10 = nullptr; // edit a line
    QToolButton *SpeedButton11 = nullptr; // delete a line
    QWidget *Panel7 = nullptr;            // line entry panel (VisitLines), hidden
    QWidget *Panel4 = nullptr;            // drug-label panel (LabelPanel), hidden
    QWidget *Panel15 = nullptr;           // reserved panel of the visit page, hidden

    db::Query *Table1 = nullptr;        // the visit list
    db::Query *q_service1 = nullptr;    // the lines of the visit
    db::Query *QueryCustomer = nullptr; // the loaded visit's patient
    db::Query *QueryFilter = nullptr;   // the patient's screening rows
    db::Query *TableMaker = nullptr;    // the doctors

    // The controls, built in StationFrameWidgets.cpp.
    void buildControls();
    void buildToolbar(QVBoxLayout *outer);
    void buildQueueStrip(QVBoxLayout *page);
    void buildHeaderGrid(QHBoxLayout *body);
    void buildSidePanel(QVBoxLayout *right);
    void buildLinePages(QVBoxLayout *right);
    void buildGridModels();
    void buildEditorPages();
    void connectCommands();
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
    // Reloads the list and shows the visit servNo, or the one at row when it is no longer
    // listed (-1: the last one).
    void reloadAndShow(int row, const QString &servNo = QString());
    bool hasLines(const QString &servNo);
    QWidget *nextInEnterOrder(QWidget *from) const;
    void setScreeningBoxesReadOnly(bool readOnly); // a form's screening boxes and the remark
    void openEditor(QWidget *page, QLineEdit *nameBox, QPlainTextEdit *editor,
                    const QPlainTextEdit *source);
    void closeEditor(const QPlainTextEdit *editor, QPlainTextEdit *target);

    const StationTraits &m_traits;      // what differs between the stations
    db::Connection m_conn;              // the window's own connection
    bool m_setUp = false;               // the first activation has run
    EditMode m_mode = EditMode::Normal; // the entry state
    QString m_queueRoom;                // the room of the last queue load
    int m_tag = 0;                      // 1 lump sum, 2 VAT (clinic::TaxMode)
    QString m_taxMode;                  // F_PER1 as read
    double m_vatRate = 0;               // percent under VAT
    clinic::Settings m_settings;        // the settings row as last read
    QString m_prefix[4];                // PREFIX1 to PREFIX4 as last read
    QString m_line2;                    // receipt heading line
    QString m_ofNo, m_ofName, m_ofAdd1, m_ofAdd2, m_ofAdd4, m_ofZip; // the clinic header
    QStringList m_labCaptions;                                       // lab test names, in order
    db::QueryModel *m_lineModel = nullptr;                           // DBGrid2's model
    db::QueryModel *m_screeningModel = nullptr;                      // ScreeningGrid's model

    // Where the places for a form's own widgets lie.
    QVBoxLayout *m_visitPageLayout = nullptr; // the visit page: queue strip, header and lines
    QHBoxLayout *m_screeningRow = nullptr;    // the screening page: the rows grid and Memo8

    // Held values of the loaded visit and the save.
    QString m_heldServNo;                           // number of the visit under edit
    QString m_heldDate;                             // its visit date
    QString m_heldDue;                              // its due date
    QString m_heldCredit;                           // its credit term
    int m_heldState = 0;                            // its process state
    QString m_heldAgeYears;                         // the patient's age today, in years
    QString m_doctorCode;                           // mak_no of the typed doctor
    double m_doctorShare = 0;                       // the doctor's share percent
    int m_bookmark = -1;                            // list row of the visit under edit
    VisitTotals m_totals;                           // the loaded visit's figures
    class VisitLines *m_lines = nullptr;            // the line panel and its commands
    class LabelPanel *m_labels = nullptr;           // the drug-label panel
    class StationReceipt *m_receipt = nullptr;      // the receipt button and the drawer
    class PatientPicker *m_patientPicker = nullptr; // the patient pick page beside the code
    QList<QLineEdit *> m_screeningBoxes;            // a form's screening boxes, in Enter order
};

} // namespace stations
