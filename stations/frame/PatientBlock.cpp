/*
 * Copies a customer row into the visit header's boxes and works out the age, or empties them. The
 * struct only borrows the boxes, and all twelve pointers must be set, since none is tested.
 */
#include "stations/frame/PatientBlock.h"
#include "core/text/DateText.h"
#include "db/Query.h"

#include <QLineEdit>

namespace stations
{

void PatientBlock::fill(const db::Query &patient, const QString &visitDate) const
{
    const std::pair<QLineEdit *, const char *> boxes[] = {
        {code, "cust_no"},       {name, "cust_name"},     {card, "cust_card"},
        {birth, "cust_birth"},   {sex, "cust_sex"},       {blood, "cust_blood"},
        {allergy, "cust_alg"},   {address1, "cust_add1"}, {address2, "cust_add2"},
        {province, "cust_add4"}, {phone, "cust_tel"},
    };
    for (const auto &[box, column] : boxes)
        box->setText(patient.text(QLatin1String(column)));
    // A visit whose date box holds no date yet takes the age of today.
    const QString at = IsThaiDate(visitDate) ? visitDate : DateToThaiStr(QDate::currentDate());
    // The birth date is read back from its box, so this must follow the loop that fills it.
    age->setText(AgeAtVisitText(birth->text(), at));
}

void PatientBlock::clear() const
{
    for (QLineEdit *e :
         {code, name, card, birth, age, sex, blood, allergy, address1, address2, province, phone})
        e->clear();
}

} // namespace stations
