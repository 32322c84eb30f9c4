// The band-report layer: pagination with repeated page header and footer, groups, the detail
// band per record or once, elements (masks, enabled flag, run-time positions, images), page
// sizes, the font mapping and its overflow check, and every output path.

#include "platform/report/Fonts.h"
#include "platform/report/Output.h"
#include "platform/report/Preview.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "tests/fixtures/ReportCapture.h"
#include "tests/fixtures/ScriptedUi.h"

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace report;

// Most tests build a small Report, render it to a Document and question the recorded drawing
// operations by element name and page, so texts and positions in millimetres are checked without
// painting. Pixels, PDF bytes and the preview dialog are looked at where the output path itself is
// the subject.
class ReportTest : public QObject
{
    Q_OBJECT
private slots:
    void longListRepeatsHeaderAndFooterOnEveryPage();
    void detailOnceWithoutDataAndNotAtAllForNoRecords();
    void groupsOpenAndCloseWhereTheKeyChanges();
    void labelGridFillsCellsRowByRow();
    void fieldMasks_data();
    void fieldMasks();
    void disabledElementKeepsOthersInPlace();
    void hooksMoveElementsAndSetMargins();
    void pageSizes_data();
    void pageSizes();
    void imageMissingPrintsNothingAndLoadedImageInks();
    void fontMapping_data();
    void fontMapping();
    void overflowCheckFindsTextsTooBigForTheirBox();
    void outputsPdfAndPng();
    void printerGetsTheLayoutsPaperAndOffsets();
    void previewGoesThroughTheUiSeam();
    void previewDialogShowsEveryPage();
};

namespace
{

// A list report: page header, title, column header, one line per record, summary, and a page
// footer with the page number.
void buildList(Report &r, int rows)
{
    // The small page makes the arithmetic of the page breaks easy to follow; the tests that use
    // this report rely on these heights.
    r.page = PageSetup::customMillimetres(100, 100);
    // The arguments are top, bottom, left and right, in millimetres. Element boxes are relative to
    // their band, so the name field at 10 is drawn at 5 + 10 = 15 mm from the paper's edge.
    r.page.setMargins(10, 10, 5, 5);
    r.addBand(BandKind::PageHeader, 10).addText("head", QRectF(0, 0, 80, 8), "Header");
    r.addBand(BandKind::Title, 10).addText("title", QRectF(0, 0, 80, 8), "Title");
    r.addBand(BandKind::ColumnHeader, 5).addText("cols", QRectF(0, 0, 80, 5), "Columns");
    Band &detail = r.addBand(BandKind::Detail, 5);
    detail.add(ElementKind::LineNumber, "no", QRectF(0, 0, 10, 5));
    detail.addField("name", QRectF(10, 0, 60, 5), "name");
    r.addBand(BandKind::Summary, 8).addText("sum", QRectF(0, 0, 80, 8), "Summary");
    Band &footer = r.addBand(BandKind::PageFooter, 10);
    footer.add(ElementKind::PageNumber, "page", QRectF(0, 0, 20, 8));
    footer.add(ElementKind::Today, "today", QRectF(50, 0, 30, 8));
    // Rows are counted from zero and the texts from one: row 0 reads "row 1". The field name is
    // ignored because the layout has a single data field. With rows = 0 the report has data but no
    // records, which is not the same as having no data set.
    r.setData(rows, [](int row, const QString &) { return QStringLiteral("row %1").arg(row + 1); });
}

} // namespace

