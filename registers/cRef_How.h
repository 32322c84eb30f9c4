#pragma once
// The register of usage instructions: the code-list form with its own table and fields.

#include "registers/CodeListRegister.h"

class TRef_How : public registers::CodeListRegister
{
    Q_OBJECT
public:
    explicit TRef_How(QWidget *parent = nullptr);
    static registers::CodeListConfig config();
};
