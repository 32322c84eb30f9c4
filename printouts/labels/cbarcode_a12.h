#pragma once
// The payment counter's label sheet: the patient under the clinic name, no address line; the
// counter hands over no details text, so the dosage lines of the product register stand.

#include "printouts/labels/LabelSheet.h"

// True while a sheet of this kind shows its preview.
inline bool label_a12_open = false;

class Tbarcode_a12 : public printouts::LabelSheet
{
    Q_OBJECT
public:
    explicit Tbarcode_a12(QWidget *parent = nullptr);
};
