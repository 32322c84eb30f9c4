#pragma once
// The register of diseases: the code-list form with its own table and fields.

#include "registers/CodeListRegister.h"

class TRef_Sickness : public registers::CodeListRegister
{
    Q_OBJECT
public:
    explicit TRef_Sickness(QWidget *parent = nullptr);
    static registers::CodeListConfig config();
};
