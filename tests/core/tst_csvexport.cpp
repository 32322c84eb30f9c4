// Export of a dataset to a CSV file of the data folder: the bytes of the file, the messages
// in both languages, and nothing written when there is nothing to write or nowhere to write.

#include "core/Globals.h"
#include "core/text/CsvExport.h"
#include "db/Query.h"
#include "tests/fixtures/DataFolderFixture.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QtTest>

using testing::DataFolderFixture;
using testing::ScriptedUi;

namespace
{
// Runs small SQL selects through DataSetToCsv() and compares the resulting file byte by byte,
// together with the message shown and the return value. Each test points my_app_path at a fresh
// data folder and sets my_lang before it asks for the CSV path or exports, because the path and
// the language of the message depend on these globals. The query is opened by the test, and
// ScriptedUi stands ready before the export to catch its message.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    // The marker keeps a missing file apart from an empty one, which would read as no bytes.
    if (!f.open(QIODevice::ReadOnly))
        return "<no file>";
    return f.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class CsvExportTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void writesEveryRow_data();
    void writesEveryRow();
    void calculatedFieldsReplacedFileAndCursorAtEnd();
    void writesNothing_data();
    void writesNothing();
};

// The bytes of a text in the Thai code page the files are written in (one byte a letter).
static QByteArray thaiCodePage(const QString &text)
{
    // Qt has no built-in encoder for this code page; finding it by name needs a Qt built with ICU.
    QStringEncoder encoder("windows-874");
    return encoder(text);
}

void CsvExportTest::init()
{
    // QtTest calls init() before every test function and every data row, so the path and language
    // set by one run do not reach the next.
    globals::resetAll();
}

void CsvExportTest::writesEveryRow_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message"); // %1: the file name
    // Every value is quoted, numbers too, and a quote inside a value is doubled. The real number
    // 2.0 is written as 2.
    QTest::newRow("names, numbers, a quote inside a value")
        << "select 'Ann' as NAME, 2.0 as QTY union all select 'O''Neil', 3.5"
        << "0" << QByteArray("'NAME','QTY'\r\n'Ann','2'\r\n'O''Neil','3.5'\r\n")
        << "บันทึกลงแฟ้ม  %1 สำเร็จ...";
    // Records end in CR LF, while the bare LF inside the value stays as it is.
    QTest::newRow("Thai text, comma and line break unchanged, English message")
        << "select 'ยาแก้ไอ, น้ำ' as \"ชื่อยา\", 'บรรทัด\nสอง' as NOTE"
        << "1" << thaiCodePage("'ชื่อยา','NOTE'\r\n'ยาแก้ไอ, น้ำ','บรรทัด\nสอง'\r\n")
        << "Save  %1 OK...";
    // A null becomes an empty quoted value. Fractions carry 15 significant digits, which turns the
    // binary sum 0.1 + 0.2 into 0.3 and cuts 1.0/3 after fifteen threes. Language "2" also gets
    // the English message.
    QTest::newRow("null, integer, float sums, quote in a name")
        << "select null as \"it's\", 7 as N, 0.1 + 0.2 as F, 1234.5 as G, 1.0/3 as H"
        << "2"
        << QByteArray("'it''s','N','F','G','H'\r\n'','7','0.3','1234.5','0.333333333333333'\r\n")
        << "Save  %1 OK...";
}

void CsvExportTest::writesEveryRow()
{
    QFETCH(QString, sql);
    QFETCH(QString, lang);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    DataFolderFixture f;
    my_app_path = f.dataPath();
    my_lang = lang;
    db::Query q(f.db());
    q.setSql(sql);
    q.open();
    const QString file = CsvFolderPath() + "report.csv";
    QCOMPARE(file, f.dataPath() + "CSV/report.csv");
    ScriptedUi ui;
    QVERIFY(DataSetToCsv(file, q));
    QCOMPARE(readBytes(file), content);
    // The expected content comes from an encoder, so these fixed bytes are a second, independent
    // check: U+0E22 maps to C2 and U+0E32 to D2.
    if (lang == "1") // "ยา": one byte a letter in the Thai code page
        QVERIFY(readBytes(file).contains("\xc2\xd2"));
    // The message names the full path handed to the export, not only report.csv.
    QCOMPARE(ui.texts(), QStringList{message.arg(file)});
    QCOMPARE(ui.prompts().first().kind, ui::PromptKind::Message);
}

