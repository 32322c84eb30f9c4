#pragma once
// The stock-receipt form: one trade document at a time (kind 3, or 4 with VAT, in use; built
// for all eight kinds), its header, its lines by lot and expiry, the authorisation panel for
// line changes, the side lists of earlier prices and lots, the pickers and the print
// hand-over. The statements live in InstockStore; the form's code is split by concern:
// cinstock.cpp (controls), cinstockSetup.cpp (set-up), cinstockHeader.cpp (list, header,
// search pages), cinstockLines.cpp (line panel), cinstockPanels.cpp (delete, authorisation,
// side lists, pickers, print).

#include "core/EditMode.h"
#include "db/Connection.h"
#include "registers/PickTarget.h"
#include "stock/TradeNumbers.h"
#include "stock/TradeTotals.h"

#include <QHash>
#include <QSize>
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
class QTableWidget;
class QTimer;
class QToolButton;

namespace db
{
class Query;
class QueryModel;
} // namespace db

namespace instock
{
class Store;
}

class Tinstock : public QWidget, public registers::PickTarget
{
    Q_OBJECT
public:
    explicit Tinstock(QWidget *parent = nullptr);
    ~Tinstock() override;

    // ---- what the pickers hand over (PickTarget) ----
    void setSupplier(const registers::SupplierChoice &choice) override;
    void UpdateDueDate() override;
    void setStaff(const QString &saleNo, const QString &saleName) override;

    int kind() const { return m_kind; }
    QString headerMode() const { return editModeText(m_headerMode); }
    QString lineMode() const { return editModeText(m_lineMode); }
    int position() const { return m_position; }
    int count() const { return m_count; }
    bool editAuthorised() const { return m_editAuthorised; }
    QString currentNumber() const;

    // The party and staff of the document being edited (the pickers write them).
    QString instock_party_no, instock_party_name, instock_party_card, instock_party_birth;
    QString instock_sale_no, instock_sale_name;

public slots:
    // toolbar and navigation
    void SpeedButton1Click(); // add
    void SpeedButton4Click(); // edit
    void Button88Click();     // save
    void SpeedButton6Click(); // cancel
    void SpeedButton2Click(); // exit
    void SpeedButton5Click(); // search page
    void SpeedButton3Click(); // delete document
    void Button20Click();     // "[<"
    void Button18Click();     // "<"
    void Button19Click();     // ">"
    void Button21Click();     // ">]"
    void Button22Click();     // Refresh
    // header
    void Edit2KeyPress();  // Enter in the party code
    void DBEdit1Exit();    // leaving the date
    void ComboBox1Click(); // a credit term chosen
    // document search page
    void Edit15KeyPress();
    void Button25Click(); // list
    void Button24Click(); // show all
    void DBGrid4CellClick();
    void Button6Click(); // back
    // party search page
    void RadioGroup2Click();
    void Edit26KeyPress();
    void DBGrid1CellClick();
    void Button7Click(); // use this party
    void Button3Click(); // cancel
    // lines
    void BitBtn1Click(); // add line
    void BitBtn3Click(); // edit line
    void BitBtn2Click(); // delete line
    void MaskEdit1Enter();
    void MaskEdit1KeyPress();
    void DBGrid3CellClick();
    void RadioGroup1Click();
    void Button11Click(); // refresh the product list
    void Button2Click();  // line OK
    void Button1Click();  // finish
    void Edit5KeyPress();
    // authorisation panel
    void Button16Click(); // log in
    void Button17Click(); // quit
    void Button15Click(); // withdraw
    // earlier prices
    void Button12Click();
    void Button14Click(); // use this price
    void Button13Click(); // cancel
    // lot list
    void Button23Click();
    void DBGrid6CellClick();
    void DBGrid6KeyPress();
    void Timer1Timer();
    // pickers
    void Button10Click();
    void Button26Click();
    // print
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton7Click();
    void Image2Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ---- building (cinstock.cpp) ----
    void buildControls();
    QWidget *buildToolbar();
    QWidget *buildHeader();
    QWidget *buildLineButtons();
    QWidget *buildLinePanel();
    QWidget *buildTotals();
    QWidget *buildSeekPage();
    QWidget *buildPartyPage();
    void buildFloatingPanels();
    void connectHandlers();
    void FormActivate();
    void fitIntoWorkArea(); // the designed size, once every part of the form shows
    void applyKind();
    void applyEnglishCaptions();
    void onEnter(QWidget *widget, std::function<void()> action);
    bool english() const;
    // A message in the form's language: Thai for "0", English for "1" (Thai when there is no
    // English text), nothing for any other language value.
    void say(const QString &thai, const QString &englishText = QString()) const;
    bool ask(const QString &thai, const QString &englishText = QString()) const;

    // ---- list and header (cinstockHeader.cpp) ----
    void loadList(int position);
    void Data_MasterDataChange(const QString &invNo);
    void showDocument();
    void showTotals(const trade::DocumentTotals &totals);
    void setBrowsing();
    void setHeaderEntry();
    void setHeaderReadOnly(bool readOnly);
    void clearHeaderFields();
    void fillParty(const QSqlRecord &party, bool referenceFromDocument);
    bool lookUpParty(const QString &code);
    void openLines();
    QString newTempNumber() const;
    double overallDiscount() const;
    QVariantMap headerValues() const;

