// The maintenance tools: screening-queue reset, document-number check, visit-state editor, and
// the about box, data-folder form and database tools.

#include "core/CoreForms.h"
#include "core/FormRegistry.h"
#include "core/Globals.h"
#include "core/TextFiles.h"
#include "core/forms/cAboutMe.h"
#include "core/forms/cRef_Database.h"
#include "core/forms/cchange_process.h"
#include "core/forms/ccheck_head.h"
#include "core/forms/cdata_serv_tools.h"
#include "core/forms/creset_que_filter.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/HelpFile.h"
#include "tests/fixtures/FormDriver.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QButtonGroup>
#include <QFile>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using testing::DataFolderFixture;
using testing::ScriptedUi;

namespace
{

// Adds one visit in the given state. The texts are bound as values, so a name with a quote such as
// "Mary O'Brien" is stored as it is.
void addVisit(DataFolderFixture &f, const QString &no, int process, const QString &patient = "ก",
              const QString &doctor = "หมอ")
{
    f.exec("insert into service (serv_no, serv_date, cust_no, cust_name, maker_name, process) "
           "values (:no, '01/01/2567', 'C1', :patient, :doctor, :process)",
           {{"no", no}, {"patient", patient}, {"doctor", doctor}, {"process", process}});
}

void choose(QWidget *form, const QString &radioGroup, int position)
{
    // The buttons are named after their group and position, counted from 0: group "RadioGroup1"
    // and position 3 give "RadioGroup1_3".
    auto *b =
        testing::component<QRadioButton>(*form, QString("%1_%2").arg(radioGroup).arg(position));
    b->click();
}

} // namespace

// Most tests here construct their form directly. The one that opens forms by class name registers
// them itself, so there is no common set-up.
class MaintenanceTest : public QObject
{
    Q_OBJECT
private slots:
    void queueResetOnYesOnly_data();
    void queueResetOnYesOnly();
    void documentCheckRebuildsTheCounterRow();
    void stateEditorSearches_data();
    void stateEditorSearches();
    void stateEditorChangesTheChosenVisit();
    void stateEditorWithNoVisitChangesNothing();
    void aboutBoxListsTheAddresses();
    void dataFolderFormTestsAndSaves();
    void databaseTools_data();
    void databaseTools();
    void databaseToolsWithoutTheFile();
    void helpPicturesOpenTheirVideo_data();
    void helpPicturesOpenTheirVideo();
};

void MaintenanceTest::queueResetOnYesOnly_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("YES / RESET") << true;
    QTest::newRow("NO") << false;
}

void MaintenanceTest::queueResetOnYesOnly()
{
    QFETCH(bool, yes);
    DataFolderFixture f;
    // A count other than 0, so that a reset can be told from a queue that was already empty.
    f.exec("update meter_filter set filter_que = 57");
    f.loadGlobals();
    ScriptedUi ui;
    // Allocated with new because WA_DeleteOnClose makes the form delete itself; an object on the
    // stack would be destroyed twice.
    auto *form = new Treset_que_filter;
    form->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<Treset_que_filter> alive = form;
    form->show();
    QTest::mouseClick(yes ? form->BitBtn1 : form->BitBtn2, Qt::LeftButton);
    // YES sets the counter to 0 and NO leaves it at 57. Both answers close the form, but only YES
    // is followed by a message.
    QCOMPARE(f.scalar("select filter_que from meter_filter").toInt(), yes ? 0 : 57);
    QCOMPARE(ui.texts(), yes ? QStringList{"RESET QUE คัดกรองเรียบร้อยแล้ว ..."} : QStringList());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
}

