#pragma once
// Every year the program shows or takes is a Buddhist-era year: the Christian year + 543.

namespace ui
{

inline constexpr int buddhistEra = 543;

constexpr int buddhistYear(int gregorianYear)
{
    return gregorianYear + buddhistEra;
}
constexpr int gregorianYear(int buddhistYear)
{
    return buddhistYear - buddhistEra;
}

} // namespace ui
