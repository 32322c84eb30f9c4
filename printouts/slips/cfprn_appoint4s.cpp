/*
 * Lays out and fills a full-width appointment slip with signature lines. The constructor takes the
 * clinic and patient header from the shared base, continues below it with the appointment rows and
 * adds a footer. At print time the hook loads the visit, fills the header and appointment by name,
 * and finally hides the elements a pre-printed form already has.
 */
#include "printouts/slips/cfprn_appoint4s.h"
#include "core/Globals.h"

using namespace printouts;

namespace
{
constexpr double row = 7;
// Values start here and the widest are 165, so they end at 205 like the header's rules. Captions
// are one less wide, which keeps a gap before the value.
constexpr double valueLeft = 40;

report::FontSpec bold()
{
    report::FontSpec f;
    f.bold = true;
    return f;
}
} // namespace

Tfprn_appoint4s::Tfprn_appoint4s(QWidget *parent)
    : VisitSlip(QStringLiteral("Tfprn_appoint4s"), my_appoint_serv_no, parent)
{
    report::Band &head =
        m_report.addBand(report::BandKind::PageHeader, 86, QStringLiteral("PageHeaderBand1"));
    // Returns 46, the first free position under the header. The rows follow from it: date at 46,
    // time at 53, purpose at 60 and preparation at 75.
    double y = designFullHeader(head, QStringLiteral("ใบนัดตรวจ"));
    head.addText(QStringLiteral("capAppDate"), QRectF(0, y, valueLeft - 1, row),
                 QStringLiteral("วันที่นัด"), bold());
    head.addText(QStringLiteral("appDate"), QRectF(valueLeft, y, 50, row), QString());
    head.addText(QStringLiteral("doctor"), QRectF(100, y, 105, row), QString(), {},
                 Qt::AlignRight | Qt::AlignVCenter)
        .shrinkToFit = true;
    y += row;
    head.addText(QStringLiteral("capAppTime"), QRectF(0, y, valueLeft - 1, row),
                 QStringLiteral("เวลา"), bold());
    head.addText(QStringLiteral("appTime"), QRectF(valueLeft, y, 50, row), QString());
    y += row;
    head.addText(QStringLiteral("capAppFor"), QRectF(0, y, valueLeft - 1, row),
                 QStringLiteral("วัตถุประสงค์ในการนัด"), bold());
    head.addMemo(QStringLiteral("appFor"), QRectF(valueLeft, y + 1, 165, 2 * row), QString());
    // The memo starts 1 below its caption and is two rows high, from 61 to 75; the extra 1 here
    // keeps the next row from overlapping it.
    y += 2 * row + 1;
    head.addText(QStringLiteral("capAppPrepare"), QRectF(0, y, valueLeft - 1, row),
                 QStringLiteral("หมายเหตุ"), bold());
    head.addText(QStringLiteral("appPrepare"), QRectF(valueLeft, y, 165, row), QString());
    // Has no height, because the content is in the header and footer bands.
    m_report.addBand(report::BandKind::Detail, 0, QStringLiteral("DetailBand1"));

    // The header's 86 and these 20 make 106, which fits in the 117.7 mm between the base's
    // margins.
    report::Band &foot =
        m_report.addBand(report::BandKind::PageFooter, 20, QStringLiteral("PageFooterBand1"));
    foot.addLine(QStringLiteral("footLine"), 0, 1, 205, 1);
    foot.addText(QStringLiteral("capCustSign"), QRectF(5, 8, 28, row),
                 QStringLiteral("ลูกค้า - คนไข้"), bold());
    foot.addLine(QStringLiteral("custSignLine"), 34, 14, 94, 14);
    foot.addText(QStringLiteral("capStaffSign"), QRectF(110, 8, 22, row), QStringLiteral("เจ้าหน้าที่"),
                 bold());
    foot.addLine(QStringLiteral("staffSignLine"), 133, 14, 195, 14);
    m_report.beforePrint = [this](report::Report &) { QuickRep1BeforePrint(); };
}

void Tfprn_appoint4s::QuickRep1BeforePrint()
{
    // Must run before the fill calls. It opens the rows they read, and the logo setting in the
    // clinic row decides where fillFullHeader puts the clinic's lines.
    loadSlip();
    setText(QStringLiteral("title"), QStringLiteral("ใบนัดตรวจ"));
    fillFullHeader();
    fillAppointment();
    // Joins the shared header's captions and rules with this slip's own. An element added to the
    // design prints on a pre-printed form too unless its name is listed here.
    applyPrintMode(fullHeaderCaptions() +
                   QStringList{QStringLiteral("capAppDate"), QStringLiteral("doctor"),
                               QStringLiteral("capAppTime"), QStringLiteral("capAppFor"),
                               QStringLiteral("capAppPrepare"), QStringLiteral("footLine"),
                               QStringLiteral("custSignLine"), QStringLiteral("staffSignLine")});
}
