#pragma once
// The combined examination form's label sheet, with the clinic's address line.

#include "printouts/labels/LabelSheet.h"

// True while a sheet of this kind shows its preview.
inline bool label_address_open = false;

class Tbarcode_a12_address : public printouts::LabelSheet
{
    Q_OBJECT
public:
    explicit Tbarcode_a12_address(QWidget *parent = nullptr);
};
