#pragma once
// The drug room's label sheet, with the clinic's address line.

#include "printouts/labels/LabelSheet.h"

// True while a sheet of this kind shows its preview.
inline bool label_address3_open = false;

class Tbarcode_a12_address3 : public printouts::LabelSheet
{
    Q_OBJECT
public:
    explicit Tbarcode_a12_address3(QWidget *parent = nullptr);
};