void ReportTest::longListRepeatsHeaderAndFooterOnEveryPage()
{
    Report r;
    buildList(r, 300);
    // Each record takes 5 mm, so the first page holds (80 - 35) / 5 = 9 and a later one (80 - 25)
    // / 5 = 11. The 291 records left after page one need 27 more pages, 28 in all; adding 10
    // before dividing by 11 rounds up. The last page has 5 records and ends at 50 mm, so the 8 mm
    // summary still fits on it.
    const Document d = r.render();
    // 100 mm page: the flow runs from 35 mm (first page, with the title) or 25 mm down to the
    // page footer at 100 - 10 - 10 = 80 mm.
    QCOMPARE(d.pageCount(), 1 + (300 - 9 + 10) / 11);
    QStringList lineNumbers, names;
    for (int p = 0; p < d.pageCount(); ++p) {
        QCOMPARE(d.textOf("head", p), QString("Header"));
        QCOMPARE(d.textOf("cols", p), QString("Columns"));
        QCOMPARE(d.textOf("page", p), QString::number(p + 1));
        // The year is printed in the Buddhist era, 543 ahead of the Gregorian one: 2024 becomes
        // 2567.
        QCOMPARE(d.textOf("today", p), QDate::currentDate().toString("dd/MM/") +
                                           QString::number(QDate::currentDate().year() + 543));
        // The footer sits at a fixed height on each page, on the partly filled last one too, and
        // does not follow the flow.
        QCOMPARE(d.opsOf("page", p).first().rect.top(), 80.0);
        QCOMPARE(d.drew("title", p), p == 0);
        for (const DrawOp &op : d.opsOf("name", p)) {
            // The small tolerance absorbs floating-point error from adding up band heights; a row
            // that ends exactly at the footer is allowed.
            QVERIFY2(op.rect.bottom() <= 80.0 + 1e-9, qPrintable(op.text));
            QVERIFY(op.rect.top() >= (p == 0 ? 35.0 : 25.0) - 1e-9);
            names << op.text;
        }
        for (const DrawOp &op : d.opsOf("no", p))
            lineNumbers << op.text;
    }
    // Line numbers run on across the pages: one for each record, without starting again at a page
    // break.
    QCOMPARE(lineNumbers.size(), 300);
    QCOMPARE(lineNumbers.first(), QString("1"));
    QCOMPARE(lineNumbers.last(), QString("300"));
    QCOMPARE(names.last(), QString("row 300"));
    // Texts come in the order drawn: the bands from top to bottom, and within a band its elements
    // in the order they were added.
    QCOMPARE(d.texts(0).mid(0, 5), QStringList({"Header", "Title", "Columns", "1", "row 1"}));
    const int last = d.pageCount() - 1;
    QCOMPARE(d.opsOf("sum").size(), 1);
    const QStringList lastTexts = d.texts(last);
    // The page footer is drawn after the flow, so the page ends with "row 300", "Summary", the
    // page number and the date. Taking three of the last four leaves out the date.
    QCOMPARE(lastTexts.mid(lastTexts.size() - 4, 3),
             QStringList({"row 300", "Summary", QString::number(last + 1)}));
}

void ReportTest::detailOnceWithoutDataAndNotAtAllForNoRecords()
{
    Report once;
    // No setData here, so the detail band prints a single time, as on a form that has no records
    // behind it.
    once.addBand(BandKind::Detail, 10).addText("only", QRectF(0, 0, 50, 8), "Once");
    once.addBand(BandKind::PageFooter, 10).addText("foot", QRectF(0, 0, 50, 8), "Foot");
    const Document d1 = once.render();
    QCOMPARE(d1.pageCount(), 1);
    QCOMPARE(d1.opsOf("only").size(), 1);

    Report none;
    // A data set of zero records drops the detail band but still gives one page with its headers,
    // summary and footer. The "1" at the end of the expected list is the page number, not a line
    // number.
    buildList(none, 0);
    const Document d2 = none.render();
    QCOMPARE(d2.pageCount(), 1);
    QCOMPARE(d2.texts(0).mid(0, 5), QStringList({"Header", "Title", "Columns", "Summary", "1"}));
}

void ReportTest::groupsOpenAndCloseWhereTheKeyChanges()
{
    const QStringList keys = {"A", "A", "B", "C", "C"};
    Report r;
    Band &gh = r.addBand(BandKind::GroupHeader, 5);
    // The key function is asked by row, and a group ends where the answer differs from that of the
    // row before. gh is used again after more bands are added, so the reference addBand returns
    // has to stay valid.
    gh.groupKey = [&](int row) { return keys.at(row); };
    Element &ghText = gh.addText("gh", QRectF(0, 0, 20, 5), QString());
    // The hook runs just before its band is drawn, early enough for the text it sets to appear in
    // that same band. ghText is captured by reference and has to outlive the render.
    gh.beforePrint = [&](Band &) { ghText.text = "open " + keys.at(r.currentRow()); };
    r.addBand(BandKind::Detail, 5).addField("d", QRectF(0, 0, 20, 5), "k");
    Band &gf = r.addBand(BandKind::GroupFooter, 5);
    gf.groupKey = gh.groupKey;
    Element &gfText = gf.addText("gf", QRectF(0, 0, 20, 5), QString());
    // While a footer prints, currentRow() must still name a row of the group being closed. Group A
    // ends at row 1; if the report had already moved to row 2 this would read "close B", and after
    // the last row keys.at(5) would be out of range.
    gf.beforePrint = [&](Band &) { gfText.text = "close " + keys.at(r.currentRow()); };
    r.setData(int(keys.size()), [&](int row, const QString &) { return keys.at(row); });
    QCOMPARE(r.render().texts(), QStringList({"open A", "A", "A", "close A", "open B", "B",
                                              "close B", "open C", "C", "C", "close C"}));
}

