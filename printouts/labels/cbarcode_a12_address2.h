#pragma once
// The examination station's label sheet, with the clinic's address line.

#include "printouts/labels/LabelSheet.h"

// True while a sheet of this kind shows its preview.
inline bool label_address2_open = false;

class Tbarcode_a12_address2 : public printouts::LabelSheet
{
    Q_OBJECT
public:
    explicit Tbarcode_a12_address2(QWidget *parent = nullptr);
};
