// The station frame on the examination station and the drug room: the set-up, the visit list
// by state, date range and room, the visit load, the header save, the delete, the level rules
// per form and the end of each station's step.

#include "core/Globals.h"
#include "core/text/DateText.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "stations/desks/cPaid.h"
#include "stations/desks/cRecieve_Rent.h"
#include "stations/desks/cRecieve_Serv.h"
#include "stations/desks/cpaid_drug.h"
#include "stations/frame/VisitLinesStore.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/stations/OtherDesk.h"
#include "tests/stations/StationData.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QtTest>
#include <memory>

using stations::StationFrame;
using testing::ScriptedUi;
using testing::StationData;

namespace
{
const QString rentRefusal = "มีข้อมูลการใช้อะไหล่อยู่ ต้องลบข้อมูลออกก่อน...";

std::unique_ptr<StationFrame> makeStation(const QString &form)
{
    if (form == "Rent")
        return std::make_unique<TRecieve_Rent>();
    if (form == "Drug")
        return std::make_unique<Tpaid_drug>();
    if (form == "Serv")
        return std::make_unique<TRecieve_Serv>();
    return std::make_unique<TPaid>();
}

std::unique_ptr<StationFrame> openStation(const QString &form)
{
    std::unique_ptr<StationFrame> w = makeStation(form);
    w->resize(1100, 760);
    w->show(); // the first activation
    return w;
}

QStringList listed(StationFrame &w)
{
    QStringList out;
    for (int i = 0; i < w.visitList()->recordCount(); ++i)
        out << w.visitList()->value(i, "serv_no").toString();
    return out;
}

template <class T> T *child(StationFrame &w, const char *name)
{
    return testing::component<T>(w, QString::fromLatin1(name));
}

void click(StationFrame &w, const char *name)
{
    QAbstractButton *b = child<QAbstractButton>(w, name);
    QVERIFY2(b->isEnabled(), name);
    b->click();
}

// Types Thai text as key presses (QTest::keyClicks takes ASCII only).
void typeText(QWidget *w, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
    }
}

void selectVisit(StationFrame &w, const QString &servNo)
{
    QVERIFY(w.visitList()->locate("serv_no", servNo, db::Query::Exact));
}
} // namespace

class StationFrameTest : public QObject
{
    Q_OBJECT
private slots:
    void setUpByTaxMode_data();
    void setUpByTaxMode();
    void visitList_data();
    void visitList();
    void loadShowsPatientAndLatestScreening();
    void missingPhotosShowNoErrorBox_data();
    void missingPhotosShowNoErrorBox();
    void pageFitsALaptopScreen_data();
    void pageFitsALaptopScreen();
    void headerSaveWritesTheVisit();
    void headerSaveRefusals_data();
    void headerSaveRefusals();
    void headerSaveCountsALineSavedMeanwhile();
    void stateBoxEmptyWithoutVisits();
    void helpOpensTheLocalVideo_data();
    void helpOpensTheLocalVideo();
    void boxesTakeAtMostTheirColumnsWidth_data();
    void boxesTakeAtMostTheirColumnsWidth();
    void saveFailsWhileAnotherDeskHoldsTheDatabase();
    void cancelDropsTheTypedValues_data();
    void cancelDropsTheTypedValues();
    void enterOrder_data();
    void enterOrder();
    void deleteVisit_data();
    void deleteVisit();
    void levelRules_data();
    void levelRules();
    void endOfStepHandsTheVisitOn();
    void endOfStepOnAVisitThatMovedOn();
    void renderLoadedExaminationStation();
};

void StationFrameTest::setUpByTaxMode_data()
{
    QTest::addColumn<QString>("taxMode");
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("discountShown");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lump sum") << "0" << 1 << true << "ABCD1000001";
    QTest::newRow("VAT") << "1" << 2 << false << "WXYZ2000001";
    QTest::newRow("other mode: VAT rules, no series") << "2" << 2 << false << "";
}

