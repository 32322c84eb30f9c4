#pragma once
// The register of examination rooms: the code-list form with its own table and fields.

#include "registers/CodeListRegister.h"

class TRef_Room : public registers::CodeListRegister
{
    Q_OBJECT
public:
    explicit TRef_Room(QWidget *parent = nullptr);
    static registers::CodeListConfig config();
};
