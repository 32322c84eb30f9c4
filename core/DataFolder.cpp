/*
 * Builds a data folder step by step: directories, small text files, then three SQLite files, and
 * finally owner-only permissions over the whole folder. Apart from app_path.txt, files that exist
 * keep their content, so create() can be run again on a folder in use. A step that throws leaves
 * what earlier steps made, and a later run continues from there.
 */
#include "core/DataFolder.h"
#include "core/PasswordHash.h"
#include "core/TextFiles.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "platform/ui/Guard.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace datafolder
{
namespace
{

void makeDir(const QString &path)
{
    // mkpath() makes missing parents too and succeeds when the folder is already there, which lets
    // create() be repeated.
    if (!QDir().mkpath(path))
        ui::fail(QStringLiteral("Cannot create folder \"%1\".").arg(path));
}

void writeIfMissing(const QString &path, const QString &value)
{
    if (!QFileInfo::exists(path))
        textfiles::writeWhole(path, value);
}

// Creates an SQLite file from a script, unless it exists already.
void createDatabase(const QString &path, const QString &script,
                    const std::function<void(QSqlDatabase &)> &fill = {})
{
    // Neither script nor fill runs on an existing file; create() relies on this to leave the
    // clinic's records and users alone.
    if (QFileInfo::exists(path))
        return;
    const QString name = db::uniqueConnectionName(QStringLiteral("init"));
    {
        // The inner block ends d's life before removeConnection() below: Qt expects no
        // QSqlDatabase object to hold a connection that is being removed.
        QSqlDatabase d = db::openSqliteFile(path, name, false);
        try {
            db::Query::execute(d, QStringLiteral("PRAGMA journal_mode=WAL"));
            db::runScript(d, script);
            if (fill)
                fill(d);
        } catch (...) {
            d.close();
            // Assigning an empty object releases the connection while d is still in scope.
            d = QSqlDatabase();
            db::removeConnection(name);
            // A half-built file left here would pass the existence test next time and never be
            // completed.
            QFile::remove(path);
            throw;
        }
    }
    db::removeConnection(name);
}

} // namespace

QString clinicFileName()
{
    // The name the backup question tells the user to restore a copy to.
    return QStringLiteral("Harnvale.s3db");
}

Result create(const Options &o)
{
    if (o.workingFolder.isEmpty())
        ui::fail(QStringLiteral("No working folder given."));
    makeDir(o.workingFolder);
    const QString data =
        QDir(o.dataFolder.isEmpty() ? o.workingFolder + QStringLiteral("/data") : o.dataFolder)
            .absolutePath();
    makeDir(data);
    for (const char *sub : {"CSV", "backup", "pict_member", "pict_between", "help_clinic"})
        makeDir(data + QLatin1Char('/') + QLatin1String(sub));

    Result r;
    // The closing slash belongs to the value: file names are appended to it directly.
    r.dataPath = data + QLatin1Char('/');
    r.clinicFile = r.dataPath + clinicFileName();
    // Written on every run, so it names the data folder of the latest call.
    textfiles::writeWhole(QDir(o.workingFolder).filePath(QStringLiteral("app_path.txt")),
                          r.dataPath);
    // The text of the about box, which every installation carries in its working folder.
    writeIfMissing(QDir(o.workingFolder).filePath(QStringLiteral("Harnvale50LC.txt")),
                   QStringLiteral("Harnvale 5.2\nโปรแกรมบริหารสถานพยาบาล\n"));
    writeIfMissing(r.dataPath + QStringLiteral("App_Database.txt"), o.datasetNo);
    writeIfMissing(r.dataPath + QStringLiteral("app_lang.txt"), o.lang);
    for (const char *f : {"app_blank.txt", "app_filter.txt", "app_out.txt", "app_appointment.txt",
                          "app_cash.txt", "app_drug.txt"})
        writeIfMissing(r.dataPath + QLatin1String(f), QStringLiteral("0"));
    // Level 0 is the logged-out text in level.txt; level 3 goes to level3.txt.
    for (int level = 0; level <= 7; ++level) // the login window's level help texts
        writeIfMissing(r.dataPath + (level ? QStringLiteral("level%1.txt").arg(level)
                                           : QStringLiteral("level.txt")),
                       level ? QStringLiteral("ระดับ %1").arg(level) : QStringLiteral("กรุณา Login"));
    // The embedded files' password of existing installations, as a setting of this one.
    const QString passwordFile = r.dataPath + QStringLiteral("embedded_password.txt");
    writeIfMissing(passwordFile, QStringLiteral("lomu7261"));
    QFile::setPermissions(passwordFile, QFile::ReadOwner | QFile::WriteOwner);

    createDatabase(
        r.dataPath + QStringLiteral("data_control.abs"),
        QStringLiteral("create table provider (PROV_NO text(1), PROV_NAME text(400));"),
        [&](QSqlDatabase &d) {
            db::Query::execute(
                d,
                QStringLiteral("insert into provider (PROV_NO, PROV_NAME) "
                               "values (:pno, :pname)"),
                {{QStringLiteral("pno"), o.datasetNo}, {QStringLiteral("pname"), r.clinicFile}});
        });

    // Must be asked before createDatabase() below, which makes the file.
    const bool newClinic = !QFileInfo::exists(r.clinicFile);
    r.password = o.password;
    createDatabase(r.clinicFile, db::clinicSchemaSql(), [&](QSqlDatabase &d) {
        if (!o.withFirstUser)
            return;
        // Runs only for a new clinic file. The plain password goes back to the caller in r, while
        // the table gets its hash.
        if (r.password.isEmpty())
            r.password = password::generate();
        db::Query::execute(d,
                           QStringLiteral("insert into market (USRNAME, PASSWD, NAME, AC1) "
                                          "values (:pusr, :ppass, :pname, 1)"),
                           {{QStringLiteral("pusr"), o.userName},
                            {QStringLiteral("ppass"), password::hash(r.password)},
                            {QStringLiteral("pname"), o.userDisplayName}});
    });
    // No user was added to an existing clinic, so the result must not offer a password that was
    // never stored.
    if (!newClinic)
        r.password.clear();
    createDatabase(r.dataPath + QStringLiteral("dat_clinic.abs"), db::olderSchemaSql());
    keepToOwner(r.dataPath);
    return r;
}

void keepToOwner(const QString &dataPath)
{
    const auto folderMode = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    const auto fileMode = QFile::ReadOwner | QFile::WriteOwner;
    QFile::setPermissions(dataPath, folderMode);
    QDirIterator it(dataPath, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // setPermissions() follows a link and would change its target, perhaps outside the data
        // folder.
        if (!it.fileInfo().isSymLink())
            QFile::setPermissions(path, it.fileInfo().isDir() ? folderMode : fileMode);
    }
}

} // namespace datafolder
