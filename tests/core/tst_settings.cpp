// The system-options form (both settings tables and this PC's station files) and the clinic
// header form.

#include "core/ClinicSettings.h"
#include "core/Globals.h"
#include "core/TextFiles.h"
#include "core/forms/cRef_Office_Sql.h"
#include "core/forms/cRef_Sys_Sql.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QButtonGroup>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using testing::DataFolderFixture;
using testing::ScriptedUi;

namespace
{

// stationFileTexts returns the contents in this order, so the order is part of the expected
// values. In the save test {"0", "2", "2", "1", "5", "1"} reads as blank 0, cash 2, filter 2,
// appointment 1, out 5 and language 1. Moving a name here shifts that list.
const QStringList stationFiles = {"app_blank.txt",       "app_cash.txt", "app_filter.txt",
                                  "app_appointment.txt", "app_out.txt",  "app_lang.txt"};

// The name is appended straight to the data path, which works because that path ends with a slash.
QString fileText(DataFolderFixture &f, const QString &name)
{
    return textfiles::readWhole(f.dataPath() + name);
}

QStringList stationFileTexts(DataFolderFixture &f)
{
    QStringList out;
    for (const QString &n : stationFiles)
        out << fileText(f, n);
    return out;
}

// The settings rows as text, to see that nothing changed.
QString settingsRows(DataFolderFixture &f)
{
    // One string stands for both rows, so a single comparison before and after a save shows a
    // change in either table. It covers the columns that the refusal tests try to change: PREFIX1
    // to PREFIX4, COM_PORT, and LINE2, which Edit10 fills. A column left out here could change
    // without those tests noticing.
    return f.scalar("select PREFIX1 || '|' || PREFIX2 || '|' || PREFIX3 || '|' || PREFIX4 || '|' "
                    "|| BLANK || '|' || PRN_TOP || '|' || COM_PORT || '|' || LINE2 from servsys")
               .toString() +
           "/" +
           f.scalar("select PREFIX1 || '|' || LINE1 || '|' || COM_PORT || '|' || HAVE_VAT "
                    "from norvasys")
               .toString();
}

// Radio buttons are looked up by a name built from the group and the position: "RadioGroup1" and 5
// give "RadioGroup1_5".
void choose(QWidget *form, const QString &radioGroup, int position)
{
    auto *b =
        testing::component<QRadioButton>(*form, QString("%1_%2").arg(radioGroup).arg(position));
    // click() emits clicked() as a user's click does, while setChecked() would emit only
    // toggled().
    b->click();
}

// Replaces the text through the editing calls instead of setText(). The selection is deleted
// before the insert, so an empty text leaves an empty box, which the case of the empty second
// prefix needs.
void retype(QLineEdit *e, const QString &text)
{
    e->selectAll();
    e->del();
    e->insert(text);
}

} // namespace

// Drives the two settings forms against a fresh data folder for each case and then reads back the
// tables, the station files and the my_ globals. The order inside a test matters: the database and
// files are prepared first, loadGlobals() brings them into the globals, ScriptedUi is set up
// before the form so that it records what the form reports on opening, and the form comes last.
// SpeedButton1 switches a form from "normal" to "edit" and SpeedButton4 saves. A slot ending in
// _data supplies the rows for the test of the same name.
class SettingsTest : public QObject
{
    Q_OBJECT
private slots:
    void taxModeReadings_data();
    void taxModeReadings();
    void loadsFromTheTablesAndThisPc();
    void saveWritesBothTablesAndTheStationFiles();
    void receiptPaperIsStoredInvertedInNorvasys_data();
    void receiptPaperIsStoredInvertedInNorvasys();
    void prefixOfOtherThanFourCharactersStoresNothing_data();
    void prefixOfOtherThanFourCharactersStoresNothing();
    void badOffsetStoresNothing();
    void failureInTheSecondTableLeavesBothAsTheyWere_data();
    void failureInTheSecondTableLeavesBothAsTheyWere();
    void closingShowsTheRestartNotice();
    void officeSaveTrimsTheNameOnly();
    void officeRefusesAnEmptyName();
    void officeFailedSaveStaysInEditMode_data();
    void officeFailedSaveStaysInEditMode();
    void officeWithoutLogoStillOpens();
};

