// The prescription desk and slip: the three line choices, the slip listing only the prescribed
// lines numbered from 1 in entry order, the same slip for both settings and the message for a
// wrong one, the pre-printed form's column heads, the patient search that picks the visit of
// exactly the chosen patient among the visits of the last opened range. CLINIC_REPORT_PNG names
// a folder for the slip picture. The visit time reads in the Buddhist era.

#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Query.h"
#include "platform/report/Fonts.h"
#include "platform/ui/InterfaceFont.h"
#include "printouts/slips/cfprn_drug4s.h"
#include "printouts/slips/cprint_drug.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/QueryColumn.h"
#include "tests/fixtures/WindowPicture.h"
#include "tests/printouts/ReceiptFixture.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtTest>

using testing::column;
using testing::ReceiptFixture;

// Clicks through the prescription desk as a user would, or renders its slip directly, and checks
// the rows of the form's queries and the document that the fixture captured. QtTest calls init()
// before each test function and each data row, so a case starts from the same four service lines
// and a visit dated today. Button33 opens the visits of the date range and comes first; Button2
// then prints the chosen visit and Button1 opens the patient search. Settings and the visit number
// pass through globals, which a test must set before the form that reads them is used.
class PrescriptionTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void lineChoices_data();
    void lineChoices();
    void slipListsThePrescribedLines_data();
    void slipListsThePrescribedLines();
    void wrongSettingPrintsNothing();
    void preprintedFormKeepsItsHeads();
    void patientSearchPicksThatPatient();
    void patientSearchUsesTheLastOpenedRange();
    void visitTimeShownInTheBuddhistEra_data();
    void visitTimeShownInTheBuddhistEra();
    void buttonsShowTheirWholeCaptions();

private:
    // Held by pointer so that init() can destroy one fixture completely before it builds the next.
    std::unique_ptr<ReceiptFixture> f;
};

void PrescriptionTest::init()
{
    f.reset(); // the old fixture gives the ui seam back before the new one takes it
    f = std::make_unique<ReceiptFixture>();
    // PREFIX1 equals the first four characters of the visit numbers used here, such as
    // ABCD1000123.
    f->folder.exec("update servsys set PREFIX1 = 'ABCD', PREFIX2 = 'WXYZ', F_PER1 = '0'");
    // The tests open the desk without setting its date range first, so the visit must carry
    // today's date to be found. Dates are stored as text, hence DateToThaiStr.
    f->folder.exec("update service set serv_date = :d",
                   {{"d", DateToThaiStr(QDate::currentDate())}});
    f->clearLines();
    // Entered in this order; the prescribed ones (price 0) are the 2nd and 4th.
    f->addLine({1, "P001", "พาราเซตามอล 500 มก.", 20, 1.5, 0, 0, 30});
    f->addLine({2, "R001", "ยาแก้แพ้ (ซื้อเอง)", 10, 0, 0, 0, 0});
    f->addLine({3, "P002", "ยาแก้ไอน้ำดำ", 1, 45, 0, 0, 45});
    f->addLine({4, "R002", "วิตามินซี 1000 มก.", 30, 0, 0, 0, 0});
    // The global outlives a test, so it is put back here; otherwise the "2" of
    // wrongSettingPrintsNothing() would reach the tests after it.
    my_app_drug = "0";
}

void PrescriptionTest::lineChoices_data()
{
    // The number is the suffix of the radio button's object name, so 1 clicks RadioGroup1_1.
    QTest::addColumn<int>("choice");
    // Codes are listed for all four lines of init(), in entry order; the test takes R002 out
    // itself.
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("dispensed") << 0 << QStringList{"P001", "P002"};
    QTest::newRow("prescribed") << 1 << QStringList{"R001", "R002"};
    QTest::newRow("all") << 2 << QStringList{"P001", "R001", "P002", "R002"};
}

void PrescriptionTest::lineChoices()
{
    QFETCH(int, choice);
    QFETCH(QStringList, codes);
    // One drug fewer of each kind shows the 2, 1, 3 of a visit with two dispensed drugs.
    f->folder.exec("delete from service1 where spr_no = 'R002'");
    // Keeps the expected list in step with the deleted row: "prescribed" shrinks to R001 and "all"
    // to P001, R001, P002.
    codes.removeAll("R002");
    Tprint_drug desk;
    // Printing must be impossible until a range is open, because there is no visit to print yet.
    QVERIFY(!desk.Button2->isEnabled());
    desk.Button33->click();
    QVERIFY(desk.Button2->isEnabled());
    QCOMPARE(desk.Label1->text(), QString("นางสาวสมหญิง ใจงาม"));
    QCOMPARE(column(*desk.Query2, "spr_no").size(), 3); // "ยาทั้งหมด" at the start
    // For choice 2 the list is already complete, so that row checks that the click leaves it as it
    // was; 0 and 1 check that it is filtered.
    testing::component<QAbstractButton>(desk, QString("RadioGroup1_%1").arg(choice))->click();
    QCOMPARE(column(*desk.Query2, "spr_no"), codes);
}

