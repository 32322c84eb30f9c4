#pragma once
// RegisterFrame: the one base of every register form (patients, doctors, suppliers, staff,
// products and the code lists). It owns what all registers share: the toolbar and its two
// states, the mode text ("normal", "add", "edit"), the record navigator, the window's own
// connection and main list, the one-time set-up at the first activation, the Enter order, the
// delete question, the help video and the picker bookkeeping. For the record registers (one
// row at a time on a card) it also implements the whole command set: Add, Edit, Save, Cancel,
// Delete, Refresh, the duplicate-code test, the search panel and the envelope print.
//
// How a record register uses it:
//   1. Derive from RegisterFrame and, in the constructor, fill a RegisterOptions (table, key
//      column, row after the first activation, envelope columns, search panel...) and call
//      setupFrame(options). The toolbar exists from then on.
//   2. Build the card's controls inside cardPage() (a plain QWidget; give it any layout).
//      Register every control that shows a column with addCardField(column, widget, kind,
//      valueAfterAdd); the first one registered with setCodeField() is the key field.
//      Card fields are filled by showRecord(), emptied and defaulted by Add, made read-only
//      or editable by the mode, and bound as ":p<column>" parameters by Save.
//   3. Give the Enter order with setEnterOrder({...}) and, optionally, where Enter in the
//      last field goes in mode "normal" (setEnterAfterLastInNormal).
//   4. Override the hooks the register needs (all have the frame's behaviour by default):
//      afterShowRecord (extra labels), afterAddDefaults (computed defaults), checkBeforeSave
//      (register checks that show their own message and return false), placeAfterSave /
//      placeAfterCancel / refreshList (which row becomes current), deleteRecord and
//      writeRecord (statements, e.g. inside a transaction), handBack (picker), ...
//   5. Register the form in RegistersForms.cpp.
//
// A list register (CodeListRegister, the code lists) calls setupFrame with cardPage holding
// its entry fields and grid over mainList(), and overrides the command hooks
// addRecord/editRecord/saveRecord/cancelEdit/deleteRecord/refreshList/firstActivation.
// Controls that must be disabled in mode "add"/"edit" join the toolbar state through
// addToolButton or addNormalOnly.
//
// Keys are compared without regard to letter case, and the duplicate test runs at tab-out
// (mode "add") and again at Save (add and edit, the record itself excluded). The remembered
// position is the record's key. A picker records its caller flag and its opener window when
// it is created and hands back only to that window while it is still open.

#include "core/EditMode.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;
class QGroupBox;
class QRadioButton;
class QHBoxLayout;
class QFormLayout;

namespace db
{
class QueryModel;
}

namespace registers
{

enum class StartRow { First, Last };
enum class FieldKind { Text, Number };
enum class SearchEnter { ToBack, ToGrid, ToField };

// One column offered by the search panel.
struct SearchColumn {
    QString choice; // radio item: "รหัส"
    QString column; // column of the search list: "cust_no"
    QString label;  // what to type: "รหัสที่ต้องการค้นหา"
    QString title;  // grid column title: "รหัสลูกค้า"
};

struct SearchOptions {
    QString sql;                     // " select cust_no, cust_name from customer " (no order)
    QVector<SearchColumn> columns;   // the first one is the key column
    int initialChoice = 1;           // index into columns when the window opens
    bool resetChoiceOnOpen = false;  // staff and doctors: "ชื่อ" again at every opening
    bool reloadOnlyOnChange = false; // doctors: the list is reloaded only when the choice changes
    bool clearFieldOnChoice = false; // staff and doctors empty the field on a new choice
    SearchEnter enterInField = SearchEnter::ToBack;
    SearchEnter enterInGrid = SearchEnter::ToBack;
};

// The envelope's addressee and address columns of the main list's row.
struct EnvelopeColumns {
    QString name, add1, add2, add4, zip;
};

struct RegisterTexts {
    QString emptyCode = QStringLiteral("ไม่มีข้อมูลรหัสลูกค้า ... ");
    QString duplicate = QStringLiteral("รหัสข้อมูลซ้ำ ...");
    QString saveFailed = QStringLiteral("ขณะนี้ ไม่สามารถบันทึกข้อมูลได้ "); // empty: silent
    QString cancelled = QStringLiteral("ข้อมูล ถูกยกเลิก... ");          // empty: silent
    QString deleteQuestion = QStringLiteral("ต้องการลบข้อมูลนี้ ?");
    QString greeting = QStringLiteral("กรุณาส่ง");
    QString quitNormal = QStringLiteral("เลิก");
    QString quitPicker = QStringLiteral("กลับใช้ข้อมูลนี้");
};

struct RegisterOptions {
    QString title;     // window caption
    QString table;     // "customer"
    QString keyColumn; // "cust_no"; parameters :p<key>, :po<key>
    QString helpVideo; // relative to the working folder: "help_clinic/hv_ref_cust.mp4"
    QString saveCaption = QStringLiteral("บัน&ทึก");
    QString saveName = QStringLiteral("Button8");
    StartRow startRow = StartRow::First;
    bool codeEditableInEdit = true;
    bool relabelQuit = false; // quit caption from the caller flag (patients, suppliers, staff)
    bool hasEnvelope = false; // SpeedButton9
    bool hasSearch = false;   // BitBtn1 and the search panel
    bool hasAdd = true;       // the lab-test register has neither Add nor Delete
    bool hasDelete = true;
    bool saveTakesFocus = true;
    bool centred = false; // opens in the middle of the main window (doctors, suppliers)
    EnvelopeColumns envelope;
    SearchOptions search;
};

class RegisterFrame : public QWidget
{
    Q_OBJECT
public:
    explicit RegisterFrame(QWidget *parent = nullptr);
    ~RegisterFrame() override;