// Every reading of F_PER1 the desks, slips, receipts and trade documents make: "0" and "1" are
// the two modes; any other code reckons VAT but is neither mode's own code.
void SettingsTest::taxModeReadings_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("vat");
    // True only for the exact code "1", while vatByNumber is true for a code that reads as a
    // number other than zero. The code "2" tells them apart: false here, true there.
    QTest::addColumn<bool>("vatCode");
    QTest::addColumn<bool>("vatByNumber");
    // The digit is one more than the code, "0" giving "1" and "1" giving "2". Other codes have no
    // digit.
    QTest::addColumn<QString>("seriesDigit");
    QTest::newRow("lump sum") << "0" << false << false << false << "1";
    QTest::newRow("VAT") << "1" << true << true << true << "2";
    QTest::newRow("another number") << "2" << true << false << true << "";
    // An empty code counts as VAT, not as lump sum, since "0" alone switches VAT off.
    QTest::newRow("empty") << "" << true << false << false << "";
    QTest::newRow("no number") << "a" << true << false << false << "";
}

void SettingsTest::taxModeReadings()
{
    QFETCH(QString, code);
    QFETCH(bool, vat);
    QFETCH(bool, vatCode);
    QFETCH(bool, vatByNumber);
    QFETCH(QString, seriesDigit);
    const clinic::TaxMode tax = clinic::TaxMode::of(code);
    QCOMPARE(tax.isVat(), vat);
    // Lump sum is checked as the exact opposite of VAT, so no code may be both or neither.
    QCOMPARE(tax.isLumpSum(), !vat);
    QCOMPARE(tax.isVatCode(), vatCode);
    QCOMPARE(tax.isVatByNumber(), vatByNumber);
    QCOMPARE(tax.seriesDigit(), seriesDigit);
    // The rate follows isVat(), not the stricter isVatCode(): the code "a" gets the full rate
    // although it is neither "1" nor a number.
    QCOMPARE(tax.vatRate, vat ? clinic::vatPercent : 0.0);
}

void SettingsTest::loadsFromTheTablesAndThisPc()
{
    DataFolderFixture f;
    // Each value here comes back in one control below: PREFIX1 in Edit1, LINE2 in Edit10, PRN_TOP
    // in Edit5, F_PER1 in RadioGroup5 and CARD_TYPE in RadioGroup7. AUTO_CUST from the other table
    // ends up in RadioGroup8.
    f.exec("update servsys set PREFIX1 = 'AB01', LINE2 = 'ใบเสร็จรับเงิน', PRN_TOP = 2.5, "
           "F_PER1 = '1', CARD_TYPE = '2'");
    f.exec("update norvasys set AUTO_CUST = '1'");
    f.writeDataFile("app_cash.txt", "1\r\n"); // read whole at start-up
    f.writeDataFile("app_out.txt", "4");
    f.loadGlobals();
    ScriptedUi ui;
    TRef_Sys_Sql form;
    form.show();
    QCOMPARE(form.mode(), QString("normal"));
    QCOMPARE(form.Edit1->text(), QString("AB01"));
    QVERIFY(form.Edit1->isReadOnly());
    QCOMPARE(form.Edit10->text(), QString("ใบเสร็จรับเงิน"));
    QCOMPARE(form.Edit5->text(), QString("2.5"));
    // The file holds "1\r\n", but the line break must not reach the box.
    QCOMPARE(form.Edit9->text(), QString("1"));
    // The receipt layout comes from this PC's app_out.txt, which holds "4".
    QCOMPARE(form.choice(form.RadioGroup1), 4);
    QCOMPARE(form.choice(form.RadioGroup5), 1);
    QCOMPARE(form.choice(form.RadioGroup7), 2);
    QCOMPARE(form.choice(form.RadioGroup8), 1);
    // Saving is possible only after the form has been put into edit mode.
    QVERIFY(!form.SpeedButton4->isEnabled());
    QCOMPARE(ui.prompts().size(), 0);
}

