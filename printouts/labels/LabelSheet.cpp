/*
 * Prints a grid of drug labels, two across, from global label slots. The constructor lays out one
 * label as a band and hangs two hooks on the report: one sets the page and supplies twelve empty
 * rows, the other runs for each row and refills the same elements for its position. The rows carry
 * no data; the text comes from the globals and from two lookups, the product and the receipt line
 * of its lot. The slots must therefore be filled before the report runs and stay unchanged until
 * it has finished.
 */
#include "printouts/labels/LabelSheet.h"
#include "core/Globals.h"

#include <QDir>
#include <QImage>

namespace printouts
{

// The labels print in the captions' font throughout.
using layout::captionFont;

// designLabel already reads m_layout, so the layout has to be set in the initialiser list, before
// the body runs.
LabelSheet::LabelSheet(const QString &className, LabelLayout layout, bool &openFlag,
                       QWidget *parent)
    : PrintForm(className, QStringLiteral("quickrep1"), my_conn_string, parent),
      Query1(&Database1, this), m_layout(layout)
{
    setPreviewCaption(QStringLiteral("ฉลากยา"));
    setOpenFlag(openFlag);
    Query1.setObjectName(QStringLiteral("Query1"));
    report::Band &band =
        m_report.addBand(report::BandKind::Detail, rowPitch, QStringLiteral("QRBand1"));
    band.columns = 2;
    band.columnWidth = columnPitch;
    designLabel(band);
    band.beforePrint = [this](report::Band &b) { QRBand1BeforePrint(b); };
    m_report.beforePrint = [this](report::Report &) { quickrep1BeforePrint(); };
}

// Stacks the lines with a running y, so the address line moves what follows down by 4 mm: the
// patient starts at 10 instead of 6. The element names are the keys fillPosition looks up, so a
// rename has to be made in both places.
void LabelSheet::designLabel(report::Band &band)
{
    const bool address = m_layout == LabelLayout::Address;
    const double w = labelWidth;
    band.addImage(QStringLiteral("logo"), QRectF(0, 0.5, 5, 5));
    band.addText(QStringLiteral("clinic"), QRectF(6, 0, w - 6, 6), QString(),
                 captionFont(12, true));
    double y = 6;
    if (address) {
        band.addText(QStringLiteral("address"), QRectF(0, y, w, 4), QString(), captionFont(8))
            .shrinkToFit = true;
        y += 4;
    }
    band.addText(QStringLiteral("patient"), QRectF(0, y, w, 5.5), QString(),
                 captionFont(12, address));
    y += 5.5;
    // The name gets 61 - 22 = 39 mm and shrinks to fit, because the expiry takes the right-hand 22
    // mm of the same line.
    band.addText(QStringLiteral("drug"), QRectF(0, y, w - 22, 5.5), QString(),
                 captionFont(12, address))
        .shrinkToFit = true;
    band.addText(QStringLiteral("expiry"), QRectF(w - 22, y, 22, 5.5), QString(), captionFont(10),
                 Qt::AlignRight | Qt::AlignVCenter);
    y += 5.5;
    band.addText(QStringLiteral("usage"), QRectF(0, y, w, 5.5), QString(), captionFont(12, address))
        .shrinkToFit = true;
    y += 5.5;
    band.addText(QStringLiteral("usage2"), QRectF(0, y, w, 5), QString(), captionFont(11))
        .shrinkToFit = true;
    y += 5;
    band.addText(QStringLiteral("footer"), QRectF(0, y, w, 5), QString(),
                 captionFont(address ? 10 : 12))
        .shrinkToFit = true;
}

void LabelSheet::quickrep1BeforePrint()
{
    // Assigning the page replaces the whole setup, so the margins have to be set after it. Six
    // rows of 36 mm take 216 of the 220 mm, which leaves 4 mm for the top and bottom margins
    // together.
    m_report.page = report::PageSetup::customMillimetres(pageWidth, pageLength);
    m_report.page.setMargins(my_label_top, 1, my_label_left, 1);
    // Twelve cells, one per position, filled by the band's hook.
    m_report.setData(12, [](int, const QString &) { return QVariant(); });
}

void LabelSheet::QRBand1BeforePrint(report::Band &band)
{
    // Slots count from 1: row 0 fills position 1 and row 11 position 12.
    fillPosition(band, m_report.currentRow() + 1);
}

void LabelSheet::fillPosition(report::Band &band, int position)
{
    // The range test comes first so that the slot array is not read outside 1 to 12. A position
    // that is off keeps its cell with its elements disabled, so later labels stay in place. The
    // flag is written both ways because the next position reuses these elements.
    const bool on = position >= 1 && position <= 12 && my_label_on[position] == 1;
    for (report::Element &e : band.elements)
        e.enabled = on;
    if (!on)
        return;
    auto set = [&](const char *name, const QString &text) {
        band.element(QLatin1String(name))->text = text;
    };
    // The logo stands in the working folder, beside app_path.txt; a label without it still
    // prints, so a missing picture never stops the drug room.
    band.element(QStringLiteral("logo"))
        ->loadImage(QDir::current().filePath(QStringLiteral("logo.bmp")));
    set("clinic", my_of_name);
    // Only the Address layout creates this element.
    if (m_layout == LabelLayout::Address)
        set("address", my_label_address);
    set("patient", my_label_patient);

    Query1.setSql(QStringLiteral(" select * from product where pro_no =:ppro_no "));
    Query1.setParam(QStringLiteral("ppro_no"), my_label_pro[position]);
    Query1.open();
    // An unknown product leaves the drug name and the product's dosage lines empty; the rest of
    // the label is still filled.
    const bool found = !Query1.isEmpty();
    QString usage = found ? dosageFor(my_label_age, Query1.text(QStringLiteral("how_to_1")),
                                      Query1.text(QStringLiteral("how_to_2")),
                                      Query1.text(QStringLiteral("how_to_3")))
                          : QString();
    // The details text wins even when the product is not found; without it the dosage by age
    // stands.
    if (m_layout == LabelLayout::Address && !my_label_details[position].isEmpty())
        usage = my_label_details[position];
    set("drug", found ? Query1.text(QStringLiteral("pro_name")) : QString());
    set("usage", usage);
    set("usage2", found ? Query1.text(QStringLiteral("how_to_4")) : QString());
    // Closed only after the last product text is read; the next position opens Query1 again with
    // its own product.
    Query1.close();
    set("expiry", LabelExpiryDate(my_label_pro[position], my_label_lots[position]));
    set("footer", my_label_footer);
}

// For example, "6" gives underSeven, "12" sevenToTwelve and "13" fromThirteen, while "6.5" or an
// empty text fails toInt and gives no line.
QString LabelSheet::dosageFor(const QString &ageText, const QString &underSeven,
                              const QString &sevenToTwelve, const QString &fromThirteen)
{
    bool ok = false;
    const int age = ageText.toInt(&ok);
    if (!ok)
        return QString();
    if (age < 7)
        return underSeven;
    return age <= 12 ? sevenToTwelve : fromThirteen;
}

QString LabelSheet::LabelExpiryDate(const QString &proNo, const QString &lot)
{
    if (proNo.isEmpty())
        return QString();
    db::Query q(&Database1);
    q.setSql(QStringLiteral(
        " select exp_date from order1 where pro_no =:ppro_no and attrib =:pattrib order by auto "));
    q.setParam(QStringLiteral("ppro_no"), proNo);
    q.setParam(QStringLiteral("pattrib"), lot);
    q.open();
    if (q.isEmpty())
        return QString();
    // Rows come in ascending auto, so this is the line with the highest auto, whatever its date: a
    // lot received twice shows the expiry of the second line, even if it is the earlier date.
    q.last();
    return QStringLiteral("Exp ") + q.text(QStringLiteral("exp_date"));
}

} // namespace printouts

#include "printouts/labels/cbarcode_a12.h"
#include "printouts/labels/cbarcode_a12_address.h"
#include "printouts/labels/cbarcode_a12_address2.h"
#include "printouts/labels/cbarcode_a12_address3.h"

namespace printouts
{

// Names must match exactly, including case. The sheet is created without a parent, so the returned
// pointer is its only owner.
std::unique_ptr<LabelSheet> createLabelSheet(const QString &className)
{
    if (className == QLatin1String("Tbarcode_a12"))
        return std::make_unique<Tbarcode_a12>();
    if (className == QLatin1String("Tbarcode_a12_address"))
        return std::make_unique<Tbarcode_a12_address>();
    if (className == QLatin1String("Tbarcode_a12_address2"))
        return std::make_unique<Tbarcode_a12_address2>();
    if (className == QLatin1String("Tbarcode_a12_address3"))
        return std::make_unique<Tbarcode_a12_address3>();
    return nullptr;
}

} // namespace printouts