void CsvExportTest::calculatedFieldsReplacedFileAndCursorAtEnd()
{
    DataFolderFixture f;
    my_app_path = f.dataPath();
    my_lang = "0";
    const QString file = CsvFolderPath() + "drug.csv";
    // The file exists before the export; the exact comparison below then shows that it is replaced
    // and not added to.
    writeBytes(file, "an older and much longer export that must not survive\r\n");
    db::Query q(f.db());
    q.setSql("select 'A1' as CODE, 2 as QTY, 10.5 as PRICE union all "
             "select 'B2', 3, 1.25 union all select 'C3', 1, 100");
    // The calculated field is added before open() and is exported after the SQL columns; for A1 it
    // is 2 * 10.5 = 21.
    q.addCalculatedField("AMOUNT", [](const QSqlRecord &r) {
        return r.value("QTY").toDouble() * r.value("PRICE").toDouble();
    });
    q.open();
    ScriptedUi ui;
    QVERIFY(DataSetToCsv(file, q));
    QCOMPARE(readBytes(file), QByteArray("'CODE','QTY','PRICE','AMOUNT'\r\n"
                                         "'A1','2','10.5','21'\r\n"
                                         "'B2','3','1.25','3.75'\r\n"
                                         "'C3','1','100','100'\r\n"));
    // Rows count from 0, so after three rows the cursor rests on row 2 with eof() set; the export
    // does not put it back at the start.
    QCOMPARE(q.row(), 2);
    QVERIFY(q.eof());
}

void CsvExportTest::writesNothing_data()
{
    QTest::addColumn<bool>("withRows");
    QTest::addColumn<bool>("withFolder");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("message");
    QTest::newRow("no rows, Thai") << false << true << "0"
                                   << "ไม่มีรายการ...";
    QTest::newRow("no rows, English") << false << true << "1"
                                      << "No Data...";
    QTest::newRow("no CSV folder, Thai") << true << false << "0"
                                         << "ไม่สามารถดำเนิการได้...";
    QTest::newRow("no CSV folder, English") << true << false << "1"
                                            << " File not save...";
}

void CsvExportTest::writesNothing()
{
    QFETCH(bool, withRows);
    QFETCH(bool, withFolder);
    QFETCH(QString, lang);
    QFETCH(QString, message);
    DataFolderFixture f;
    my_app_path = f.dataPath();
    my_lang = lang;
    const QString file = CsvFolderPath() + "report.csv";
    const QByteArray before = "'OLD'\r\n'kept'\r\n";
    // The old file shows that a refused export leaves it untouched. In the other case the folder
    // that comes with the fixture is removed, so there is nowhere to write.
    if (withFolder)
        writeBytes(file, before);
    else
        QVERIFY(QDir(CsvFolderPath()).removeRecursively());
    db::Query q(f.db());
    // The false condition keeps column A but yields no rows, so the dataset is open and empty.
    q.setSql(withRows ? "select 'x' as A" : "select 'x' as A where 1 = 0");
    q.open();
    ScriptedUi ui;
    QVERIFY(!DataSetToCsv(file, q));
    QCOMPARE(ui.texts(), QStringList{message});
    QCOMPARE(readBytes(file), withFolder ? before : QByteArray("<no file>"));
    // The old file must be the only one in the folder, so a refused export leaves no partial file
    // beside it.
    QVERIFY(!withFolder || QDir(CsvFolderPath()).entryList(QDir::Files).size() == 1);
}

QTEST_MAIN(CsvExportTest)
#include "tst_csvexport.moc"