// Checks how the counters are rebuilt from the documents on file. For a series, the highest number
// with its prefix and series digit wins: SERV1000003 and SERV1000057 give SERV1000057. A series
// without documents ends up empty, and counters that this check does not cover stay as they are.
void MaintenanceTest::documentCheckRebuildsTheCounterRow()
{
    DataFolderFixture f; // prefixes SERV, SERV, RECV, RECV
    addVisit(f, "SERV1000003", 3);
    addVisit(f, "SERV1000057", 1);
    addVisit(f, "SERV2000009", 1);
    addVisit(f, "XXXX1999999", 1); // another series
    // With the second prefix changed to VATS, SERV2000009 belongs to neither visit series: the
    // first needs the digit 1, the second the prefix VATS. It must not influence either counter.
    f.exec("update servsys set PREFIX2 = 'VATS'");
    f.exec("insert into order0 (inv_no) values ('RECV3000010')");
    // The first three counters disagree with the documents on file and must be corrected. The last
    // two belong to series that the check has to leave alone.
    f.exec("update que set que_srv_n = 'SERV1000099', que_srv_v = 'VATS2000004', "
           "que_ord_v = 'RECV4000001', que_inv_n = 'INVN1000001', que_quo_v = 'QUOT8000002'");
    f.loadGlobals();
    ScriptedUi ui;
    Tcheck_head form;
    form.show();
    // The form first shows the counter as stored, 99, although the highest visit on file is 57.
    QCOMPARE(form.DBEdit1->text(), QString("SERV1000099"));
    QVERIFY(!form.DBEdit5->isVisible());
    // A station issues a sale number while the form is open: it is kept.
    f.exec("update que set que_inv_n = 'INVN1000002'");
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QCOMPARE(ui.prompts().size(), 0);
    // In SQL, joining a NULL to a text gives NULL. The two emptied counters must therefore be
    // stored as empty texts, or the whole result would be lost.
    QCOMPARE(f.scalar("select que_srv_n || '|' || que_srv_v || '|' || que_ord_n || '|' || "
                      "que_ord_v || '|' || que_inv_n || '|' || que_quo_v from que")
                 .toString(),
             QString("SERV1000057||RECV3000010||INVN1000002|QUOT8000002"));
    // The open form shows the corrected number without being opened again.
    QCOMPARE(form.DBEdit1->text(), QString("SERV1000057"));
}

// The kinds are positions in the first radio group: 0 searches by visit number, 1 by patient, 2 by
// doctor, and 3 lists the visits without a text.
void MaintenanceTest::stateEditorSearches_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("all in state 1") << 3 << "" << 1 << QStringList{"SERV1000002", "SERV1000003"};
    QTest::newRow("visit number") << 0 << "SERV1000003" << 1 << QStringList{"SERV1000003"};
    // The visit exists but is in state 1. The state filter applies together with the text, so
    // nothing is found.
    QTest::newRow("visit number in another state") << 0 << "SERV1000003" << 2 << QStringList();
    // The quote must reach the query as part of the text. Part of a name is enough: "O'B" finds
    // "Mary O'Brien".
    QTest::newRow("patient name with a quote") << 1 << "O'B" << 3 << QStringList{"SERV1000001"};
    QTest::newRow("doctor name part") << 2 << "สมชาย" << 1 << QStringList{"SERV1000002"};
}

void MaintenanceTest::stateEditorSearches()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, state);
    QFETCH(QStringList, found);
    DataFolderFixture f;
    addVisit(f, "SERV1000001", 3, "Mary O'Brien");
    addVisit(f, "SERV1000002", 1, "ข", "นพ. สมชาย ใจดี");
    addVisit(f, "SERV1000003", 1);
    f.loadGlobals();
    ScriptedUi ui;
    Tchange_process form;
    form.show();
    choose(&form, "RadioGroup1", kind);
    choose(&form, "RadioGroup2", state);
    form.Edit1->insert(text);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QStringList listed;
    // Column 0 holds the visit number. The rows are compared in the order listed, so the order of
    // the result matters too.
    for (int r = 0; r < form.DBGrid1->model()->rowCount(); ++r)
        listed << form.DBGrid1->model()->index(r, 0).data().toString();
    QCOMPARE(listed, found);
    QCOMPARE(ui.prompts().size(), 0);
    if (!found.isEmpty()) {
        // The first visit found is selected at once, and the target state starts at the state it
        // is in now. With an empty result there is nothing to compare.
        QCOMPARE(form.DBEdit1->text(), found.first());
        QCOMPARE(form.targetState->checkedId(), state);
    }
}