void StationFrameTest::setUpByTaxMode()
{
    QFETCH(QString, taxMode);
    QFETCH(int, tag);
    QFETCH(bool, discountShown);
    QFETCH(QString, expected);
    StationData f(taxMode);
    f.exec("delete from lap_table where LAP_NO not in ('BUN', 'CBC')");
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.addVisit("WXYZ2000001", 0, "R02", 0);
    ScriptedUi ui;
    auto w = openStation("Rent");

    QVERIFY(w->isSetUp());
    QCOMPARE(w->tag(), tag);
    QCOMPARE(w->vatRate(), tag == 2 ? 7.0 : 0.0);
    QCOMPARE(child<QLineEdit>(*w, "Edit133")->isVisibleTo(w.get()), discountShown);
    QCOMPARE(child<QLabel>(*w, "LabelTax")->isVisibleTo(w.get()), !discountShown);
    // The room filter is filled before the first list, so the list already holds the visit.
    QCOMPARE(listed(*w).join(","), expected);
    QCOMPARE(child<QComboBox>(*w, "ComboBox1")->currentText(), QString("ทั้งหมด"));
    QCOMPARE(child<QComboBox>(*w, "ComboBox1")->count(), 3);
    QStringList captions{"BUN", "CBC"};
    while (captions.size() < 15)
        captions << "CBC"; // past the last lab test its code repeats
    QCOMPARE(w->labTestCaptions(), captions);
    QCOMPARE(w->windowTitle(), QString("  ตรวจ - รักษา"));
    QCOMPARE(my_label_top, 1.5);
    QCOMPARE(w->officeNo(), QString("000"));
    // No clinic.jpg in the data folder: the picture stays empty, the set-up still ran.
    QVERIFY(child<QLabel>(*w, "ClinicPicture")->pixmap().isNull());
    QVERIFY(!child<QPushButton>(*w, "Button29")->isEnabled());
    QCOMPARE(ui.prompts().size(), 0);
}

void StationFrameTest::visitList_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("fromDaysAgo");
    QTest::addColumn<int>("toDaysAgo");
    QTest::addColumn<QString>("room");
    QTest::addColumn<QString>("expected");
    QTest::newRow("state 0, today, every room") << "Rent" << 0 << 0 << "ทั้งหมด"
                                                << "ABCD1000001,ABCD1000002";
    QTest::newRow("state 0, a week, every room") << "Rent" << 7 << 0 << "ทั้งหมด"
                                                 << "ABCD1000001,ABCD1000002,ABCD1000005";
    QTest::newRow("state 0, one room") << "Rent" << 7 << 0 << "R02"
                                       << "ABCD1000002";
    QTest::newRow("typed room that names none") << "Rent" << 7 << 0 << "R99"
                                                << "";
    QTest::newRow("end before start") << "Rent" << 0 << 7 << "ทั้งหมด"
                                      << "";
    QTest::newRow("drug room: state 1") << "Drug" << 7 << 0 << "ทั้งหมด"
                                        << "ABCD1000003";
}

void StationFrameTest::visitList()
{
    QFETCH(QString, form);
    QFETCH(int, fromDaysAgo);
    QFETCH(int, toDaysAgo);
    QFETCH(QString, room);
    QFETCH(QString, expected);
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.addVisit("ABCD1000002", 0, "R02", 0);
    f.addVisit("ABCD1000003", 0, "R01", 1);
    f.addVisit("ABCD1000004", 0, "R01", 2);
    f.addVisit("ABCD1000005", 5, "R01", 0);
    f.addVisit("ABCD1000006", 40, "R01", 0); // outside every range
    f.addVisit("WXYZ2000001", 0, "R01", 0);  // the other series
    ScriptedUi ui;
    auto w = openStation(form);
    child<QDateEdit>(*w, "DateTimePicker1")->setDate(QDate::currentDate().addDays(-fromDaysAgo));
    child<QDateEdit>(*w, "DateTimePicker2")->setDate(QDate::currentDate().addDays(-toDaysAgo));
    QComboBox *rooms = child<QComboBox>(*w, "ComboBox1");
    if (rooms->findText(room) >= 0)
        rooms->setCurrentIndex(rooms->findText(room));
    else
        rooms->setEditText(room);
    click(*w, "Button33");
    QCOMPARE(listed(*w).join(","), expected);
    QCOMPARE(ui.prompts().size(), 0);
}

