// The whole road of a drug through the real forms: received in lot L1 at the stock-receipt
// form, on hand at the product register, dispensed at a station from the lot the receipt made
// the default, and protected there: the receipt line can no longer be deleted.
#include "app/AllForms.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/cPSer.h"
#include "stations/desks/cRecieve_Rent.h"
#include "stations/frame/StockTest.h"
#include "stations/frame/VisitLines.h"
#include "stations/screening/cFilter.h"
#include "stock/cinstock.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/StationsReading.h"
#include "tests/stations/ScreeningDesk.h"
#include "tests/stock/StockDesk.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QtTest>

using namespace testing;

namespace
{

QString registerOnHand(const char *label)
{
    forms::setMdiArea(nullptr);
    std::unique_ptr<QWidget> product(forms::open(QStringLiteral("TRef_Part_Sql")));
    product->setAttribute(Qt::WA_DeleteOnClose, false);
    return stocktest::part<QLabel>(product.get(), QString::fromLatin1(label))->text();
}

} // namespace

class StockRoadTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { registerAllForms(); }
    void receiveDispenseProtect();
    void menuOpensTheReceiptOfTheVatSetting_data();
    void menuOpensTheReceiptOfTheVatSetting();
};

void StockRoadTest::receiveDispenseProtect()
{
    DataFolderFixture f;
    screeningtest::seedClinic(f.db());
    stocktest::seedRegisters(f);
    f.exec("update product set lot_default = '' where pro_no = 'P1'");
    f.exec("delete from product where pro_no <> 'P1'"); // the register opens on P1
    stocktest::applySettings(f, {});
    main_doc_kind = 1;
    ScriptedUi ui;

    // Receipt: 100 tablets in lot L1, made the lot in use.
    auto receipt = stocktest::openReceipt();
    stocktest::addDocument(receipt.get(), ui, "S01", "01/05/2567", "30 ว.");
    stocktest::addLine(receipt.get(), ui, {"P1", "L1", 100, 1.5, 0, "31/12/2570"}, true);
    stocktest::click(receipt.get(), "Button1");
    QCOMPARE(f.scalar("select lot_default from product where pro_no = 'P1'").toString(), "L1");
    QCOMPARE(registerOnHand("LotOnHandText"), QStringLiteral("100"));
    QCOMPARE(registerOnHand("ProductOnHandText"), QStringLiteral("100"));
    QCOMPARE(stations::stockOnHand(f.db(), "P1", "L1"), 100.0);

    // A visit: screening, then a drug line of ten at the examination station.
    {
        ui.answerText("000001");
        TFilter desk;
        desk.show();
        screeningtest::addVisit(desk);
    }
    {
        TRecieve_Rent rent;
        rent.resize(1100, 760);
        rent.show();
        rent.Button33Click();
        stations::VisitLines *lines = rent.visitLines();
        testing::component<QToolButton>(rent, QStringLiteral("SpeedButton3"))->click();
        QTest::keyClicks(lines->Edit20, "P1");
        QTest::keyClick(lines->Edit20, Qt::Key_Return);
        lines->Edit22->setText("10");
        lines->Button17->click();
    }
    QCOMPARE(f.scalar("select attrib from service1 where spr_no = 'P1'").toString(), "L1");

    // The receipt line would take the lot below zero: refused, nothing changes.
    QApplication::setActiveWindow(receipt.get());
    ui.clear();
    stocktest::click(receipt.get(), "BitBtn2");
    QCOMPARE(ui.lastText(), QStringLiteral("ไม่สามารถลบได้ จำนวนที่เหลือไม่พอ... "));
    QCOMPARE(f.scalar("select count(*) from order1").toInt(), 1);
    QCOMPARE(registerOnHand("LotOnHandText"), QStringLiteral("90"));
    QCOMPARE(stations::stockOnHand(f.db(), "P1", "L1"), 90.0);
}

void StockRoadTest::menuOpensTheReceiptOfTheVatSetting_data()
{
    QTest::addColumn<QString>("haveVat");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("lump sum") << "0" << 3 << "ซื้อสินค้า/วัตถุดิบ โดยภาษีเหมาจ่าย  ";
    QTest::newRow("VAT") << "1" << 4 << "ซื้อสินค้า/วัตถุดิบ โดยภาษีมูลค่าเพิ่ม";
}

void StockRoadTest::menuOpensTheReceiptOfTheVatSetting()
{
    QFETCH(QString, haveVat);
    QFETCH(int, kind);
    QFETCH(QString, title);
    DataFolderFixture f;
    f.exec("update norvasys set HAVE_VAT = :v", {{"v", haveVat}});
    ScriptedUi ui;
    TPservice w;
    w.show();
    w.applyUserLevel(1, "admin");
    my_instock_mode = 0;
    w.menuItem("mInstock")->trigger();
    QCOMPARE(my_instock_mode, 3);
    QMdiSubWindow *sub = forms::mdiArea()->activeSubWindow();
    QVERIFY(sub);
    auto *receipt = qobject_cast<Tinstock *>(sub->widget());
    QVERIFY(receipt);
    QCOMPARE(receipt->kind(), kind);
    QCOMPARE(sub->windowTitle(), title);
}

QTEST_MAIN(StockRoadTest)
#include "tst_stockroad.moc"