void MaintenanceTest::stateEditorChangesTheChosenVisit()
{
    DataFolderFixture f;
    addVisit(f, "SERV1000001", 3);
    // Two visits in the same state, so that a change applied to the whole list instead of the
    // chosen row would show.
    addVisit(f, "SERV1000002", 3);
    f.loadGlobals();
    ScriptedUi ui;
    Tchange_process form;
    form.show();
    choose(&form, "RadioGroup1", 3);
    choose(&form, "RadioGroup2", 3);
    QCOMPARE(form.Label5->text(), QString("รับยาแล้ว"));
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    // The search selects the first row, so the second is chosen to prove that the change follows
    // the selection.
    form.DBGrid1->selectRow(1);
    QCOMPARE(form.DBEdit1->text(), QString("SERV1000002"));
    // The third group holds the new state. The second, which filters the list, still stands at 3.
    choose(&form, "RadioGroup3", 2);
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    QCOMPARE(ui.texts(), QStringList{"ดำเนินการปรับ Process สถานะการรักษา ระดับ 3 ให้กลับมาอยู่ที่"
                                     "ระดับ 2 แล้ว... "});
    QCOMPARE(f.scalar("select process from service where serv_no = 'SERV1000002'").toInt(), 2);
    QCOMPARE(f.scalar("select process from service where serv_no = 'SERV1000001'").toInt(), 3);
    // Searched again with the filter still at 3: the changed visit is gone from the list.
    QCOMPARE(form.DBGrid1->model()->rowCount(), 1);
    QCOMPARE(form.stateFilter->checkedId(), 3);
}

void MaintenanceTest::stateEditorWithNoVisitChangesNothing()
{
    DataFolderFixture f;
    addVisit(f, "SERV1000001", 1);
    f.loadGlobals();
    ScriptedUi ui;
    Tchange_process form;
    form.show();
    choose(&form, "RadioGroup1", 3);
    choose(&form, "RadioGroup2", 2); // no visit in state 2
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    // A target state is chosen, so the refusal can only be due to the missing visit.
    choose(&form, "RadioGroup3", 0);
    QTest::mouseClick(form.BitBtn2, Qt::LeftButton);
    QCOMPARE(ui.texts(), QStringList{"ไม่สามารถดำเนินการได้ "});
    // The one visit on file, which the search did not list, keeps its state 1.
    QCOMPARE(f.scalar("select process from service").toInt(), 1);
}

void MaintenanceTest::aboutBoxListsTheAddresses()
{
    DataFolderFixture f;
    QVERIFY(QFileInfo::exists(f.workingFolder() + "/Harnvale50LC.txt")); // a new installation's
    QVERIFY(QFile::remove(f.workingFolder() + "/Harnvale50LC.txt"));
    ScriptedUi ui;
    {
        TAboutMe form;
        form.show(); // no licence text: the error, and the rest of the set-up skipped
        QCOMPARE(ui.count(ui::PromptKind::Error), 1);
        QVERIFY(ui.lastText().contains("Harnvale50LC.txt"));
    }
    textfiles::writeWhole(f.workingFolder() + "/Harnvale50LC.txt", "สัญญาอนุญาต");
    TAboutMe form;
    form.show();
    QCOMPARE(form.windowTitle(), QString("Quorvane"));
    QCOMPARE(form.Memo1->toPlainText(), QString("สัญญาอนุญาต"));
    QCOMPARE(form.Label3->text(), QString("VER 5.3"));
    // The label reads "IP " followed by one address per line, and mid(3) drops those three
    // characters. Skipping empty parts copes with a final line break and gives an empty list on a
    // machine without addresses.
    const QStringList addresses = form.Label4->text().mid(3).split('\n', Qt::SkipEmptyParts);
    QVERIFY(form.Label4->text().startsWith("IP "));
    // Compared with what the form's own function returns, so the test does not depend on the
    // network of the machine it runs on.
    QCOMPARE(addresses, TAboutMe::ipv4Addresses());
    for (const QString &a : addresses)
        QVERIFY2(QHostAddress(a).protocol() == QAbstractSocket::IPv4Protocol, qPrintable(a));
}

void MaintenanceTest::dataFolderFormTestsAndSaves()
{
    DataFolderFixture f;
    f.loadGlobals();
    ScriptedUi ui;
    TRef_Database form;
    form.show();
    QCOMPARE(form.Memo1->toPlainText(), f.dataPath());
    // This button tries the data folder and reports the result in the label without closing the
    // form.
    QTest::mouseClick(form.Button3, Qt::LeftButton);
    QVERIFY(form.Label1->isVisible());
    QCOMPARE(form.Label1->text(), QString("ติดต่อได้ ..."));
    form.Memo1->setPlainText("/somewhere/else/\n");
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    // The path is saved exactly as typed, including the line break at its end. Whoever reads this
    // file has to allow for that.
    QCOMPARE(textfiles::readWhole(f.workingFolder() + "/app_path.txt"),
             QString("/somewhere/else/\n"));
    QVERIFY(!form.isVisible());
}

void MaintenanceTest::databaseTools_data()
{
    QTest::addColumn<bool>("repair");
    QTest::newRow("Repair") << true;
    QTest::newRow("Compact") << false;
}