void SettingsTest::saveWritesBothTablesAndTheStationFiles()
{
    DataFolderFixture f;
    // The file starts with a line break, so the bare "2" expected after saving shows that the
    // whole content was replaced.
    f.writeDataFile("app_cash.txt", "1\r\n");
    f.loadGlobals();
    ScriptedUi ui;
    TRef_Sys_Sql form;
    form.show();
    // Without this click the boxes stay read-only and the save button stays disabled.
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QCOMPARE(form.mode(), QString("edit"));
    retype(form.Edit1, "CL01");
    retype(form.Edit2, "CL02");
    retype(form.Edit5, "3.5");
    retype(form.Edit9, "2");
    retype(form.Edit10, "ใบสำคัญรับเงิน");
    choose(&form, "RadioGroup1", 5); // receipt layout
    choose(&form, "RadioGroup2", 2); // screening slip
    choose(&form, "RadioGroup3", 1); // appointment slip
    choose(&form, "RadioGroup5", 1); // VAT
    choose(&form, "RadioGroup6", 1); // logo
    choose(&form, "RadioGroup8", 1); // patient codes numbered
    choose(&form, "RadioGroup9", 1); // English
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(ui.prompts().size(), 0);
    QCOMPARE(form.mode(), QString("normal"));
    // The group "2511" is PAPER 2 from the screening slip, PAPER1 5 from the receipt layout,
    // F_PER1 1 and LOGO 1. Nothing follows the last bar because LINE1, REMARK1 and LINE3 must be
    // empty strings. A null in any of them would make the whole concatenation null and fail the
    // comparison.
    QCOMPARE(f.scalar("select PREFIX1 || PREFIX2 || '|' || PAPER || PAPER1 || F_PER1 || LOGO || "
                      "'|' || PRN_TOP || '|' || COM_PORT || '|' || LINE2 || '|' || LINE1 || "
                      "REMARK1 || LINE3 from servsys")
                 .toString(),
             QString("CL01CL02|2511|3.5|2|ใบสำคัญรับเงิน|"));
    // The prefixes and the port are kept in both tables and have to agree. "121" is HAVE_VAT 1,
    // LINE5 2 and LINE4 1; "21" is COM_PORT 2 followed by AUTO_CUST 1.
    QCOMPARE(f.scalar("select PREFIX1 || PREFIX2 || '|' || HAVE_VAT || LINE5 || LINE4 || '|' || "
                      "COM_PORT || AUTO_CUST from norvasys")
                 .toString(),
             QString("CL01CL02|121|21"));
    // Each station file holds its value alone, without a line break, and the running
    // program has the new values at once.
    QCOMPARE(stationFileTexts(f), QStringList({"0", "2", "2", "1", "5", "1"}));
    QCOMPARE(my_app_cash, QString("2"));
    QCOMPARE(my_app_out, QString("5"));
    QCOMPARE(my_lang, QString("1"));
    // A save refreshes the station values but must leave the data path alone, since the station
    // files are found through it.
    QCOMPARE(my_app_path, f.dataPath());
}

void SettingsTest::receiptPaperIsStoredInvertedInNorvasys_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("stored"); // BLANK | LINE1 | app_blank.txt
    // BLANK and the station file take the button's position, while LINE1 in norvasys takes the
    // opposite: button 0 stores 0, 1 and 0.
    QTest::newRow("blank paper") << 0 << "0|1|0";
    QTest::newRow("pre-printed form") << 1 << "1|0|1";
}

void SettingsTest::receiptPaperIsStoredInvertedInNorvasys()
{
    QFETCH(int, button);
    QFETCH(QString, stored);
    DataFolderFixture f;
    // The file starts with the opposite of the button to be chosen, so a save that skipped it
    // would leave the wrong digit and fail.
    f.writeDataFile("app_blank.txt", button == 0 ? "1" : "0");
    f.loadGlobals();
    ScriptedUi ui;
    TRef_Sys_Sql form;
    form.show();
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    choose(&form, "RadioGroup4", button);
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(f.scalar("select BLANK from servsys").toString() + "|" +
                 f.scalar("select LINE1 from norvasys").toString() + "|" +
                 fileText(f, "app_blank.txt"),
             stored);
}

void SettingsTest::prefixOfOtherThanFourCharactersStoresNothing_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::newRow("first prefix of three") << "Edit1"
                                           << "ABC";
    QTest::newRow("second prefix empty") << "Edit2"
                                         << "";
    // Four characters as typed but only two without the blanks, so the length has to be taken from
    // the trimmed text.
    QTest::newRow("third prefix with a blank") << "Edit3"
                                               << " AB ";
    QTest::newRow("fourth prefix of one") << "Edit4"
                                          << "Z";
}

void SettingsTest::prefixOfOtherThanFourCharactersStoresNothing()
{
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    DataFolderFixture f;
    f.loadGlobals();
    // Both snapshots are taken before the form exists, so anything it writes, on opening or on
    // saving, would show up.
    const QString rows = settingsRows(f);
    const QStringList files = stationFileTexts(f);
    ScriptedUi ui;
    TRef_Sys_Sql form;
    form.show();
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    // This box is valid and really changed. If the form stored fields before checking the
    // prefixes, LINE2 would differ from the snapshot.
    retype(form.Edit10, "changed");
    retype(testing::component<QLineEdit>(form, edit), typed);
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(ui.texts(), QStringList{"รหัสนำหน้าใบรับ / ใบคืน ไม่ครบ 4 หลัก..."});
    QCOMPARE(settingsRows(f), rows);
    QCOMPARE(stationFileTexts(f), files);
    // The form stays in edit mode, so the user can correct the prefix and save again.
    QCOMPARE(form.mode(), QString("edit"));
}