void PrescriptionTest::slipListsThePrescribedLines_data()
{
    QTest::addColumn<QString>("setting");
    QTest::newRow("0") << "0";
    QTest::newRow("1") << "1";
}

void PrescriptionTest::slipListsThePrescribedLines()
{
    QFETCH(QString, setting);
    my_app_drug = setting;
    // With LINE1 at '0' the slip leaves out elements such as the doctor's line, which is compared
    // below, so it must be '1' here.
    f->folder.exec("update norvasys set LINE1 = '1', LINE4 = '1'");
    f->writeLogo(f->folder.dataPath());
    Tprint_drug desk;
    desk.Button33->click();
    desk.Button2->click();
    QCOMPARE(f->capture.count(), 1);
    // The desk hands the chosen visit to the slip through this global, so it must hold the stored
    // form of the number, without dashes.
    QCOMPARE(my_prescription_serv_no, QString("ABCD1000123"));
    const report::Document d = f->capture.last();
    f->capture.savePngs("drug4s-" + setting);
    QCOMPARE(d.textOf("title"), QString("ใบสั่งยา"));
    // The 11 stored characters are printed in groups of 4, 1 and 6.
    QCOMPARE(d.textOf("number"), QString("ABCD-1-000123"));
    QCOMPARE(d.textOf("doctor"), QString("แพทย์ นพ.สมชาย รักษาดี"));
    QStringList numbers, drugs, quantities;
    for (const auto &op : d.opsOf("lineNo"))
        numbers << op.text;
    for (const auto &op : d.opsOf("descrip"))
        drugs << op.text;
    for (const auto &op : d.opsOf("qty"))
        quantities << op.text;
    // The two printed lines were entered as 2 and 4. The numbers count the printed rows, so 1 and
    // 2 are right and 2 and 4 would be wrong.
    QCOMPARE(numbers, (QStringList{"1", "2"}));
    QCOMPARE(drugs, (QStringList{"ยาแก้แพ้ (ซื้อเอง)", "วิตามินซี 1000 มก."}));
    QCOMPARE(quantities, (QStringList{"10", "30"}));
    const QStringList over = report::overflowingTexts(d);
    QVERIFY2(over.isEmpty(), qPrintable(over.join('\n')));
}

void PrescriptionTest::wrongSettingPrintsNothing()
{
    // Neither of the two accepted settings. The desk still opens and lists the visit; the value is
    // refused when Button2 is clicked.
    my_app_drug = "2";
    Tprint_drug desk;
    desk.Button33->click();
    desk.Button2->click();
    QCOMPARE(f->capture.count(), 0);
    QCOMPARE(f->ui.lastText(), QString("ค่าใน app_drug ไม่ถูกต้อง..."));
}

void PrescriptionTest::preprintedFormKeepsItsHeads()
{
    f->folder.exec("update norvasys set LINE1 = '0'");
    // Stands in for the desk's hand-over, so it has to be set before the slip is constructed.
    my_prescription_serv_no = "ABCD1000123";
    Tfprn_drug4s slip;
    my_prescription_serv_no = "nothing"; // copied when the slip was created
    const report::Document d = slip.render();
    for (const char *shown : {"capLineNo", "capUnit", "capStaffSign", "taxId", "custName"})
        QVERIFY2(d.drew(shown), shown);
    // These must be absent from the drawn operations altogether, not drawn with an empty text.
    for (const char *hidden :
         {"capDrug", "capQty", "doctor", "capPatient", "rule1", "staffSignLine"})
        QVERIFY2(!d.drew(hidden), hidden);
    // Leaving out heads must not cost any data: both prescribed lines still print.
    QCOMPARE(d.opsOf("descrip").size(), 2);
}

