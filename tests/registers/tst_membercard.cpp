// The patient's member card in its four layouts, chosen by the card-layout setting.

#include "core/Globals.h"
#include "registers/MemberCard.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/registers/RegisterTestSupport.h"

#include <QDir>
#include <QTest>

using namespace testing;

// Prints the member card from the customer form once per card_type setting and checks the captured
// report's texts, fonts, shapes and position; the telephone line builder is tested on its own. A
// _data slot fills a table and the slot of the same name fetches one row of it. The form tests
// build their own DataFolderFixture, load the globals, then change the database and the my_of_
// globals before opening the form. The report is read through ReportCapture, messages and previews
// through ScriptedUi.
class TestMemberCard : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data()
    {
        QTest::addColumn<QString>("cardType");
        QTest::addColumn<QString>("contact1");
        QTest::addColumn<QString>("contact2");
        QTest::addColumn<QString>("backEmail");
        QTest::addColumn<int>("appointmentLines");
        QTest::addColumn<bool>("signatures");
        QTest::addColumn<bool>("photo");
        // The setting counts from zero, so "0" is layout 1. The first contact line joins
        // my_of_add1 and my_of_add2, the second joins my_of_add4, my_of_zip and my_of_tel, with
        // single spaces.
        QTest::newRow("layout 1") << "0"
                                  << "1 ถนนสุข ตำบลสุเทพ"
                                  << "เชียงใหม่ 50000 053-111" << QString() << 4 << true << false;
        QTest::newRow("layout 2") << "1"
                                  << "โทร. 053-111  แฟกซ์. 053-222"
                                  << "อีเมล์. a@b.th" << QString() << 4 << true << false;
        // The two spaces before the e-mail label are part of the expected text; layout 4 prints
        // the same line without them.
        QTest::newRow("layout 3") << "2" << QString() << QString() << "  อีเมล์. a@b.th" << 4 << false
                                  << true;
        QTest::newRow("layout 4") << "3" << QString() << QString() << "อีเมล์. a@b.th" << 2 << true
                                  << true;
    }
    void layouts()
    {
        QFETCH(QString, cardType);
        QFETCH(QString, contact1);
        QFETCH(QString, contact2);
        QFETCH(QString, backEmail);
        QFETCH(int, appointmentLines);
        QFETCH(bool, signatures);
        QFETCH(bool, photo);
        DataFolderFixture fixture;
        fixture.loadGlobals();
        // The layout is written after loadGlobals has run, so the result depends on card_type
        // being read from the table later than that.
        fixture.exec("update servsys set card_type = :t", {{"t", cardType}});
        fixture.exec("insert into customer (cust_no, cust_name, cust_card, cust_birth, "
                     "cust_blood, cust_cre, cust_disc) values ('00000007', 'สมชาย ใจดี', "
                     "'3100500123456', '15/01/2543', 'O', 'สด', 0)");
        // Set after loadGlobals so that loaded values cannot replace them. The padding spaces in
        // three of them must not reach the card.
        my_of_name = "  คลินิกหมอดี ";
        my_of_add1 = "1 ถนนสุข";
        my_of_add2 = "ตำบลสุเทพ ";
        my_of_add4 = "เชียงใหม่";
        my_of_zip = "50000";
        my_of_tel = "053-111";
        my_of_fax = "053-222";
        my_of_email = " a@b.th";
        // QImage::save does not create folders, so the folder has to exist first.
        QDir().mkpath(my_app_path + "pict_member");
        QImage standIn(4, 4, QImage::Format_RGB32);
        standIn.fill(Qt::blue);
        standIn.save(my_app_path + "pict_member/temp.jpg", "JPG");
        ScriptedUi ui;
        // The capture is built on ui, so ui is declared before it and destroyed after it.
        ReportCapture capture(ui);
        auto w = openRegister("TRef_Cust_Sql");
        click(w.get(), "SpeedButton5");
        QCOMPARE(capture.count(), 1);
        // The setting is part of the name, so the four rows do not overwrite each other's
        // pictures.
        capture.savePngs("membercard-" + cardType);
        const report::Document &d = capture.last();
        QCOMPARE(d.textOf("QRLabel_OfName"), QString("คลินิกหมอดี"));
        QCOMPARE(d.textOf("QRLabel_Code"), QString("00000007"));
        QCOMPARE(d.textOf("QRLabel_Card"), QString("3100500123456"));
        QCOMPARE(d.opsOf("QRLabel_Card").first().font.family, QString("CordiaUPC"));
        QCOMPARE(d.opsOf("QRLabel_Name").first().font.family, QString("EucrosiaUPC"));
        QCOMPARE(d.textOf("QRLabel_Name"), QString("สมชาย ใจดี"));
        QCOMPARE(d.textOf("QRLabel_Birth"), QString("15/01/2543"));
        QCOMPARE(d.textOf("QRLabel_Blood"), QString("O"));
        QCOMPARE(d.textOf("QRLabel_Contact1"), contact1);
        QCOMPARE(d.textOf("QRLabel_Contact2"), contact2);
        QCOMPARE(d.textOf("QRLabel_BackEmail"), backEmail);
        QCOMPARE(d.textOf("QRLabel_Foot"), QString("โปรดนำบัตรนี้มาแสดงทุกครั้งที่ใช้บริการ"));
        QVERIFY(d.drew(QString("QRShape_AppointLine%1").arg(appointmentLines)));
        QVERIFY(!d.drew(QString("QRShape_AppointLine%1").arg(appointmentLines + 1)));
        QCOMPARE(d.drew("QRLabel_Sign1"), signatures);
        QCOMPARE(d.drew("QRImage_Photo"), photo); // the stand-in: the patient has no photo
        const auto front = d.opsOf("QRShape_Front");
        // The front starts at 20.1, 20.3 in all four layouts, as the expectation is not in the
        // table.
        QCOMPARE(front.first().rect, QRectF(10 + 10.1, 10 + 10.3, 79.9, 50.0));
    }

    void otherLayoutTextPrintsNothing()
    {
        DataFolderFixture fixture;
        fixture.loadGlobals();
        // One past the last layout value "3": the button must open no preview and show no message.
        fixture.exec("update servsys set card_type = '4'");
        ScriptedUi ui;
        auto w = openRegister("TRef_Cust_Sql");
        click(w.get(), "SpeedButton5");
        QCOMPARE(ui.previews(), 0);
        QCOMPARE(ui.texts(), QStringList());
    }

    void telephoneLine_data()
    {
        QTest::addColumn<QString>("tel");
        QTest::addColumn<QString>("fax");
        QTest::addColumn<QString>("line");
        QTest::newRow("both") << "02-1"
                              << "02-2"
                              << "โทร. 02-1  แฟกซ์. 02-2";
        // The two separating spaces belong to the fax part, so they stay when there is no
        // telephone.
        QTest::newRow("fax only") << ""
                                  << "02-2"
                                  << "  แฟกซ์. 02-2";
        // A telephone of one space counts as empty.
        QTest::newRow("neither") << " "
                                 << ""
                                 << "";
    }
    void telephoneLine()
    {
        QFETCH(QString, tel);
        QFETCH(QString, fax);
        QFETCH(QString, line);
        QCOMPARE(registers::cardTelephoneLine(tel, fax), line);
    }
};

QTEST_MAIN(TestMemberCard)
#include "tst_membercard.moc"
