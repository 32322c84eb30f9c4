// The treatment pictures form and the stations' side pages. Pictures: only the files present
// show, each missing one gets its folder's stand-in and "ไม่พบรูป ...", a file that is no JPEG
// counts as missing, a code that names a path outside the folders finds nothing, moving to a
// patient without files clears every frame, the station opening shows one patient with the
// navigator off, the search, the large view. Side pages: the lab page with the visit's first
// lab row, read-only results and the examiner; the certificate of the current visit, also from
// the counter, which keeps its row; the screening grid's note following its row.

#include "core/Globals.h"
#include "db/Query.h"
#include "printouts/slips/cCertificate.h"
#include "stations/desks/cPaid.h"
#include "stations/desks/cRecieve_Rent.h"
#include "stations/frame/StationSidePages.h"
#include "stations/lab/chistory_picture.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"
#include "tests/stations/StationData.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace testing;
using stations::StationSidePages;

class PicturesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StationData> m_data;
    std::unique_ptr<ScriptedUi> m_ui;
    // Built from *m_ui, so it has to come after it in init and go before it in cleanup.
    std::unique_ptr<ReportCapture> m_capture;

    // A picture of one colour, so a frame tells which file it shows.
    void writeJpeg(const QString &relative, QColor colour)
    {
        // JPEG is lossy, so even a flat colour may come back slightly changed; the tests compare
        // with near, not with equality.
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(colour);
        // A failed save marks the test as failed but returns from this helper only, so the calling
        // test still runs on.
        QVERIFY(image.save(m_data->dataPath() + relative, "JPEG"));
    }

    // Gives an invalid colour for an empty frame. As near refuses an invalid colour, a check such
    // as !near(shown(f), Qt::red) holds both for a cleared frame and for one showing another
    // picture.
    static QColor shown(const QLabel *frame)
    {
        const QPixmap p = frame->pixmap();
        if (p.isNull())
            return QColor();
        // The middle pixel is used because it stays inside the picture whatever size the frame
        // scales it to; for an unscaled 32 x 24 image it is (16, 12).
        return p.toImage().pixelColor(p.width() / 2, p.height() / 2);
    }

    static bool near(QColor a, QColor b)
    {
        return a.isValid() && qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
               qAbs(a.blue() - b.blue()) < 24;
    }

    // Finds windows the code under test opened by itself. Hidden windows are left out, so one that
    // was closed but not yet deleted does not count.
    template <class T> static QList<T *> topLevels()
    {
        QList<T *> out;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
                out << t;
        return out;
    }