    QString mode() const { return editModeText(m_mode); } // the tests' text
    EditMode editMode() const { return m_mode; }
    db::Query *mainList() const { return Query1; }
    db::Connection &connection() { return m_conn; }

    // Picker bookkeeping: the caller flag read when the window was created, and the window
    // that was active then (null once that window has closed).
    bool isPicker() const { return m_callerFlag == QLatin1String("1"); }
    QString callerFlag() const { return m_callerFlag; }
    QWidget *opener() const { return m_opener; }
    void setOpener(QWidget *opener) { m_opener = opener; }

    // The duplicate test: true when another row (not oldKey, when given) has the code,
    // letter case ignored.
    bool isDuplicateCode(const QString &code, const QString &oldKey = QString());

public slots:
    void SpeedButton1Click();  // Add
    void SpeedButton3Click();  // Edit
    void SpeedButton4Click();  // Delete
    void SpeedButton11Click(); // Refresh
    void SpeedButton6Click();  // Cancel
    void Button8Click();       // Save
    void SpeedButton2Click();  // Quit
    void SpeedButton9Click();  // envelope
    void BitBtn1Click();       // search panel
    void BitBtn2Click();       // "กลับ" of the search panel
    void Image2Click();        // help video

protected:
    // ---- set-up, from the subclass constructor ----
    void setupFrame(const RegisterOptions &options);
    // Caller flag of a register that can be a picker (my_cust_caller...): read now.
    void setCallerFlag(const QString &flag);
    QWidget *cardPage() const { return m_cardPage; }
    // A further toolbar button (after the frame's own), enabled in mode "normal" only.
    QToolButton *addToolButton(const QString &name, const QString &caption, const QString &hint);
    // Any further control that is enabled in mode "normal" only (an order choice, a panel).
    void addNormalOnly(QWidget *widget) { m_extraButtons.append(widget); }
    QHBoxLayout *toolbarLayout() const { return m_toolbarLayout; }
    void setCodeField(QLineEdit *code);
    void addCardField(const QString &column, QWidget *widget, FieldKind kind = FieldKind::Text,
                      const QString &valueAfterAdd = QString(), bool written = true);
    // A captioned line edit on the card (objectName name, typed limit maxLength).
    QLineEdit *addLine(QFormLayout *layout, const QString &name, const QString &caption,
                       int maxLength);
    // As addLine, for a card row that the register lays out itself.
    QLineEdit *newLine(const QString &name, int maxLength);
    void setEnterOrder(const QList<QWidget *> &order);
    void setEnterAfterLastInNormal(QWidget *target) { m_enterLastNormal = target; }
    void setNavigatorQuery(db::Query *query);
    RegisterTexts &texts() { return m_texts; }
    const RegisterOptions &options() const { return m_options; }
    RegisterOptions &mutableOptions() { return m_options; }

