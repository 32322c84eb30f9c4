#pragma once
// The page designs of the receipt forms and the rules that decide, for blank paper or a
// pre-printed form, the tax mode and the discount, which captions, frames and rows print.
// Element names are shared by the designs so that one rule table serves them all.

#include "platform/report/Report.h"
#include "printouts/Designer.h"

#include <QList>
#include <QString>

namespace printouts
{

// The three rule tables of the page receipts.
enum class PaperRules {
    Out5, // A4 and Letter with the payment box: BLANK "1" pre-printed, "0" blank, else all
    Out2, // Letter with numbered lines: BLANK "0" blank, anything else pre-printed
    Out34 // half Letter: as Out2, with the subtotal shown only with a tax rate or a discount
};

struct PaperState {
    QString blank;       // BLANK of servsys as text
    bool vat = false;    // F_PER1 read as a number is above 0
    double discount = 0; // DISCOUNT of the visit
    int taxRate = 0;     // TAX of the visit
};

// Enables or disables every element that has a role by the rule table.
void applyPaperRules(report::Report &report, const Roles &roles, PaperRules rules,
                     const PaperState &state);

// An English caption replacing the Thai one of an element.
struct EnglishCaption {
    const char *element;
    const char *english;
};
void applyCaptions(report::Report &report, const QList<EnglishCaption> &captions);
const QList<EnglishCaption> &englishCaptionsOut5();
const QList<EnglishCaption> &englishCaptionsOut3();

// Design units of the layouts (96 per inch) in millimetres.
constexpr double du(double units)
{
    return units * 25.4 / 96;
}

// A4 / Letter design with the code column and the payment box (TrOut5, TPrnDO5).
void designOut5(report::Report &report, Roles &roles, double widthMm);
// Letter design with numbered lines (TrOut2).
void designOut2(report::Report &report, Roles &roles, double widthMm);
// Half-Letter design, with the code column or numbered lines (TrOut3, TrOut4).
void designOut34(report::Report &report, Roles &roles, double widthMm, bool codeColumn);
// Roll-paper slip design (TrOutSLIP, TrOutSLIP25).
void designSlip(report::Report &report, double widthMm, bool narrow);

} // namespace printouts
