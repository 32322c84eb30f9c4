// clinic-init WORKING_FOLDER [--data DATA_FOLDER] [--user NAME] [--password PASSWORD]
//             [--dataset N] [--lang 0|1]
// Creates a working folder with app_path.txt and a data folder the program starts on. The
// first user's password is the one given (--password, or CLINIC_PASSWORD so that it stays off
// the process list), or a generated one printed once.

#include "core/DataFolder.h"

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
    try {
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