void StationFrameTest::loadShowsPatientAndLatestScreening()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.exec("update service set damage = 'ไอ', rem = 'ไข้หวัด', due_date = '', cust_cre = '30 ว.' "
           "where serv_no = 'ABCD1000001'");
    // In text order 28/02 sorts after 05/03; the later date is the one shown.
    f.addScreening("ABCD0000001", "05/03/2567", "ล่าสุด");
    f.addScreening("ABCD0000002", "28/02/2567", "ก่อนหน้า");
    f.addScreening("ABCD0000003", "28/02/2566", "ปีก่อน");
    ScriptedUi ui;
    auto w = openStation("Rent");

    QCOMPARE(child<QLineEdit>(*w, "Edit18")->text(), QString("ABCD1000001"));
    QCOMPARE(child<QLineEdit>(*w, "Edit120")->text(), QString("นายทดสอบ ระบบ"));
    QCOMPARE(child<QLineEdit>(*w, "Edit128")->text(), QString("เพนนิซิลลิน"));
    QCOMPARE(child<QLineEdit>(*w, "Edit3")->text(),
             AgeText(ThaiStrToDate("15/06/2530"), QDate::currentDate()));
    QCOMPARE(child<QLineEdit>(*w, "Edit126")->text(), QString("ไอ"));
    QCOMPARE(child<QPlainTextEdit>(*w, "Memo1")->toPlainText(), QString("ไข้หวัด"));
    QCOMPARE(child<QComboBox>(*w, "ComboBox3")->currentText(), QString("30 ว."));
    QCOMPARE(child<QPlainTextEdit>(*w, "Memo8")->toPlainText(), QString("ล่าสุด"));
    QCOMPARE(child<QLabel>(*w, "PhotoName")->text(), QString("ไม่พบรูป ..."));
    QVERIFY(!child<QLabel>(*w, "Image1")->pixmap().isNull()); // temp.jpg stands in
    QCOMPARE(my_roll_serv_no, QString("ABCD1000001"));
    QCOMPARE(my_roll_head, QString("หัวใบเสร็จ"));
    QVERIFY(child<QLineEdit>(*w, "Edit126")->isReadOnly());
    QCOMPARE(ui.prompts().size(), 0);
}

void StationFrameTest::missingPhotosShowNoErrorBox_data()
{
    QTest::addColumn<QString>("custNo");
    QTest::newRow("no photo and no stand-in") << "C0001";
    QTest::newRow("code naming a file outside the folder") << "../clinic";
}

// A clinic without temp.jpg loads visit after visit without an error box; a patient code
// never reaches a picture outside the photo folder.
void StationFrameTest::missingPhotosShowNoErrorBox()
{
    QFETCH(QString, custNo);
    StationData f;
    QVERIFY(QFile::remove(f.dataPath() + "pict_member/temp.jpg"));
    QImage outside(8, 8, QImage::Format_RGB32);
    outside.fill(Qt::red);
    QVERIFY(outside.save(f.dataPath() + "clinic.jpg"));
    f.addVisit("ABCD1000001", 0, "R01", 0, custNo);
    ScriptedUi ui;
    auto w = openStation("Rent");

    QCOMPARE(child<QLineEdit>(*w, "Edit18")->text(), QString("ABCD1000001"));
    QCOMPARE(child<QLabel>(*w, "PhotoName")->text(), QString("ไม่พบรูป ..."));
    QVERIFY(child<QLabel>(*w, "Image1")->pixmap().isNull());
    QCOMPARE(ui.prompts().size(), 0);
}

void StationFrameTest::pageFitsALaptopScreen_data()
{
    QTest::addColumn<QString>("form");
    for (const char *form : {"Rent", "Drug", "Serv", "Paid"})
        QTest::newRow(form) << form;
}

// In a main window whose client area is 600 high the station's window stays inside it, and
// the line buttons below the header can be scrolled into view.
void StationFrameTest::pageFitsALaptopScreen()
{
    QFETCH(QString, form);
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", form == "Paid" ? 2 : (form == "Drug" ? 1 : 0));
    ScriptedUi ui;
    QMdiArea area;
    area.resize(1000, 600);
    area.show();
    StationFrame *w = makeStation(form).release(); // the area owns it
    QMdiSubWindow *sub = area.addSubWindow(w);
    sub->show(); // the first activation
    QVERIFY(w->isSetUp());
    QVERIFY(sub->geometry().bottom() < area.viewport()->height());
    auto *scroll = child<QScrollArea>(*w, "PageScroll");
    QWidget *buttons = child<QWidget>(*w, "Panel5");
    scroll->ensureWidgetVisible(buttons);
    const QPoint inView = buttons->mapTo(scroll->viewport(), QPoint(0, 0));
    QVERIFY(scroll->viewport()->rect().contains(inView));
}

