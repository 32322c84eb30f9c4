#pragma once
// The patient register: table customer, with automatic patient codes when the clinic asks
// for them, the age beside the birth date, the patient's photo and the member card.

#include "registers/RegisterFrame.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

class TRef_Cust_Sql : public registers::RegisterFrame
{
    Q_OBJECT
public:
    explicit TRef_Cust_Sql(QWidget *parent = nullptr);

    // The credit-term labels, in the order the list offers them.
    static const QStringList &creditTerms();
    // Save's check of a credit-term box: anything off the list is refused, with the box focused.
    static bool creditTermAccepted(QComboBox *box);
    // The next automatic code: the code that sorts highest plus one, 8 digits or more.
    QString NextPatientCode();

    QLineEdit *Edit1 = nullptr;      // cust_no
    QLineEdit *Edit2 = nullptr;      // cust_name
    QLineEdit *Edit3 = nullptr;      // cust_card
    QLineEdit *Edit4 = nullptr;      // cust_sex
    QLineEdit *Edit5 = nullptr;      // cust_birth
    QLineEdit *Edit6 = nullptr;      // cust_add1
    QLineEdit *Edit7 = nullptr;      // cust_add2
    QLineEdit *Edit8 = nullptr;      // cust_add4
    QLineEdit *Edit9 = nullptr;      // cust_zip
    QLineEdit *Edit10 = nullptr;     // cust_tel
    QLineEdit *Edit11 = nullptr;     // cust_fax
    QLineEdit *Edit12 = nullptr;     // cust_email
    QLineEdit *Edit13 = nullptr;     // cust_blood
    QLineEdit *Edit14 = nullptr;     // cust_alg
    QComboBox *ComboBox1 = nullptr;  // cust_cre
    QLineEdit *Edit15 = nullptr;     // cust_group
    QPlainTextEdit *Memo1 = nullptr; // cust_rem
    QLineEdit *Edit16 = nullptr;     // cust_disc, hidden
    QLabel *Label_AutoRun = nullptr; // "( Auto Run )" or "( ไม่เกิน 8 หลัก )"
    QLabel *Label_Age = nullptr;
    QLabel *Image1 = nullptr;            // the photo
    QLabel *Label_Photo = nullptr;       // the photo's file name
    QToolButton *SpeedButton5 = nullptr; // member card

public slots:
    void SpeedButton5Click();

protected:
    void afterFirstActivation() override;
    void afterShowRecord() override;
    void addRecord() override;
    void afterAddDefaults() override;
    QWidget *addFocus() const override;
    bool codeEditable() const override;
    bool duplicateTestOnLeave() const override;
    bool checkBeforeSave() override;
    void refreshList() override;

private:
    void showPhoto(const QString &fileName);
    bool autoCodes() const;
    QString m_cardType; // member-card layout, read at the first activation
};
