/*
 * Fills the fixture's database with one small clinic and then loads the shared values from it.
 * Tests place visits, lines and screenings on top with direct inserts, without going through a
 * form's save. These rows belong together by the visit number the test passes, and visitColumn
 * reads back what a form did to the visit.
 */
#include "tests/stations/StationData.h"
#include "core/Globals.h"
#include "core/text/DateText.h"

#include <QImage>

namespace testing
{

StationData::StationData(const QString &taxMode)
{
    exec("update servsys set PREFIX1 = 'ABCD', PREFIX2 = 'WXYZ', F_PER1 = :m, LINE2 = 'หัวใบเสร็จ', "
         "LABEL_TOP = 1.5, LABEL_LEFT = 2.5",
         {{"m", taxMode}});
    exec("update norvasys set OF_NAME = 'คลินิกทดสอบ', OF_ADD1 = '1 ถนนหลัก', OF_ADD4 = 'กรุงเทพฯ'");
    exec("insert into room (room_no, room_name) values ('R01', 'ห้อง 1'), ('R02', 'ห้อง 2')");
    exec("insert into maker (MAK_NO, MAK_NAME, MAK_COM) values ('D01', 'นพ.สมชาย ใจดี', 30), "
         "('D02', 'พญ.สมศรี รักษา', 0)");
    // C0002 has empty strings for card, birth date, address and phone, so a patient with few
    // details is covered too.
    exec("insert into customer (CUST_NO, CUST_NAME, CUST_CARD, CUST_SEX, CUST_BIRTH, CUST_ADD1, "
         "CUST_ADD4, CUST_TEL, CUST_CRE, CUST_BLOOD, CUST_ALG) values "
         "('C0001', 'นายทดสอบ ระบบ', '1234567890123', 'ชาย', '15/06/2530', '9 หมู่ 1', "
         "'เชียงใหม่', '081-0000000', 'สด', 'O', 'เพนนิซิลลิน'), "
         "('C0002', 'นางสาวสอง ทดสอบ', '', 'หญิง', '', '', '', '', 'สด', '', '')");
    QImage photo(24, 32, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before it is saved.
    photo.fill(Qt::gray);
    photo.save(dataPath() + "pict_member/temp.jpg");
    loadGlobals();
    // Assigned after loadGlobals(), so the load cannot overwrite them.
    main_user_level = 1;
    main_doc_kind = 1;
}

QString StationData::thaiDate(int daysAgo)
{
    return DateToThaiStr(QDate::currentDate().addDays(-daysAgo));
}

// The name is copied from customer by the subquery, so an unknown custNo leaves it null.
void StationData::addVisit(const QString &servNo, int daysAgo, const QString &room, int process,
                           const QString &custNo)
{
    exec("insert into service (serv_no, serv_date, cust_no, cust_name, room_no, process, "
         "maker_name, cust_cre, discount, tax, type_business, fg_ok) "
         "values (:n, :d, :c, (select cust_name from customer where cust_no = :c), :r, :p, "
         "'นพ.สมชาย ใจดี', 'สด', 0, 0, '0', 1)",
         {{"n", servNo}, {"d", thaiDate(daysAgo)}, {"c", custNo}, {"r", room}, {"p", process}});
}

// With qty 1 the unit price equals the sum: 350 is stored as p_peru 350 and sum 350. The visit's
// own totals in service are not touched.
void StationData::addLine(const QString &servNo, double sum, double taxRate)
{
    exec("insert into service1 (serv_no, spr_no, descrip, qty, p_peru, sum, tax_rate, stk_post) "
         "values (:n, 'P001', 'ยาทดสอบ', 1, :s, :s, :t, 0)",
         {{"n", servNo}, {"s", sum}, {"t", taxRate}});
}

void StationData::addScreening(const QString &servNo, const QString &date, const QString &remark,
                               const QString &custNo)
{
    exec("insert into filter (inv_no, inv_date, cust_no, remark) values (:n, :d, :c, :r)",
         {{"n", servNo}, {"d", date}, {"c", custNo}, {"r", remark}});
}

// A column name cannot be bound as a value, so it is joined into the statement, while servNo is
// bound.
QVariant StationData::visitColumn(const QString &servNo, const QString &column)
{
    return scalar("select " + column + " from service where serv_no = :n", {{"n", servNo}});
}

} // namespace testing
