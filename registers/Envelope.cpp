/*
 * Lays out one envelope as a single report band: the sender block at the top left, then the
 * greeting and the addressee's lines at fixed positions. The texts come from EnvelopeData, and its
 * hasRow decides through the row count whether there is anything to print.
 */
#include "registers/Envelope.h"

#include "platform/report/Report.h"

#include <QStringList>

namespace registers
{

report::Document renderEnvelope(const EnvelopeData &d)
{
    report::Report r(QStringLiteral("ซอง จม."));
    r.page = report::PageSetup::a4();
    r.page.setMargins(10, 10, 10, 10);
    report::Band &band = r.addBand(report::BandKind::Detail, 84.1, QStringLiteral("envelope"));

    // Blank parts are left out so that the join makes no double spaces: A, blank and C give "A C".
    QStringList address;
    for (const QString &part : {d.clinicAdd1, d.clinicAdd2, d.clinicAdd4, d.clinicZip})
        if (!part.trimmed().isEmpty())
            address << part;
    const report::FontSpec small{QStringLiteral("CordiaUPC"), 8};
    const report::FontSpec normal{QStringLiteral("CordiaUPC"), 12};
    band.addText(QStringLiteral("QRLabel_OfName"), {6.9, 4.2, 178.6, 5.3}, d.clinicName.trimmed(),
                 {QStringLiteral("CordiaUPC"), 10});
    band.addText(QStringLiteral("QRLabel_OfAddress"), {6.9, 9.5, 184.9, 4.5},
                 address.join(QLatin1Char(' ')), small);
    band.addText(QStringLiteral("QRLabel_Greeting"), {33.9, 18.8, 40.0, 7.4}, d.greeting,
                 {QStringLiteral("CordiaUPC"), 14, true, true});
    band.addText(QStringLiteral("QRLabel_Name"), {48.7, 32.3, 142.1, 6.4}, d.name, normal);
    band.addText(QStringLiteral("QRLabel_Add1"), {48.7, 42.1, 142.3, 6.4}, d.add1, normal);
    band.addText(QStringLiteral("QRLabel_Add2"), {48.7, 52.1, 142.3, 6.4}, d.add2, normal);
    band.addText(QStringLiteral("QRLabel_Add4"), {48.4, 62.2, 142.6, 6.4},
                 d.add4 + QLatin1Char(' ') + d.zip, normal);
    // The texts are already set on the band, so the row count is what matters here and the value
    // callback returns an empty QVariant.
    r.setData(d.hasRow ? 1 : 0, [](int, const QString &) { return QVariant(); });
    return r.render();
}

} // namespace registers