    // ---- lines (cinstockLines.cpp) ----
    void OpenLineEntry();
    void takeProduct();
    // A product box retyped without Enter names another product: the line is saved for it.
    void takeTypedProduct(const QSqlRecord &product);
    void takeLotFromList(const QString &lot);
    // Takes the lot of the lot list's current row (and its product when none is taken yet)
    // and hides the list; false when the list has no current row.
    bool takeListedLot();
    void showStockFlag(bool counted);
    void loadCurrentLine();
    bool readProduct(const QString &productNo);
    QVariantMap lineValues() const;
    void afterLineChange(int autoKey);

    // ---- panels (cinstockPanels.cpp) ----
    void openAuthorisation();
    void showBanner();

    // ---- state ----
    static constexpr QSize designedSize{1330, 690}; // the working size of the form
    db::Connection m_conn;
    std::unique_ptr<instock::Store> m_store;
    bool m_firstActivation = true;
    int m_kind = 0;
    EditMode m_headerMode = EditMode::Normal;
    EditMode m_lineMode = EditMode::Normal;
    trade::SeriesHeads m_heads;
    QString m_haveVat, m_typeVat;
    double m_scale[5] = {0, 0, 0, 0, 0};
    int m_position = 0, m_count = 0, m_savedPosition = 0;
    bool m_editAuthorised = false;
    QVariantMap m_doc;              // the current document's header values
    trade::DocumentTotals m_totals; // the last retotal
    QSqlRecord m_product;           // the product of the line panel
    QVariantMap m_line;             // the current line (as loaded or reset)
    double m_prevQty = 0;           // stored quantity of the edited line
    double m_sPrice = 0;            // earlier unit price of the chosen lot
    QString m_productLotDefault;    // the product's lot_default when it was taken
    QString m_stockFlag;            // "1" counted, "0" not (the panel's stock flag)
    QHash<QObject *, std::function<void()>> m_enter; // Enter actions by control

    // ---- toolbar panel ----
    QFrame *PanelTool;          // the toolbar panel
    QToolButton *SpeedButton1;  // add
    QToolButton *SpeedButton4;  // edit
    QToolButton *SpeedButton3;  // delete document
    QToolButton *SpeedButton6;  // cancel ("ไม่บันทึก")
    QToolButton *Button88;      // save
    QToolButton *SpeedButton2;  // exit
    QToolButton *SpeedButton5;  // search page
    QToolButton *SpeedButton9;  // print ("ใบนำเข้า")
    QToolButton *SpeedButton10; // receipt / tax invoice (hidden for kinds 3 to 8)
    QToolButton *SpeedButton7;  // document set (hidden for kinds 3 to 8)
    QPushButton *Button20;      // "[<"
    QPushButton *Button18;      // "<"
    QPushButton *Button19;      // ">"
    QPushButton *Button21;      // ">]"
    QPushButton *Button22;      // Refresh
    QLabel *Image2;             // help video
    QLabel *PanelLoad;          // "กำลัง Load ข้อมูล ..."

    // ---- pages ----
    QStackedWidget *PageControl1; // main page, document search, party search
    QWidget *MainPage;            // header, lines and totals
    QWidget *Inv_Seek;            // document search page
    QWidget *PartyPage;           // party search page

    // ---- header ----
    QLabel *LabelParty; // "รหัสผู้ขาย"
    QLabel *LabelName;  // "ชื่อผู้ขาย"
    QLabel *LabelRef;   // "อ้างถึงใบสั่งซื้อเลขที่"
    QLabel *LabelDisc;  // "ส่วนลดรวม (บาท)"
    QList<QLabel *> m_headerLabels; // the other captions, for the English set
    QLineEdit *Edit2;               // party code
    QPushButton *Button10;          // "ค้น/เพิ่ม": party picker
    QLineEdit *Edit3;               // party name
    QLineEdit *Edit4;               // address line 1
    QLineEdit *Edit9;               // address line 2
    QLineEdit *Edit11;              // province
    QLineEdit *Edit12;              // post code
    QLineEdit *Edit13;              // telephone
    QLineEdit *Edit14;              // fax
    QLineEdit *DBEdit2;             // document number
    QLineEdit *DBEdit1;             // document date
    QComboBox *ComboBox1;           // credit term
    QLineEdit *DBEdit4;             // due date
    QLineEdit *ComboBox3;           // staff name (only the staff picker fills it)
    QPushButton *Button26;          // "ค้น": staff picker
    QLineEdit *DBEdit3;             // reference (ref_order)
    QLineEdit *DBEdit6;             // overall discount in baht
    QLabel *Image1;                 // branch picture