void ReportTest::labelGridFillsCellsRowByRow()
{
    Report r;
    r.page = PageSetup::customMillimetres(160, 220);
    r.page.setMargins(10, 10, 5, 5);
    Band &label = r.addBand(BandKind::Detail, 50);
    // With three columns the detail band is one cell, not a full row: records go left to right,
    // and the flow moves down 50 mm after the third.
    label.columns = 3;
    label.columnWidth = 50;
    label.addField("cell", QRectF(1, 1, 48, 8), "n");
    r.addBand(BandKind::Summary, 5).addText("after", QRectF(0, 0, 40, 5), "after");
    r.setData(14, [](int row, const QString &) { return row + 1; });
    // Each page holds 200 / 50 = 4 rows of 3 cells, 12 labels, so records 13 and 14 go to page
    // two.
    const Document d = r.render();
    QCOMPARE(d.pageCount(), 2); // four rows of three fit on a page of 200 mm
    const QList<DrawOp> cells = d.opsOf("cell");
    QCOMPARE(cells.size(), 14);
    // The position is margin + cell offset + box offset. Cell 0 is at (5 + 1, 10 + 1); cell 11 is
    // column 2 of row 3, at (5 + 100 + 1, 10 + 150 + 1) = (106, 161).
    QCOMPARE(cells.at(0).rect.topLeft(), QPointF(6, 11));
    QCOMPARE(cells.at(2).rect.topLeft(), QPointF(106, 11));
    QCOMPARE(cells.at(3).rect.topLeft(), QPointF(6, 61));
    QCOMPARE(cells.at(11).rect.topLeft(), QPointF(106, 161));
    QCOMPARE(d.opsOf("cell", 1).first().text, QString("13"));
    QCOMPARE(d.opsOf("cell", 1).first().rect.topLeft(), QPointF(6, 11));
    // The summary waits for the full height of the unfinished row, 10 + 50 = 60 mm, instead of
    // starting beside its empty third cell.
    QCOMPARE(d.opsOf("after", 1).first().rect.top(), 60.0); // under the half-filled row
}

void ReportTest::fieldMasks_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("expected");
    QTest::newRow("money") << QVariant(1234567.5) << "##,###,##0.00"
                           << "1,234,567.50";
    QTest::newRow("negative money") << QVariant(-30.0) << "##,###,##0.00"
                                    << "-30.00";
    QTest::newRow("rate") << QVariant(7) << "##.#"
                          << "7";
    // Without a mask a number takes its shortest form: 3.0 loses its decimals and 2.25 keeps both.
    QTest::newRow("general whole") << QVariant(3.0) << ""
                                   << "3";
    QTest::newRow("general fraction") << QVariant(2.25) << ""
                                      << "2.25";
    // The type of the value decides whether the mask applies: a string is printed as it is, and a
    // null prints nothing rather than "0.00".
    QTest::newRow("text ignores mask") << QVariant("ABC") << "#,##0.00"
                                       << "ABC";
    QTest::newRow("null prints empty") << QVariant() << "#,##0.00"
                                       << "";
}

void ReportTest::fieldMasks()
{
    QFETCH(QVariant, value);
    QFETCH(QString, mask);
    QFETCH(QString, expected);
    Report r;
    Element &e =
        r.addBand(BandKind::Detail, 10).addField("f", QRectF(0, 0, 50, 8), QString(), mask);
    // The field has an empty name and the report no data set, so what prints is the value placed
    // on the element itself.
    e.value = value;
    QCOMPARE(r.render().textOf("f"), expected);
}

