// Every help button of every form, and the help items of the menu, open their file beside the
// program through the shell; a file that is not there is told to the user in Thai instead of
// nothing happening, and no address is made up from its name.

#include "tests/app/MenuDesk.h"
#include "tests/fixtures/HelpFile.h"

#include <QDir>
#include <QUrl>
#include <QtTest>
#include <memory>

using testing::MenuDesk;

class HelpButtonsTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_desk = std::make_unique<MenuDesk>(); }
    void cleanupTestCase() { m_desk.reset(); }
    void cleanup() { m_desk->closeAll(); }
    void helpOpensTheFileBesideTheProgram_data();
    void helpOpensTheFileBesideTheProgram();

private:
    std::unique_ptr<MenuDesk> m_desk;
};

void HelpButtonsTest::helpOpensTheFileBesideTheProgram_data()
{
    QTest::addColumn<QString>("item");   // the menu item that opens the form
    QTest::addColumn<QString>("button"); // its help button; none: the item is the help
    QTest::addColumn<QString>("file");   // relative to the working folder
    const struct {
        const char *item, *button, *file;
    } rows[] = {
        {"Login1", "Image1", "help_clinic/hv_login.mp4"},
        {"mmReset_que", "Image1", "help_clinic/hv_reset_que.mp4"},
        {"mmchange_process", "Image1", "help_clinic/hv_edit_process.mp4"},
        {"N18", "Image1", "help_clinic/hv_ref_sys.mp4"},
        {"mmOffice", "Image2", "help_clinic/hv_ref_office.mp4"},
        {"mmprint_appointment", "Image1", "help_clinic/hv_information.mp4"},
        {"mmfilter", "Image3", "help_clinic/hv_filter.mp4"},
        {"mRecieve_Serv", "Image2", "help_clinic/hv_admid_all.mp4"},
        {"mRecieve", "Image2", "help_clinic/hv_admid.mp4"},
        {"mmpicture", "Image5", "help_clinic/hv_picture.mp4"},
        {"mmlap", "Image1", "help_clinic/hv_lab.mp4"},
        {"mmdrug", "Image2", "help_clinic/hv_admid.mp4"},
        {"mmpaid", "HelpImage", "help_clinic/hv_sum_out.mp4"},
        {"mmprint_drug", "Image6", "help_clinic/hv_print_drug.mp4"},
        {"mInstock", "Image2", "help_clinic/hv_in_stock.mp4"},
        {"mCustomer", "Image2", "help_clinic/hv_ref_cust.mp4"},
        {"mPart", "Image2", "help_clinic/hv_ref_part.mp4"},
        {"mType", "Image2", "help_clinic/hv_ref_type_part.mp4"},
        {"N8", "Image2", "help_clinic/hv_ref_how.mp4"},
        {"N29", "Image2", "help_clinic/hv_ref_ill.mp4"},
        {"N69", "Image2", "help_clinic/hv_ref_lab.mp4"},
        {"N27", "Image2", "help_clinic/hv_ref_room.mp4"},
        {"mm_maker", "Image2", "help_clinic/hv_ref_doctor.mp4"},
        {"N14", "Image2", "help_clinic/hv_ref_sale.mp4"},
        {"N22", "Image2", "help_clinic/hv_ref_supply.mp4"},
        {"N80", "", "help_clinic/hv_overall.mp4"},
        {"mHowto", "", "clinic_book/index.html"},
    };
    for (const auto &r : rows)
        QTest::newRow(r.item) << r.item << r.button << r.file;
}

void HelpButtonsTest::helpOpensTheFileBesideTheProgram()
{
    QFETCH(QString, item);
    QFETCH(QString, button);
    QFETCH(QString, file);
    testing::ScriptedUi &ui = m_desk->ui();
    QWidget *help = nullptr;
    if (!button.isEmpty()) {
        QWidget *form = m_desk->open(item);
        QVERIFY2(form, qPrintable(item + " opened no form"));
        help = form->findChild<QWidget *>(button);
        QVERIFY2(help, qPrintable("no help button " + button));
    }
    const auto askForHelp = [&] {
        ui.clear();
        if (help)
            QTest::mouseClick(help, Qt::LeftButton);
        else
            m_desk->trigger(item);
    };

    QFile::remove(file);
    askForHelp();
    QCOMPARE(ui.count(ui::PromptKind::OpenUrl), 0);
    const QStringList told = ui.texts(ui::PromptKind::Warning);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().startsWith("ไม่พบไฟล์ " + file + " ในโฟลเดอร์ของโปรแกรม "),
             qPrintable(told.first()));

    testing::putHelpFile(file);
    askForHelp();
    QCOMPARE(ui.texts(ui::PromptKind::OpenUrl),
             QStringList{QUrl::fromLocalFile(QDir::current().absoluteFilePath(file)).toString()});
    QCOMPARE(ui.count(ui::PromptKind::Warning), 0);

    // A file the desktop has no program for is told too.
    ui.decide = [](const ui::Prompt &p, ui::Answer &a) {
        a.accepted = false;
        return p.kind == ui::PromptKind::OpenUrl;
    };
    askForHelp();
    QCOMPARE(ui.texts(ui::PromptKind::Warning), QStringList{"ไม่มีโปรแกรมที่เปิดไฟล์ " + file + " ได้"});
}

QTEST_MAIN(HelpButtonsTest)
#include "tst_helpbuttons.moc"
