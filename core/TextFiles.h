#pragma once
// The one-value text files of the working and data folders.

#include <QString>

namespace textfiles
{

// The file's whole content, every character including a final line break; throws ui::Failure
// when the file cannot be read.
QString readWhole(const QString &path);
// The content without leading or trailing blanks and line breaks.
QString readTrimmed(const QString &path);
// Writes the value exactly, with no line break after it; throws ui::Failure.
void writeWhole(const QString &path, const QString &value);

} // namespace textfiles
