#pragma once
// The drug-use summary: the same lines with the customer's name, optionally of one drug name,
// and a layout of one line per drug with its total quantity.

#include "reports/stock/crep_drug.h"

class QLabel;
class QLineEdit;

class Trep_sum_drug : public Trep_drug
{
    Q_OBJECT
public:
    explicit Trep_sum_drug(QWidget *parent = nullptr);

    QGroupBox *RadioGroup2;   // กำหนดโดย: all lines (0) or one drug name (1)
    QButtonGroup *nameChoice; // the buttons of RadioGroup2
    QLabel *drugLabel;        // ชื่อยา: shown with the one-drug choice
    QLineEdit *Edit1;         // the drug name, matched exactly

public slots:
    void RadioGroup2Click();
    void DBGrid1CellClick(const QModelIndex &index);

protected:
    void statement() override;
    void discountStatement(db::Query &query) override;
    void design(report::Report &report, int layout) override;

private:
    bool oneDrug() const;
};