void StationFrameTest::headerSaveWritesTheVisit()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.addLine("ABCD1000001", 100);
    f.addLine("ABCD1000001", 50);
    ScriptedUi ui;
    auto w = openStation("Rent");
    click(*w, "SpeedButton27");
    QCOMPARE(w->mode(), QString("edit"));
    QVERIFY(!child<QWidget>(*w, "DBNavigator1")->isEnabled());
    QVERIFY(!child<QLineEdit>(*w, "Edit126")->isReadOnly());

    QLineEdit *symptoms = child<QLineEdit>(*w, "Edit126");
    symptoms->clear();
    typeText(symptoms, "ปวดหัว");
    typeText(child<QLineEdit>(*w, "Edit30"), "ไมเกรน");
    child<QPlainTextEdit>(*w, "Memo1")->setPlainText("พักผ่อน");
    QLineEdit *discount = child<QLineEdit>(*w, "Edit133");
    discount->clear();
    QTest::keyClicks(discount, "20");
    QComboBox *credit = child<QComboBox>(*w, "ComboBox3");
    credit->setCurrentIndex(credit->findText("30 ว."));
    QTest::keyClick(child<QLineEdit>(*w, "MaskEdit2"), Qt::Key_Return); // recomputes the due date
    const QString date = StationData::thaiDate(0);
    QCOMPARE(child<QLineEdit>(*w, "MaskEdit5")->text(), DueDateText(date, "30 ว."));
    // Meanwhile another station ended the visit's step: the save must not undo it.
    f.exec("update service set process = 1 where serv_no = 'ABCD1000001'");
    click(*w, "Button29");

    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(w->mode(), QString("normal"));
    auto col = [&](const char *c) { return f.visitColumn("ABCD1000001", c); };
    QCOMPARE(col("damage").toString(), QString("ปวดหัว"));
    QCOMPARE(col("sickness").toString(), QString("ไมเกรน"));
    QCOMPARE(col("rem").toString(), QString("พักผ่อน"));
    QCOMPARE(col("process").toInt(), 1);
    QCOMPARE(col("maker_no").toString(), QString("D01"));
    QCOMPARE(col("maker_perc").toDouble(), 30.0);
    QCOMPARE(col("sum").toDouble(), 150.0);
    QCOMPARE(col("discount").toDouble(), 20.0);
    QCOMPARE(col("sdisc").toDouble(), 20.0);
    QCOMPARE(col("total").toDouble(), 130.0);
    QCOMPARE(col("for_maker").toDouble(), 39.0);
    QCOMPARE(col("tax").toInt(), 0);
    QCOMPARE(col("fg_ok").toInt(), 0);
    QCOMPARE(col("cust_cre").toString(), QString("30 ว."));
    QCOMPARE(col("due_date").toString(), DueDateText(date, "30 ว."));
    QCOMPARE(col("pbill").toString(), date.mid(8, 2) + date.mid(3, 2) + "1" + "C0001");
    QCOMPARE(col("of_no").toString(), QString("000"));
    QCOMPARE(col("spr_no").toString(), QString("0"));
    QCOMPARE(col("type_business").toString(), QString("0"));
    QVERIFY(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$")
                .match(col("serv_time").toString())
                .hasMatch());

    // A doctor name that matches no doctor: no code, no share, whatever the last look-up was.
    f.exec("update service set process = 0 where serv_no = 'ABCD1000001'");
    click(*w, "Button33");
    click(*w, "SpeedButton27");
    child<QComboBox>(*w, "ComboBox2")->setEditText("หมอนอกทะเบียน");
    credit->setCurrentIndex(credit->findText("สด"));
    click(*w, "Button29");
    QCOMPARE(col("maker_name").toString(), QString("หมอนอกทะเบียน"));
    QCOMPARE(col("maker_no").toString(), QString(""));
    QCOMPARE(col("maker_perc").toDouble(), 0.0);
    QCOMPARE(col("for_maker").toDouble(), 0.0);
    QCOMPARE(col("fg_ok").toInt(), 1);
}

void StationFrameTest::headerSaveRefusals_data()
{
    QTest::addColumn<QString>("doctor");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("discount");
    QTest::addColumn<QString>("message");
    QTest::newRow("no doctor") << ""
                               << "01/03/2567"
                               << "0"
                               << " ขาดข้อมูลแพทย์...";
    QTest::newRow("wrong date") << "นพ.สมชาย ใจดี"
                                << "31/02/2567"
                                << "0"
                                << "ข้อมูลวันที่ผิด...";
    QTest::newRow("empty date, silently") << "นพ.สมชาย ใจดี"
                                          << ""
                                          << "0"
                                          << "";
    QTest::newRow("discount not a number") << "นพ.สมชาย ใจดี"
                                           << "01/03/2567"
                                           << "abc"
                                           << "'abc' ไม่ใช่ตัวเลข";
    QTest::newRow("discount nan") << "นพ.สมชาย ใจดี"
                                  << "01/03/2567"
                                  << "nan"
                                  << "'nan' ไม่ใช่ตัวเลข";
    QTest::newRow("discount inf") << "นพ.สมชาย ใจดี"
                                  << "01/03/2567"
                                  << "inf"
                                  << "'inf' ไม่ใช่ตัวเลข";
    QTest::newRow("negative discount") << "นพ.สมชาย ใจดี"
                                       << "01/03/2567"
                                       << "-20"
                                       << "'-20' ต้องไม่ติดลบ";
}

