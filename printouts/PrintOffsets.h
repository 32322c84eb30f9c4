#pragma once
// The one margin rule of the clinic's printouts: the print offsets of the settings move the
// content, and the bottom margin shrinks by the top offset so the page keeps its length, but
// never below the paper's edge.

namespace report
{
class Report;
}

namespace printouts
{

void applyPrintOffsets(report::Report &report, double prnTop, double prnLeft, double bottomBase);

} // namespace printouts
