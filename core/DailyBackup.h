#pragma once
// The copy of the clinic database made when the program ends: one file per day of the month in
// the data folder's backup folder, overwritten a month later.

#include <QDate>
#include <QSqlDatabase>
#include <QString>

namespace backup
{

// dataPath + "backup/Harnvale" + day of the month (no leading zero) + ".s3db"
QString dailyCopyPath(const QString &dataPath, const QDate &day);

// Writes a consistent copy of the open SQLite database to target: first into a fresh file
// beside it, then moved over the old copy, so a failure never leaves a half-written backup in
// place of the last good one. Throws ui::Failure with the reason.
void writeCopy(const QSqlDatabase &db, const QString &target);

} // namespace backup
