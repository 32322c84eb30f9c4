#pragma once
// The patient's boxes of a visit header, as the stations, the screening desk and the patient
// picker fill and clear them: the same columns into the same boxes, and the age at the visit.

class QLineEdit;

namespace db
{
class Query;
}

class QString;

namespace stations
{

struct PatientBlock {
    QLineEdit *code;     // Edit119: cust_no
    QLineEdit *name;     // Edit120: cust_name
    QLineEdit *card;     // Edit132: cust_card
    QLineEdit *birth;    // Edit5: cust_birth
    QLineEdit *age;      // Edit3: the age at the visit
    QLineEdit *sex;      // Edit1: cust_sex
    QLineEdit *blood;    // Edit129: cust_blood
    QLineEdit *allergy;  // Edit128: cust_alg
    QLineEdit *address1; // Edit121: cust_add1
    QLineEdit *address2; // Edit122: cust_add2
    QLineEdit *province; // Edit123: cust_add4
    QLineEdit *phone;    // Edit124: cust_tel

    // The current row of a customer query; the age is taken at the visit's date text.
    void fill(const db::Query &patient, const QString &visitDate) const;
    void clear() const;
};

} // namespace stations
