#pragma once
// The shell's "open" on a help video, the manual or a page beside the program: every help
// button and help menu item opens its file through this one call.

#include <QString>

namespace shell
{

// Opens the file named relative to the working folder (names written with '\' work too) with
// the desktop's default program, through the ui seam. A file that is not there, or that no
// program opens, is told to the user in Thai instead.
void open(const QString &relativeName);

} // namespace shell