void ReportTest::disabledElementKeepsOthersInPlace()
{
    Report r;
    Band &b = r.addBand(BandKind::Detail, 20);
    b.addText("a", QRectF(0, 0, 20, 5), "A");
    b.addRect("frame", QRectF(0, 5, 20, 5));
    b.addText("b", QRectF(0, 10, 20, 5), "B");
    // The same report is rendered twice. The first document is questioned only after the layout
    // has changed, so it must hold its own record of what was drawn.
    const Document all = r.render();
    r.element("a")->enabled = false;
    r.element("frame")->enabled = false;
    const Document some = r.render();
    QVERIFY(all.drew("a") && all.drew("frame"));
    QVERIFY(!some.drew("a"));
    QVERIFY(!some.drew("frame"));
    // Disabling an element removes its drawing but closes no gap: "B" stays at its own 10 mm
    // although both elements above it are gone.
    QCOMPARE(some.opsOf("b").first().rect, all.opsOf("b").first().rect);
}

void ReportTest::hooksMoveElementsAndSetMargins()
{
    Report r;
    r.page.setMargins(0, 0, 0, 0);
    Band &b = r.addBand(BandKind::Detail, 20);
    Element &name = b.addText("name", QRectF(83, 0, 50, 8), "Clinic");
    // setLeft here moves the box and keeps its width of 50. QRectF::setLeft would hold the right
    // edge instead and stretch the width to 83 + 50 - 9 = 124.
    b.beforePrint = [&](Band &) { name.setLeft(9); };
    // The report's hook runs before positions are worked out, so margins set in it count for this
    // same render: 3 + 9 = 12 mm from the left and 12.5 mm from the top.
    r.beforePrint = [](Report &rep) {
        rep.page.top = 12.5;
        rep.page.left = 3;
    };
    QCOMPARE(r.render().opsOf("name").first().rect, QRectF(12, 12.5, 50, 8));
}

void ReportTest::pageSizes_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<QSizeF>("expected");
    // The first column is an index into the setups array of pageSizes(), so the two have to be
    // kept in the same order.
    QTest::newRow("A4") << 0 << false << QSizeF(210, 297);
    QTest::newRow("Letter") << 1 << false << QSizeF(215.9, 279.4);
    QTest::newRow("custom mm") << 2 << false << QSizeF(160, 220);
    QTest::newRow("custom inches") << 3 << false << QSizeF(215.9, 139.7);
    QTest::newRow("A4 landscape") << 0 << true << QSizeF(297, 210);
    // With no printer to ask, the size given to printerDefault is used.
    QTest::newRow("printer default without printer") << 4 << false << QSizeF(215.9, 139.7);
}

void ReportTest::pageSizes()
{
    QFETCH(int, which);
    QFETCH(bool, landscape);
    QFETCH(QSizeF, expected);
    const PageSetup setups[] = {
        PageSetup::a4(), PageSetup::letter(), PageSetup::customMillimetres(160, 220),
        PageSetup::customInches(8.5, 5.5), PageSetup::printerDefault(215.9, 139.7)};
    Report r;
    r.page = setups[which];
    // Set after the assignment above, which replaces the whole page setup, orientation included.
    r.page.landscape = landscape;
    r.addBand(BandKind::Detail, 10);
    const Document d = r.render();
    QVERIFY(qAbs(d.pageSizeMm.width() - expected.width()) < 0.01);
    QVERIFY(qAbs(d.pageSizeMm.height() - expected.height()) < 0.01);
    // The last argument is the resolution in dots per inch: 210 mm of A4 width at 100 gives 826.8,
    // rounded to 827 pixels.
    const QImage img = pageImage(d, 0, 100);
    QCOMPARE(img.width(), qRound(expected.width() / 25.4 * 100));
}

