// The patient register beyond the frame: automatic codes, the age beside the birth date, the
// photo with its stand-in, and the quit button of a picker.

#include "core/Globals.h"
#include "core/text/DateText.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/registers/RegisterTestSupport.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTest>

using namespace testing;

// Opens the customer form on a database filled for the test and checks automatic codes, the age
// text, the photo, stored values kept on edit and the quit caption. Each test calls start() first,
// because it creates the fixture that later statements use, then sets its globals and pictures
// before openRegister. The picture helpers write plain colours into the data folder and read one
// pixel back from the form, so the photo tests tell pictures apart by colour alone.
class TestPatientRegister : public QObject
{
    Q_OBJECT

    std::unique_ptr<DataFolderFixture> fixture;

    // Must run before anything that uses the fixture. Without codes the customer table gets no
    // rows from here, and the test inserts its own.
    void start(const QStringList &codes = {})
    {
        fixture = std::make_unique<DataFolderFixture>();
        fixture->loadGlobals();
        // Automatic codes are off unless a test sets "1" after this call; setting it earlier would
        // be undone here.
        my_auto_cust = "0";
        for (const QString &c : codes)
            fixture->exec("insert into customer (cust_no, cust_name, cust_cre, cust_disc) "
                          "values (:k, :n, 'สด', 0)",
                          {{"k", c}, {"n", "Patient " + c}});
    }
    // The name is appended as it is, so "../P1.jpg" lands one folder above pict_member. On a
    // failed save QVERIFY marks the test as failed but returns only from this helper, and the
    // caller runs on.
    void writePicture(const QString &name, Qt::GlobalColor color)
    {
        QDir().mkpath(my_app_path + "pict_member");
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(color);
        QVERIFY(image.save(my_app_path + "pict_member/" + name, "JPG"));
    }
    // Returns 0 when the label has no pixmap. An opaque pixel cannot give that value, because even
    // black has its alpha bits set. The pixel at 4,4 exists only if the shown picture is at least
    // 5 by 5.
    static QRgb shownColour(QWidget *w)
    {
        const QPixmap p = testing::component<QLabel>(*w, "Image1")->pixmap();
        return p.isNull() ? 0 : p.toImage().pixel(4, 4);
    }
    // JPEG is lossy, so a plain colour may come back slightly changed; each channel may differ by
    // up to 39. Red and blue differ by 255 in two channels and cannot be confused.
    static bool near(QRgb a, Qt::GlobalColor b)
    {
        const QColor c(b);
        return qAbs(qRed(a) - c.red()) < 40 && qAbs(qGreen(a) - c.green()) < 40 &&
               qAbs(qBlue(a) - c.blue()) < 40;
    }

private slots:
    // Runs after failed tests too. The form is a local of the test and is gone before the database
    // folder is dropped.
    void cleanup() { fixture.reset(); }

