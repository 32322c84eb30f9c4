/*
 * Fills the configuration globals in a chain where each step needs the one before. The folder
 * prefix leads to the data-set number, that number picks the provider row in the control file, and
 * the row gives the connection string through which the settings tables are read. The schema
 * upgrade comes last, on the same connection. embeddedDatabasePassword() stands apart but also
 * relies on the folder prefix.
 */
#include "core/StartUp.h"
#include "core/Globals.h"
#include "core/TextFiles.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace startup
{
namespace
{

QString readAppPath(const QString &workingFolder)
{
    return textfiles::readWhole(QDir(workingFolder).filePath(QStringLiteral("app_path.txt")));
}

// Step 6: the provider row of the data set. The control connection is closed on every path.
void readProvider()
{
    const QString name = db::uniqueConnectionName(QStringLiteral("control"));
    // Declared before control and q, so it is destroyed after them, also when an exception leaves
    // the function. Qt wants no database handle or query left on a connection that is being
    // removed.
    struct Closer {
        QString name;
        ~Closer() { db::removeConnection(name); }
    } closer{name};
    QSqlDatabase control =
        db::openSqliteFile(my_app_path + QStringLiteral("data_control.abs"), name, true);
    db::Query q(control);
    q.setSql(QStringLiteral(" select * from provider ") + QStringLiteral(" order by prov_no "));
    q.open();
    // Needs my_dataset_no to be loaded already; letter case does not matter in the match.
    if (q.locate(QStringLiteral("prov_no"), my_dataset_no, db::Query::CaseInsensitive))
        my_conn_string = q.text(QStringLiteral("PROV_NAME"));
    else
        ui::message(my_dataset_no + QStringLiteral("   ไม่พบข้อมูล PROVIDER ..."));
    q.close();
}

void readSettingsRows(db::Connection &conn)
{
    QSqlDatabase d = conn.db();
    db::Query servsys(d);
    servsys.setSql(QStringLiteral(" select skin_service, f_per1 from servsys "));
    servsys.open();
    my_tax_system = servsys.text(QStringLiteral("f_per1"));
    servsys.close();

    db::Query norvasys(d);
    norvasys.setSql(QStringLiteral(" select * from norvasys "));
    norvasys.open();
    my_of_name = norvasys.text(QStringLiteral("OF_NAME"));
    my_of_add1 = norvasys.text(QStringLiteral("OF_ADD1"));
    my_of_add2 = norvasys.text(QStringLiteral("OF_ADD2"));
    my_of_add4 = norvasys.text(QStringLiteral("OF_ADD4"));
    my_of_zip = norvasys.text(QStringLiteral("OF_ZIP"));
    my_of_tel = norvasys.text(QStringLiteral("OF_TEL"));
    my_of_fax = norvasys.text(QStringLiteral("OF_FAX"));
    my_of_email = norvasys.text(QStringLiteral("OF_EMAIL"));
    my_auto_cust = norvasys.text(QStringLiteral("AUTO_CUST"));
    norvasys.close();
}

} // namespace

void loadConfiguration(const QString &workingFolder, db::Connection &mainConnection)
{
    // The prefix is joined to file names as it stands: "data/" gives "data/app_lang.txt", but
    // "data" would give "dataapp_lang.txt".
    my_app_path = readAppPath(workingFolder);
    my_dataset_no = textfiles::readTrimmed(my_app_path + QStringLiteral("App_Database.txt"));
    my_lang = textfiles::readTrimmed(my_app_path + QStringLiteral("app_lang.txt"));
    readProvider();
    // Must come before readSettingsRows(), which takes its database from this connection.
    mainConnection.setConnString(my_conn_string);
    my_app_path = readAppPath(workingFolder);
    my_app_blank = textfiles::readWhole(my_app_path + QStringLiteral("app_blank.txt"));
    my_app_filter = textfiles::readWhole(my_app_path + QStringLiteral("app_filter.txt"));
    my_app_out = textfiles::readWhole(my_app_path + QStringLiteral("app_out.txt"));
    my_app_appointment = textfiles::readWhole(my_app_path + QStringLiteral("app_appointment.txt"));
    my_app_cash = textfiles::readWhole(my_app_path + QStringLiteral("app_cash.txt"));
    my_app_drug = textfiles::readWhole(my_app_path + QStringLiteral("app_drug.txt"));
    readSettingsRows(mainConnection);
    // A database of an older version gets the indexes and the stock balance it lacks.
    db::upgradeClinicSchema(mainConnection.db());
}

QString embeddedDatabasePassword()
{
    // The environment variable wins over the file and is used as it is, while the file's text is
    // trimmed, so a line break at its end does no harm.
    const QByteArray fromEnv = qgetenv("CLINIC_EMBEDDED_PASSWORD");
    if (!fromEnv.isEmpty())
        return QString::fromUtf8(fromEnv);
    // Looks in the folder named by my_app_path, so this fallback depends on loadConfiguration()
    // having set it. If the file cannot be opened, the result is empty.
    QFile f(my_app_path + QStringLiteral("embedded_password.txt"));
    if (f.open(QIODevice::ReadOnly))
        return QString::fromUtf8(f.readAll()).trimmed();
    return QString();
}

} // namespace startup
