#pragma once

// The fonts and alignments the printed forms share: the captions in EucrosiaUPC, the
// filled-in data in CordiaUPC, as the clinic's pre-printed paper expects.

#include "platform/report/Report.h"

namespace printouts::layout
{

constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment centre = Qt::AlignHCenter | Qt::AlignVCenter;

inline report::FontSpec captionFont(double size = 14, bool bold = false)
{
    return {QStringLiteral("EucrosiaUPC"), size, bold};
}

inline report::FontSpec dataFont(double size = 14, bool bold = false)
{
    return {QStringLiteral("CordiaUPC"), size, bold};
}

} // namespace printouts::layout
