#pragma once
// The older embedded file dat_clinic.abs, which only the database tools name (my_abs_file):
// whether it is there, and what the user is told when it is not. Its forms, prints and reports
// ask before they open it, because opening a path that names nothing would create an empty
// file in its place.

#include <QString>

namespace olderfile
{

// True when my_abs_file names a file that exists.
bool present();

// The file, where it is set and what cannot be done without it: consequence is the middle of
// the sentence ("จึงเปิดหน้าจอนี้ไม่ได้").
QString missingMessage(const QString &consequence);

// Ends the handler (ui::Failure) with missingMessage(consequence) when the file is not there.
void require(const QString &consequence);

} // namespace olderfile
