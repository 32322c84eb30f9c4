#pragma once
// The drug-use report: every drug, supply and fee line of the visits of a date range and one
// tax kind, with the five totals, in four layouts.

#include "reports/stock/LineUseReport.h"

class Trep_drug : public reports::LineUseReport
{
    Q_OBJECT
public:
    explicit Trep_drug(QWidget *parent = nullptr);

    static QVector<reports::Field> fields(bool withCustomerName);
    // The tax digit (fifth character of serv_no) of the chosen kind.
    QString taxDigit() const;

protected:
    Trep_drug(const QString &objectName, int previews, QWidget *parent);
    void statement() override;
    void discountStatement(db::Query &query) override;
    void firstActivation() override;
    // The lines' conditions after the join: range and tax kind.
    QString lineConditions() const;
    void bindLineConditions(db::Query &query) const;
};
