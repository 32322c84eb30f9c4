#pragma once
// A new working data folder: what the program needs to start on a machine that has none.

#include <QString>

namespace datafolder
{

struct Options {
    QString workingFolder; // gets app_path.txt
    QString dataFolder;    // defaults to workingFolder + "/data"
    QString datasetNo = QStringLiteral("3");
    QString lang = QStringLiteral("0");
    QString userName = QStringLiteral("admin");
    QString userDisplayName = QStringLiteral("ผู้ดูแลระบบ");
    QString password; // empty: a generated one
    bool withFirstUser = true;
};

struct Result {
    QString dataPath;   // the data-folder prefix written to app_path.txt
    QString clinicFile; // the SQLite clinic database
    QString password;   // the first user's password (as given or generated)
};

// Creates the folder; throws ui::Failure. An existing clinic database is never overwritten.
Result create(const Options &options);

// The file name of the clinic database inside the data folder.
QString clinicFileName();

// Makes the data folder, its subfolders and files readable by their owner only: they hold
// patients' records and the users' password hashes.
void keepToOwner(const QString &dataPath);

} // namespace datafolder
