// clinic-init WORKING_FOLDER [--data DATA_FOLDER] [--user NAME] [--password PASSWORD]
//             [--dataset N] [--lang 0|1] [--server ODBC_STRING [--move]]
// Creates a working folder with app_path.txt and a data folder the program starts on. The
// first user's password is the one given (--password, or CLINIC_PASSWORD so that it stays off
// the process list), or a generated one printed once.
//
// With --server "DSN=clinic" the clinic database is the PostgreSQL database that ODBC data
// source reaches, shared by the clinic's PCs: on an empty database the tool creates the
// clinic's tables and first user there; on one that already has them (the next PC) it only
// joins it. The control file's provider row then holds that string under data set "2". The
// server is checked and made ready before anything is written on this PC (ServerSetup.h).
//
// With --server and --move, WORKING_FOLDER is an existing one whose clinic is an SQLite file:
// its rows are copied into the server's empty database and the folder then starts on the
// server (data set "2"); the file stays where it is.

#include "ServerSetup.h"
#include "core/DataFolder.h"
#include "core/TextFiles.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/ui/Guard.h"

#include <QColor>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLoggingCategory>
#include <QTextStream>
#include <exception>

namespace
{

// A new installation gets plain pictures where the clinic's own logo, clinic picture and
// stand-in photos belong, so the label sheets and stations work before they are replaced.
void writeStandIn(const QString &path, int width, int height, const QColor &colour)
{
    if (QFileInfo::exists(path))
        return;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
}

void writeLogoIfMissing(const QString &path)
{
    writeStandIn(path, 240, 120, Qt::white);
}

void writeStandInPictures(const QString &dataPath)
{
    const struct {
        const char *file;
        int width, height;
        QColor colour;
    } pictures[] = {
        {"logo.bmp", 240, 120, Qt::white},
        {"clinic.jpg", 400, 300, QColor(0xe8, 0xf0, 0xf8)},
        {"mypanel.jpg", 400, 300, QColor(0xe8, 0xf0, 0xf8)},
        {"pict_member/temp.jpg", 240, 320, QColor(0xdd, 0xdd, 0xdd)},
        {"pict_between/temp.jpg", 320, 240, QColor(0xdd, 0xdd, 0xdd)},
    };
    for (const auto &p : pictures)
        writeStandIn(dataPath + QLatin1String(p.file), p.width, p.height, p.colour);
}

// What a failed set-up of this PC must take away again: the files and folders it made.
class LocalUndo
{
public:
    explicit LocalUndo(const datafolder::Options &o)
        : m_working(o.workingFolder),
          m_data(QDir(o.dataFolder.isEmpty() ? o.workingFolder + QStringLiteral("/data")
                                             : o.dataFolder)
                     .absolutePath())
    {
        m_workingExisted = QFileInfo::exists(m_working);
        m_dataExisted = QFileInfo::exists(m_data);
        for (const char *f : workingFiles)
            if (QFileInfo::exists(QDir(m_working).filePath(QLatin1String(f))))
                m_keptFiles << QLatin1String(f);
    }

