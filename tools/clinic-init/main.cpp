// clinic-init WORKING_FOLDER [--data DATA_FOLDER] [--user NAME] [--password PASSWORD]
//             [--dataset N] [--lang 0|1] [--server ODBC_STRING]
// Creates a working folder with app_path.txt and a data folder the program starts on. The
// first user's password is the one given (--password, or CLINIC_PASSWORD so that it stays off
// the process list), or a generated one printed once.
//
// With --server "DSN=clinic" the clinic database is the PostgreSQL database that ODBC data
// source reaches, shared by the clinic's PCs: on an empty database the tool creates the
// clinic's tables and first user there; on one that already has them (the next PC) it only
// joins it. The control file's provider row then holds that string under data set "2".

#include "core/DataFolder.h"
#include "core/PasswordHash.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "platform/ui/Guard.h"

#include <QColor>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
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

bool hasClinicTables(QSqlDatabase server)
{
    return db::Query::selectOne(server,
                                QStringLiteral("select count(*) from information_schema."
                                               "tables where lower(table_name) = :pname"),
                                {{QStringLiteral("pname"), QStringLiteral("service")}})
               .value(0)
               .toInt() > 0;
}

// The server's schema and first user; returns the password when a first user was made.
QString prepareServer(const QString &connString, const datafolder::Options &o)
{
    const QString name = db::uniqueConnectionName(QStringLiteral("init_server"));
    QString password;
    {
        QSqlDatabase server = db::openConnection(connString, name);
        if (!db::isPostgres(server))
            ui::fail(QStringLiteral("The data source is not a PostgreSQL server."));
        if (!hasClinicTables(server)) {
            db::runScript(server, db::clinicSchemaSql());
            password = o.password.isEmpty() ? password::generate() : o.password;
            db::Query::execute(server,
                               QStringLiteral("insert into market (USRNAME, PASSWD, NAME, AC1) "
                                              "values (:pusr, :ppass, :pname, 1)"),
                               {{QStringLiteral("pusr"), o.userName},
                                {QStringLiteral("ppass"), password::hash(password)},
                                {QStringLiteral("pname"), o.userDisplayName}});
        }
    }
    db::removeConnection(name);
    return password;
}

// The provider row of a new data folder names the server instead of the local file.
void pointProviderAtServer(const datafolder::Result &r, const QString &connString,
                           const QString &datasetNo)
{
    const QString name = db::uniqueConnectionName(QStringLiteral("init_control"));
    {
        QSqlDatabase control =
            db::openSqliteFile(r.dataPath + QStringLiteral("data_control.abs"), name);
        db::Query::execute(
            control,
            QStringLiteral("update provider set prov_name = :pname "
                           "where prov_no = :pno"),
            {{QStringLiteral("pname"), connString}, {QStringLiteral("pno"), datasetNo}});
    }
    db::removeConnection(name);
    QFile::remove(r.clinicFile); // the server is this clinic's database
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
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
        o.datasetNo = QStringLiteral("2"); // the server's SQL dialect
    try {
        if (!server.isEmpty() &&
            QFileInfo::exists(
                QDir(o.dataFolder.isEmpty() ? o.workingFolder + "/data" : o.dataFolder)
                    .filePath(QStringLiteral("data_control.abs"))))
            ui::fail(QStringLiteral("The data folder exists already."));
        datafolder::Result r;
        if (server.isEmpty()) {
            r = datafolder::create(o);
        } else {
            datafolder::Options local = o;
            local.withFirstUser = false;
            r = datafolder::create(local);
            r.password = prepareServer(server, o);
            pointProviderAtServer(r, server, o.datasetNo);
        }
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
