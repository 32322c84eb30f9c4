#pragma once
// A grid column stored as sortable date-time text ("2026-12-31 19:13:30", the stations' save
// time) shown as the clinic reads dates: day, month, Buddhist-era year, then the time
// ("31/12/2569 19:13:30").

#include <QString>

class QTableView;

namespace printouts
{

// The shown text; a text that is no such date-time is shown as stored.
QString buddhistDateTimeText(const QString &stored);

// Makes the grid's column show its values by buddhistDateTimeText.
void showBuddhistDateTime(QTableView *grid, int column);

} // namespace printouts