void ReportTest::imageMissingPrintsNothingAndLoadedImageInks()
{
    QTemporaryDir dir;
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::black);
    Report r;
    r.page.setMargins(0, 0, 0, 0);
    Band &b = r.addBand(BandKind::Detail, 30);
    // The 40 x 40 picture keeps its proportions, so in the 10 x 20 mm box it is drawn 10 x 10 mm,
    // from 15 to 25 mm down the page.
    Element &img = b.addImage("logo", QRectF(10, 10, 10, 20)); // taller box: centred vertically
    b.addText("after", QRectF(30, 10, 20, 8), "text");
    // A file that cannot be loaded is reported by the return value alone; the report still
    // renders, and the rest of the band prints.
    QVERIFY(!img.loadImage(dir.filePath("missing.bmp")));
    Document d = r.render();
    QVERIFY(!d.drew("logo"));
    QVERIFY(d.drew("after"));

    for (const char *format : {"BMP", "JPG"}) {
        const QString path = dir.filePath(QStringLiteral("logo.") + format);
        QVERIFY(logo.save(path, format));
        QVERIFY2(img.loadImage(path), format);
        d = r.render();
        QVERIFY(d.drew("logo"));
        const QImage page = pageImage(d, 0, 254);               // 10 px per mm
        // Pixel (150, 200) is 15 mm across and 20 mm down, inside the picture. The limit of 20
        // leaves room for JPG loss and scaling; pixel (150, 110) at 11 mm lies in the box but
        // above the picture.
        QVERIFY(page.pixelColor(150, 200).lightness() < 20);    // centre of the box
        QCOMPARE(page.pixelColor(150, 110), QColor(Qt::white)); // above the square picture
    }
}

void ReportTest::fontMapping_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("family");
    QTest::newRow("Cordia") << "CordiaUPC"
                            << "Laksaman";
    QTest::newRow("Angsana New, any case") << "angsana new"
                                           << "Laksaman";
    QTest::newRow("Eucrosia") << "EucrosiaUPC"
                              << "Laksaman";
    QTest::newRow("Tahoma") << "Tahoma"
                            << "Loma";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Loma";
    // A family the mapping does not know falls back to the same font as the Thai text faces, not
    // to an error.
    QTest::newRow("unknown") << "Wingdings"
                             << "Laksaman";
}

void ReportTest::fontMapping()
{
    QFETCH(QString, layout);
    QFETCH(QString, family);
    QCOMPARE(mapFontFamily(layout).family, family);
    // The font must really be installed, or Qt would draw with some fallback.
    QCOMPARE(QFontInfo(mappedFont({layout, 14})).family(), family);
}

void ReportTest::overflowCheckFindsTextsTooBigForTheirBox()
{
    const QString thai = QStringLiteral("รวมเงินทั้งสิ้น");
    const FontSpec font{"CordiaUPC", 14};
    Report r;
    Band &b = r.addBand(BandKind::Detail, 40);
    b.addText("fits", QRectF(0, 0, 40, 7), thai, font);
    b.addText("narrow", QRectF(0, 8, 12, 7), thai, font);
    // A 14 point font is about 4.9 mm high, so a 2 mm box is too low however wide it is. The box
    // before it is high enough but too narrow.
    b.addText("low", QRectF(0, 16, 40, 2), thai, font);
    // A memo wraps within its width, so its height is what counts: three phrases in 20 mm need
    // more lines than 6 mm can hold, while tallMemo has 20 mm.
    b.addMemo("memo", QRectF(0, 20, 20, 6), thai + " " + thai + " " + thai, font);
    b.addMemo("tallMemo", QRectF(45, 20, 30, 20), thai + " " + thai, font);
    const QStringList over = overflowingTexts(r.render());
    QCOMPARE(over.size(), 3); // fits and tallMemo fit
    QVERIFY(over.at(0).contains("narrow"));
    QVERIFY(over.at(1).contains("low"));
    // The blanks make sure that the name stands as a word of its own in the message.
    QVERIFY(over.at(2).contains(" memo "));
}

