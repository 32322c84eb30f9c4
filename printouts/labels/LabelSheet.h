#pragma once
// What the four drug-label sheets share, on top of the print-form base: up to twelve labels
// for one patient on a 160 x 220 mm sheet, two columns of six, numbered row by row. It reads the
// label slots that the station wrote just before creating it; each position carries its own
// product, lot and details text (my_label_pro, my_label_lots, my_label_details), so every label
// shows its own drug's expiry and usage.

#include "db/Query.h"
#include "printouts/PrintForm.h"

#include <memory>

namespace printouts
{

enum class LabelLayout {
    Counter, // patient name under the clinic name, no address line, no details text
    Address, // the clinic's address line, bold texts, details text replaces the dosage
};

class LabelSheet : public PrintForm
{
    Q_OBJECT
public:
    // "Exp " and the expiry of the lot's most recent receipt line; empty when there is none.
    QString LabelExpiryDate(const QString &proNo, const QString &lot);
    // The dosage line of a product for an age text: under 7, 7 to 12, 13 and over; an age
    // that is not a whole number gives none.
    static QString dosageFor(const QString &ageText, const QString &underSeven,
                             const QString &sevenToTwelve, const QString &fromThirteen);

    LabelLayout layout() const { return m_layout; }

    // Layout of the sheet, millimetres.
    static constexpr double pageWidth = 160, pageLength = 220;
    static constexpr double columnPitch = 82, rowPitch = 36, labelWidth = 61;

protected:
    // openFlag is set while the sheet's preview is open.
    LabelSheet(const QString &className, LabelLayout layout, bool &openFlag, QWidget *parent);

    void quickrep1BeforePrint();
    void QRBand1BeforePrint(report::Band &band);

private:
    void designLabel(report::Band &band);
    void fillPosition(report::Band &band, int position);

    db::Query Query1; // the product of the label being filled
    LabelLayout m_layout;
};

} // namespace printouts

namespace printouts
{
// A new sheet of the class "Tbarcode_a12", "Tbarcode_a12_address", "Tbarcode_a12_address2" or
// "Tbarcode_a12_address3"; nullptr for any other name.
std::unique_ptr<LabelSheet> createLabelSheet(const QString &className);
} // namespace printouts
