/*
 * Lays out and fills the parts that half-page visit slips have in common. A derived slip adds its
 * elements by name while it is built; when it prints, it calls loadSlip first, because the fill
 * methods and the two clinic switches read the rows opened there. It then sets the texts and ends
 * with applyPrintMode, which turns off what a pre-printed form already shows. The element names
 * are the only link between the design step and the fill step, so a name has to change in both
 * places.
 */
#include "printouts/slips/VisitSlip.h"
#include "core/text/DocumentNumber.h"
#include "printouts/PrintOffsets.h"
#include "printouts/receipts/ReceiptData.h"

namespace printouts
{

namespace
{
// The logo image takes 22 of these 24, which leaves a gap of 2 before the clinic lines. The right
// column is 57 wide, so 148 + 57 = 205, the length of the header's rules.
constexpr double logoWidth = 24;
constexpr double rightColumn = 148;
constexpr double rowHeight = 7;

// Trims before the callers test for emptiness, so a field that holds only blanks adds nothing to
// the patient's address.
QString trimmed(const db::Query &q, const char *field)
{
    return q.text(QLatin1String(field)).trimmed();
}

report::FontSpec boldFont(double size = 14)
{
    report::FontSpec f;
    f.bold = true;
    f.pointSize = size;
    return f;
}
} // namespace

QString slipPatientAddress(const db::Query &customer)
{
    QString line = trimmed(customer, "cust_add1");
    // With "9 Main Rd", "", "Bangkok" and "10110" this gives "9 Main Rd Bangkok 10110". If
    // cust_add1 is empty, the line starts with a blank, which the last trim removes.
    for (const char *field : {"cust_add2", "cust_add4", "cust_zip"})
        if (!trimmed(customer, field).isEmpty())
            line += QLatin1Char(' ') + trimmed(customer, field);
    return line.trimmed();
}

VisitSlip::VisitSlip(const QString &className, const QString &servNo, QWidget *parent)
    : ReceiptForm(className, QStringLiteral("QuickRep1"), parent), m_servNo(servNo)
{
    // The width left between the side margins is 215.9 - 2 * 5.08 = 205.74 mm, just enough for
    // elements that end at 205.
    m_report.page = report::PageSetup::customInches(8.5, 5.5);
    m_report.page.setMargins(5.08, 22 - 5.08, 5.08, 5.08);
}

void VisitSlip::loadSlip()
{
    openVisit(QStringLiteral("select * from service where Serv_No = :mInv_No "),
              QStringLiteral("mInv_No"), m_servNo);
    // Needs the clinic row that openVisit has just read. The 22 is the same base from which the
    // constructor computes its margin of 22 - 5.08, so both have to change together.
    applyPrintOffsets(m_report, Query_Clinic.number(QStringLiteral("prn_top")),
                      Query_Clinic.number(QStringLiteral("prn_left")), 22);
    loadLogo(m_appPath + QStringLiteral("logo.bmp"));
    el(QStringLiteral("logo")).enabled = logoShown();
}

bool VisitSlip::logoShown() const
{
    // Only the exact text "0" switches the logo off; an empty field keeps it.
    return Query_Clinic.text(QStringLiteral("line4")) != QLatin1String("0");
}

bool VisitSlip::preprintedForm() const
{
    return Query_Clinic.text(QStringLiteral("line1")) == QLatin1String("0");
}

void VisitSlip::applyPrintMode(const QStringList &hiddenOnPreprinted)
{
    const bool shown = !preprintedForm();
    // Sets the flag both ways, so an element hidden by an earlier print comes back when the
    // clinic's setting has changed.
    for (const QString &name : hiddenOnPreprinted)
        el(name).enabled = shown;
}

double VisitSlip::designFullHeader(report::Band &band, const QString &title)
{
    band.addImage(QStringLiteral("logo"), QRectF(0, 0, logoWidth - 2, 22));
    band.addText(QStringLiteral("clinicName"), QRectF(logoWidth, 0, 122, 8), QString(),
                 boldFont(16));
    // The three lines are created at top 0 and moved afterwards to 8, 14 and 20. Each is 6 high,
    // so the last ends at 26, just above the rule at 27.
    for (const char *name : {"clinicAddress", "clinicContact", "taxId"})
        band.addText(QLatin1String(name), QRectF(logoWidth, 0, 122, 6), QString()).shrinkToFit =
            true;
    band.element(QStringLiteral("clinicAddress"))->rect.moveTop(8);
    band.element(QStringLiteral("clinicContact"))->rect.moveTop(14);
    band.element(QStringLiteral("taxId"))->rect.moveTop(20);
    report::FontSpec titleFont = boldFont(20);
    titleFont.italic = true;
    band.addText(QStringLiteral("title"), QRectF(rightColumn, 0, 57, 10), title, titleFont,
                 Qt::AlignRight | Qt::AlignVCenter);
    band.addText(QStringLiteral("capNumber"), QRectF(rightColumn, 11, 14, rowHeight),
                 QStringLiteral("เลขที่"), boldFont());
    band.addText(QStringLiteral("number"), QRectF(rightColumn + 14, 11, 43, rowHeight), QString());
    band.addText(QStringLiteral("capDate"), QRectF(rightColumn, 18, 14, rowHeight),
                 QStringLiteral("วันที่"), boldFont());
    band.addText(QStringLiteral("servDate"), QRectF(rightColumn + 14, 18, 43, rowHeight),
                 QString());
    band.addLine(QStringLiteral("rule1"), 0, 27, 205, 27);
    band.addText(QStringLiteral("capPatient"), QRectF(0, 29, 32, rowHeight),
                 QStringLiteral("ชื่อลูกค้า - คนไข้"), boldFont());
    band.addText(QStringLiteral("custName"), QRectF(33, 29, 100, rowHeight), QString());
    band.addText(QStringLiteral("capAddress"), QRectF(0, 36, 32, rowHeight), QStringLiteral("ที่อยู่"),
                 boldFont());
    band.addText(QStringLiteral("custAddress"), QRectF(33, 36, 172, rowHeight), QString())
        .shrinkToFit = true;
    band.addLine(QStringLiteral("rule2"), 0, 44, 205, 44);
    // The second rule is at 44; 2 more give the first free position, from which the caller goes on
    // placing its own rows.
    return 46;
}

// These names must match the ones given in designFullHeader. The title is not among them, so it
// prints on both kinds of paper.
QStringList VisitSlip::fullHeaderCaptions()
{
    return {QStringLiteral("capNumber"),  QStringLiteral("capDate"),    QStringLiteral("rule1"),
            QStringLiteral("capPatient"), QStringLiteral("capAddress"), QStringLiteral("rule2")};
}

// Reads the visit row, so loadSlip has to come first. The slip must have an element for each of
// the five names set here.
void VisitSlip::fillAppointment()
{
    setText(QStringLiteral("appDate"), Query1.text(QStringLiteral("app_date")));
    setText(QStringLiteral("appTime"), Query1.text(QStringLiteral("app_time")));
    setText(QStringLiteral("doctor"),
            QStringLiteral("แพทย์ ") + Query1.text(QStringLiteral("maker_name")));
    setText(QStringLiteral("appFor"), Query1.text(QStringLiteral("app_for")));
    setText(QStringLiteral("appPrepare"), Query1.text(QStringLiteral("app_prepare")));
}

void VisitSlip::fillNumber()
{
    const QString servNo = Query1.text(QStringLiteral("serv_no"));
    // An empty number is not passed to the formatter; the element is cleared instead, which also
    // removes a number left by an earlier print.
    setText(QStringLiteral("number"), servNo.isEmpty() ? QString() : PrintedDocumentNumber(servNo));
}

void VisitSlip::fillFullHeader()
{
    const db::Query &c = Query_Clinic;
    setText(QStringLiteral("clinicName"), c.text(QStringLiteral("of_name")));
    QString address;
    for (const char *field : {"of_add1", "of_add2", "of_add4", "of_zip"})
        address += trimmed(c, field) + QLatin1Char(' ');
    setText(QStringLiteral("clinicAddress"), address);
    setText(QStringLiteral("clinicContact"), clinicContactLine(c, QStringLiteral("Tel. ")));
    setText(QStringLiteral("taxId"), taxIdLine(c.text(QStringLiteral("of_taxid")), false));
    // Without the logo the header lines start at the left edge.
    const double left = logoShown() ? logoWidth : 0;
    // The left edge is set in both cases, so lines that were moved to 0 return to 24 when the logo
    // is shown again.
    for (const char *name : {"clinicName", "clinicAddress", "clinicContact", "taxId"})
        el(QLatin1String(name)).setLeft(left);
    fillNumber();
    setText(QStringLiteral("servDate"), Query1.text(QStringLiteral("serv_date")));
    setText(QStringLiteral("custName"), Query1.text(QStringLiteral("cust_name")));
    setText(QStringLiteral("custAddress"), slipPatientAddress(Query_Cust));
}

} // namespace printouts
