/*
 * Ties the shared label sheet to the Address layout, with label_address3_open as open flag.
 */
#include "printouts/labels/cbarcode_a12_address3.h"

Tbarcode_a12_address3::Tbarcode_a12_address3(QWidget *parent)
    : LabelSheet(QStringLiteral("Tbarcode_a12_address3"), printouts::LabelLayout::Address,
                 label_address3_open, parent)
{
}
