#pragma once
// The register of lab tests: the code-list form with its own table and fields.

#include "registers/CodeListRegister.h"

class TRef_Lap : public registers::CodeListRegister
{
    Q_OBJECT
public:
    explicit TRef_Lap(QWidget *parent = nullptr);
    static registers::CodeListConfig config();
};
