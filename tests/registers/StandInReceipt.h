#pragma once
// A stand-in for the stock-receipt form as the opener of the supplier and staff pickers: it
// keeps what the pickers hand back and records the order of the calls.

#include "registers/PickTarget.h"

#include <QStringList>
#include <QWidget>

namespace testing
{

class StandInReceipt : public QWidget, public registers::PickTarget
{
public:
    explicit StandInReceipt(const QString &documentDate);
    ~StandInReceipt() override;

    void setSupplier(const registers::SupplierChoice &choice) override;
    void UpdateDueDate() override;
    void setStaff(const QString &saleNo, const QString &saleName) override;

    // Shows the stand-in and makes it the active window, as the form is when its button is
    // pressed.
    void showActive();

    registers::SupplierChoice supplier;
    QString saleNo, saleName;
    QString documentDate, dueDate;
    QStringList calls;
};

} // namespace testing