    // ---- line buttons and grid ----
    QWidget *LineButtons;  // BitBtn1..3 with Shape1
    QPushButton *BitBtn1;  // add line
    QPushButton *BitBtn3;  // edit line
    QPushButton *BitBtn2;  // delete line
    QFrame *Shape1;        // frame of the line buttons
    QTableView *DBGrid2;   // lines of the document
    db::Query *QueryLines; // lines of the document in auto order
    db::QueryModel *LinesModel;

    // ---- totals bar ----
    QLabel *Label54; // "รวมเงิน"
    QLabel *Label55; // sum
    QLabel *Label18; // "ส่วนลด"
    QLabel *Label19; // overall discount
    QLabel *Label60; // "ภาษี"
    QLabel *Label16; // tax
    QLabel *Label62; // "บาท" after the tax
    QLabel *Label61; // "รวมทั้งสิ้น"
    QLabel *Panel3;  // grand total

    // ---- line-entry panel ----
    QFrame *Panel8;         // the line-entry panel
    QGroupBox *RadioGroup1; // search by code, name or group
    QButtonGroup *RadioGroup1Buttons;
    QLabel *LabelSearch;     // "รหัสสินค้า "
    QLineEdit *MaskEdit1;    // product search text, then the product's code or name
    QTableView *DBGrid3;     // product list
    db::Query *QueryProduct; // pro_no, pro_name, pro_group of product
    db::QueryModel *ProductModel;
    QLabel *LabelLot;      // "Lot No. / SN : "
    QLineEdit *DBEdit17;   // lot
    QPushButton *Button23; // lot list toggle
    QTableWidget *DBGrid6; // lots of the product
    QLabel *LabelDesc2;    // "รายละเอียด 2"
    QLineEdit *DBEdit18;   // second description
    QLabel *LabelExp;      // "วันหมดอายุ"
    QLineEdit *Edit8;      // expiry date
    QLabel *LabelWarn;     // "รับประกัน"
    QLineEdit *DBEdit19;   // warranty term of the product
    QLabel *LabelSPrice;   // "ราคาเดิม Lot นี้"
    QLineEdit *EditSPrice; // earlier unit price of the chosen lot (s_price)
    QLabel *LabelBalance;  // "คงเหลือ"
    QLineEdit *Edit1;      // on hand
    QLabel *Label15;       // "คงเหลือ : " and the figure (hidden)
    QLabel *LabelQty;      // "จำนวน"
    QLineEdit *Edit5;      // quantity
    QLabel *LabelUnit;     // "หน่วยนับ"
    QLineEdit *Edit7;      // unit
    QLabel *LabelPrice;    // "ราคา/หน่วย"
    QLineEdit *Edit10;     // unit price
    QPushButton *Button12; // "ราคาเดิม": earlier prices
    QLabel *LabelLineDisc; // "ลด%"
    QLineEdit *Edit6;      // discount percent
    QFrame *Shape4;        // stock flag colour
    QLabel *Label25;       // "<Update Stock>" or "<Not Update Stock>"
    QPushButton *Button2;  // "ตกลง": save the line
    QPushButton *Button1;  // "จบ/ยกเลิก": close the panel
    QPushButton *Button11; // Refresh the product list

    // ---- authorisation panel ----
    QFrame *Panel17;       // authorisation of line changes
    QLabel *LabelUser;     // "ชื่อผู้ใช้งาน"
    QLineEdit *Edit18;     // user name
    QLabel *LabelPass;     // "รหัสผ่าน"
    QLineEdit *Edit19;     // password
    QPushButton *Button16; // "เข้าใช้งาน"
    QPushButton *Button17; // "เลิก"
    QPushButton *Button15; // the large button: authorised, press to withdraw

    // ---- earlier prices ----
    QFrame *Panel18;       // earlier prices of the product, lot and party
    QTableView *DBGrid5;   // distinct unit prices
    db::Query *QueryPrice; // the prices
    db::QueryModel *PriceModel;
    QPushButton *Button14; // "ใช้ราคานี้"
    QPushButton *Button13; // "ยกเลิก"

    // ---- saved banner ----
    QLabel *Panel19; // "บันทึกข้อมูลเสร็จแล้ว..."
    QTimer *Timer1;  // hides the banner after 500 ms

    // ---- document search page ----
    QGroupBox *RadioGroup3; // search column: number, date, party name
    QButtonGroup *RadioGroup3Buttons;
    QLabel *LabelSeek;     // "ค้นหา ..." beside the search text
    QLineEdit *Edit15;     // search text
    QPushButton *Button25; // "ดูรายการ"
    QPushButton *Button24; // "ดูทั้งหมด"
    QPushButton *Button6;  // "กลับ"
    QTableView *DBGrid4;   // found documents
    db::Query *QuerySeek;  // inv_no, inv_date, cust_name
    db::QueryModel *SeekModel;

    // ---- party search page ----
    QGroupBox *RadioGroup2; // search by code or name
    QButtonGroup *RadioGroup2Buttons;
    QLineEdit *Edit26;     // search text
    QTableView *DBGrid1;   // parties
    db::Query *QueryParty; // the party list by name
    db::QueryModel *PartyModel;
    QPushButton *Button7; // "ใช้ข้อมูลนี้"
    QPushButton *Button3; // "ยกเลิก"
};
