#include "tests/registers/StandInReceipt.h"
#include "core/text/DateText.h"
#include "tests/fixtures/FormDriver.h"

namespace testing
{

StandInReceipt::StandInReceipt(const QString &date) : documentDate(date)
{
    setObjectName(QStringLiteral("Tinstock"));
}

StandInReceipt::~StandInReceipt() = default;

void StandInReceipt::setSupplier(const registers::SupplierChoice &choice)
{
    supplier = choice;
    calls << QStringLiteral("setSupplier");
}

void StandInReceipt::UpdateDueDate()
{
    dueDate = DueDateText(documentDate, supplier.creditTerm);
    calls << QStringLiteral("UpdateDueDate");
}

void StandInReceipt::setStaff(const QString &no, const QString &name)
{
    saleNo = no;
    saleName = name;
    calls << QStringLiteral("setStaff");
}

void StandInReceipt::showActive()
{
    if (!activate(*this))
        qWarning("stand-in opener did not become active");
}

} // namespace testing
