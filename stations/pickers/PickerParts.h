#pragma once
// Small pieces the line panel and the pick pages of the stations share.

class QEvent;
class QTableView;

namespace stations
{

// A read-only list that selects whole rows, named as in the window design.
QTableView *pickGrid(const char *name);

// A key press of Enter (either key).
bool isEnterKey(const QEvent *event);
// A key press that types a character.
bool isTypedKey(const QEvent *event);

} // namespace stations
