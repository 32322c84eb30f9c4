#pragma once
// The register of drug types: the code-list form with its own table and fields.

#include "registers/CodeListRegister.h"

class TRef_Type_Sql : public registers::CodeListRegister
{
    Q_OBJECT
public:
    explicit TRef_Type_Sql(QWidget *parent = nullptr);
    static registers::CodeListConfig config();
};