void SettingsTest::badOffsetStoresNothing()
{
    DataFolderFixture f;
    f.loadGlobals();
    const QString rows = settingsRows(f);
    ScriptedUi ui;
    TRef_Sys_Sql form;
    form.show();
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    // The port is valid and differs from the stored "0", so it would reach app_cash.txt if files
    // were written before the offsets are checked.
    retype(form.Edit9, "3");
    // The trailing x keeps this from being a number whether or not a comma is accepted as the
    // decimal sign.
    retype(form.Edit7, "1,5x"); // label offset
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(ui.count(ui::PromptKind::Error), 1);
    // The message has to quote the rejected text, which tells the user which box to correct.
    QVERIFY(ui.lastText().contains("1,5x"));
    QCOMPARE(settingsRows(f), rows);
    QCOMPARE(fileText(f, "app_cash.txt"), QString("0"));
    QCOMPARE(my_app_cash, QString("0"));
}

void SettingsTest::failureInTheSecondTableLeavesBothAsTheyWere_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("error");
    // In SQLite, raise(abort) undoes only the failing statement and leaves the transaction open.
    // An earlier update of servsys therefore stays unless the save rolls back the whole
    // transaction.
    QTest::newRow("update refused") << "create trigger refuse before update on norvasys "
                                       "begin select raise(abort, 'norvasys is locked'); end"
                                    << "norvasys is locked";
    // An update that matches no row is no error in SQL, so the save has to notice that nothing was
    // changed and report the table by name.
    QTest::newRow("no row 000") << "update norvasys set OF_NO = '001'"
                                << "norvasys";
}

void SettingsTest::failureInTheSecondTableLeavesBothAsTheyWere()
{
    QFETCH(QString, change);
    QFETCH(QString, error);
    DataFolderFixture f;
    f.loadGlobals();
    // Applied after loadGlobals(), so loading is undisturbed, and before the snapshot, so this
    // change is not mistaken for one made by the form.
    f.exec(change);
    const QString rows = settingsRows(f);
    ScriptedUi ui;
    TRef_Sys_Sql form;
    form.show();
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    retype(form.Edit1, "NEW1");
    retype(form.Edit9, "5");
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(ui.count(ui::PromptKind::Error), 1);
    QVERIFY(ui.lastText().contains(error));
    QCOMPARE(settingsRows(f), rows);
    // Edit9 held "5", yet the file keeps "0": a save that fails in the tables must not reach the
    // station files.
    QCOMPARE(fileText(f, "app_cash.txt"), QString("0"));
}

void SettingsTest::closingShowsTheRestartNotice()
{
    DataFolderFixture f;
    f.loadGlobals();
    ScriptedUi ui;
    // Both forms are created before the first is shown. Each turn shows, closes and frees one of
    // them, and the prompts are cleared at its start so that the count covers that form alone.
    for (QWidget *form :
         {static_cast<QWidget *>(new TRef_Sys_Sql), static_cast<QWidget *>(new TRef_Office_Sql)}) {
        ui.clear();
        form->show();
        ui.clear(); // the office form reports its missing logo first
        form->close();
        QCOMPARE(ui.texts(ui::PromptKind::Message),
                 QStringList{"ต้องปิดโปรแกรมนี้ก่อน เมื่อเปิดขึ้นมาใหม่ค่าที่แก้ไขจึงจะมีผล..."});
        delete form;
    }
}

