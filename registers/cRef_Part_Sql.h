#pragma once
// The product register: drugs, supplies, examination and treatment fees of table product, one
// product at a time on a card, with add by copy, the tax-rate test, the quantity-break prices,
// and a lot panel that shows the stock on hand of the product and its lots and lets the user
// choose the lot that new visit lines take.

#include "registers/RegisterFrame.h"

#include <QHash>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

class TRef_Part_Sql : public registers::RegisterFrame
{
    Q_OBJECT
public:
    explicit TRef_Part_Sql(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr;      // pro_no
    QLineEdit *Edit2 = nullptr;      // pro_name
    QLineEdit *Edit3 = nullptr;      // pro_unit
    QLineEdit *Edit4 = nullptr;      // pro_group
    QComboBox *ComboBox1 = nullptr;  // how_type, drug type
    QPlainTextEdit *Memo1 = nullptr; // rem, indications
    QComboBox *ComboBox2 = nullptr;  // how_to_1, small child
    QComboBox *ComboBox3 = nullptr;  // how_to_2, older child
    QComboBox *ComboBox4 = nullptr;  // how_to_3, adult
    QLineEdit *Edit5 = nullptr;      // how_to_4, label text
    QLineEdit *Edit6 = nullptr;      // cut_stock, stock flag
    QLineEdit *Edit7 = nullptr;      // tax_rate
    QLineEdit *Edit8 = nullptr;      // pro_bprice
    QLineEdit *Edit9 = nullptr;      // pro_sprice
    QLineEdit *Edit10 = nullptr;     // pro_rorder
    // Carried with the card, not shown: the prices of quantity breaks 2 to 5 and the warranty.
    QLineEdit *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr;
    QLineEdit *Edit15 = nullptr; // warn_term

    QToolButton *SpeedButton5 = nullptr; // "?" beside the code: the search panel
    QToolButton *SpeedButton7 = nullptr; // add by copy

    // Lot panel.
    QTabWidget *PageControl2 = nullptr;
    QLabel *LotDefaultText = nullptr;
    QLabel *LotOnHandText = nullptr;
    QLabel *LotExpiryText = nullptr;
    QLabel *ProductOnHandText = nullptr;
    QComboBox *ComboBox5 = nullptr; // lots of the product
    QLabel *ChosenLotOnHandText = nullptr;
    QPushButton *Button1 = nullptr; // "เปิดใช้ Lot ที่เลือก"

public slots:
    void SpeedButton7Click(); // add by copy
    void Button1Click();      // use the chosen lot
    void PageControl2Change(int page);
    void ComboBox5Change(const QString &lot);

protected:
    void afterFirstActivation() override;
    void afterShowRecord() override;
    void addRecord() override;
    void afterAddDefaults() override;
    void editRecord() override;
    void saveRecord() override;
    bool checkBeforeSave() override;
    void bindSaveParams(db::Query &statement) override;
    void placeAfterCancel() override;
    void refreshList() override;
    void codeLeft() override;
    void returnFromSearch() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildCard();
    void buildLotPanel(QWidget *host);
    void setOwnCommandsEditing(bool editing);
    void showEmptyLotPanel();
    void showChosenLotOnHand();
    void fillList(QComboBox *list, const QString &sql);

    QString m_savedKey; // the product shown when Add, Add by copy, Edit or the lot choice began
    QHash<QWidget *, QWidget *> m_enterNext;
    QHash<QComboBox *, QWidget *> m_choiceNext;
    bool m_inCodeLeft = false;
};
