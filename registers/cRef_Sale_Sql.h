#pragma once
// The staff register: table sale, whose codes also link the user logins of table market. A
// separate window that speaks English when my_lang is "1"; its save and its delete each run in
// one transaction. Opened by the stock-receipt form as a picker, it hands the current staff
// member back when it closes.

#include "registers/RegisterFrame.h"

class QLineEdit;

class TRef_Sale_Sql : public registers::RegisterFrame
{
    Q_OBJECT
public:
    explicit TRef_Sale_Sql(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;  // sale_no
    QLineEdit *Edit2 = nullptr;  // sale_name
    QLineEdit *Edit3 = nullptr;  // sale_add1
    QLineEdit *Edit4 = nullptr;  // sale_add2
    QLineEdit *Edit5 = nullptr;  // sale_add4, province
    QLineEdit *Edit6 = nullptr;  // sale_zip
    QLineEdit *Edit7 = nullptr;  // sale_tel
    QLineEdit *Edit8 = nullptr;  // div_no, department
    QLineEdit *Edit9 = nullptr;  // salary
    QLineEdit *Edit10 = nullptr; // sale_com, commission percent

protected:
    void afterShowRecord() override;
    void editRecord() override;
    void writeRecord(bool insert) override;
    void deleteRecord() override;
    void handBack(QWidget *opener) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_english = false;
};
