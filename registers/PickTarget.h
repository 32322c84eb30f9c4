#pragma once
// The window that opens the supplier or staff register as a picker (the stock-receipt form)
// implements this, and the register hands its current row back through it when it closes.
// The register keeps the opener as a guarded pointer, so an opener that has closed in the
// meantime is simply not written to.

#include <QString>

namespace registers
{

// The supplier row handed back: the party values the form keeps for the document, and the ten
// header fields, all as text.
struct SupplierChoice {
    // party values (the document's party when it is saved)
    QString partyNo;
    QString partyName;
    QString partyCard;
    QString partyBirth;
    // header fields, in the order they are written
    QString code;       // Edit2
    QString name;       // Edit3
    QString address1;   // Edit4
    QString address2;   // Edit9
    QString province;   // Edit11
    QString postcode;   // Edit12
    QString telephone;  // Edit13
    QString fax;        // Edit14
    QString creditTerm; // ComboBox1, a credit-term label
    QString discount;   // DBEdit6
};

class PickTarget
{
public:
    virtual ~PickTarget() = default;

    // The supplier picker: party values and header fields, then UpdateDueDate().
    virtual void setSupplier(const SupplierChoice &choice) = 0;
    // The document's due date follows its date and the credit term now in its header.
    virtual void UpdateDueDate() = 0;
    // The staff picker: the staff values the form keeps and its staff-name field (ComboBox3).
    virtual void setStaff(const QString &saleNo, const QString &saleName) = 0;
};

// The stock-receipt form opens the supplier and staff registers as pickers also for users whose
// level keeps the register menu closed: they may pick and add, but edit and delete only at the
// levels that open that menu.
bool pickerMayChangeRows(int userLevel);

} // namespace registers
