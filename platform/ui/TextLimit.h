#pragma once
// A memo that holds no more characters than its column. Whatever way text comes in (a key, an
// input method, a paste or a drop), what would pass the limit is refused: a full box takes no
// further key, a paste keeps only the part that fits, and the text before the cursor, the text
// after it and the cursor itself stay where they were.

class QPlainTextEdit;

namespace ui
{

// Holds box to at most limit characters from now on (a second call changes the limit).
void limitText(QPlainTextEdit *box, int limit);

// The limit limitText set on box; 0 for none.
int textLimit(const QPlainTextEdit *box);

} // namespace ui
