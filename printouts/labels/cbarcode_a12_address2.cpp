/*
 * Ties the shared label sheet to the Address layout, with label_address2_open as open flag.
 */
#include "printouts/labels/cbarcode_a12_address2.h"

Tbarcode_a12_address2::Tbarcode_a12_address2(QWidget *parent)
    : LabelSheet(QStringLiteral("Tbarcode_a12_address2"), printouts::LabelLayout::Address,
                 label_address2_open, parent)
{
}
