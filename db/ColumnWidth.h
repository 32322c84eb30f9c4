#pragma once
// The widths of the clinic database's text columns, read once from the table definitions, so
// that every box takes at most what its column holds (a server database refuses a longer
// text where SQLite would store it).

#include <QString>

class QWidget;

namespace db
{

// The declared width of a varchar column of the clinic database (names in any case); 0 for
// a column without one or one that does not exist.
int columnWidth(const QString &table, const QString &column);

// Limits what can be typed or placed into box (a line edit, an editable combo box or a plain
// text box) to the column's width; a column without a width, or a box already held to less,
// is left as it is.
void fitToColumn(QWidget *box, const QString &table, const QString &column);

} // namespace db
