/*
 * Checks and saves a visit's appointment and prints its slip. A caller checks with
 * appointmentAccepted first, since the save functions write the texts as they get them. The
 * setting becomes an AppointmentSlip, which then picks both the class name and the form to
 * preview.
 */
#include "printouts/slips/AppointmentStore.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "printouts/slips/cfprn_appoint3.h"
#include "printouts/slips/cfprn_appoint4s.h"

#include <memory>

namespace printouts
{

bool appointmentAccepted(const Appointment &a)
{
    if (!EmptyOrThaiDateAccepted(a.date))
        return false;
    // Lengths are counted in UTF-16 units, so a Thai vowel or tone mark above a letter uses up one
    // place of its own.
    return a.date.size() <= appDateWidth && a.time.size() <= appTimeWidth &&
           a.purpose.size() <= appForWidth && a.remark.size() <= appPrepareWidth;
}

int saveAppointment(const QSqlDatabase &db, const QString &servNo, const Appointment &a)
{
    return db::Query::execute(
        db,
        QStringLiteral(" update service  set  app_date=:papp_date, "
                       "app_time=:papp_time, app_for=:papp_for, "
                       "app_prepare=:papp_prepare  where serv_no =:pserv_no "),
        {{QStringLiteral("papp_date"), a.date},
         {QStringLiteral("papp_time"), a.time},
         {QStringLiteral("papp_for"), a.purpose},
         {QStringLiteral("papp_prepare"), a.remark},
         {QStringLiteral("pserv_no"), servNo}});
}

bool storeAppointment(const QSqlDatabase &db, const QString &servNo, const Appointment &a)
{
    // The row count is the test for a visit that still exists: 0 means no service row had this
    // serv_no.
    if (saveAppointment(db, servNo, a) > 0)
        return true;
    ui::message(QStringLiteral("ไม่พบใบสำคัญนี้ อาจถูกลบจากเครื่องอื่นแล้ว ยังไม่ได้บันทึกการนัด..."));
    return false;
}

AppointmentSlip appointmentSlipFor(const QString &setting)
{
    if (setting == QLatin1String("0"))
        return AppointmentSlip::Short;
    if (setting == QLatin1String("1"))
        return AppointmentSlip::Full;
    // The comparison is exact, so an empty setting, "2" or "01" prints no slip.
    return AppointmentSlip::None;
}

// The names must stay in step with the forms created in printAppointmentSlip; a new kind of slip
// needs a case in both.
QString appointmentSlipClass(AppointmentSlip slip)
{
    switch (slip) {
    case AppointmentSlip::Short:
        return QStringLiteral("Tfprn_appoint3");
    case AppointmentSlip::Full:
        return QStringLiteral("Tfprn_appoint4s");
    case AppointmentSlip::None:
        break;
    }
    return QString();
}

bool printAppointmentSlip(AppointmentSlip slip)
{
    if (slip == AppointmentSlip::None)
        return false;
    // The form is created inside the guarded call and owned by the pointer there, so it is
    // released when the preview returns and also when an exception leaves the block.
    return ui::guard([&] {
        std::unique_ptr<ReceiptForm> form;
        if (slip == AppointmentSlip::Short)
            form = std::make_unique<Tfprn_appoint3>();
        else
            form = std::make_unique<Tfprn_appoint4s>();
        form->preview();
    });
}

} // namespace printouts
