#pragma once
// Sales, stock-in purchases and quotations on the older data file dat_clinic.abs: one trade
// document at a time, its header with party, staff and credit term, its lines with this
// file's own stock on hand, the document search and the print hand-over. The kind follows the
// menu's mode and the file's tax setting and stays fixed for the window's life. The
// statements live in MobileStore; the code is split by concern: cmobile_service.cpp
// (controls, set-up, captions), cmobile_serviceHeader.cpp (list, header, party, search,
// delete, prints), cmobile_serviceLines.cpp (line panel and totals).

#include "core/EditMode.h"
#include "db/Connection.h"
#include "stock/TradeTotals.h"

#include <QHash>
#include <QSqlRecord>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <memory>

class QButtonGroup;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace db
{
class Query;
class QueryModel;
} // namespace db

namespace older
{
class MobileStore;
}

class Tmobile_service : public QWidget
{
    Q_OBJECT
public:
    explicit Tmobile_service(QWidget *parent = nullptr);
    ~Tmobile_service() override;

    int kind() const { return m_kind; }
    QString headerMode() const { return editModeText(m_headerMode); }
    QString lineMode() const { return editModeText(m_lineMode); }
    QString currentNumber() const;
    // The message shown when the older file's path is empty or names no file.
    static QString missingFileMessage();

public slots:
    // tool bar
    void SpeedButton1Click(); // add
    void SpeedButton4Click(); // edit
    void SpeedButton8Click(); // save
    void SpeedButton6Click(); // cancel
    void SpeedButton3Click(); // delete document
    void SpeedButton2Click(); // close
    void SpeedButton5Click(); // search page
    void SpeedButton9Click(); // prints
    void SpeedButton10Click();
    void SpeedButton7Click();
    // header and party
    void Edit2KeyPress();
    void RadioGroup2Click();
    void Edit26KeyPress();
    void DBGrid1CellClick();
    void Button7Click(); // use this party
    void Button3Click(); // back without a party
    void ComboBox1Click();
    void ComboBox1Enter(); // the term box takes the focus colour
    void ComboBox3Enter(); // the staff box takes the focus colour
    void ComboBox3Exit();  // the staff box turns white again
    // search page
    void RadioGroup3Click();
    void Edit15Change();
    void Edit15KeyPress();
    void DBGrid4CellClick();
    void Button6Click(); // back to the main list
    // lines
    void BitBtn1Click(); // add line
    void BitBtn3Click(); // edit line
    void BitBtn2Click(); // delete line
    void Button2Click(); // save line
    void Button1Click(); // cancel line
    void MaskEdit1Enter();
    void MaskEdit1Change();
    void MaskEdit1KeyPress();
    void DBGrid3CellClick();
    void DBGrid3KeyPress();
    void RadioGroup1Click();
    void Button10Click(); // refresh the product list
    void Edit5KeyPress();
    void Edit5Exit();
    void DBGrid2KeyPress();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ---- building and set-up (cmobile_service.cpp) ----
    void buildControls();
    QWidget *buildToolbar();
    QWidget *buildHeader();
    QWidget *buildLineArea();
    QWidget *buildTotals();
    QWidget *buildSeekPage();
    QWidget *buildPartyPage();
    void buildLinePanel();
    void connectHandlers();
    void onEnter(QWidget *widget, std::function<void()> action);
    void FormActivate();
    void applyKindCaptions();
    bool openOlderFile();

    // ---- list, header, party, search (cmobile_serviceHeader.cpp) ----
    void reloadList(const QString &moveTo = QString());
    void Data_MasterDataChange();
    void showDocument(const QString &invNo);
    void setToolbar(bool browsing);
    void setHeaderEditable(bool editable);
    void clearHeaderFields();
    void fillParty(const QSqlRecord &party, bool picked);
    void takeStaffAndDueDate();
    QString staffCodeOf(const QString &name) const;
    void openPartyList(bool byName);
    bool checkHeader();
    QVariantMap headerValues() const;
    void afterHeaderSave();
    void printHandOver(int formKind, int button);

    // ---- lines and totals (cmobile_serviceLines.cpp) ----
    void openLines();
    void openProductList();
    bool readProduct(const QString &value, bool byName, bool partial);
    void showProduct();
    // A product box retyped without Enter names another product: the line is saved for it.
    void takeTypedProduct(const QSqlRecord &product);
    void showStockFlag(bool counted);
    bool checkLineNumbers();
    QVariantMap lineValues() const;
    void closeLinePanel();
    // The totals from the lines and the overall discount; false (after the message, the
    // totals shown unchanged) when the discount is no number.
    bool recomputeTotals();
    double overallDiscount() const;
    // The overall discount as typed (0 when empty); false, after the message, when it is no
    // number.
    bool readOverallDiscount(double &value) const;

    // ---- state ----
    db::Connection Database1; // the older file
    std::unique_ptr<older::MobileStore> m_store;
    bool m_firstActivation = true;
    int m_kind = 0;
    QString m_line5;                          // LINE5 of norvasys: the sale print
    EditMode m_headerMode = EditMode::Normal; // normal, add, edit
    EditMode m_lineMode = EditMode::Normal;
    QVariantMap m_doc;                               // the header record of the document shown
    QSqlRecord m_party;                              // the party's register row
    trade::DocumentTotals m_totals;                  // the last recompute
    QSqlRecord m_product;                            // the product shown in the line panel
    QVariantMap m_line;                              // the edited line as loaded (or a new one)
    int m_lineAuto = -1;                             // auto of the edited line; -1 for a new line
    bool m_stockCounted = true;                      // the panel's stock flag
    QHash<QObject *, std::function<void()>> m_enter; // Enter actions by control

