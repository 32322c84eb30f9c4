#pragma once
// The doctor and nurse register: table maker, with the doctor's share percent that the
// stations copy into each visit.

#include "registers/RegisterFrame.h"

class QLineEdit;

class TRef_Maker_Sql : public registers::RegisterFrame
{
    Q_OBJECT
public:
    explicit TRef_Maker_Sql(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;  // mak_no
    QLineEdit *Edit2 = nullptr;  // mak_name
    QLineEdit *Edit3 = nullptr;  // mak_id
    QLineEdit *Edit4 = nullptr;  // mak_add1
    QLineEdit *Edit5 = nullptr;  // mak_add2
    QLineEdit *Edit6 = nullptr;  // mak_add4
    QLineEdit *Edit7 = nullptr;  // mak_zip
    QLineEdit *Edit8 = nullptr;  // mak_tel
    QLineEdit *Edit9 = nullptr;  // salary
    QLineEdit *Edit10 = nullptr; // mak_com

protected:
    void placeAfterSave(bool inserted, const QString &newKey) override;
};
