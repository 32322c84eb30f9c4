/*
 * Fixes the slip at a 65 mm column width with the wide address lines.
 */
#include "printouts/receipts/crOutSLIP.h"

TrOutSLIP::TrOutSLIP(QWidget *parent)
    : SlipReceipt(QStringLiteral("TrOutSLIP"), 65, 5.08, false, parent)
{
    m_report.beforePrint = [this](report::Report &) { Quickrep1BeforePrint(); };
}

void TrOutSLIP::Quickrep1BeforePrint()
{
    printSlip();
}