    // ---- tool bar ----
    QFrame *Panel2;             // the tool bar (silver)
    QToolButton *SpeedButton1;  // add
    QToolButton *SpeedButton4;  // edit
    QToolButton *SpeedButton3;  // delete document
    QToolButton *SpeedButton5;  // search page
    QToolButton *SpeedButton8;  // save
    QToolButton *SpeedButton6;  // cancel
    QToolButton *SpeedButton9;  // first print
    QToolButton *SpeedButton10; // second print
    QToolButton *SpeedButton7;  // document set print
    QToolButton *SpeedButton2;  // close
    QWidget *DBNavigator1;      // first, prior, next, last, refresh over q_master
    QFrame *ShapeMode;          // header mode colour: yellow, blue, green
    QLabel *Image1;             // image_service2.jpg

    // ---- pages ----
    QStackedWidget *PageControl1; // TabSheet1, Inv_Seek, fine_cust_mobile
    QWidget *TabSheet1;           // header, lines and totals
    QWidget *Inv_Seek;            // document search
    QWidget *fine_cust_mobile;    // party search

    // ---- header ----
    QLabel *Label17;      // party code caption by kind
    QLabel *LabelName;    // party name caption by kind
    QLabel *Label6;       // staff caption
    QLabel *Label8;       // reference caption
    QLabel *LabelDisc;    // "ส่วนลดรวม/บาท"
    QLineEdit *DBEdit2;   // document number
    QLineEdit *DBEdit1;   // document date
    QLineEdit *Edit2;     // party code
    QLineEdit *Edit3;     // party name
    QLineEdit *Edit4;     // address 1
    QLineEdit *Edit9;     // address 2
    QLineEdit *Edit11;    // province (address 4)
    QLineEdit *Edit12;    // post code
    QLineEdit *Edit13;    // telephone
    QLineEdit *Edit14;    // fax
    QComboBox *ComboBox1; // credit term
    QLineEdit *DBEdit4;   // due date
    QComboBox *ComboBox3; // staff name
    QLineEdit *DBEdit3;   // reference (ref_order)
    QLineEdit *DBEdit6;   // overall discount in baht
    db::Query *q_master;  // the series' numbers
    db::Query *QuerySale; // staff of the file

    // ---- line grid and buttons ----
    QPushButton *BitBtn1;  // add line
    QPushButton *BitBtn3;  // edit line
    QPushButton *BitBtn2;  // delete line
    QTableView *DBGrid2;   // lines of the document
    db::Query *QueryLines; // lines in auto order
    db::QueryModel *LinesModel;

    // ---- totals ----
    QLabel *Label13Caption; // "มูลค่าก่อนรวมภาษี"
    QLabel *Label13;        // net total (kinds with VAT)
    QLabel *Label16Caption; // "ภาษี"
    QLabel *Label16;        // tax (kinds with VAT)
    QLabel *Label19Caption; // "ส่วนลด"
    QLabel *Label19;        // overall discount
    QLabel *Panel3;         // grand total

    // ---- line panel ----
    QFrame *Panel8;       // the line panel
    QFrame *ShapeLine;    // line mode colour
    QLabel *Label14;      // "รหัสสินค้า " or "ชื่อสินค้า "
    QLineEdit *MaskEdit1; // product code or name
    QGroupBox *RadioGroup1; // search by code or name
    QButtonGroup *RadioGroup1Buttons;
    QTableView *DBGrid3;     // product list
    db::Query *QueryProduct; // pro_no, pro_name
    db::QueryModel *ProductModel;
    QLabel *LabelSN;       // "หมายเลข / SN : "
    QLineEdit *DBEdit17;   // serial number (attrib)
    QLabel *LabelDesc2;    // "รายละเอียด 2"
    QLineEdit *DBEdit18;   // second description (attrib2)
    QLineEdit *DBEdit19;   // warranty term
    QLineEdit *Edit1;      // available quantity (read-only)
    QLabel *LabelQty;      // "จำนวนขาย" or "จำนวนซื้อ"
    QLineEdit *Edit5;      // quantity
    QLineEdit *Edit7;      // unit (read-only)
    QLabel *LabelPrice;    // "ราคาขาย" or "ราคาซื้อ"
    QLineEdit *Edit10;     // unit price
    QLineEdit *Edit6;      // discount percent
    QFrame *Shape5;        // red when the product carries VAT
    QFrame *ShapeStock;    // stock flag colour
    QLabel *LabelStock;    // stock flag caption
    QPushButton *Button2;  // "บันทึก"
    QPushButton *Button1;  // "ยกเลิก"
    QPushButton *Button10; // "Refresh"

    // ---- search page ----
    QGroupBox *RadioGroup3; // order by number, date, name
    QButtonGroup *RadioGroup3Buttons;
    QLineEdit *Edit15;       // search text
    QTableView *DBGrid4;     // found documents
    db::Query *Query_Search; // inv_no, inv_date, cust_name
    db::QueryModel *SeekModel;
    QPushButton *Button6; // "กลับรายการหลัก"

    // ---- party search page ----
    QGroupBox *RadioGroup2; // by name or code
    QButtonGroup *RadioGroup2Buttons;
    QLineEdit *Edit26;    // search text
    QTableView *DBGrid1;  // parties
    db::Query *list_cust; // the party list
    db::QueryModel *PartyModel;
    QPushButton *Button7; // "ใช้ข้อมูลนี้"
    QPushButton *Button3; // "ยกเลิก"
};
