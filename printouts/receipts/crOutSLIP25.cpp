/*
 * Fixes the slip at a 47 mm column width with the narrow address lines.
 */
#include "printouts/receipts/crOutSLIP25.h"

TrOutSLIP25::TrOutSLIP25(QWidget *parent)
    : SlipReceipt(QStringLiteral("TrOutSLIP25"), 47, 2.54, true, parent)
{
    m_report.beforePrint = [this](report::Report &) { Quickrep1BeforePrint(); };
}

void TrOutSLIP25::Quickrep1BeforePrint()
{
    printSlip();
}
