// Desks on a PostgreSQL server that stops under them and starts again: a save while it is away
// says so in Thai and keeps what was typed, and goes through once it is back; Cancel and Close
// keep working while it is away; an idle desk lists on after a restart without a word. The
// server is the test's own, so stopping it disturbs no other suite.

#include "db/Connection.h"
#include "db/Query.h"
#include "tests/fixtures/PrivateServer.h"
#include "tests/fixtures/WindowPicture.h"
#include "tests/stations/ScreeningDesk.h"
#include "tests/stations/StationFrameDriver.h"

#include <QRegularExpression>
#include <QtTest>
#include <memory>

using testing::DataFolderFixture;
using testing::PrivateServer;

namespace
{

const QString saved = QStringLiteral("Data Save ...");

struct Desk {
    DataFolderFixture f;
    Desk()
    {
        screeningtest::seedClinic(f.db());
        f.loadGlobals();
        main_user_level = 1;
    }
    int count(const QString &table)
    {
        return f.scalar(QStringLiteral("select count(*) from ") + table).toInt();
    }
};

// What the user read: Thai words only, no driver's English.
void verifyThaiOnly(const QStringList &shown)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (const QString &text : shown)
        QVERIFY2(!text.contains(latin), qPrintable(text));
}

} // namespace

class ServerOutageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void aSaveWhileTheServerIsAwayKeepsTheEntry();
    void cancelAndCloseWorkWhileTheServerIsAway_data();
    void cancelAndCloseWorkWhileTheServerIsAway();
    void anIdleDeskListsOnAfterARestart();

private:
    void pause();
    void resume();

    std::unique_ptr<PrivateServer> m_server;
};

void ServerOutageTest::initTestCase()
{
    if (!DataFolderFixture::onPostgres())
        QSKIP("runs on a PostgreSQL server of its own, as pg.stations.tst_serveroutage");
    m_server = std::make_unique<PrivateServer>();
    QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
    // The fixtures build their databases on this server.
    qputenv("CLINIC_TEST_PG", m_server->baseString().toUtf8());
}

void ServerOutageTest::init()
{
    QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
}

void ServerOutageTest::cleanup()
{
    m_server->resume(); // a test that failed half way leaves it running for the next
}

void ServerOutageTest::cleanupTestCase()
{
    m_server.reset();
}

void ServerOutageTest::pause()
{
    m_server->pause();
    QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
}

void ServerOutageTest::resume()
{
    m_server->resume();
    QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
}

void ServerOutageTest::aSaveWhileTheServerIsAwayKeepsTheEntry()
{
    Desk d;
    ScriptedUi ui;
    ui.answerText(QStringLiteral("000001"));
    TFilter w;
    w.show();
    screeningtest::enterNewVisit(w, screeningtest::Entry());
    pause();
    for (int tries = 0; tries < 2; ++tries)
        screeningtest::click(w, "Button29");
    verifyThaiOnly(ui.texts());
    QCOMPARE(ui.texts().size(), 2);
    QCOMPARE(ui.lastText(), db::serverAwayText());
    QCOMPARE(w.mode(), QString("add"));
    QCOMPARE(screeningtest::part<QLineEdit>(w, "Edit126")->text(), QStringLiteral("ไข้ ไอ"));
    QCOMPARE(screeningtest::part<QLineEdit>(w, "Edit33")->text(), QString("60"));
    testing::saveWindowPicture(w, QStringLiteral("outage-save"));

    resume();
    ui.clear();
    screeningtest::click(w, "Button29");
    QCOMPARE(ui.lastText(), saved);
    QCOMPARE(w.mode(), QString("normal"));
    QCOMPARE(d.count("service"), 1);
    QCOMPARE(d.count("filter"), 1);
}

void ServerOutageTest::cancelAndCloseWorkWhileTheServerIsAway_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("screening desk") << "Filter";
    QTest::newRow("examination station") << "Rent";
    QTest::newRow("drug room") << "Drug";
    QTest::newRow("combined examination form") << "Serv";
}

void ServerOutageTest::cancelAndCloseWorkWhileTheServerIsAway()
{
    QFETCH(QString, form);
    std::unique_ptr<Desk> desk;
    std::unique_ptr<StationData> stations;
    ScriptedUi ui;
    std::unique_ptr<QWidget> w;
    if (form == "Filter") {
        desk = std::make_unique<Desk>();
        w = std::make_unique<TFilter>();
        w->show();
        screeningtest::enterNewVisit(*w, screeningtest::Entry());
    } else {
        stations = std::make_unique<StationData>();
        stations->addVisit("ABCD1000001", 0, "R01", form == "Drug" ? 1 : 0);
        std::unique_ptr<StationFrame> station = testing::stationframe::openStation(form);
        testing::stationframe::click(*station, "SpeedButton27");
        testing::stationframe::child<QLineEdit>(*station, "Edit126")
            ->setText(QStringLiteral("ยังไม่บันทึก"));
        w = std::move(station);
    }
    pause();
    testing::clickComponent(*w, QStringLiteral("SpeedButton30"));
    verifyThaiOnly(ui.texts());
    QCOMPARE(ui.lastText(), db::serverAwayText());
    const QString mode = form == "Filter" ? static_cast<TFilter &>(*w).mode()
                                          : static_cast<StationFrame &>(*w).mode();
    QCOMPARE(mode, QString("normal"));
    QVERIFY(!testing::component<QAbstractButton>(*w, QStringLiteral("Button29"))->isEnabled());
    // The dropped entry does not stay on show as if it were stored.
    const QString symptoms = testing::component<QLineEdit>(*w, QStringLiteral("Edit126"))->text();
    QVERIFY2(symptoms.isEmpty(), qPrintable(symptoms));
    auto *closeButton = testing::component<QAbstractButton>(*w, QStringLiteral("SpeedButton2"));
    QVERIFY(closeButton->isEnabled());
    testing::saveWindowPicture(*w, QStringLiteral("outage-cancel-") + form);
    closeButton->click();
    QVERIFY(!w->isVisible());
    w.reset();
    resume();
}

void ServerOutageTest::anIdleDeskListsOnAfterARestart()
{
    Desk d;
    ScriptedUi ui;
    ui.answerText(QStringLiteral("000001"));
    TFilter w;
    w.show();
    screeningtest::addVisit(w);
    QCOMPARE(ui.lastText(), saved);
    ui.clear();
    m_server->restart();
    QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
    screeningtest::click(w, "Button16"); // the list again
    QCOMPARE(ui.texts(), QStringList());
    QCOMPARE(testing::component<db::Query>(w, QStringLiteral("Table1"))->recordCount(), 1);
    // The first save after the restart goes through on the first try.
    m_server->restart();
    QVERIFY2(m_server->ok(), qPrintable(m_server->error()));
    screeningtest::addVisit(w);
    QCOMPARE(ui.texts(), QStringList{saved});
    QCOMPARE(d.count("service"), 2);
}

QTEST_MAIN(ServerOutageTest)
#include "tst_serveroutage.moc"
