/*
 * Ties the shared label sheet to the Address layout and label_address_open.
 */
#include "printouts/labels/cbarcode_a12_address.h"

Tbarcode_a12_address::Tbarcode_a12_address(QWidget *parent)
    : LabelSheet(QStringLiteral("Tbarcode_a12_address"), printouts::LabelLayout::Address,
                 label_address_open, parent)
{
}
