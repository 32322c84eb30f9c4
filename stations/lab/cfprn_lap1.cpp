/*
 * Prints one visit's lab sheet from the database. readSheet gathers the lab row, the visit's
 * names, the examiner, the captions and the print offsets into a Sheet; pageFor turns the offsets
 * into a page, and layout draws the Sheet at millimetre positions. The constructor hooks
 * layOutAnew into the report's beforePrint, while pageSetup runs the same read for the page alone.
 */
#include "stations/lab/cfprn_lap1.h"
#include "core/Globals.h"
#include "db/Query.h"
#include "platform/report/Report.h"
#include "printouts/PrintOffsets.h"
#include "stations/lab/LabTests.h"

using namespace report;

namespace
{
const QString sheetCaption = QStringLiteral("ผลแลบ");
const FontSpec captionFont{QStringLiteral("EucrosiaUPC"), 14};
const FontSpec titleFont{QStringLiteral("EucrosiaUPC"), 20, true};
const FontSpec resultFont{QStringLiteral("CordiaUPC"), 14};

// Half a letter sheet; the bottom margin leaves what the top offset does not take.
constexpr double pageWidthInch = 8.5;
constexpr double pageLengthInch = 5.5;
constexpr double bottomAllowanceMm = 22;
// A tenth of an inch in millimetres, 2.54.
constexpr double rightMarginMm = 0.1 * 25.4;
constexpr int cellsPerRow = 4;
} // namespace

Tfprn_lap1::Tfprn_lap1()
    : PrintForm(QStringLiteral("Tfprn_lap1"), sheetCaption, my_conn_string, nullptr),
      m_servNo(my_lab_serv_no)
{
    // The callback holds this, so the form must outlive every rendering of its report.
    m_report.beforePrint = [this](Report &) { layOutAnew(); };
}

Tfprn_lap1::Sheet Tfprn_lap1::readSheet()
{
    QSqlDatabase db = Database1.db();
    Sheet s;
    db::Query lab(db);
    lab.setSql(QStringLiteral(" select * from lap where serv_no =:pserv_no order by auto "));
    lab.setParam(QStringLiteral("pserv_no"), m_servNo);
    lab.open(); // every value printed is the first row's
    // Without a lab row the patient, doctor and examiner stay empty, while the captions and
    // offsets are still read.
    if (!lab.isEmpty()) {
        const QSqlRecord visit = db::Query::selectOne(
            db,
            QStringLiteral(
                " select cust_no, cust_name, maker_name from service where serv_no =:pserv_no "),
            {{QStringLiteral("pserv_no"), lab.text(QStringLiteral("serv_no"))}});
        // The fields are taken by position, so these indexes must follow the column order of the
        // select above.
        s.custNo = visit.value(0).toString();
        s.custName = visit.value(1).toString();
        s.doctor = visit.value(2).toString();
        s.examiner = db::Query::selectOne(
                         db, QStringLiteral(" select mak_name from maker where mak_no =:pmak_no "),
                         {{QStringLiteral("pmak_no"), lab.text(QStringLiteral("lap_maker"))}})
                         .value(0)
                         .toString();
    }
    for (int i = 1; i <= labtests::shownLines; ++i)
        s.results << lab.text(labtests::resultColumn(i));
    s.captions = labtests::lineCaptions(db);
    const QSqlRecord office =
        db::Query::selectOne(db, QStringLiteral(" select PRN_TOP, PRN_LEFT from norvasys "));
    // A null offset converts to 0.
    s.prnTop = office.value(0).toDouble();
    s.prnLeft = office.value(1).toDouble();
    return s;
}

void Tfprn_lap1::layout(Report &report, const Sheet &s) const
{
    const double width = report.contentWidthMm();
    Band &b = report.addBand(BandKind::Detail, 105, QStringLiteral("DetailBand1"));
    b.addText(QStringLiteral("QRLabelTitle"), {0, 0, width, 10}, sheetCaption, titleFont,
              Qt::AlignCenter);

    b.addLine(QStringLiteral("QRShape1"), 0, 12, width, 12);
    b.addText(QStringLiteral("QRLabelCust"), {0, 13, 22, 7}, QStringLiteral("ชื่อลูกค้า"), captionFont);
    b.addText(QStringLiteral("QRDBTextCustNo"), {22, 13, 28, 7}, s.custNo, resultFont);
    // The name starts at 50 and ends at width - 85, which leaves 3 mm before the doctor's caption
    // at width - 82.
    b.addText(QStringLiteral("QRDBTextCustName"), {50, 13, width - 135, 7}, s.custName, resultFont);
    b.addText(QStringLiteral("QRLabelDoctor"), {width - 82, 13, 14, 7}, QStringLiteral("แพทย์"),
              captionFont);
    b.addText(QStringLiteral("QRDBTextDoctor"), {width - 68, 13, 68, 7}, s.doctor, resultFont);
    b.addLine(QStringLiteral("QRShape2"), 0, 21, width, 21);

    // Four cells a row: the test's code, its result beneath it.
    const double cellWidth = width / cellsPerRow;
    for (int i = 0; i < labtests::shownLines; ++i) {
        const double x = (i % cellsPerRow) * cellWidth;
        const double y = 24 + (i / cellsPerRow) * 16;
        const QString n = QString::number(i + 1);
        // value(i) gives an empty string past the end of a list, so a short caption or result list
        // prints blanks.
        b.addText(QStringLiteral("QRLabelLap") + n, {x, y, cellWidth - 2, 7}, s.captions.value(i),
                  captionFont);
        b.addText(QStringLiteral("QRDBTextRs") + n, {x + 4, y + 7, cellWidth - 6, 7},
                  s.results.value(i), resultFont);
    }
    b.addLine(QStringLiteral("QRShape3"), 0, 89, width, 89);
    b.addText(QStringLiteral("QRLabelExaminer"), {width - 82, 93, 16, 7}, QStringLiteral("ผู้ตรวจ"),
              captionFont);
    b.addText(QStringLiteral("QRDBTextExaminer"), {width - 66, 93, 66, 7}, s.examiner, resultFont);
}

PageSetup Tfprn_lap1::pageFor(const Sheet &s)
{
    // A scratch report, needed because applyPrintOffsets works on a Report; its page alone is
    // kept.
    Report r;
    r.page = PageSetup::customInches(pageWidthInch, pageLengthInch);
    r.page.right = rightMarginMm;
    printouts::applyPrintOffsets(r, s.prnTop, s.prnLeft, bottomAllowanceMm);
    return r.page;
}

PageSetup Tfprn_lap1::pageSetup()
{
    return pageFor(readSheet());
}

void Tfprn_lap1::layOutAnew()
{
    // The old bands go first, or each rendering would add another sheet's band. The page is set
    // before layout, which takes its widths from the report.
    m_report.removeBands();
    const Sheet s = readSheet();
    m_report.page = pageFor(s);
    layout(m_report, s);
}
