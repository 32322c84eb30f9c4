#pragma once
// The header of the stock-receipt form: the party with its address, the number, date, credit
// term and due date, the staff, the reference and the overall discount, with the two pickers.
// It shows the model's header, takes a party by code, from the party page or from the
// supplier picker, and checks and hands over what a header save writes.

#include "registers/PickTarget.h"
#include "stock/DocumentModel.h"

#include <QFrame>
#include <QList>
#include <QSqlRecord>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace instock
{

struct Receipt;

class HeaderPanel : public QFrame
{
    Q_OBJECT
public:
    explicit HeaderPanel(Receipt &receipt, QWidget *parent = nullptr);

    // ---- set-up ----
    // The credit terms in the form's language and the branch picture (when there is one).
    void setUp(const QString &picture);
    // The party captions of a quotation, and the discount box only on kinds without VAT.
    void applyKind(int kind, bool english);
    void applyEnglish();

    // ---- the document shown ----
    QString number() const;
    // The model's header and its party, and the party and staff it hands over.
    void showDocument();
    // A temporary number while a new document has none yet.
    void showTempNumber();
    // The fields of a new document: today, no party, no term, no discount.
    void startNew();
    void setReadOnly(bool readOnly);
    // The party and staff pickers are offered while the header is typed.
    void setPickersEnabled(bool enabled);
    void focusParty();
    void focusStaff();
    // The overall discount typed (0 when it is no number).
    double overallDiscount() const;

    // ---- the header save ----
    // The date, the term and the staff are filled in; false after the message.
    bool checkTyped() const;
    // The party (a code typed without Enter is looked up now), the term and the date may be
    // saved, and the discount is a number that is not negative; false after the message.
    bool checkForSave();
    // What the save writes from the header.
    trade::HeaderInput input() const;

    // ---- the party and staff ----
    // The party chosen on the party page (empty when none was found).
    void takePickedParty(const QSqlRecord &party);
    void setSupplier(const registers::SupplierChoice &choice);
    void setStaff(const QString &saleNo, const QString &saleName);
    void UpdateDueDate();

    // ---- handlers ----
    void Edit2KeyPress();
    void DBEdit1Exit();
    void ComboBox1Click();
    void Button10Click(); // party picker
    void Button26Click(); // staff picker

signals:
    // Enter in an empty party code while the header is typed: the party page is wanted.
    void partySearchWanted();
    // Enter in the last field while the header is typed: the save button takes the focus.
    void lastFieldEntered();

private:
    void build();
    void connectEvents();
    void clearFields();
    // The party's values in the header and the hand-over; a party typed again while editing
    // keeps the document's own reference.
    void fillParty(const QSqlRecord &party, bool keepReference);
    bool lookUpParty(const QString &code);

    Receipt &m_receipt;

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
};

} // namespace instock