// Another station saves a line while this one saves the header: the stored totals are those
// of every line, whichever desk writes last.
void StationFrameTest::headerSaveCountsALineSavedMeanwhile()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.addLine("ABCD1000001", 100);
    f.exec("insert into product (pro_no, pro_name, cut_stock) values ('F1', 'ค่าแพทย์', '0')");
    ScriptedUi ui;
    auto w = openStation("Rent");
    click(*w, "SpeedButton27");
    db::Connection other(f.connString(), "other_station");
    bool otherSaved = false;
    QObject::connect(w.get(), &StationFrame::totalsShown, w.get(), [&] {
        if (otherSaved)
            return;
        otherSaved = true;
        stations::VisitLine line;
        line.servNo = "ABCD1000001";
        line.productNo = "F1";
        line.qty = 1;
        line.unitPrice = 50;
        stations::saveVisitLine(other.db(), line, 0, {stations::lumpSumTag, 0});
    });
    click(*w, "Button29");
    QVERIFY(otherSaved);
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(f.scalar("select count(*) from service1").toInt(), 2);
    QCOMPARE(f.visitColumn("ABCD1000001", "sum").toDouble(), 150.0);
    QCOMPARE(f.visitColumn("ABCD1000001", "total").toDouble(), 150.0);
}

// With no visit listed the state box claims no state.
void StationFrameTest::stateBoxEmptyWithoutVisits()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 1);
    ScriptedUi ui;
    auto paid = openStation("Paid");
    QVERIFY(paid->visitList()->isEmpty());
    QCOMPARE(paid->stateChoice->checkedButton(), static_cast<QAbstractButton *>(nullptr));
    auto drug = openStation("Drug");
    QCOMPARE(drug->stateChoice->checkedId(), 1);
}

void StationFrameTest::helpOpensTheLocalVideo_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("video");
    QTest::newRow("examination") << "Rent"
                                 << "Image2"
                                 << "help_clinic/hv_admid.mp4";
    QTest::newRow("drug room") << "Drug"
                               << "Image2"
                               << "help_clinic/hv_admid.mp4";
    QTest::newRow("combined") << "Serv"
                              << "Image2"
                              << "help_clinic/hv_admid_all.mp4";
    QTest::newRow("counter") << "Paid"
                             << "HelpImage"
                             << "help_clinic/hv_sum_out.mp4";
}

// The help video is the file beside the program, not a web address named after its folder.
void StationFrameTest::helpOpensTheLocalVideo()
{
    QFETCH(QString, form);
    QFETCH(QString, button);
    QFETCH(QString, video);
    StationData f;
    ScriptedUi ui;
    auto w = openStation(form);
    click(*w, qPrintable(button));
    QCOMPARE(ui.texts(ui::PromptKind::OpenUrl),
             QStringList{QUrl::fromLocalFile(QDir::current().absoluteFilePath(video)).toString()});
}

void StationFrameTest::boxesTakeAtMostTheirColumnsWidth_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("width");
    QTest::newRow("symptoms") << "Edit126"
                              << "damage" << 100;
    QTest::newRow("disease") << "Edit30"
                             << "sickness" << 100;
    QTest::newRow("disease group") << "Edit32"
                                   << "sick_group" << 2;
    QTest::newRow("room") << "Edit33"
                          << "room_no" << 10;
    QTest::newRow("doctor") << "ComboBox2"
                            << "maker_name" << 80;
    QTest::newRow("diagnosis") << "Memo1"
                               << "rem" << 200;
    QTest::newRow("treatment") << "Memo2"
                               << "rem2" << 150;
}