private slots:
    void init()
    {
        m_data = std::make_unique<StationData>();
        writeJpeg("pict_between/temp.jpg", Qt::gray);
        m_ui = std::make_unique<ScriptedUi>();
        m_capture = std::make_unique<ReportCapture>(*m_ui);
        // A global that outlives each test, and some tests leave it at "1". With "0" the form
        // opens on the whole patient list; with "1" it keeps to the patient in my_picture_cust_no.
        my_picture_caller = "0";
    }

    // Windows opened by the stations' buttons belong to no test variable, so they are deleted
    // here, before the database and prompts they may still use. Forms on a test's stack are
    // already gone by now.
    void cleanup()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<Thistory_picture *>(w) || qobject_cast<TCertificate *>(w))
                delete w;
        // The reverse of the order in init.
        m_capture.reset();
        m_ui.reset();
        m_data.reset();
    }

    void onlyTheFilesPresentShow()
    {
        // The file name is the patient code plus a letter: a for Before, b for During, c for
        // After. Only During has a real picture here.
        writeJpeg("pict_between/C0001b.jpg", Qt::red);
        QFile fake(m_data->dataPath() + "pict_member/C0001.jpg");
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("GIF89a this is no jpeg"); // a .jpg name on another kind of file
        fake.close();
        Thistory_picture form;
        form.show();
        QCOMPARE(form.Edit1->text(), QString("C0001"));
        QVERIFY(form.Label5->text().startsWith("อายุ "));
        QCOMPARE(form.captions[Thistory_picture::During]->text(), QString("C0001b.jpg"));
        QVERIFY(near(shown(form.frames[Thistory_picture::During]), Qt::red));
        for (auto p :
             {Thistory_picture::Photo, Thistory_picture::Before, Thistory_picture::After}) {
            QCOMPARE(form.captions[p]->text(), QString("ไม่พบรูป ..."));
            QVERIFY(near(shown(form.frames[p]), Qt::gray));
        }
        QCOMPARE(m_ui->count(ui::PromptKind::Error), 0);
        const QString folder = qEnvironmentVariable("CLINIC_REPORT_PNG");
        if (!folder.isEmpty()) {
            form.resize(1366, 768);
            form.grab().save(folder + "/pictures.png");
        }
        // Moving to a patient without a birth date or files clears every frame.
        form.navNext->click();
        QCOMPARE(form.Edit1->text(), QString("C0002"));
        QCOMPARE(form.Label5->text(), QString());
        for (int p = 0; p < 4; ++p) {
            QCOMPARE(form.captions[p]->text(), QString("ไม่พบรูป ..."));
            QVERIFY(!near(shown(form.frames[p]), Qt::red));
        }
    }

    void missingStandInClearsTheFrames()
    {
        writeJpeg("pict_between/C0001a.jpg", Qt::blue);
        Thistory_picture form;
        form.show();
        QVERIFY(near(shown(form.frames[Thistory_picture::Before]), Qt::blue));
        // Removed only after the first patient is on show, so opening the form raises no error and
        // the count below belongs to the move alone.
        QFile::remove(m_data->dataPath() + "pict_between/temp.jpg");
        form.navNext->click(); // C0002 has no files, and no stand-in can be loaded
        // One prompt for the whole move, although all four frames lack a file.
        QCOMPARE(m_ui->count(ui::PromptKind::Error), 1);
        QVERIFY(!near(shown(form.frames[Thistory_picture::Before]), Qt::blue));
    }

    void codeNeverNamesAFileOutside()
    {
        // A refused code gives an empty string. The third call shows that an ordinary code still
        // gets its full path, so the refusal is not a blanket one.
        QCOMPARE(Thistory_picture::pictureFile("../C0001", Thistory_picture::Before), QString());
        QCOMPARE(Thistory_picture::pictureFile("a/b", Thistory_picture::Photo), QString());
        QCOMPARE(Thistory_picture::pictureFile("C0001", Thistory_picture::After),
                 m_data->dataPath() + "pict_between/C0001c.jpg");
        // pict_between/../xa.jpg would be the data folder's own xa.jpg.
        m_data->exec("insert into customer (CUST_NO, CUST_NAME) values ('../x', 'y')");
        writeJpeg("xa.jpg", Qt::green);
        my_picture_caller = "1";
        my_picture_cust_no = "../x";
        Thistory_picture form;
        form.show();
        QCOMPARE(form.captions[Thistory_picture::Before]->text(), QString("ไม่พบรูป ..."));
        QVERIFY(near(shown(form.frames[Thistory_picture::Before]), Qt::gray));
    }

    void stationOpeningShowsOnePatient()
    {
        m_data->addVisit("ABCD1000001", 0, "R01", 0, "C0002");
        writeJpeg("pict_between/C0002c.jpg", Qt::blue);
        TRecieve_Rent rent;
        rent.show();
        // Showing the desk has already set the global from the current visit, before any button is
        // clicked.
        QCOMPARE(my_picture_cust_no, QString("C0002"));
        testing::component<QToolButton>(rent, QStringLiteral("SpeedButton14"))->click();
        // The second click opens another window instead of reusing the first, hence the two
        // windows expected below. Both show the same patient, so either will do for the checks.
        testing::component<QToolButton>(rent, QStringLiteral("SpeedButton14"))->click();
        const QList<Thistory_picture *> windows = topLevels<Thistory_picture>();
        QCOMPARE(windows.size(), 2);
        Thistory_picture &form = *windows.first();
        QCOMPARE(my_picture_caller, QString("1"));
        QVERIFY(!form.DBNavigator1->isEnabled());
        QCOMPARE(form.Query1->recordCount(), 1);
        QCOMPARE(form.Edit2->text(), QString("นางสาวสอง ทดสอบ"));
        // The search lists everyone but cannot leave the station's patient.
        form.SpeedButton1->click();
        QVERIFY(form.Panel1->isVisible());
        form.Edit5->setText("C0001");
        form.Button2->click();
        // C0001 exists, yet the form stays on C0002, because the query holds only the station's
        // patient.
        QCOMPARE(form.Edit1->text(), QString("C0002"));
        QVERIFY(!form.DBNavigator1->isEnabled());
        // The large view shows the patient's own file, and "กลับ" returns.
        QTest::mouseClick(form.frames[Thistory_picture::After], Qt::LeftButton);
        QCOMPARE(form.PageControl1->currentWidget(), form.TabSheet2);
        QVERIFY(near(shown(form.Image6), Qt::blue));
        form.Button1->click();
        QCOMPARE(form.PageControl1->currentWidget(), form.TabSheet1);
        // A missing file at the large view is reported and shows nothing, not the last one.
        QTest::mouseClick(form.frames[Thistory_picture::Before], Qt::LeftButton);
        // The count runs from the start of the test, so this also shows that the small frames'
        // missing files raised no prompt.
        QCOMPARE(m_ui->count(ui::PromptKind::Error), 1);
        QCOMPARE(form.PageControl1->currentWidget(), form.TabSheet2);
        // An invalid colour means the label holds no pixmap at all, so the blue picture viewed
        // before is gone.
        QVERIFY(!shown(form.Image6).isValid());
        form.Button1->click();
        QCOMPARE(form.PageControl1->currentWidget(), form.TabSheet1);
    }

    void searchFromTheMenuMovesToThePatient()
    {
        Thistory_picture form;
        form.show();
        QVERIFY(form.DBNavigator1->isEnabled());
        form.SpeedButton2->click();
        QCOMPARE(form.Label6->text(), QString("ชื่อที่ต้องการค้นหา"));
        form.Edit5->setText("นางสาว"); // typing Thai through the test's keyboard is not possible
        // setText does not emit textEdited as typing does, so the handler is called directly to
        // run the search.
        form.Edit5Change();
        QTest::keyClick(form.Edit5, Qt::Key_Return);
        // Return takes the found patient into the box: the typed start "นางสาว" becomes the whole
        // name, and Button2 then moves the form to it.
        QCOMPARE(form.Edit5->text(), QString("นางสาวสอง ทดสอบ"));
        form.Button2->click();
        QCOMPARE(form.Edit1->text(), QString("C0002"));
        QVERIFY(!form.Panel1->isVisible());
    }

    void emptyPatientTable()
    {
        // With no current record the form must still open, with an empty code and all four
        // captions reporting a missing picture.
        m_data->exec("delete from customer");
        Thistory_picture form;
        form.show();
        QCOMPARE(form.Edit1->text(), QString());
        for (int p = 0; p < 4; ++p)
            QCOMPARE(form.captions[p]->text(), QString("ไม่พบรูป ..."));
    }

    void labPageShowsTheFirstLabRow()
    {
        m_data->addVisit("ABCD1000001", 0, "R01", 0);
        m_data->exec("update service set rem2 = 'ให้ยาลดไข้'");
        // The test names come from this table, so its rows are replaced to make CBC the known
        // first name.
        m_data->exec("delete from lap_table");
        m_data->exec("insert into lap_table (lap_no) values ('CBC'), ('FBS')");
        // Two lab rows for one visit with different values throughout. The page must take row 7
        // (ปกติ, 98, D02); any value of row 9 (สูง, 140, D01) would show that the wrong row was
        // read.
        m_data->exec("insert into lap (auto, serv_no, lap_maker, lap_rs1, lap_rs2) values "
                     "(7, 'ABCD1000001', 'D02', 'ปกติ', '98'), "
                     "(9, 'ABCD1000001', 'D01', 'สูง', '140')");
        TRecieve_Rent rent;
        rent.resize(1366, 768);
        rent.show();
        auto *pages = testing::componentOfType<StationSidePages>(rent);
        testing::component<QToolButton>(rent, QStringLiteral("SpeedButton7"))->click();
        QCOMPARE(testing::component<QStackedWidget>(rent, QStringLiteral("PageControl1"))
                     ->currentWidget(),
                 pages->lap);
        // The toolbar is hidden while the side page is open.
        QVERIFY(!testing::component<QWidget>(rent, QStringLiteral("Panel2"))->isVisible());
        QCOMPARE(pages->Edit16->text(), QString("ABCD1000001"));
        QCOMPARE(pages->Memo4->toPlainText(), QString("ให้ยาลดไข้"));
        QCOMPARE(pages->testNames[0]->text(), QString("CBC"));
        QCOMPARE(pages->results[0]->text(), QString("ปกติ"));
        QCOMPARE(pages->results[1]->text(), QString("98"));
        QCOMPARE(pages->Label47->text(), QString("D02  พญ.สมศรี รักษา"));
        for (QLineEdit *e : pages->results)
            QVERIFY(e->isReadOnly());
        const QString folder = qEnvironmentVariable("CLINIC_REPORT_PNG");
        if (!folder.isEmpty())
            rent.grab().save(folder + "/lab-page.png");
        pages->Button12->click();
        QCOMPARE(my_lab_serv_no, QString("ABCD1000001"));
        QCOMPARE(m_capture->count(), 1); // the lab sheet's preview
        pages->Button10->click();
        QCOMPARE(testing::component<QStackedWidget>(rent, QStringLiteral("PageControl1"))
                     ->currentWidget(),
                 testing::component<QWidget>(rent, QStringLiteral("TabSheet1")));

        // An examiner code that is no doctor, and a visit without lab rows.
        m_data->exec("update lap set lap_maker = 'X9'");
        pages->LoadLabResults("ABCD1000001");
        // The text is the code, two spaces and the doctor's name, so an unknown code leaves the
        // two spaces at the end.
        QCOMPARE(pages->Label47->text(), QString("X9  "));
        // A visit without lab rows must empty the fields, or the previous visit's results would
        // stay on show under it.
        pages->LoadLabResults("ABCD1999999");
        QCOMPARE(pages->results[0]->text(), QString());
        QCOMPARE(pages->Label47->text(), QString());
    }

    void emptyListRefusesTheSidePages()
    {
        // No visit is added, so each button finds no current row to work on.
        TRecieve_Rent rent;
        rent.show();
        for (QToolButton *b :
             {testing::component<QToolButton>(rent, QStringLiteral("SpeedButton13")),
              testing::component<QToolButton>(rent, QStringLiteral("SpeedButton14")),
              testing::component<QToolButton>(rent, QStringLiteral("SpeedButton7"))}) {
            // Cleared before each click so that lastText is this button's own message and not the
            // one before.
            m_ui->clear();
            b->click();
            QCOMPARE(m_ui->lastText(), QString("ไม่มีข้อมูล..."));
        }
        QVERIFY(topLevels<Thistory_picture>().isEmpty());
        QVERIFY(topLevels<TCertificate>().isEmpty());
    }

    void certificateOfTheCurrentVisit()
    {
        m_data->addVisit("ABCD1000001", 0, "R01", 2);
        // The second visit belongs to another patient, so a certificate made for the wrong row
        // would carry the wrong name.
        m_data->addVisit("ABCD1000002", 0, "R01", 2, "C0002");
        TPaid counter;
        counter.show();
        QVERIFY(testing::component<QToolButton>(counter, QStringLiteral("SpeedButton13"))
                    ->isVisibleTo(&counter));
        counter.visitList()->locate("serv_no", "ABCD1000002");
        testing::component<QToolButton>(counter, QStringLiteral("SpeedButton13"))->click();
        QCOMPARE(my_cert_serv_no, QString("ABCD1000002"));
        // Opening the certificate must not move the list off the row that was located.
        QCOMPARE(counter.visitList()->text("serv_no"), QString("ABCD1000002"));
        const QList<TCertificate *> windows = topLevels<TCertificate>();
        QCOMPARE(windows.size(), 1);
        windows.first()->SpeedButton8->click();
        QCOMPARE(m_capture->last().textOf("custName"), QString("นางสาวสอง ทดสอบ"));
    }

    void screeningNoteFollowsTheGrid()
    {
        m_data->addVisit("ABCD1000001", 0, "R01", 0);
        m_data->addScreening("F1", "01/01/2569", "แรก");
        m_data->addScreening("F2", "02/01/2569", "ล่าสุด");
        TRecieve_Rent rent;
        rent.show();
        auto *grid = testing::component<QTableView>(rent, "DBGrid9");
        QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QString("วันที่ตรวจ"));
        // The desk opens on the newest screening, although F1 comes first in the query.
        QCOMPARE(testing::component<QPlainTextEdit>(rent, QStringLiteral("Memo8"))->toPlainText(),
                 QString("ล่าสุด"));
        // The query is moved, not the grid's selection: the note follows the current record.
        testing::component<db::Query>(rent, QStringLiteral("QueryFilter"))->first();
        QCOMPARE(testing::component<QPlainTextEdit>(rent, QStringLiteral("Memo8"))->toPlainText(),
                 QString("แรก"));
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc file has to be included after it; without
// that the test would not link.
QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
