#pragma once
// The two roll-paper receipts (TrOutSLIP 3 inches, TrOutSLIP25 2.5 inches): one design and
// one before-print routine over the visit the station selected last (my_roll_serv_no, with
// its date and heading line).

#include "printouts/receipts/ReceiptData.h"
#include "printouts/receipts/ReceiptForm.h"

namespace printouts
{

class SlipReceipt : public ReceiptForm
{
    Q_OBJECT
public:
    const ReceiptTotals &totals() const { return m_totals; }

protected:
    SlipReceipt(const QString &className, double columnWidthMm, double leftMarginMm, bool narrow,
                QWidget *parent);

    void printSlip();
    void SumSlipLines();

private:
    QStringList clinicLines() const;
    // A description that needs more than one line makes its detail row taller.
    void fitLineToDescription(report::Band &band);

    bool m_narrow;
    double m_columnWidth;
    // Handed over by the station; copied when the form is created.
    QString m_servNo, m_servDate, m_head, m_taxSystem, m_email;
    ReceiptTotals m_totals;
};

} // namespace printouts
