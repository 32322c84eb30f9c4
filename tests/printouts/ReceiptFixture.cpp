/*
 * Builds the clinic data that the printout tests share and turns a preview into a document whose
 * texts and boxes can be checked. The constructor writes the clinic header, one patient and one
 * visit, then loads the shared values and sets the station's selection. Tests adjust the stored
 * rows through the setters before they print, and printing goes through printed(), which compares
 * the capture count before and after the action.
 */
#include "tests/printouts/ReceiptFixture.h"
#include "core/Globals.h"
#include "printouts/receipts/ReceiptForm.h"

#include <QImage>
#include <QtTest>

namespace testing
{

ReceiptFixture::ReceiptFixture()
{
    // The clinic name keeps a blank at both ends, so a test can tell whether a printout trims it.
    folder.exec("update norvasys set OF_NAME = ' คลินิกหมอใจดี ', OF_ADD1 = '123/4 ถนนสุขุมวิท',"
                " OF_ADD2 = 'แขวงคลองตัน เขตคลองเตย', OF_ADD4 = 'กรุงเทพมหานคร', OF_ZIP = '10110',"
                " OF_TEL = '02-123-4567', OF_FAX = '02-765-4321', OF_EMAIL = 'info@jaidee.example',"
                " OF_TAXID = '0105551234567'");
    folder.exec("update servsys set LINE2 = 'ใบเสร็จรับเงิน'");
    folder.exec(
        "insert into customer (CUST_NO, CUST_NAME, CUST_CARD, CUST_ADD1, CUST_ADD2, CUST_ADD4,"
        " CUST_ZIP) values ('C001', ' นางสาวสมหญิง ใจงาม ', '3100100123456', '99 หมู่ 2',"
        " 'ตำบลบางพูด อำเภอปากเกร็ด', 'นนทบุรี', '11120')");
    folder.exec("insert into service (serv_no, serv_date, cust_no, cust_name, cust_cre, due_date,"
                " maker_no, maker_name, tax, discount, sdisc, rem2, app_date, app_time, app_for,"
                " process) values ('ABCD1000123', '15/01/2568', 'C001', 'นางสาวสมหญิง ใจงาม', 'สด',"
                " '15/01/2568', 'D01', 'นพ.สมชาย รักษาดี', 0, 0, 0, 'ไข้หวัด ไอ เจ็บคอ',"
                " '22/01/2568', '10:30', 'ตรวจติดตามอาการ', 2)");
    // Comes after the rows above, so that whatever it takes from the tables is already the text
    // written here.
    folder.loadGlobals();
    my_receipt_serv_no = QStringLiteral("ABCD1000123");
    my_roll_serv_no = QStringLiteral("ABCD1000123");
    my_roll_date = QStringLiteral("15/01/2568");
    my_roll_head = QStringLiteral("ใบเสร็จรับเงิน");
    my_of_email = QStringLiteral("info@jaidee.example");
}

void ReceiptFixture::settings(const QString &fPer1, int blank, int logo, double prnTop,
                              double prnLeft)
{
    folder.exec(
        "update servsys set F_PER1 = :f, BLANK = :b, LOGO = :l, PRN_TOP = :t, PRN_LEFT = :p",
        {{"f", fPer1}, {"b", blank}, {"l", logo}, {"t", prnTop}, {"p", prnLeft}});
    // loadGlobals() ran in the constructor, so the shared tax system has to follow the stored one
    // by hand.
    my_tax_system = fPer1;
}

void ReceiptFixture::visit(double discount, int taxRate, double sdisc)
{
    folder.exec("update service set discount = :d, tax = :t, sdisc = :s",
                {{"d", discount}, {"t", taxRate}, {"s", sdisc}});
}

void ReceiptFixture::clearLines()
{
    folder.exec("delete from service1");
}

void ReceiptFixture::addLine(const ReceiptLine &l)
{
    // The sum is stored as passed in, not worked out from quantity, price and discount, so the
    // caller has to keep the figures consistent.
    folder.exec("insert into service1 (auto, serv_no, spr_no, descrip, qty, u_name, p_peru, disc,"
                " tax_rate, sum, stk_post) values (:a, 'ABCD1000123', :c, :d, :q, 'ชิ้น', :p, :x,"
                " :r, :s, 1)",
                {{"a", l.autoNo},
                 {"c", l.code},
                 {"d", l.descrip},
                 {"q", l.qty},
                 {"p", l.price},
                 {"x", l.disc},
                 {"r", l.taxRate},
                 {"s", l.sum}});
}

void ReceiptFixture::standardLines()
{
    clearLines();
    // 3 x 100 = 300, less 10 % = 270. It is inserted first but numbered 2, so the insertion order
    // differs from the order by auto.
    addLine({2, "0001", "ค่าตรวจรักษา", 3, 100, 10, 7, 270});
    addLine({1, "P0123", "พาราเซตามอล 500 มก.", 2, 50, 0, 0, 100});
}

void ReceiptFixture::writeLogo(const QString &folderPath)
{
    QImage logo(64, 64, QImage::Format_RGB32);
    logo.fill(QColor(30, 90, 160));
    // A failed save marks the test as failed and leaves only this function; the calling test runs
    // on.
    QVERIFY(logo.save(folderPath + QStringLiteral("/logo.bmp"), "BMP"));
}

report::Document ReceiptFixture::print(printouts::ReceiptKind kind)
{
    return printed([kind] { printouts::createReceipt(kind)->preview(); });
}

report::Document ReceiptFixture::printed(const std::function<void()> &action)
{
    // Counted relative to the previews already taken, so one test can print several times. Without
    // the check below, an action that printed nothing would hand back the report of an earlier
    // one.
    const int before = capture.count();
    action();
    if (capture.count() != before + 1)
        return {};
    return capture.last();
}

} // namespace testing