    // ---- state helpers ----
    void setMode(EditMode mode) { m_mode = mode; }
    bool editing() const { return m_mode != EditMode::Normal; }
    void setToolbarEditing(bool editing); // the two toolbar states
    void setNavigatorEnabled(bool enabled);
    void setCardReadOnly(bool readOnly);
    QLineEdit *codeField() const { return m_codeField; }
    QPushButton *saveButton() const { return m_saveButton; }
    QString oldKey() const { return m_oldKey; }
    QString currentKey() const; // key column of the main list's current row
    // Makes the first row whose key equals key (case ignored) current; false when none.
    bool locateKey(const QString &key);
    void openMainList(); // " select * from <table> order by <key> "
    // Moves within the main list without the per-move ShowRecord; shows once at the end.
    void moveQuietly(const std::function<void()> &move);
    static QString fieldText(QWidget *widget);
    static void setFieldText(QWidget *widget, const QString &text);

    // ---- hooks ----
    virtual void firstActivation();
    virtual void afterFirstActivation() {} // register-specific set-up
    virtual void showRecord();             // card from the current row
    virtual void afterShowRecord() {}
    virtual void addRecord();
    virtual void afterAddDefaults() {}
    virtual QWidget *addFocus() const;
    virtual void editRecord();
    virtual QWidget *editFocus() const;
    virtual bool codeEditable() const; // in the current mode
    virtual void saveRecord();
    virtual bool checkBeforeSave() { return true; }
    virtual void bindSaveParams(db::Query &statement); // every written field as :p<column>
    virtual void writeRecord(bool insert);             // the INSERT or UPDATE; throws
    virtual void placeAfterSave(bool inserted, const QString &newKey);
    virtual void cancelEdit();
    virtual void placeAfterCancel();
    virtual void deleteRecord();
    virtual void refreshList();
    virtual void codeLeft(); // focus left the code field
    virtual bool duplicateTestOnLeave() const;
    virtual void printEnvelope();
    virtual void returnFromSearch();
    virtual void handBack(QWidget *opener) { Q_UNUSED(opener); }

    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    struct CardField {
        QString column;
        QWidget *widget = nullptr;
        FieldKind kind = FieldKind::Text;
        QString valueAfterAdd;
        bool written = true;
    };
    const QVector<CardField> &cardFields() const { return m_fields; }

    // Components (objectName = member name).
    QToolButton *SpeedButton1 = nullptr, *SpeedButton3 = nullptr, *SpeedButton4 = nullptr,
                *SpeedButton11 = nullptr, *SpeedButton6 = nullptr, *SpeedButton2 = nullptr,
                *SpeedButton9 = nullptr, *BitBtn1 = nullptr;
    QWidget *Panel1 = nullptr; // the toolbar, hidden while the search panel shows
    QWidget *DBNavigator1 = nullptr;
    QToolButton *Image2 = nullptr;
    QStackedWidget *PageControl1 = nullptr; // card page, search page
    db::Query *Query1 = nullptr;            // main list
    // Search panel.
    QGroupBox *RadioGroup1 = nullptr;
    QLabel *Label_Search = nullptr;
    QLineEdit *Edit_Search = nullptr;
    QTableView *DBGrid_Search = nullptr;
    QPushButton *BitBtn2 = nullptr;
    db::Query *Query_Search = nullptr;

private:
    void buildToolbar();
    void buildSearchPanel();
    void moveFocusOn(QWidget *from);
    void searchChoiceChanged(int index);
    void loadSearchList();
    void searchTextEdited(const QString &text);
    void copySearchRowToField();
    void searchEnter(SearchEnter target);
    int searchChoice() const;
    QString searchColumn() const;
    void handleCurrentChanged();
    // False, with a message naming the box and why, when a number box holds a refused number.
    bool numbersAccepted();

    db::Connection m_conn;
    RegisterOptions m_options;
    RegisterTexts m_texts;
    EditMode m_mode = EditMode::Normal;
    QString m_oldKey;
    QString m_callerFlag;
    QPointer<QWidget> m_opener;
    bool m_firstActivation = true;
    bool m_quiet = false;
    bool m_inCodeLeft = false;
    QWidget *m_cardPage = nullptr;
    QWidget *m_searchPage = nullptr;
    QHBoxLayout *m_toolbarLayout = nullptr;
    QPushButton *m_saveButton = nullptr;
    QLineEdit *m_codeField = nullptr;
    QVector<CardField> m_fields;
    QList<QWidget *> m_extraButtons;
    QList<QWidget *> m_enterOrder;
    QWidget *m_enterLastNormal = nullptr;
    QPointer<db::Query> m_navQuery;
    QVector<QRadioButton *> m_searchChoices;
    db::QueryModel *m_searchModel = nullptr;
    int m_loadedSearchChoice = -1;
};

} // namespace registers