    void undo() const
    {
        if (!m_dataExisted)
            QDir(m_data).removeRecursively();
        for (const char *f : workingFiles)
            if (!m_keptFiles.contains(QLatin1String(f)))
                QFile::remove(QDir(m_working).filePath(QLatin1String(f)));
        if (!m_workingExisted)
            QDir().rmdir(m_working); // only when nothing else is in it
    }

private:
    static constexpr const char *workingFiles[] = {"app_path.txt", "Harnvale50LC.txt", "logo.bmp"};
    QString m_working, m_data;
    bool m_workingExisted = false, m_dataExisted = false;
    QStringList m_keptFiles; // the working folder's files that were there before
};

// The provider row of data set no names the server; any other row stays as it is.
void pointProviderAtServer(const QString &dataPath, const QString &connString,
                           const QString &datasetNo)
{
    const QString name = db::uniqueConnectionName(QStringLiteral("init_control"));
    {
        QSqlDatabase control =
            db::openSqliteFile(dataPath + QStringLiteral("data_control.abs"), name);
        db::inTransaction(control, [&] {
            const QVariantMap no{{QStringLiteral("pno"), datasetNo}};
            db::Query::execute(control, QStringLiteral("delete from provider where prov_no = :pno"),
                               no);
            db::Query::execute(
                control,
                QStringLiteral("insert into provider (PROV_NO, PROV_NAME) values (:pno, :pname)"),
                {{QStringLiteral("pno"), datasetNo}, {QStringLiteral("pname"), connString}});
        });
    }
    db::removeConnection(name);
}

// The data folder of this PC, its clinic database on the server.
datafolder::Result makeLocalFolder(const datafolder::Options &o, const QString &connString)
{
    datafolder::Options local = o;
    local.withFirstUser = false;
    datafolder::Result r = datafolder::create(local);
    pointProviderAtServer(r.dataPath, connString, o.datasetNo);
    QFile::remove(r.clinicFile); // the server is this clinic's database
    writeStandInPictures(r.dataPath);
    datafolder::keepToOwner(r.dataPath);
    writeLogoIfMissing(QDir(o.workingFolder).filePath(QStringLiteral("logo.bmp")));
    return r;
}

// A PC set up on the server: the server first, checked and made ready, then the local folder,
// so a refusal leaves nothing behind and a retry finishes what a failure left.
int setUpOnServer(const datafolder::Options &o, const QString &connString, QTextStream &out)
{
    const QString data =
        o.dataFolder.isEmpty() ? o.workingFolder + QStringLiteral("/data") : o.dataFolder;
    if (QFileInfo::exists(QDir(data).filePath(QStringLiteral("data_control.abs"))))
        ui::fail(QStringLiteral("The data folder %1 exists already, so this PC is set up; nothing "
                                "was changed.")
                     .arg(QDir(data).absolutePath()));
    serversetup::Outcome done;
    {
        const serversetup::Server server(connString);
        out << server.check() << "\n";
        done = server.create({o.userName, o.userDisplayName, o.password});
    }
    out << (done.created ? "The clinic's tables were created on the server.\n"
                         : "The server holds the clinic already: this PC joins it.\n");
    if (!done.password.isEmpty() && o.password.isEmpty())
        out << "First user: " << o.userName << "  password: " << done.password
            << "  (shown once; change it after the first login)\n";
    out.flush();
    const LocalUndo undo(o);
    try {
        const datafolder::Result r = makeLocalFolder(o, connString);
        out << "Data folder: " << r.dataPath << "\n";
    } catch (const platform::Failure &e) {
        undo.undo();
        ui::fail(e.message() + QStringLiteral("\nThe server is ready: run the same command again "
                                              "to finish this PC."));
    }
    return 0;
}

// An existing working folder whose clinic is an SQLite file moves onto the server: the rows are
// copied into the server's empty database, then the folder's data set names the server. The
// file itself stays in the data folder, untouched.
int moveToServer(const QString &workingFolder, const QString &connString, const QString &datasetNo,
                 QTextStream &out)
{
    const QString appPath = QDir(workingFolder).filePath(QStringLiteral("app_path.txt"));
    if (!QFileInfo::exists(appPath))
        ui::fail(
            QStringLiteral("%1 is no working folder: it has no app_path.txt.").arg(workingFolder));
    const QString dataPath = textfiles::readWhole(appPath);
    const QString current =
        textfiles::readWhole(dataPath + QStringLiteral("App_Database.txt")).trimmed();
    QString file;
    const QString name = db::uniqueConnectionName(QStringLiteral("init_control"));
    {
        QSqlDatabase control =
            db::openSqliteFile(dataPath + QStringLiteral("data_control.abs"), name);
        file = db::Query::selectOne(control,
                                    QStringLiteral("select prov_name from provider where "
                                                   "lower(prov_no) = lower(:pno)"),
                                    {{QStringLiteral("pno"), current}})
                   .value(0)
                   .toString();
    }
    db::removeConnection(name);
    if (file.isEmpty() || file.contains(QLatin1Char('=')))
        ui::fail(
            QStringLiteral("The data set %1 of that folder is no SQLite file (its provider row "
                           "names \"%2\"), so there is nothing to move.")
                .arg(current, file));
    {
        const serversetup::Server server(connString);
        out << server.check() << "\n";
        out << "Copying " << file << " into the server:\n";
        out.flush();
        server.copyFrom(file);
    }
    pointProviderAtServer(dataPath, connString, datasetNo);
    textfiles::writeWhole(dataPath + QStringLiteral("App_Database.txt"), datasetNo);
    out << "The clinic is on the server now; " << file
        << " stays as it was, and the other PCs join with --server.\n";
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // The database layer's notes are for the program's log; the tool says what went wrong itself.
    QLoggingCategory::setFilterRules(
        QStringLiteral("clinic.db.warning=false\nclinic.db.info=false"));
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral("Creates a clinic data folder."));
    p.addHelpOption();
    p.addPositionalArgument(QStringLiteral("working-folder"), QStringLiteral("gets app_path.txt"));
    p.addOption({QStringLiteral("data"), QStringLiteral("data folder"), QStringLiteral("folder")});
    p.addOption({QStringLiteral("user"), QStringLiteral("first user's name"),
                 QStringLiteral("name"), QStringLiteral("admin")});
    p.addOption({QStringLiteral("password"), QStringLiteral("first user's password"),
                 QStringLiteral("password")});
    p.addOption({QStringLiteral("dataset"), QStringLiteral("data-set number"), QStringLiteral("n"),
                 QStringLiteral("3")});
    p.addOption({QStringLiteral("lang"), QStringLiteral("0 Thai, 1 English"), QStringLiteral("n"),
                 QStringLiteral("0")});
    p.addOption({QStringLiteral("server"),
                 QStringLiteral("ODBC string of the clinic's PostgreSQL database, e.g. DSN=clinic"),
                 QStringLiteral("odbc")});
    p.addOption({QStringLiteral("move"),
                 QStringLiteral("with --server: copy the working folder's SQLite clinic into the "
                                "server's empty database and point the folder at the server")});
    p.process(app);
    QTextStream out(stdout), err(stderr);
    if (p.positionalArguments().size() != 1) {
        err << p.helpText();
        return 2;
    }
    datafolder::Options o;
    o.workingFolder = p.positionalArguments().first();
    o.dataFolder = p.value(QStringLiteral("data"));
    o.userName = p.value(QStringLiteral("user"));
    o.password = p.isSet(QStringLiteral("password")) ? p.value(QStringLiteral("password"))
                                                     : qEnvironmentVariable("CLINIC_PASSWORD");
    o.datasetNo = p.value(QStringLiteral("dataset"));
    o.lang = p.value(QStringLiteral("lang"));
    const QString server = p.value(QStringLiteral("server"));
    if (!server.isEmpty() && !p.isSet(QStringLiteral("dataset")))
        o.datasetNo = QStringLiteral("2"); // the server's data set
    try {
        if (p.isSet(QStringLiteral("move"))) {
            if (server.isEmpty())
                ui::fail(
                    QStringLiteral("--move needs --server: the server to move the clinic to."));
            return moveToServer(o.workingFolder, server, o.datasetNo, out);
        }
        if (!server.isEmpty())
            return setUpOnServer(o, server, out);
        const datafolder::Result r = datafolder::create(o);
        writeStandInPictures(r.dataPath);
        datafolder::keepToOwner(r.dataPath);
        // The label sheets and the roll receipts read the logo from the working folder.
        writeLogoIfMissing(QDir(o.workingFolder).filePath(QStringLiteral("logo.bmp")));
        out << "Data folder: " << r.dataPath << "\n";
        const bool generated = !r.password.isEmpty() && o.password.isEmpty();
        if (generated)
            out << "First user: " << o.userName << "  password: " << r.password
                << "  (shown once; change it after the first login)\n";
        return 0;
    } catch (const std::exception &e) {
        err << "clinic-init: " << e.what() << "\n";
        return 1;
    }
}
