/*
 * Ties the shared label sheet to the Counter layout and label_a12_open.
 */
#include "printouts/labels/cbarcode_a12.h"

Tbarcode_a12::Tbarcode_a12(QWidget *parent)
    : LabelSheet(QStringLiteral("Tbarcode_a12"), printouts::LabelLayout::Counter, label_a12_open,
                 parent)
{
}
