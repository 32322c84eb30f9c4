/*
 * Lays out and fills a narrow appointment card. The constructor places everything in one page
 * header band and sets a hook, which loads the visit at print time, fills the elements by name and
 * then hides what a pre-printed form already has. The shared base does the loading, the number,
 * the appointment texts and the hiding; this code adds the card's positions and its own form of
 * the clinic address.
 */
#include "printouts/slips/cfprn_appoint3.h"
#include "core/Globals.h"

using namespace printouts;

namespace
{
// Elements that fill the card are this wide and centre their text within it. The rest of the half
// page stays empty.
constexpr double cardWidth = 63;

report::FontSpec slipFont(double size, bool bold = false, bool italic = false)
{
    report::FontSpec f;
    f.pointSize = size;
    f.bold = bold;
    f.italic = italic;
    return f;
}

// Joins optional parts without stray prefixes or double blanks: "555" with the prefix "Tel. "
// gives "Tel. 555 ", while an empty or blank value gives nothing, not even the prefix.
QString partWithBlank(const QString &value, const QString &prefix = QString())
{
    const QString t = value.trimmed();
    return t.isEmpty() ? QString() : prefix + t + QLatin1Char(' ');
}
} // namespace

Tfprn_appoint3::Tfprn_appoint3(QWidget *parent)
    : VisitSlip(QStringLiteral("Tfprn_appoint3"), my_appoint_serv_no, parent)
{
    // The height of 112 matches the lowest element, which starts at 106 and is 6 high. The half
    // page has 139.7 - 16.92 - 5.08 = 117.7 mm between the margins set by the base, so there is
    // little room for another row.
    report::Band &head =
        m_report.addBand(report::BandKind::PageHeader, 112, QStringLiteral("PageHeaderBand1"));
    const Qt::Alignment centre = Qt::AlignCenter;
    head.addText(QStringLiteral("title"), QRectF(0, 0, cardWidth, 9), QStringLiteral("ใบนัดตรวจ"),
                 slipFont(18, true, true), centre);
    head.addText(QStringLiteral("number"), QRectF(0, 9, cardWidth, 6), QString(), slipFont(14),
                 centre);
    // Centred on the card: 31.5 - 8 = 23.5 is the left edge, and with a width of 16 the image ends
    // at 39.5.
    head.addImage(QStringLiteral("logo"), QRectF(cardWidth / 2 - 8, 15, 16, 14));
    head.addText(QStringLiteral("clinicName"), QRectF(0, 29, cardWidth, 7), QString(),
                 slipFont(15, true), centre)
        .shrinkToFit = true;
    // Both lines are created at top 0 and then moved to 36 and 41, so the second ends at 46, just
    // above the rule at 47.
    for (const char *name : {"clinicAddress1", "clinicAddress2"})
        head.addText(QLatin1String(name), QRectF(0, 0, cardWidth, 5), QString(), slipFont(11),
                     centre)
            .shrinkToFit = true;
    head.element(QStringLiteral("clinicAddress1"))->rect.moveTop(36);
    head.element(QStringLiteral("clinicAddress2"))->rect.moveTop(41);
    head.addLine(QStringLiteral("rule1"), 0, 47, cardWidth, 47);
    head.addText(QStringLiteral("capPatient"), QRectF(0, 48, cardWidth, 6),
                 QStringLiteral("ชื่อลูกค้า - คนไข้"), slipFont(14, true));
    head.addText(QStringLiteral("custName"), QRectF(0, 54, cardWidth, 7), QString()).shrinkToFit =
        true;
    head.addLine(QStringLiteral("rule2"), 0, 62, cardWidth, 62);
    head.addText(QStringLiteral("capAppointment"), QRectF(0, 63, cardWidth, 6),
                 QStringLiteral("วันที่/เวลานัด"), slipFont(14, true));
    head.addText(QStringLiteral("appDate"), QRectF(0, 69, 30, 7), QString());
    head.addText(QStringLiteral("appTime"), QRectF(31, 69, cardWidth - 31, 7), QString());
    head.addText(QStringLiteral("doctor"), QRectF(0, 76, cardWidth, 7), QString()).shrinkToFit =
        true;
    head.addText(QStringLiteral("capAppFor"), QRectF(0, 83, cardWidth, 6),
                 QStringLiteral("วัตถุประสงค์ในการนัด"), slipFont(14, true));
    // A memo 12 high, where the other values have a single text row, because the purpose of an
    // appointment can be longer.
    head.addMemo(QStringLiteral("appFor"), QRectF(0, 89, cardWidth, 12), QString(), slipFont(12));
    head.addText(QStringLiteral("capAppPrepare"), QRectF(0, 101, cardWidth, 6),
                 QStringLiteral("หมายเหตุ"), slipFont(14, true));
    head.addText(QStringLiteral("appPrepare"), QRectF(0, 106, cardWidth, 6), QString(),
                 slipFont(12))
        .shrinkToFit = true;
    // The detail band has no height, since the whole card sits in the page header.
    m_report.addBand(report::BandKind::Detail, 0, QStringLiteral("DetailBand1"));
    m_report.beforePrint = [this](report::Report &) { QuickRep1BeforePrint(); };
}

void Tfprn_appoint3::QuickRep1BeforePrint()
{
    // Has to come first: the texts below come from the rows it opens, and applyPrintMode reads the
    // clinic's setting from them.
    loadSlip();
    const db::Query &c = Query_Clinic;
    setText(QStringLiteral("title"), QStringLiteral("ใบนัดตรวจ"));
    fillNumber();
    setText(QStringLiteral("clinicName"), c.text(QStringLiteral("of_name")));
    setText(QStringLiteral("clinicAddress1"),
            c.text(QStringLiteral("of_add1")).trimmed() + QLatin1Char(' ') +
                c.text(QStringLiteral("of_add2")).trimmed() + QLatin1Char(' '));
    // With "Bangkok", "10110" and "555" this gives "Bangkok 10110 Tel. 555"; without a postcode it
    // gives "Bangkok Tel. 555". The trim applies only to the telephone part.
    setText(QStringLiteral("clinicAddress2"),
            partWithBlank(c.text(QStringLiteral("of_add4"))) +
                partWithBlank(c.text(QStringLiteral("of_zip"))) +
                partWithBlank(c.text(QStringLiteral("of_tel")), QStringLiteral("Tel. ")).trimmed());
    setText(QStringLiteral("custName"), Query1.text(QStringLiteral("cust_name")));
    fillAppointment();
    // The doctor's line is a filled value but is hidden together with the captions on a
    // pre-printed form. Title, number, patient and appointment texts are not listed and print on
    // both kinds of paper.
    applyPrintMode({QStringLiteral("rule1"), QStringLiteral("capPatient"), QStringLiteral("rule2"),
                    QStringLiteral("capAppointment"), QStringLiteral("doctor"),
                    QStringLiteral("capAppFor"), QStringLiteral("capAppPrepare")});
}
