#pragma once
// The header of the sale, purchase and quotation form: number, date, credit term and due date,
// the party with its address, the staff of the file, the reference and the overall discount.
// It shows the model's header, takes a party by code or from the party page, and checks and
// hands over what a header save writes.

#include "stock/DocumentModel.h"

#include <QFrame>
#include <QSqlRecord>

class QComboBox;
class QLabel;
class QLineEdit;

namespace db
{
class Connection;
class Query;
} // namespace db

namespace older
{

struct MobileDocument;

class MobileHeaderPanel : public QFrame
{
    Q_OBJECT
public:
    MobileHeaderPanel(MobileDocument &document, db::Connection *connection,
                      QWidget *parent = nullptr);

    // ---- set-up ----
    // The file's staff in the staff box, the first one chosen.
    void setUp();
    // The captions of the kind's party and reference; the discount box where the kind has it.
    void applyKind(int kind, const char *code, const char *name, const char *reference,
                   bool discountShown);

    // ---- the document shown ----
    QString number() const;
    void clear();
    // The model's header and its party.
    void showDocument();
    // The fields of a new document: a temporary number, today, no discount.
    void startNew();
    void setEditable(bool editable);
    void focusParty();
    void focusStaff();
    // The overall discount as typed (0 when it is no number).
    double overallDiscount() const;
    // The overall discount as typed (0 when empty); false, after the message, when it is no
    // number.
    bool readOverallDiscount(double &value) const;

    // ---- the header save ----
    // The date, the term and the staff are filled in; false after the message.
    bool checkTyped() const;
    // The term is one of the list and there is a party; false after the messages.
    bool checkForSave();
    // What the save writes from the header.
    trade::HeaderInput input() const;
    // The party's card and birth date (kept from the document when the party is not in the
    // register).
    void addPartyValues(QVariantMap &values) const;

    // ---- the party ----
    // The party chosen on the party page (empty when none was found).
    void takePickedParty(const QSqlRecord &party);

    // ---- handlers ----
    void Edit2KeyPress();
    void ComboBox1Click();
    void ComboBox1Enter(); // the term box takes the focus colour
    void ComboBox3Enter(); // the staff box takes the focus colour
    void ComboBox3Exit();  // the staff box turns white again

signals:
    // Enter in an empty party code while the header is typed: the party page is wanted.
    void partySearchWanted();

private:
    void connectEvents();
    // The party's values in the header: picked from the party page, or typed as a code (which
    // keeps the document's own reference while editing).
    void fillParty(const QSqlRecord &party, bool picked);
    QString staffCodeOf(const QString &name) const;
    void takeStaffAndDueDate();

    MobileDocument &m_document;
    QSqlRecord m_party; // the party's register row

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
    db::Query *QuerySale; // staff of the file
};

} // namespace older
