#pragma once
// What the appointment slips and the prescription slip share: the half-page paper placed by the
// clinic's print offsets, the clinic, visit and patient rows, the clinic header of the full
// slips, and the rule that a pre-printed form (LINE1 "0") leaves out the captions and rules it
// already carries. Each slip copies its visit number and the data folder when it is created.

#include "printouts/receipts/ReceiptForm.h"

#include <QStringList>

namespace printouts
{

class VisitSlip : public ReceiptForm
{
    Q_OBJECT
protected:
    VisitSlip(const QString &className, const QString &servNo, QWidget *parent);

    // Opens the visit (bound as mInv_No), its patient and the clinic row, sets the page margins
    // from PRN_TOP and PRN_LEFT and loads the logo (a missing logo prints the slip without it).
    void loadSlip();
    bool logoShown() const;      // LINE4 of the clinic is not "0"
    bool preprintedForm() const; // LINE1 of the clinic is "0"
    // Disables the named elements on a pre-printed form, enables them on blank paper.
    void applyPrintMode(const QStringList &hiddenOnPreprinted);

    // The full slips' header: logo, clinic name, address, contacts and tax number, the title,
    // number and visit date at the right, the patient and the patient's address between rules.
    // Returns the height it takes.
    static double designFullHeader(report::Band &band, const QString &title);
    void fillFullHeader();
    // The visit's printed number; a slip of a visit that is not there prints none.
    void fillNumber();
    static QStringList fullHeaderCaptions(); // hidden on a pre-printed form
    // The appointment slips' stored appointment: date, time, doctor, purpose and preparation.
    void fillAppointment();

    QString m_servNo;
};

// The patient's one-line address: cust_add1, then each non-empty part after one
// blank, the whole trimmed.
QString slipPatientAddress(const db::Query &customer);

} // namespace printouts
