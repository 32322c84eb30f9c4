// A print to file offers a name the user recognises, in the working folder: the number of the
// document a print form prints, else the name of the report in its preview; the print dialog
// the preview opens shows that name in its file box.

#include "core/Globals.h"
#include "platform/report/Preview.h"
#include "platform/report/Report.h"
#include "printouts/receipts/crOut5.h"
#include "stock/cfPrnORD3.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QtTest>

using testing::DataFolderFixture;

// Follows a print file name from its source to the user in three tests. The first feeds hand-built
// documents and captions to report::printFileName, the second gives a ready path to a preview and
// reads the dialog opened under it, and the third lets two real print forms produce the document.
// The slots ending in _data fill tables, and QTest runs the slot of the same name once per row.
// The forms take their number from global variables, which have to be set before the form prints.
class PrintFileNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void nameFromTheDocument_data();
    void nameFromTheDocument();
    void printDialogOffersIt();
    void printFormsHandTheNumberOver_data();
    void printFormsHandTheNumberOver();
};

void PrintFileNamesTest::nameFromTheDocument_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("offered");
    QTest::newRow("the number first") << "SERV1000123"
                                      << "ใบเสร็จรับเงิน"
                                      << "QuickRep1"
                                      << "SERV1000123.pdf";
    // The caption's leading blank is dropped, and the title "QuickRep1" is passed over because a
    // caption is present.
    QTest::newRow("else the report's name") << ""
                                            << " การใช้ยา - เวชภัณฑ์"
                                            << "QuickRep1"
                                            << "การใช้ยา - เวชภัณฑ์.pdf";
    // A slash left in the name would be read as a folder separator, so "ผู้ป่วย / ลูกค้า" has to
    // come out as "ผู้ป่วย - ลูกค้า".
    QTest::newRow("no folder in a name") << ""
                                         << " ทะเบียนผู้ป่วย / ลูกค้า"
                                         << ""
                                         << "ทะเบียนผู้ป่วย - ลูกค้า.pdf";
    QTest::newRow("else the title") << ""
                                    << ""
                                    << "รายงาน"
                                    << "รายงาน.pdf";
    QTest::newRow("nothing at all") << ""
                                    << ""
                                    << ""
                                    << "print.pdf";
}

void PrintFileNamesTest::nameFromTheDocument()
{
    QFETCH(QString, fileName);
    QFETCH(QString, caption);
    QFETCH(QString, title);
    QFETCH(QString, offered);
    QTemporaryDir work;
    const QString before = QDir::currentPath();
    // printFileName gets no folder argument, so the process's current folder is part of its input.
    QDir::setCurrent(work.path());
    report::Document d;
    d.fileName = fileName;
    d.title = title;
    const QString path = report::printFileName(d, caption);
    // Restored before the comparison, because a failed QCOMPARE leaves the slot at once and later
    // tests would then start in a folder that QTemporaryDir has removed.
    QDir::setCurrent(before);
    QCOMPARE(path, QDir(work.path()).filePath(offered));
}

void PrintFileNamesTest::printDialogOffersIt()
{
    QPrinter printer;
    QPrintPreviewDialog preview(&printer);
    const QString path = QDir::current().filePath("SERV1000123.pdf");
    // The offer is made before a print dialog exists, so it has to reach a dialog created later as
    // a child of the preview.
    report::offerPrintFileName(preview, path);
    // The preview's print button opens a print dialog of its own, as here.
    auto *dialog = new QPrintDialog(&printer, &preview);
    dialog->show();
    // The box is found by the object name it has inside Qt's own dialog; findChild gives null
    // where there is no such child, hence the message.
    auto *box = dialog->findChild<QLineEdit *>("filename");
    QVERIFY2(box, "the print dialog has no file box");
    QCOMPARE(box->text(), path);
    dialog->hide();
    // Changed while the dialog is hidden, so the next check passes only if showing it writes the
    // path again.
    box->setText("elsewhere.pdf");
    dialog->show(); // printing again after a cancel offers it again
    QCOMPARE(box->text(), path);
}

void PrintFileNamesTest::printFormsHandTheNumberOver_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("number");
    QTest::newRow("receipt") << "TrOut5"
                             << "ABCD1000123";
    QTest::newRow("stock document") << "TfPrnORD3"
                                    << "ABCD4000123";
}

void PrintFileNamesTest::printFormsHandTheNumberOver()
{
    QFETCH(QString, form);
    QFETCH(QString, number);
    DataFolderFixture folder(DataFolderFixture::noUser());
    // Both documents and their parties are stored for either row of the table, before the globals
    // are loaded and a form is opened.
    folder.exec("insert into customer (CUST_NO, CUST_NAME) values ('C001', 'นางสาวสมหญิง')");
    folder.exec("insert into service (serv_no, serv_date, cust_no, cust_name, process)"
                " values ('ABCD1000123', '15/01/2568', 'C001', 'นางสาวสมหญิง', 2)");
    folder.exec("insert into supply (CUST_NO, CUST_NAME) values ('S01', 'บริษัท ยาดี จำกัด')");
    folder.exec("insert into order0 (inv_no, inv_date, cust_no, cust_name) values"
                " ('ABCD4000123', '01/05/2567', 'S01', 'บริษัท ยาดี จำกัด')");
    folder.loadGlobals();
    testing::ScriptedUi ui;
    testing::ReportCapture capture(ui);
    if (form == "TrOut5") {
        // The receipt form is told its number through this global, so it is set before the form is
        // built.
        my_receipt_serv_no = number;
        TrOut5 receipt;
        receipt.preview();
    } else {
        my_print_doc_no = number;
        my_print_doc_kind = 4;
        my_print_form_kind = 1;
        QVERIFY(TfPrnORD3::printHandedOver());
    }
    // Checked first so that last() below has a document to return.
    QCOMPARE(capture.count(), 1);
    // For the receipt this expects ABCD1000123.pdf in the working folder. A form that left the
    // document's number empty would yield a name made from its caption and fail here.
    QCOMPARE(report::printFileName(capture.last(), capture.captions().last()),
             QDir(folder.workingFolder()).filePath(number + ".pdf"));
}

QTEST_MAIN(PrintFileNamesTest)
#include "tst_printfilenames.moc"
