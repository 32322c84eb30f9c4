#pragma once
// The purchase and sale report: the lines of the stock-receipt (mode 0) or sale (mode 1)
// documents of a date range and one tax kind, with the drug-use report's totals and layouts.

#include "reports/stock/LineUseReport.h"

class Trbuy_sale : public reports::LineUseReport
{
    Q_OBJECT
public:
    explicit Trbuy_sale(QWidget *parent = nullptr);

    int mode() const { return m_mode; } // 0 purchases, 1 sales; fixed at the first activation
    static QVector<reports::Field> fields();

protected:
    void statement() override;
    void discountStatement(db::Query &query) override;
    void firstActivation() override;

private:
    QString headerTable() const;
    QString taxDigit() const;
    QString conditions(const QString &header) const;
    int m_mode = 0;
};
