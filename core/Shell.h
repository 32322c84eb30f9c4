#pragma once
// The shell's "open" on a help page or video beside the program.

#include <QString>

namespace shell
{

// Opens the file named relative to the working folder (names written with '\' work too) with
// the desktop's default program, through the ui seam.
void open(const QString &relativeName);

} // namespace shell
