/*
 * Names the day's backup file and writes it by way of a temporary neighbour: SQLite vacuums the
 * open database into target + ".new", whose permissions are narrowed before it is renamed over
 * target.
 */
#include "core/DailyBackup.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "platform/ui/Guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace backup
{

QString dailyCopyPath(const QString &dataPath, const QDate &day)
{
    return dataPath + QStringLiteral("backup/Harnvale") + QString::number(day.day()) +
           QStringLiteral(".s3db");
}

void writeCopy(const QSqlDatabase &db, const QString &target)
{
    if (!db::Dialect::of(db).isSqlite())
        ui::fail(QStringLiteral("ฐานข้อมูลของชุดข้อมูลนี้ไม่ใช่แฟ้มที่สำรองด้วยการคัดลอกได้"));
    const QFileInfo info(target);
    if (!QDir().mkpath(info.absolutePath()))
        ui::fail(QStringLiteral("สร้างโฟลเดอร์ \"%1\" ไม่ได้").arg(info.absolutePath()));
    const QString fresh = target + QStringLiteral(".new");
    // VACUUM INTO refuses a file that already has content, so a leftover of an interrupted run
    // must go first.
    QFile::remove(fresh);
    try {
        db::Query::execute(db, QStringLiteral("VACUUM INTO :ptarget"),
                           {{QStringLiteral("ptarget"), fresh}});
    } catch (...) {
        QFile::remove(fresh);
        throw;
    }
    // A copy of the clinic's records is as private as the records.
    QFile::setPermissions(fresh, QFile::ReadOwner | QFile::WriteOwner);
    // rename() replaces an existing target in one step, where QFile::rename() would refuse it.
    // Both names lie in one folder, so the file need not be copied.
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(target).constData()) !=
        0) {
        QFile::remove(fresh);
        ui::fail(QStringLiteral("เขียนทับแฟ้ม \"%1\" ไม่ได้").arg(target));
    }
}

} // namespace backup