void MaintenanceTest::databaseTools()
{
    QFETCH(bool, repair);
    DataFolderFixture f;
    f.loadGlobals();
    {
        // A connection with its own name leaves the application's default one untouched.
        QSqlDatabase older = QSqlDatabase::addDatabase("QSQLITE", "older_fill");
        older.setDatabaseName(f.dataPath() + "dat_clinic.abs");
        QVERIFY(older.open());
        QSqlQuery q(older);
        // Gives the file a clinic name that the form can be checked for after the tool has run.
        QVERIFY(q.exec("update norvasys set OF_NAME = 'คลินิกเก่า'"));
    }
    // The database and query objects must be gone before the connection is removed, which is why
    // they live in the block above. Otherwise Qt warns that the connection is still in use.
    QSqlDatabase::removeDatabase("older_fill");
    ScriptedUi ui;
    Tdata_serv_tools form;
    form.show();
    QTest::mouseClick(repair ? form.Button2 : form.Button1, Qt::LeftButton);
    QCOMPARE(my_abs_file, f.dataPath() + "dat_clinic.abs");
    QCOMPARE(ui.texts(), QStringList{"เสร็จแล้ว ..."});
    // The name written above is on show, so the file was opened again with its data intact after
    // the repair or compaction.
    QCOMPARE(form.DBEdit1->text(), QString("คลินิกเก่า"));
    QVERIFY(form.Button1->isEnabled() && form.Button2->isEnabled());
}

void MaintenanceTest::databaseToolsWithoutTheFile()
{
    DataFolderFixture f;
    f.loadGlobals();
    // Removed after the globals are loaded, so that the tool is the first to miss the file.
    QVERIFY(QFile::remove(f.dataPath() + "dat_clinic.abs"));
    ScriptedUi ui;
    Tdata_serv_tools form;
    form.show();
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    QCOMPARE(ui.count(ui::PromptKind::Error), 1);
    QVERIFY(!ui.texts().contains("เสร็จแล้ว ..."));
    // Without the file there is nothing to work on, so both buttons stay disabled after the error.
    // With the file present they are enabled again.
    QVERIFY(!form.Button1->isEnabled() && !form.Button2->isEnabled());
    // SQLite creates a missing file when it opens one. An empty database left here would hide the
    // loss, so the tool has to notice the missing file beforehand.
    QVERIFY(!QFile::exists(f.dataPath() + "dat_clinic.abs"));
}

void MaintenanceTest::helpPicturesOpenTheirVideo_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("video");
    QTest::newRow("login") << "Tpasswd"
                           << "Image1"
                           << "help_clinic/hv_login.mp4";
    QTest::newRow("queue reset") << "Treset_que_filter"
                                 << "Image1"
                                 << "help_clinic/hv_reset_que.mp4";
    QTest::newRow("state editor") << "Tchange_process"
                                  << "Image1"
                                  << "help_clinic/hv_edit_process.mp4";
    QTest::newRow("system options") << "TRef_Sys_Sql"
                                    << "Image1"
                                    << "help_clinic/hv_ref_sys.mp4";
    // On this form the help picture is Image2, while the other rows use Image1.
    QTest::newRow("clinic header") << "TRef_Office_Sql"
                                   << "Image2"
                                   << "help_clinic/hv_ref_office.mp4";
}

void MaintenanceTest::helpPicturesOpenTheirVideo()
{
    QFETCH(QString, form);
    QFETCH(QString, picture);
    QFETCH(QString, video);
    DataFolderFixture f;
    f.loadGlobals();
    // Runs once for each data row, so the registration has to cope with being repeated.
    registerCoreForms();
    ScriptedUi ui;
    QWidget *w = forms::open(form);
    QVERIFY(w);
    auto *button = testing::component<QToolButton>(*w, picture);
    // The video is put in place before the click, so that the form finds it there.
    testing::putHelpFile(video);
    QTest::mouseClick(button, Qt::LeftButton);
    // The request is recorded by the scripted interface. It must be a full file address below the
    // working folder, not the relative path from the table.
    QCOMPARE(ui.texts(ui::PromptKind::OpenUrl),
             QStringList{QUrl::fromLocalFile(f.workingFolder() + "/" + video).toString()});
    // No main window exists here to own the form, so it is deleted by hand, while the fixture and
    // the scripted interface are still alive.
    delete w;
}

QTEST_MAIN(MaintenanceTest)
#include "tst_maintenance.moc"
