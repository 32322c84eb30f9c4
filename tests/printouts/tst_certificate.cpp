// The medical certificate: both layouts on the visit handed over when the window was created,
// "-" for an empty findings or treatment text, the licence of the visit's doctor by code (two
// doctors with one name never swap), by name only without a code, the clinic lines without the
// blanks of missing parts, one page for a visit that does not exist, no reload on a later
// activation, and every text inside its box. CLINIC_REPORT_PNG names a folder for the pages.

#include "core/Globals.h"
#include "platform/report/Fonts.h"
#include "printouts/slips/cCertificate.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/WindowPicture.h"
#include "tests/printouts/ReceiptFixture.h"

#include <QPushButton>
#include <QtTest>

using testing::ReceiptFixture;

class CertificateTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void bothLayoutsPrintTheVisit_data();
    void bothLayoutsPrintTheVisit();
    void emptyTextsPrintDash();
    void licenceByDoctorCode_data();
    void licenceByDoctorCode();
    void clinicLinesWithoutMissingParts();
    void unknownVisitStillPrintsOnePage();
    void laterActivationDoesNotReload();

private:
    std::unique_ptr<ReceiptFixture> f;
};

namespace
{
report::Document press(TCertificate &, QPushButton *button, ReceiptFixture &f)
{
    return f.printed([button] { button->click(); });
}
} // namespace

void CertificateTest::init()
{
    f.reset(); // the old fixture gives the ui seam back before the new one takes it
    f = std::make_unique<ReceiptFixture>();
    f->folder.exec("insert into maker (MAK_NO, MAK_NAME, MAK_ID) values "
                   "('D00', 'นพ.สมชาย รักษาดี', 'ว.11111'), ('D01', 'นพ.สมชาย รักษาดี', 'ว.22222')");
    f->folder.exec("update service set sickness = 'ไข้หวัดใหญ่', rem = 'ควรพักผ่อน 3 วัน'");
    my_cert_serv_no = "ABCD1000123";
}

void CertificateTest::bothLayoutsPrintTheVisit_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("stem");
    QTest::newRow("general") << "SpeedButton8"
                             << "certificate-general";
    QTest::newRow("fitness") << "SpeedButton1"
                             << "certificate-fitness";
    QTest::newRow("special order") << "SpeedButton3"
                                   << "certificate-special";
}

void CertificateTest::bothLayoutsPrintTheVisit()
{
    QFETCH(QString, button);
    QFETCH(QString, stem);
    TCertificate c;
    my_cert_serv_no = "ABCD9999999"; // a later hand-over does not change an open window
    c.show();
    const report::Document d = press(c, testing::component<QPushButton>(c, button), *f);
    QCOMPARE(d.pageCount(), 1);
    f->capture.savePngs(stem);
    QCOMPARE(d.textOf("custName"), QString("นางสาวสมหญิง ใจงาม"));
    QCOMPARE(d.textOf("makerName"), QString("นพ.สมชาย รักษาดี"));
    QCOMPARE(d.textOf("servDate"), QString("15/01/2568"));
    QCOMPARE(d.textOf("opinion"), QString("ควรพักผ่อน 3 วัน"));
    QCOMPARE(d.textOf("signName"), QString("( นพ.สมชาย รักษาดี )"));
    QCOMPARE(d.textOf("heading"), QString("ใบรับรองแพทย์"));
    const bool general = button != "SpeedButton1";
    QCOMPARE(d.drew("treatment"), general);
    QCOMPARE(d.textOf("sickness"), general ? QString("ไข้หวัดใหญ่") : QString());
    if (!general)
        QCOMPARE(d.textOf("fixed3"),
                 QString("(1) โรคเรื้อนในระยะติดต่อหรือในระยะที่ปรากฏอาการเป็นที่รังเกียจแก่สังคม"));
    // Thai lines are not cut: every text fits its box.
    const QStringList over = report::overflowingTexts(d);
    QVERIFY2(over.isEmpty(), qPrintable(over.join('\n')));
}

void CertificateTest::emptyTextsPrintDash()
{
    f->folder.exec("update service set rem = '', rem2 = null");
    TCertificate c;
    c.show();
    testing::saveWindowPicture(c, "certificate-window");
    const report::Document general = press(c, c.SpeedButton8, *f);
    QCOMPARE(general.textOf("treatment"), QString("-"));
    QCOMPARE(general.textOf("opinion"), QString("-"));
    const report::Document fitness = press(c, c.SpeedButton1, *f);
    QCOMPARE(fitness.textOf("opinion"), QString("-"));
}

void CertificateTest::licenceByDoctorCode_data()
{
    QTest::addColumn<QString>("makerNo");
    QTest::addColumn<QString>("licence");
    QTest::newRow("second of two with one name") << "D01"
                                                 << "ว.22222";
    QTest::newRow("first of two with one name") << "D00"
                                                << "ว.11111";
    QTest::newRow("no code: by name") << ""
                                      << "ว.11111";
    QTest::newRow("unknown code") << "D99"
                                  << "";
}

void CertificateTest::licenceByDoctorCode()
{
    QFETCH(QString, makerNo);
    QFETCH(QString, licence);
    f->folder.exec("update service set maker_no = :m", {{"m", makerNo}});
    TCertificate c;
    c.show();
    QCOMPARE(press(c, c.SpeedButton8, *f).textOf("makId"), licence);
    QCOMPARE(press(c, c.SpeedButton1, *f).textOf("makId"), licence);
}

void CertificateTest::clinicLinesWithoutMissingParts()
{
    TCertificate full;
    full.show();
    report::Document d = press(full, full.SpeedButton8, *f);
    QCOMPARE(d.textOf("clinicLine1"), QString("123/4 ถนนสุขุมวิท แขวงคลองตัน เขตคลองเตย"));
    QCOMPARE(d.textOf("clinicLine2"), QString("กรุงเทพมหานคร 10110 02-123-4567"));
    f->folder.exec("update norvasys set OF_ADD2 = '', OF_ZIP = '', OF_TEL = null");
    TCertificate partial;
    partial.show();
    d = press(partial, partial.SpeedButton1, *f);
    QCOMPARE(d.textOf("clinicLine1"), QString("123/4 ถนนสุขุมวิท"));
    QCOMPARE(d.textOf("clinicLine2"), QString("กรุงเทพมหานคร"));
}

void CertificateTest::unknownVisitStillPrintsOnePage()
{
    my_cert_serv_no = "ABCD1999999";
    TCertificate c;
    c.show();
    const report::Document d = press(c, c.SpeedButton8, *f);
    QCOMPARE(d.pageCount(), 1);
    QCOMPARE(d.textOf("custName"), QString());
    QCOMPARE(d.textOf("treatment"), QString("-"));
    QCOMPARE(d.textOf("clinicName"), QString(" คลินิกหมอใจดี "));
    QCOMPARE(d.textOf("heading"), QString("ใบรับรองแพทย์"));
}

void CertificateTest::laterActivationDoesNotReload()
{
    TCertificate c;
    c.show();
    f->folder.exec("update service set cust_name = 'ชื่อใหม่'");
    c.hide();
    c.show();
    QCOMPARE(press(c, c.SpeedButton8, *f).textOf("custName"), QString("นางสาวสมหญิง ใจงาม"));
}

QTEST_MAIN(CertificateTest)
#include "tst_certificate.moc"