// A text longer than its column would be refused by a server database: the box keeps at most
// the column's width, typed or pasted, and the save stores that.
void StationFrameTest::boxesTakeAtMostTheirColumnsWidth()
{
    QFETCH(QString, box);
    QFETCH(QString, column);
    QFETCH(int, width);
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    ScriptedUi ui;
    auto w = openStation("Rent");
    click(*w, "SpeedButton27");
    const QString tooLong = QString(width + 30, QChar(0x0E01)); // ก
    QWidget *target = child<QWidget>(*w, qPrintable(box));
    if (auto *memo = qobject_cast<QPlainTextEdit *>(target)) {
        memo->setPlainText(tooLong);
        QCOMPARE(memo->toPlainText().size(), width);
    } else if (auto *combo = qobject_cast<QComboBox *>(target)) {
        combo->setEditText(tooLong);
        QCOMPARE(combo->currentText().size(), width);
    } else {
        auto *line = qobject_cast<QLineEdit *>(target);
        line->clear();
        if (line->isReadOnly()) // placed by the disease pick
            line->setText(tooLong);
        else
            typeText(line, tooLong);
        QCOMPARE(line->text().size(), width);
    }
    click(*w, "Button29");
    QCOMPARE(ui.texts(), QStringList{});
    QCOMPARE(f.visitColumn("ABCD1000001", qPrintable(column)).toString(), tooLong.left(width));
}

void StationFrameTest::headerSaveRefusals()
{
    QFETCH(QString, doctor);
    QFETCH(QString, date);
    QFETCH(QString, discount);
    QFETCH(QString, message);
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.addLine("ABCD1000001", 100);
    ScriptedUi ui;
    auto w = openStation("Rent");
    click(*w, "SpeedButton27");
    child<QComboBox>(*w, "ComboBox2")->setEditText(doctor);
    child<QLineEdit>(*w, "MaskEdit2")->setText(date);
    child<QLineEdit>(*w, "Edit133")->setText(discount);
    child<QLineEdit>(*w, "Edit126")->setText("ไม่ควรถูกบันทึก");
    click(*w, "Button29");
    QCOMPARE(ui.texts(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(w->mode(), QString("edit"));
    QCOMPARE(f.visitColumn("ABCD1000001", "damage").toString(), QString(""));
    QCOMPARE(f.visitColumn("ABCD1000001", "serv_time").toString(), QString(""));
}

// Another desk holds the database for longer than a save waits: the save gives up with its
// message, writes nothing and stays in edit.
void StationFrameTest::saveFailsWhileAnotherDeskHoldsTheDatabase()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    ScriptedUi ui;
    auto w = openStation("Rent");
    click(*w, "SpeedButton27");
    child<QLineEdit>(*w, "Edit126")->setText("ไม่ควรถูกบันทึก");

    {
        testing::OtherDesk other(f.clinicFile(), db::busyTimeoutMs + 2000);
        QVERIFY(other.holdsLock());
        click(*w, "Button29");
    }
    QCOMPARE(ui.texts(), QStringList{"ไม่สามารถ บันทึกได้ตอนนี้..."});
    QCOMPARE(w->mode(), QString("edit"));
    QCOMPARE(child<QLineEdit>(*w, "Edit126")->text(), QString("ไม่ควรถูกบันทึก"));
    QCOMPARE(f.visitColumn("ABCD1000001", "damage").toString(), QString(""));
}

void StationFrameTest::cancelDropsTheTypedValues_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("examination station") << "Rent";
    QTest::newRow("drug room") << "Drug";
}

void StationFrameTest::cancelDropsTheTypedValues()
{
    QFETCH(QString, form);
    StationData f;
    const int state = form == "Drug" ? 1 : 0;
    f.addVisit("ABCD1000001", 0, "R01", state);
    f.addVisit("ABCD1000002", 0, "R01", state);
    ScriptedUi ui;
    auto w = openStation(form);
    click(*w, "navPrior");
    if (form == "Drug") // the drug room edits only what its set-up left editable
        w = openStation(form);
    click(*w, "SpeedButton27");
    child<QLineEdit>(*w, "Edit126")->setText("ยังไม่บันทึก");
    click(*w, "SpeedButton30");
    QCOMPARE(w->mode(), QString("normal"));
    QCOMPARE(w->visitList()->text("serv_no"), QString("ABCD1000002")); // back to the last row
    QCOMPARE(child<QLineEdit>(*w, "Edit126")->text(), QString(""));
    QVERIFY(child<QLineEdit>(*w, "Edit126")->isReadOnly());
    QVERIFY(child<QWidget>(*w, "DBNavigator1")->isEnabled());
    QVERIFY(!child<QPushButton>(*w, "Button29")->isEnabled());
    QCOMPARE(f.visitColumn("ABCD1000002", "damage").toString(), QString(""));
    QCOMPARE(ui.prompts().size(), 0);
}

