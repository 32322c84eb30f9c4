// Renders the stock-receipt form at the desk's screen size, Thai and English, with the line
// panel open, into the folder named by CLINIC_RENDER_DIR (skipped without it), for a person
// to look at.
#include "core/Globals.h"
#include "stock/cinstock.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/stock/StockDesk.h"

#include <QDir>
#include <QTest>

using namespace stocktest;

class InstockRenderTest : public QObject
{
    Q_OBJECT
private slots:
    void render_data();
    void render();
};

void InstockRenderTest::render_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("haveVat");
    QTest::newRow("thai") << "0"
                          << "0";
    QTest::newRow("english-vat") << "1"
                                 << "1";
}

void InstockRenderTest::render()
{
    const QString dir = qEnvironmentVariable("CLINIC_RENDER_DIR");
    if (dir.isEmpty())
        QSKIP("CLINIC_RENDER_DIR not set");
    QFETCH(QString, lang);
    QFETCH(QString, haveVat);
    testing::DataFolderFixture f;
    seedRegisters(f);
    applySettings(f, {haveVat, "0", "RCPT", 1, lang});
    testing::ScriptedUi ui;
    auto form = openReceipt();
    addDocument(form.get(), ui, "S01", "01/05/2567", lang == "1" ? "30 D." : "30 ว.");
    addLine(form.get(), ui, {"P1", "L1", 100, 12.5, 10});
    addLine(form.get(), ui, {"P0", "G-7", 3, 40, 0});
    QTest::qWait(600);
    const QString tag = QTest::currentDataTag();
    QVERIFY(form->grab().save(QDir(dir).filePath("instock-" + tag + "-lines.png")));
    click(form.get(), "Button1");
    QTest::qWait(50); // the layout settles after the panel closes
    QVERIFY(form->grab().save(QDir(dir).filePath("instock-" + tag + ".png")));
    // The side panels: earlier prices over the line panel, then the authorisation panel.
    click(form.get(), "BitBtn1");
    setText(form.get(), "MaskEdit1", "P1");
    enter(form.get(), "MaskEdit1");
    setText(form.get(), "DBEdit17", "L1");
    click(form.get(), "Button12");
    QTest::qWait(50);
    QVERIFY(form->grab().save(QDir(dir).filePath("instock-" + tag + "-prices.png")));
    click(form.get(), "Button13");
    click(form.get(), "Button1");
    click(form.get(), "SpeedButton5");
    click(form.get(), "Button24");
    QTest::qWait(50);
    QVERIFY(form->grab().save(QDir(dir).filePath("instock-" + tag + "-search.png")));
    click(form.get(), "Button6");
    main_user_level = 4;
    testing::component<QWidget>(*form, "Panel17")->show();
    QTest::qWait(50);
    QVERIFY(form->grab().save(QDir(dir).filePath("instock-" + tag + "-auth.png")));
    my_instock_mode = 3;
}

QTEST_MAIN(InstockRenderTest)
#include "tst_instock_render.moc"
