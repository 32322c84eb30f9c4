#pragma once
// The line panel of the sale, purchase and quotation form, over the form: the product by code
// or name, its serial number and second description, warranty, the quantity this file has, the
// quantity, price and discount, the stock flag, the checks of a line and its save.

#include <QFrame>
#include <QSqlRecord>
#include <QVariantMap>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace db
{
class Connection;
class Query;
class QueryModel;
} // namespace db

namespace older
{

struct MobileDocument;

class MobileLineEntry : public QFrame
{
    Q_OBJECT
public:
    // Floats over the form, which takes it as a child.
    MobileLineEntry(MobileDocument &document, db::Connection *connection);

    // Opens the panel on the model's line: a new one (add) or the line as stored (edit).
    void openForAdd();
    void openForEdit();
    void closePanel();
    // The captions of a selling or a buying kind; serial numbers only when selling.
    void applyKind(bool selling);

    // ---- handlers ----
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

signals:
    void saved();
    // The edited line is gone (another desk deleted it).
    void lineGone();
    void closed();

private:
    void build();
    void connectEvents();
    bool byName() const;
    void openProductList();
    bool readProduct(const QString &value, bool byName, bool partial);
    void showProduct();
    // A product box retyped without Enter names another product: the line is saved for it.
    void takeTypedProduct(const QSqlRecord &product);
    void showTaxMark(const QSqlRecord &product);
    void showStockFlag(bool counted);
    bool checkLineNumbers();
    QVariantMap lineValues() const;

    MobileDocument &m_document;
    bool m_stockCounted = true; // the panel's stock flag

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
};

} // namespace older