void StationFrameTest::enterOrder_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("code box to ID card") << false << "Edit119"
                                         << "Edit132";
    QTest::newRow("address to telephone") << false << "Edit123"
                                          << "Edit124";
    QTest::newRow("doctor to symptoms") << true << "ComboBox2"
                                        << "Edit126";
    QTest::newRow("room to symptoms") << true << "Edit33"
                                      << "Edit126";
    QTest::newRow("disease, editing: to save") << true << "Edit30"
                                               << "Button29";
}

void StationFrameTest::enterOrder()
{
    QFETCH(bool, editing);
    QFETCH(QString, from);
    QFETCH(QString, to);
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    ScriptedUi ui;
    auto w = openStation("Rent");
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    if (editing)
        click(*w, "SpeedButton27");
    QWidget *box = child<QWidget>(*w, from.toLatin1().constData());
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
             to);
}

void StationFrameTest::deleteVisit_data()
{
    QTest::addColumn<bool>("withLines");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("refused while lines exist") << true << true << QStringList{rentRefusal} << false;
    QTest::newRow("answered no") << false << false << QStringList{"ไม่ดำเนินการลบข้อมูล ..."} << false;
    QTest::newRow("deleted") << false << true << QStringList{"ข้อมูลถูกลบแล้ว  ..."} << true;
}

void StationFrameTest::deleteVisit()
{
    QFETCH(bool, withLines);
    QFETCH(bool, answer);
    QFETCH(QStringList, messages);
    QFETCH(bool, deleted);
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.addVisit("ABCD1000002", 0, "R01", 0);
    f.addScreening("ABCD1000002", StationData::thaiDate(0), "");
    f.exec("insert into lap (serv_no, lap_no, lap_result) values ('ABCD1000002', 'CBC', 'ปกติ')");
    if (withLines)
        f.addLine("ABCD1000002", 80);
    f.exec("update que set que_srv_n = 'ABCD1000002' where que_no = '0'");
    ScriptedUi ui;
    if (answer)
        ui.answerYes();
    else
        ui.answerNo();
    auto w = openStation("Rent");
    QCOMPARE(w->visitList()->text("serv_no"), QString("ABCD1000002")); // the last row
    click(*w, "SpeedButton28");

    QCOMPARE(ui.texts(ui::PromptKind::Message), messages);
    QCOMPARE(ui.count(ui::PromptKind::YesNo), withLines ? 0 : 1);
    auto count = [&](const char *table, const char *key) {
        return f.scalar(QString("select count(*) from %1 where %2 = 'ABCD1000002'").arg(table, key))
            .toInt();
    };
    QCOMPARE(count("service", "serv_no"), deleted ? 0 : 1);
    QCOMPARE(count("filter", "inv_no"), deleted ? 0 : 1);
    QCOMPARE(count("lap", "serv_no"), deleted ? 0 : 1);
    QCOMPARE(f.scalar("select que_srv_n from que where que_no = '0'").toString(),
             QString(deleted ? "ABCD1000001" : "ABCD1000002"));
    QCOMPARE(w->mode(), QString("normal"));
    QCOMPARE(listed(*w).join(","), QString(deleted ? "ABCD1000001" : "ABCD1000001,ABCD1000002"));
}

void StationFrameTest::levelRules_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("editUsable");
    QTest::addColumn<bool>("deleteShown");
    QTest::addColumn<bool>("deleteUsable");
    QTest::addColumn<bool>("afterMove"); // the rules after the user moves to another visit
    // form, level: edit usable, delete shown, delete usable
    QTest::newRow("Rent 3") << "Rent" << 3 << true << true << true << false;
    QTest::newRow("Rent 4") << "Rent" << 4 << true << false << false << false;
    QTest::newRow("Rent 5") << "Rent" << 5 << false << false << false << false;
    QTest::newRow("Drug 3") << "Drug" << 3 << true << true << false << false;
    QTest::newRow("Drug 3, moved") << "Drug" << 3 << false << true << false << true;
    QTest::newRow("Drug 4") << "Drug" << 4 << false << false << false << false;
    QTest::newRow("Serv 3") << "Serv" << 3 << true << true << true << false;
    QTest::newRow("Serv 4") << "Serv" << 4 << true << false << false << false;
    QTest::newRow("Paid 1") << "Paid" << 1 << false << false << false << false;
}