void SettingsTest::officeSaveTrimsTheNameOnly()
{
    DataFolderFixture f;
    f.loadGlobals();
    // A readable picture is needed here: without logo.bmp the form reports an error on opening,
    // and the check for no prompts after saving would fail.
    QImage(8, 8, QImage::Format_RGB32).save(f.dataPath() + "logo.bmp");
    ScriptedUi ui;
    TRef_Office_Sql form;
    form.show();
    QVERIFY(form.DBEdit1->isReadOnly());
    QVERIFY(!form.Image1->pixmap().isNull());
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QCOMPARE(form.mode(), QString("edit"));
    // Blanks surround both the name and the address. Only the name loses them, so the expected row
    // still shows a blank on each side of the address between its bars.
    retype(form.DBEdit1, "  คลินิกหมอดี  ");
    retype(form.DBEdit2, "0105551234567");
    retype(form.DBEdit3, " 12 ถนนสุขุมวิท ");
    retype(form.DBEdit9, "clinic@example.com");
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(ui.prompts().size(), 0);
    QCOMPARE(f.scalar("select OF_NAME || '|' || OF_TAXID || '|' || OF_ADD1 || '|' || OF_EMAIL || "
                      "'|' || OF_NO from norvasys")
                 .toString(),
             QString("คลินิกหมอดี|0105551234567| 12 ถนนสุขุมวิท |clinic@example.com|000"));
    QCOMPARE(form.mode(), QString("normal"));
    // The box is refreshed with the stored, trimmed name instead of keeping what was typed.
    QCOMPARE(form.DBEdit1->text(), QString("คลินิกหมอดี"));
    // The boxes show a whole clinic name, address line and e-mail address.
    const QList<QPair<QLineEdit *, QString>> held{
        {form.DBEdit1, "คลินิกเวชกรรมหมอสมชายใจดี สาขาถนนเจริญกรุง"},
        {form.DBEdit3, "เลขที่ 1234/56 หมู่ 7 ถนนพหลโยธิน แขวงลาดยาว"},
        {form.DBEdit9, "contact.clinic.somchai@example-mail.co.th"},
        {form.DBEdit2, "0105551234567"}};
    // The width is measured in the box's own font, so the result depends on the fonts installed.
    // The text itself is printed when it does not fit.
    for (const auto &[box, text] : held)
        QVERIFY2(box->width() > box->fontMetrics().horizontalAdvance(text), qPrintable(text));
}

void SettingsTest::officeRefusesAnEmptyName()
{
    DataFolderFixture f;
    // A known name is stored first, so that a save which wrote the empty box would be visible in
    // the table.
    f.exec("update norvasys set OF_NAME = 'เดิม'");
    f.loadGlobals();
    ScriptedUi ui;
    TRef_Office_Sql form;
    form.show();
    // Drops the report about the missing logo, so that the later comparison sees only the refusal.
    ui.clear();
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    form.DBEdit1->clear();
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(ui.texts(), QStringList{"ไม่มีข้อมูลรหัส ... "});
    QCOMPARE(f.scalar("select OF_NAME from norvasys").toString(), QString("เดิม"));
    QCOMPARE(form.mode(), QString("edit"));
}

void SettingsTest::officeFailedSaveStaysInEditMode_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("update refused") << "create trigger refuse before update on norvasys "
                                       "begin select raise(abort, 'locked'); end";
    // With the row gone the update runs without an SQL error but changes nothing. It must be
    // treated as a failure just like the refused update, with the same message.
    QTest::newRow("row gone meanwhile") << "delete from norvasys";
}

void SettingsTest::officeFailedSaveStaysInEditMode()
{
    QFETCH(QString, change);
    DataFolderFixture f;
    f.loadGlobals();
    ScriptedUi ui;
    TRef_Office_Sql form;
    form.show();
    ui.clear();
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    f.exec(change); // while the user types
    retype(form.DBEdit1, "ใหม่");
    QTest::mouseClick(form.SpeedButton4, Qt::LeftButton);
    QCOMPARE(ui.texts(), QStringList{"ไม่สามารถบันทึกข้อมูลได้..."});
    QCOMPARE(form.mode(), QString("edit"));
    // The typed name must survive the failed save, not be replaced by a reload from the table.
    QCOMPARE(form.DBEdit1->text(), QString("ใหม่"));
}

void SettingsTest::officeWithoutLogoStillOpens()
{
    DataFolderFixture f;
    f.exec("update norvasys set OF_NAME = 'คลินิก'");
    f.loadGlobals();
    ScriptedUi ui;
    TRef_Office_Sql form;
    form.show();
    // The missing picture is reported once and does not stop the form: the name is still loaded
    // and editing can still be started.
    QCOMPARE(ui.count(ui::PromptKind::Error), 1);
    QVERIFY(ui.lastText().contains("logo.bmp"));
    QCOMPARE(form.DBEdit1->text(), QString("คลินิก"));
    QVERIFY(form.SpeedButton1->isEnabled());
}

QTEST_MAIN(SettingsTest)
#include "tst_settings.moc"
