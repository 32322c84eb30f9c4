#pragma once
// The supplier register: table supply. Opened by the stock-receipt form as a picker, it hands
// the current supplier back into that form's document header when it closes.

#include "registers/RegisterFrame.h"

class QComboBox;
class QLineEdit;

class TRef_Supply_Sql : public registers::RegisterFrame
{
    Q_OBJECT
public:
    explicit TRef_Supply_Sql(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;     // cust_no
    QLineEdit *Edit2 = nullptr;     // cust_name
    QLineEdit *Edit3 = nullptr;     // cust_add1
    QLineEdit *Edit4 = nullptr;     // cust_add2
    QLineEdit *Edit5 = nullptr;     // cust_add4, province
    QLineEdit *Edit6 = nullptr;     // cust_zip
    QLineEdit *Edit7 = nullptr;     // cust_tel
    QLineEdit *Edit8 = nullptr;     // cust_fax
    QComboBox *ComboBox1 = nullptr; // cust_cre, credit term
    QLineEdit *Edit9 = nullptr;     // cust_group, grade
    QLineEdit *Edit10 = nullptr;    // cust_disc, hidden discount

protected:
    void afterShowRecord() override;
    void afterAddDefaults() override;
    void editRecord() override;
    void deleteRecord() override;
    bool checkBeforeSave() override;
    void returnFromSearch() override;
    void handBack(QWidget *opener) override;
};