void StationFrameTest::levelRules()
{
    QFETCH(QString, form);
    QFETCH(int, level);
    QFETCH(bool, editUsable);
    QFETCH(bool, deleteShown);
    QFETCH(bool, deleteUsable);
    QFETCH(bool, afterMove);
    StationData f;
    const int state = form == "Drug" ? 1 : form == "Paid" ? 2 : 0;
    f.addVisit("ABCD1000001", 0, "R01", state);
    f.addVisit("ABCD1000002", 0, "R01", state);
    main_user_level = level;
    ScriptedUi ui;
    auto w = openStation(form);
    if (afterMove)
        click(*w, "navPrior");
    auto usable = [&](const char *name) {
        QWidget *b = child<QWidget>(*w, name);
        return b->isVisibleTo(w.get()) && b->isEnabled();
    };
    QCOMPARE(usable("SpeedButton27"), editUsable);
    QCOMPARE(child<QWidget>(*w, "SpeedButton28")->isVisibleTo(w.get()), deleteShown);
    QCOMPARE(usable("SpeedButton28"), deleteUsable);
    QCOMPARE(ui.prompts().size(), 0);
}

void StationFrameTest::endOfStepHandsTheVisitOn()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.addVisit("ABCD1000002", 0, "R02", 0);
    ScriptedUi ui;
    auto rent = openStation("Rent");
    auto drug = openStation("Drug");
    QCOMPARE(listed(*drug), QStringList{});
    selectVisit(*rent, "ABCD1000001");
    QCOMPARE(child<QPushButton>(*rent, "Button34")->text(), QString("< จบการรักษา >"));
    click(*rent, "Button34");
    QCOMPARE(ui.texts(), QStringList{"ดำเนินการปรับ  Process ให้ เป็นสิ้นสุดการรักษา แล้ว... "});
    QCOMPARE(f.visitColumn("ABCD1000001", "process").toInt(), 1);
    QVERIFY(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$")
                .match(f.visitColumn("ABCD1000001", "end_service").toString())
                .hasMatch());
    QCOMPARE(listed(*rent), QStringList{"ABCD1000002"});

    QCOMPARE(listed(*drug), QStringList{}); // a snapshot until it reloads
    click(*drug, "Button33");
    QCOMPARE(listed(*drug), QStringList{"ABCD1000001"});
    ui.clear();
    click(*drug, "Button34");
    QCOMPARE(ui.texts(), QStringList{"ดำเนินการปรับ  Process ให้ เป็นรอการชำระเงิน - รับยา แล้ว... "});
    QCOMPARE(f.visitColumn("ABCD1000001", "process").toInt(), 2);
    QCOMPARE(listed(*drug), QStringList{});
    ui.clear();
    click(*drug, "Button34");
    QCOMPARE(ui.texts(), QStringList{"ไม่มีรายการ รักษา ..."});
}

// The visit was moved on by another station after this list was loaded: it is not pulled back.
void StationFrameTest::endOfStepOnAVisitThatMovedOn()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    ScriptedUi ui;
    auto rent = openStation("Rent");
    f.exec("update service set process = 2, end_service = '10:00:00'");
    click(*rent, "Button34");
    QCOMPARE(ui.texts(), QStringList{"รายการนี้ถูกปรับสถานะไปแล้วจากเครื่องอื่น "
                                     "ไม่ได้ดำเนินการปรับ Process ... "});
    QCOMPARE(f.visitColumn("ABCD1000001", "process").toInt(), 2);
    QCOMPARE(f.visitColumn("ABCD1000001", "end_service").toString(), QString("10:00:00"));
    QCOMPARE(listed(*rent), QStringList{});
}

// Renders the examination station with a loaded visit for a person to look at.
void StationFrameTest::renderLoadedExaminationStation()
{
    StationData f;
    f.addVisit("ABCD1000001", 0, "R01", 0);
    f.exec("update service set damage = 'ไข้ ไอ เจ็บคอ', sickness = 'คออักเสบ', "
           "rem = 'ให้ยาปฏิชีวนะ 5 วัน', rem2 = 'ล้างจมูก', cust_cre = '30 ว.', "
           "due_date = :d",
           {{"d", StationData::thaiDate(-30)}});
    f.addLine("ABCD1000001", 120);
    f.addLine("ABCD1000001", 80);
    f.addScreening("ABCD1000001", StationData::thaiDate(0), "ความดันปกติ");
    ScriptedUi ui;
    auto w = openStation("Rent");
    QCOMPARE(w->visitList()->text("serv_no"), QString("ABCD1000001"));
    QCOMPARE(child<QLabel>(*w, "Label28")->text(), QString("200.00"));
    const QString out = qEnvironmentVariable("STATION_PNG", QDir::tempPath() + "/station_rent.png");
    QVERIFY(w->grab().save(out));
    qInfo("examination station rendered to %s", qPrintable(out));
}

QTEST_MAIN(StationFrameTest)
#include "tst_stationframe.moc"
