/*
 * Fills the settings table with one constant row per station and hands out a reference to the row
 * asked for. The rows are positional: a value lands in the StationTraits member at the same place,
 * so a member moved or inserted in the struct shifts the values after it. The shared texts stand
 * above the table because namespace-scope objects of one source file are initialised in the order
 * they are defined.
 */
#include "stations/frame/StationTraits.h"

namespace stations
{

namespace
{
const QString examCaption = QStringLiteral("  ตรวจ - รักษา");
const QString servRefusal =
    QStringLiteral("ไม่สามารถลบได้ มีข้อมูลการตรวจ-รักษา การใช้ยา / เวชภัณฑ์อยู่ก่อนแล้ว  ต้องลบข้อมูลออกก่อน...");
// Used by both the Rent and the Drug row, as are rentDeleteFailure and examEdit; a new wording
// changes both stations.
const QString rentRefusal = QStringLiteral("มีข้อมูลการใช้อะไหล่อยู่ ต้องลบข้อมูลออกก่อน...");
const QString servDeleteFailure =
    QStringLiteral("ไม่สามารถลบข้อมูล ขณะนี้ได้ อาจเกิดจาก User อื่นกำลัง Lock ข้อมูล อยู่ ");
const QString rentDeleteFailure =
    QStringLiteral("ไม่สามารถบันทึกข้อมูล ขณะนี้ได้ อาจเกิดจาก User อื่นกำลัง Lock ข้อมูล อยู่ ");
const QString examEdit = QStringLiteral("ตรวจรักษา / แ&ก้ไข");

// clang-format off
const StationTraits table[] = {
    {Station::Serv, examCaption,
     -1, false, false, true,
     4, 3, 4, true, false, false, true, true,
     CancelRule::BackToRememberedRow, QStringLiteral("แ&ก้ไข"), servRefusal, servDeleteFailure,
     QStringLiteral("Edit33"), QStringLiteral("clinic.jpg"),
     QStringLiteral("help_clinic/hv_admid_all.mp4"),
     true, ClinicHeaderUse::SharedVariables, true, false, true, false,
     false, QStringLiteral("< จบการรักษา >"), -1, -1, QString()},
    {Station::Rent, examCaption,
     0, true, false, false,
     4, -1, 4, true, false, true, true, false,
     CancelRule::BackToLastRow, examEdit, rentRefusal, rentDeleteFailure,
     QStringLiteral("Edit126"), QStringLiteral("clinic.jpg"),
     QStringLiteral("help_clinic/hv_admid.mp4"),
     false, ClinicHeaderUse::Window, true, true, true, false,
     true, QStringLiteral("< จบการรักษา >"), 0, 1,
     QStringLiteral("ดำเนินการปรับ  Process ให้ เป็นสิ้นสุดการรักษา แล้ว... ")},
    {Station::Drug, examCaption,
     1, true, false, false,
     3, -1, 3, true, true, true, true, false,
     CancelRule::BackToLastRow, examEdit, rentRefusal, rentDeleteFailure,
     QStringLiteral("Edit126"), QStringLiteral("clinic.jpg"),
     QStringLiteral("help_clinic/hv_admid.mp4"),
     false, ClinicHeaderUse::Window, true, true, false, false,
     true, QStringLiteral("< จัดยาแล้ว >"), 1, 2,
     QStringLiteral("ดำเนินการปรับ  Process ให้ เป็นรอการชำระเงิน - รับยา แล้ว... ")},
    {Station::Paid, QStringLiteral(" จ่ายยา - รับเงิน"),
     2, false, true, true,
     -1, -1, -1, false, false, false, false, false,
     CancelRule::Absent, QString(), QString(), QString(),
     QString(), QStringLiteral("mypanel.jpg"), QString(),
     false, ClinicHeaderUse::CounterWindow, false, true, false, true,
     false, QString(), -1, -1, QString()},
};
// clang-format on
} // namespace

// The table is filled during static initialisation, so a static object of another source file must
// not call this from its constructor.
const StationTraits &stationTraits(Station station)
{
    // The enum value is the row index, with no bounds check: Station::Rent is 1 and takes the
    // second row. The rows must keep the order of the enum.
    return table[int(station)];
}

} // namespace stations