    void automaticCodes_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("next");
        QTest::newRow("empty table") << QStringList{} << "00000001";
        QTest::newRow("after 99") << QStringList{"00000012", "00000099"} << "00000100";
        // Eight digits is a minimum width: 99999999 + 1 gives nine digits and all of them are
        // kept.
        QTest::newRow("longer than 8 is not cut") << QStringList{"99999999"} << "100000000";
        // As text "9" sorts after "00000012", so the next code is 9 + 1 and not 12 + 1. The new
        // code then sorts before both existing ones.
        QTest::newRow("highest as text") << QStringList{"00000012", "9"} << "00000010";
    }
    void automaticCodes()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, next);
        start(existing);
        // Has to follow start(), which sets "0", and precede the opening of the form, whose label
        // already depends on it.
        my_auto_cust = "1";
        ScriptedUi ui;
        auto w = openRegister("TRef_Cust_Sql");
        QCOMPARE(testing::component<QLabel>(*w, "Label_AutoRun")->text(), QString("( Auto Run )"));
        click(w.get(), "SpeedButton1");
        QCOMPARE(edit(w.get(), "Edit1")->text(), next);
        QVERIFY(edit(w.get(), "Edit1")->isReadOnly());
        QCOMPARE(focusName(), QString("Edit2"));
        QCOMPARE(edit(w.get(), "Edit12")->text(), QString("0")); // e-mail after Add
        QCOMPARE(textOf(w.get(), "ComboBox1"), QString("สด"));
        QCOMPARE(edit(w.get(), "Edit16")->text(), QString("0"));
        QCOMPARE(testing::component<QLabel>(*w, "Label_Age")->text(), QString());
        typeInto(w.get(), "Edit2", "New patient");
        QTest::keyClick(edit(w.get(), "Edit2"), Qt::Key_Tab);
        click(w.get(), "Button8");
        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(fixture->scalar("select cust_name from customer where cust_no = :k", {{"k", next}})
                     .toString(),
                 QString("New patient"));
        QCOMPARE(edit(w.get(), "Edit1")->text(), next); // shown even when it does not sort last
    }

    void automaticCodeAfterACodeThatIsNoNumber()
    {
        start({"ABC"});
        my_auto_cust = "1";
        ScriptedUi ui;
        auto w = openRegister("TRef_Cust_Sql");
        click(w.get(), "SpeedButton1");
        // "ABC" cannot be counted up: Add reports one error and does not begin, so the old patient
        // stays on screen.
        QCOMPARE(ui.count(ui::PromptKind::Error), 1);
        QVERIFY(button(w.get(), "SpeedButton1")->isEnabled()); // still "normal"
        QCOMPARE(edit(w.get(), "Edit1")->text(), QString("ABC"));
    }

    void editKeepsTheCodeReadOnly()
    {
        start({"P1"});
        ScriptedUi ui;
        auto w = openRegister("TRef_Cust_Sql");
        // With automatic codes off the label gives the length hint instead, yet the code is still
        // locked during an edit.
        QCOMPARE(testing::component<QLabel>(*w, "Label_AutoRun")->text(),
                 QString("( ไม่เกิน 8 หลัก )"));
        click(w.get(), "SpeedButton3");
        QVERIFY(edit(w.get(), "Edit1")->isReadOnly());
        QVERIFY(!edit(w.get(), "Edit2")->isReadOnly());
        QCOMPARE(focusName(), QString("Edit2"));
    }

    // The stored address has 40 characters. A QLineEdit with a maximum length also cuts text set
    // by the program, so saving a change of the name alone could shorten the address; it must come
    // back whole.
    void editKeepsAStoredValueLongerThanTheTypedLimit()
    {
        start({"P1"});
        const QString email = "a.rather.long.address@clinic.example.org"; // 25 may be typed
        fixture->exec("update customer set cust_email = :e", {{"e", email}});
        ScriptedUi ui;
        auto w = openRegister("TRef_Cust_Sql");
        click(w.get(), "SpeedButton3");
        typeInto(w.get(), "Edit2", "Renamed");
        click(w.get(), "Button8");
        QCOMPARE(ui.texts(), QStringList());
        QCOMPARE(fixture->scalar("select cust_email from customer").toString(), email);
        QCOMPARE(fixture->scalar("select cust_name from customer").toString(), QString("Renamed"));
    }

    void ageBesideTheBirthDate_data()
    {
        const QDate today = QDate::currentDate();
        QTest::addColumn<QString>("birth");
        QTest::addColumn<QString>("age");
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("empty date text") << QString(EmptyThaiDate) << QString();
        // The extra day puts the birth date just beyond two full months: on 15 June it is 14 April
        // thirty years earlier, which gives 30 years and 2 months.
        QTest::newRow("30 years 2 months")
            << DateToThaiStr(today.addMonths(-2).addYears(-30).addDays(-1)) << "อายุ 30 ป-2 ด";
        // An age of zero is written out; only a missing birth date leaves the label empty.
        QTest::newRow("born today") << DateToThaiStr(today) << "อายุ 0 ป-0 ด";
    }
    void ageBesideTheBirthDate()
    {
        QFETCH(QString, birth);
        QFETCH(QString, age);
        start();
        fixture->exec("insert into customer (cust_no, cust_name, cust_birth, cust_cre, cust_disc) "
                      "values ('P1', 'A', :b, 'สด', 0)",
                      {{"b", birth}});
        ScriptedUi ui;
        auto w = openRegister("TRef_Cust_Sql");
        QCOMPARE(testing::component<QLabel>(*w, "Label_Age")->text(), age);
        QCOMPARE(ui.texts(), QStringList());
    }

    void photoOrItsStandIn_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("standInExists");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("colour"); // 0 none, 1 the patient's, 2 the stand-in
        QTest::newRow("own photo") << "P1" << true << "P1.jpg" << 1;
        QTest::newRow("missing photo") << "P2" << true << "ไม่พบรูป ..." << 2;
        QTest::newRow("code with a path in it") << "../P1" << true << "ไม่พบรูป ..." << 2;
        QTest::newRow("no stand-in either") << "P2" << false << "ไม่พบรูป ..." << 0;
    }
    void photoOrItsStandIn()
    {
        QFETCH(QString, code);
        QFETCH(bool, standInExists);
        QFETCH(QString, label);
        QFETCH(int, colour);
        start({code});
        // Written for all rows, so the rows with code P2 also show that another patient's photo is
        // not used.
        writePicture("P1.jpg", Qt::red);
        if (standInExists)
            writePicture("temp.jpg", Qt::blue);
        // A picture outside the folder that the code would name.
        writePicture("../P1.jpg", Qt::green);
        ScriptedUi ui;
        auto w = openRegister("TRef_Cust_Sql");
        QCOMPARE(testing::component<QLabel>(*w, "Label_Photo")->text(), label);
        const QRgb shown = shownColour(w.get());
        if (colour == 0)
            QCOMPARE(shown, QRgb(0));
        else
            QVERIFY(near(shown, colour == 1 ? Qt::red : Qt::blue));
        // Add shows the stand-in with an empty file label.
        click(w.get(), "SpeedButton1");
        QCOMPARE(testing::component<QLabel>(*w, "Label_Photo")->text(),
                 QString(standInExists ? "" : "ไม่พบรูป ..."));
        QCOMPARE(ui.texts(), QStringList());
    }

    void quitCaptionFollowsTheCaller_data()
    {
        QTest::addColumn<QString>("caller");
        QTest::addColumn<QString>("caption");
        QTest::newRow("menu") << "0"
                              << "เลิก";
        QTest::newRow("picker") << "1"
                                << "กลับใช้ข้อมูลนี้";
        // Any other caller, here an empty one, gets the menu's word with an ampersand, which marks
        // the shortcut letter and is part of text().
        QTest::newRow("other") << ""
                               << "เ&ลิก";
    }
    void quitCaptionFollowsTheCaller()
    {
        QFETCH(QString, caller);
        QFETCH(QString, caption);
        start();
        // Set before the form opens, since the caption is compared without any further action.
        my_cust_caller = caller;
        ScriptedUi ui;
        auto w = openRegister("TRef_Cust_Sql");
        QCOMPARE(button(w.get(), "SpeedButton2")->text(), caption);
    }
};

QTEST_MAIN(TestPatientRegister)
#include "tst_patientregister.moc"
