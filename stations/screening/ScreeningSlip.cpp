/*
 * Gathers what a screening printout shows and prepares its page each time the report is about to
 * print. The constructor copies just the hand-over values; the report's beforePrint hook then
 * calls layOutAnew, which reads the data and lets the derived class lay out its band. The order
 * inside that method matters, because the print offsets come from the database and layout draws on
 * the filled data.
 */
#include "stations/screening/ScreeningSlip.h"
#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "platform/report/Report.h"
#include "printouts/PrintOffsets.h"
#include "registers/PatientPhoto.h"

#include <QDate>

namespace
{

// Half a letter sheet, set up in inches first, then the offsets in millimetres.
constexpr double pageWidthInch = 8.5;
// 5.5 inches are 139.7 mm. The page size is in inches and the allowance below in millimetres, so
// they must not meet in one sum unconverted.
constexpr double pageLengthInch = 5.5;
constexpr double bottomAllowanceMm = 22;

} // namespace

ScreeningSlipHandOver ScreeningSlipHandOver::fromGlobals()
{
    return {my_print_doc_no, my_print_doctor, my_print_room};
}

ScreeningSlip::ScreeningSlip() : ScreeningSlip(ScreeningSlipHandOver::fromGlobals()) {}

// caption, rightMarginMm and layout are pure virtual and cannot be called while this base is being
// constructed. The hook defers them until printing, when the derived object is complete.
ScreeningSlip::ScreeningSlip(const ScreeningSlipHandOver &handOver)
    : PrintForm(QStringLiteral("ScreeningSlip"), QString(), my_conn_string, nullptr),
      m_docNo(handOver.docNo), m_doctor(handOver.doctor), m_room(handOver.room)
{
    m_report.beforePrint = [this](report::Report &) { layOutAnew(); };
}

QImage ScreeningSlip::photo(const QString &custNo)
{
    QImage image;
    if (!registers::loadMemberPicture(registers::patientPhotoName(custNo), image))
        image = registers::standInPhoto();
    return image;
}

QString ScreeningSlip::doctorLine() const
{
    return QStringLiteral("แพทย์ผู้รักษา ") + m_doctor;
}

QString ScreeningSlip::roomLine() const
{
    return QStringLiteral("ห้องตรวจ ") + m_room;
}

void ScreeningSlip::readData()
{
    QSqlDatabase db = Database1.db();
    // Starting from an empty structure matters for age, which is set only for a valid birth date:
    // without the reset a second rendering could keep the earlier age.
    d = ScreeningSlipData();
    d.record = screening::readRecord(db, m_docNo, screening::Pick::First);
    const QSqlRecord cust = db::Query::selectOne(
        db, " select cust_name, cust_birth, cust_alg from customer where cust_no =:pcust_no ",
        {{"pcust_no", d.record.custNo}});
    d.custName = cust.value("cust_name").toString();
    d.custAlg = cust.value("cust_alg").toString();
    // A birth text that is not a Thai date leaves the age empty instead of feeding the conversion.
    const QString birth = cust.value("cust_birth").toString();
    if (IsThaiDate(birth))
        d.age = AgeText(ThaiStrToDate(birth), QDate::currentDate());
    d.custCard =
        db::Query::selectOne(db, " select cust_card from customer where cust_no =:pcust_no ",
                             {{"pcust_no", d.record.custNo}})
            .value(0)
            .toString();
    // The symptoms come from the visit row by visit number, not from the screening record, so they
    // can be printed for a visit that has no record.
    d.damage = db::Query::selectOne(db, " select damage from service where serv_no =:pserv_no ",
                                    {{"pserv_no", m_docNo}})
                   .value(0)
                   .toString();
    const QSqlRecord office = db::Query::selectOne(db, " select * from norvasys ");
    d.prnTop = office.value("PRN_TOP").toDouble();
    d.prnLeft = office.value("PRN_LEFT").toDouble();
    d.ofName = office.value("of_name").toString();
    d.ofAdd1 = office.value("of_add1").toString();
    d.ofAdd2 = office.value("of_add2").toString();
    d.ofAdd4 = office.value("of_add4").toString();
    d.ofZip = office.value("of_zip").toString();
    d.ofTel = office.value("of_tel").toString();
    d.ofFax = office.value("of_fax").toString();
    d.ofEmail = office.value("of_email").toString();
    d.ofTaxId = office.value("of_taxid").toString();
    d.logo = db::Query::selectOne(db, " select logo from servsys ").value(0).toInt();
}

void ScreeningSlip::layOutAnew()
{
    m_report.removeBands();
    m_report.title = caption();
    m_report.page = report::PageSetup::customInches(pageWidthInch, pageLengthInch);
    readData();
    // The margin and the offsets come after readData, since prnTop and prnLeft are still 0 before
    // it, and ahead of layout, so the band is laid out on the final page.
    m_report.page.right = rightMarginMm();
    printouts::applyPrintOffsets(m_report, d.prnTop, d.prnLeft, bottomAllowanceMm);
    layout(m_report);
}