void ReportTest::outputsPdfAndPng()
{
    Report r;
    buildList(r, 40);
    const Document d = r.render();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("list.pdf");
    QVERIFY(writePdf(d, pdf));
    QFile f(pdf);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // The newline in the pattern keeps the page tree's "/Type /Pages" entry out of the count.
    // Forty records take 9 + 11 + 11 + 9, so four pages are expected.
    QCOMPARE(bytes.count("/Type /Page\n"), qsizetype(d.pageCount()));

    const QString png = dir.filePath("p1.png");
    QVERIFY(writePng(d, 0, png, 96));
    // Pages are counted from zero, so pageCount() is the first index past the end and must be
    // refused.
    QVERIFY(!writePng(d, d.pageCount(), dir.filePath("none.png")));
    const QImage img(png);
    QCOMPARE(img.size(), QSize(qRound(100 / 25.4 * 96), qRound(100 / 25.4 * 96)));
    // The size alone would also be right for a blank page, so the search goes on until it meets
    // one dark pixel.
    bool inked = false;
    for (int y = 0; y < img.height() && !inked; ++y)
        for (int x = 0; x < img.width() && !inked; ++x)
            inked = img.pixelColor(x, y).lightness() < 128;
    QVERIFY(inked);
}

// A slip of 8.5 x 5.5 in reaches the printer (here its PDF output) on that paper, its
// texts moved by the settings' offsets.
void ReportTest::printerGetsTheLayoutsPaperAndOffsets()
{
    Report r;
    r.page = PageSetup::customInches(8.5, 5.5);
    r.page.setMargins(12, 5, 20, 5);
    Band &title = r.addBand(BandKind::Title, 10);
    title.addText("t", QRectF(0, 0, 50, 8), "ใบเสร็จ");
    const Document d = r.render();
    // The margins are already part of the positions in the document: 20 mm from the left and 12 mm
    // from the top, taken from the third and first arguments above.
    QCOMPARE(d.opsOf("t", 0).first().rect.topLeft(), QPointF(20, 12));
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("slip.pdf"));
    // The paper has to be set before printDocument starts painting, since a page size chosen later
    // would miss the first page.
    setUpPrinter(printer, d);
    // Both sizes are rounded to whole millimetres, 216 x 140, so a small conversion error between
    // units does not matter.
    QCOMPARE(printer.pageLayout().pageSize().size(QPageSize::Millimeter).toSize(),
             QSizeF(215.9, 139.7).toSize());
    printDocument(d, printer);
    QFile f(dir.filePath("slip.pdf"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // PDF measures in points of 1/72 inch: 8.5 x 72 = 612 and 5.5 x 72 = 396. The optional zeros
    // allow for either way of writing the numbers.
    static const QRegularExpression letterHalf(R"(/MediaBox \[0 0 612(\.0+)? 396(\.0+)?\])");
    QVERIFY(letterHalf.match(QString::fromLatin1(bytes)).hasMatch());
}

void ReportTest::previewGoesThroughTheUiSeam()
{
    testing::ScriptedUi ui;
    testing::ReportCapture capture(ui);
    {
        // The report and its document end with this block, so the checks after it show that the
        // capture keeps what it needs for itself.
        Report r("List");
        buildList(r, 3);
        const Document d = r.render();
        ui::preview(d, "Preview of the list");
    }
    QCOMPARE(capture.count(), 1);
    QCOMPARE(capture.captions(), QStringList("Preview of the list"));
    // The name box of the first record: 5 + 10 = 15 mm across, and 35 mm down, after the margin
    // (10), page header (10), title (10) and column header (5).
    QVERIFY(capture.lastDump().contains("text name 15.00 35.00 60.00 5.00 |row 1|"));
    QCOMPARE(capture.last().title, QString("List"));
}

void ReportTest::previewDialogShowsEveryPage()
{
    Report r("List");
    buildList(r, 40);
    const Document d = r.render();
    // Stays -1 if no preview dialog is ever found, which can never equal a page count.
    int shown = -1;
    QTimer closer;
    // showPreviewDialog does not return until the dialog is closed, so the timer is started first
    // and fires from the dialog's own event loop. It repeats because the dialog may not be visible
    // at the first tick.
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QPrintPreviewDialog *>(w);
            if (!dialog || !dialog->isVisible())
                continue;
            if (auto *view = dialog->findChild<QPrintPreviewWidget *>())
                shown = view->pageCount();
            // The page count is read before this, while the view still exists. Rejecting the
            // dialog ends its event loop and lets the test go on.
            dialog->reject();
        }
    });
    closer.start();
    showPreviewDialog(d, "List");
    QCOMPARE(shown, d.pageCount());
}

// The tests use fonts, a printer and widgets, so the generated main has to create a QApplication
// before the first of them runs.
QTEST_MAIN(ReportTest)
#include "tst_report.moc"
