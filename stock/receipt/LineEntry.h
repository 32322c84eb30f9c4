#pragma once
// The line-entry panel of the stock-receipt form: the product found by code, name or group, its
// lot (typed or from the list of known lots), expiry, quantity, unit, price (or an earlier
// price of the lot) and discount, the checks of a line and its save, and the banner that says
// it was saved.

#include <QFrame>
#include <QSqlRecord>
#include <QVariantMap>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;

namespace db
{
class Connection;
class Query;
class QueryModel;
} // namespace db

namespace instock
{

class PricePanel;
struct Receipt;

class LineEntry : public QFrame
{
    Q_OBJECT
public:
    // prices is the form's earlier-prices panel.
    LineEntry(Receipt &receipt, db::Connection *connection, PricePanel *prices);
    // The saved banner, which floats over the form: the form takes it as a child.
    QWidget *banner() const;

    // The product list's statement, opened when the panel opens.
    void setUp();
    void applyEnglish();
    // Opens the panel on the model's line: a new one (add) or the line as stored (edit).
    void openForAdd();
    void openForEdit();

    // ---- handlers ----
    void MaskEdit1Enter();
    void MaskEdit1KeyPress();
    void DBGrid3CellClick();
    void RadioGroup1Click();
    void Button11Click(); // refresh the product list
    void Edit5KeyPress();
    void Button2Click();  // save the line
    void Button1Click();  // close the panel
    void Button12Click(); // earlier prices
    void Button23Click(); // the lot list
    void DBGrid6CellClick();
    void DBGrid6KeyPress();
    void Timer1Timer(); // the banner goes

signals:
    // A line was saved (autoKey -1 for a new one); the panel stays open for the next.
    void lineSaved(int autoKey);
    void closed();

private:
    void build();
    void buildBanner();
    void connectEvents();
    void OpenLineEntry();
    QString searchColumn() const;
    bool readProduct(const QString &productNo);
    // The product of the model into the panel: with the line's own figures when editing.
    void takeProduct();
    // A product box retyped without Enter names another product: the line is saved for it.
    void takeTypedProduct(const QSqlRecord &product);
    void takeLotFromList(const QString &lot);
    // Takes the lot of the lot list's current row (and its product when none is taken yet)
    // and hides the list; false when the list has no current row.
    bool takeListedLot();
    void showOnHand(double onHand);
    void showStockFlag(bool counted);
    QVariantMap lineValues() const;
    void showBanner();

    Receipt &m_receipt;
    PricePanel *m_prices;
    double m_prevQty = 0;        // stored quantity of the edited line
    double m_sPrice = 0;         // earlier unit price of the chosen lot
    QString m_productLotDefault; // the product's lot_default when it was taken
    QString m_stockFlag;         // "1" counted, "0" not (the panel's stock flag)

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
    QLabel *Panel19; // "บันทึกข้อมูลเสร็จแล้ว...", over the form
    QTimer *Timer1; // hides the banner after 500 ms
};

} // namespace instock
