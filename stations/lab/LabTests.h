#pragma once
// The lab tests as every lab screen and print names them. A stored result line has no code of
// its own: line i belongs to the i-th test of the catalogue `lap_table` in ascending code order
// (the register refuses a code change that would move a test to another place). The lab room,
// the lab result printout and the stations' lab page all take their captions from here, so one
// result always shows under the same test.

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace labtests
{

// Result lines that are entered, shown and printed (lap_rs1 to lap_rs15).
constexpr int shownLines = 15;

// The captions of lines 1 to shownLines: the catalogue's codes in ascending order; past the
// last test its code repeats; an empty catalogue gives empty captions.
QStringList lineCaptions(QSqlDatabase db);

// The lab row's column of result line (1-based): "lap_rs1" ... "lap_rs20".
QString resultColumn(int line);

} // namespace labtests