void PrescriptionTest::patientSearchPicksThatPatient()
{
    const QString today = DateToThaiStr(QDate::currentDate());
    // Code 12 is the beginning of code 123, and the visit of 123 has the lowest number. A search
    // by prefix, or one that took the first visit of the day, would land on ABCD1000001.
    f->folder.exec("insert into service (serv_no, serv_date, cust_no, cust_name, cust_card) values "
                   "('ABCD1000001', :d, '123', 'ผู้ป่วย หนึ่งสองสาม', '1'), "
                   "('ABCD1000002', :d, '12', 'ผู้ป่วย หนึ่งสอง', '2'), "
                   "('ABCD1000003', :d, '12', 'ผู้ป่วย หนึ่งสอง', '2')",
                   {{"d", today}});
    Tprint_drug desk;
    // isVisible() is true for a child only while its window is shown, so the panel checks below
    // need this.
    desk.show();
    desk.Button33->click();
    desk.Button1->click();
    QVERIFY(desk.Panel2->isVisible());
    testing::component<QAbstractButton>(desk, "RadioGroup2_0")->click(); // by code
    // Text order, not numeric order. Patient 12 appears twice because the list has one row per
    // visit.
    QCOMPARE(column(*desk.Query3, "cust_no"), (QStringList{"12", "12", "123", "C001"}));
    QTest::keyClicks(desk.Edit1, "12");
    QTest::keyClick(desk.Edit1, Qt::Key_Return);
    // The search must leave the typed code alone and not complete it to 123.
    QCOMPARE(desk.Edit1->text(), QString("12"));
    testing::saveWindowPicture(desk, "prescription-desk");
    desk.Button4->click();
    QVERIFY(!desk.Panel2->isVisible());
    QCOMPARE(desk.Query1->text("serv_no"), QString("ABCD1000002"));
}

void PrescriptionTest::patientSearchUsesTheLastOpenedRange()
{
    f->folder.exec("insert into service (serv_no, serv_date, cust_no, cust_name) values "
                   "('ABCD1000001', :d, 'OLD', 'ผู้ป่วย เมื่อวาน')",
                   {{"d", DateToThaiStr(QDate::currentDate().addDays(-1))}});
    Tprint_drug desk;
    desk.Button33->click();
    // Moves the picker without clicking Button33 again, so the open range is still today's. If the
    // search read the picker, patient OLD would be listed.
    desk.DateTimePicker1->setDate(QDate::currentDate().addDays(-1));
    desk.Button1->click();
    QCOMPARE(column(*desk.Query3, "cust_no"), QStringList{"C001"});
}

void PrescriptionTest::visitTimeShownInTheBuddhistEra_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // The Buddhist year is the stored year plus 543: 2026 + 543 = 2569.
    QTest::newRow("as the stations save it") << "2026-12-31 19:13:30"
                                             << "31/12/2569 19:13:30";
    // 29 February is the hard case: 2567 is no leap year in the Gregorian rules of QDate, so a
    // date built with the shifted year would be invalid. The year has to be shifted while writing
    // the text.
    QTest::newRow("ISO with a T") << "2024-02-29T08:05:00"
                                  << "29/02/2567 08:05:00";
    QTest::newRow("never saved at a station") << ""
                                              << "";
    // Text that is no date and time passes through unchanged.
    QTest::newRow("anything else as stored") << "เช้า"
                                             << "เช้า";
}

// The visit grid's "เวลารักษา" reads as every other date of the program.
void PrescriptionTest::visitTimeShownInTheBuddhistEra()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    f->folder.exec("update service set serv_time = :t", {{"t", stored}});
    Tprint_drug desk;
    desk.show();
    desk.Button33->click();
    QAbstractItemModel *model = desk.DBGrid1->model();
    QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QString("เวลารักษา"));
    const QModelIndex cell = model->index(0, 2);
    // The model keeps the stored text and the conversion happens in the delegate, so the test asks
    // the delegate. displayText() belongs to QStyledItemDelegate, hence the cast.
    auto *delegate = qobject_cast<QStyledItemDelegate *>(desk.DBGrid1->itemDelegateForIndex(cell));
    QVERIFY(delegate);
    QCOMPARE(delegate->displayText(cell.data(), QLocale()), shown);
}

// At 1366 x 768 every button of the desk shows its whole caption, clear of its frame by at least
// a character's width on each side.
void PrescriptionTest::buttonsShowTheirWholeCaptions()
{
    ui::useInterfaceFont(); // as the program does
    Tprint_drug desk;
    desk.resize(1366, 768);
    desk.show();
    desk.Button33->click();
    // Lets pending layout events run, so that the buttons have their final sizes when they are
    // measured.
    QCoreApplication::processEvents();
    testing::saveWindowPicture(desk, "prescription-desk-buttons");
    for (QPushButton *b : desk.findChildren<QPushButton *>()) {
        // Buttons on a hidden panel may not have been laid out yet, so their sizes prove nothing.
        if (!b->isVisible())
            continue;
        QStyleOptionButton option;
        option.initFrom(b);
        // initFrom() copies the general widget state such as rectangle and font, but not the
        // caption.
        option.text = b->text();
        const int room =
            b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width();
        // One average character on each side: a caption 60 pixels wide with an average character
        // of 7 needs 60 + 14 = 74.
        const int needed =
            b->fontMetrics().horizontalAdvance(b->text()) + 2 * b->fontMetrics().averageCharWidth();
        QVERIFY2(room >= needed,
                 qPrintable(QString("%1: %2 < %3").arg(b->text()).arg(room).arg(needed)));
    }
}

QTEST_MAIN(PrescriptionTest)
#include "tst_prescription.moc"
