/*
 * Translates the program's one schema into PostgreSQL statements and runs them in a single
 * transaction, followed either by the first user's row or by the rows of an SQLite file. A Server
 * keeps just the name of its connection, and the methods fetch the handle by it. A table called
 * service is the sign that a clinic exists, which decides between creating, joining and refusing.
 * Failures travel as exceptions: they leave the transaction first, and are then reworded through
 * plainReason. Neither create nor copyFrom calls check, so a caller that wants its refusals
 * beforehand must run it first.
 */
#include "ServerSetup.h"
#include "core/PasswordHash.h"
#include "db/Connection.h"
#include "db/PostgresSchema.h"
#include "db/Query.h"
#include "db/Schema.h"
#include "db/Transaction.h"
#include "platform/ui/Guard.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

namespace serversetup
{
namespace
{

// The pattern is a case-sensitive regular expression searched anywhere in the text, so a literal
// dot must be escaped and alternatives are parted by a bar. A new entry that overlaps another must
// stand before it to win.
struct Reason {
    const char *pattern; // in the driver's text
    const char *words;   // what the technician is told
};

// The refusals a technician meets, from the first that matches.
const Reason reasons[] = {
    {"password authentication failed",
     "The server refused the password of the data source's user: check Username= and Password= "
     "in the ODBC data source."},
    {"no pg_hba\\.conf entry",
     "The server does not accept connections from this PC: add a line for the clinic's network to "
     "the server's pg_hba.conf and reload the server (see README)."},
    {"database \"[^\"]*\" does not exist",
     "The database named by the data source (Database=) does not exist on the server: create it, "
     "owned by the clinic's user (see README), or correct Database=."},
    {"role \"[^\"]*\" does not exist",
     "The user named by the data source (Username=) does not exist on the server: create it (see "
     "README), or correct Username=."},
    {"Data source name not found",
     "There is no ODBC data source of that name on this PC: add it to /etc/odbc.ini or "
     "~/.odbc.ini (see README)."},
    {"Can't open lib|file not found",
     "The ODBC driver that the data source names is not installed on this PC: install "
     "odbc-postgresql."},
    {"could not connect|Connection refused|could not translate host name|timeout expired|"
     "No route to host|Is the server running",
     "The server cannot be reached from this PC: check Servername= and Port= of the data source, "
     "that the server runs, and that it listens on the network (listen_addresses, see README)."},
    {"permission denied",
     "The data source's user lacks a right on the server that the clinic needs (see README: the "
     "user should own the clinic's database)."},
};

// The one value of a statement that must answer.
QVariant valueOf(QSqlDatabase d, const QString &sql)
{
    return db::Query::selectOne(d, sql).value(0);
}

// The clinic's tables as this server needs them, from the one schema of the program.
QStringList schemaStatements()
{
    return db::postgresStatements(db::scriptStatements(db::clinicSchemaSql()));
}

// Runs the statements in order and stops at the first refusal. It opens no transaction itself; the
// callers wrap it in one, so that a schema that fails halfway is not left behind. The message
// carries the first 200 characters of the statement, enough to recognise it.
void runStatements(QSqlDatabase d, const QStringList &statements)
{
    QSqlQuery q(d);
    for (const QString &s : statements)
        if (!q.exec(s))
            ui::fail(q.lastError().text() + QStringLiteral("\n") + s.left(200));
}

// The rows of one table of the SQLite file copied into the server's table of that name; values
// take the server column's type. Returns the number of rows.
int copyTable(QSqlDatabase file, QSqlDatabase server, const QString &table)
{
    // PostgreSQL folds unquoted names to lower case, so the table is looked up by its lower-case
    // name, whatever case the file uses.
    const QSqlRecord target = server.record(table.toLower());
    QSqlQuery rows(file);
    rows.setForwardOnly(true);
    if (!rows.exec(QStringLiteral("select * from \"%1\"").arg(table)))
        ui::fail(rows.lastError().text());
    const QSqlRecord source = rows.record();
    QList<QSqlField> into; // the server column of each of the file's columns
    for (int i = 0; i < source.count(); ++i) {
        // QSqlRecord::indexOf ignores case, so a file column USRNAME finds the server's usrname.
        // The list into follows the file's column order; one index c therefore serves the row
        // read, the column's type and the placeholder bound. Server columns that the file lacks
        // are left out of the insert and get their defaults.
        const int at = target.indexOf(source.fieldName(i));
        if (at < 0)
            ui::fail(QStringLiteral("The table %1 of the file has a column %2 that the server's "
                                    "table lacks.")
                         .arg(table, source.fieldName(i)));
        into << target.field(at);
    }
    QStringList names, marks;
    for (const QSqlField &f : into) {
        names << f.name();
        marks << QStringLiteral("?");
    }
    // Removes any rows the schema's own statements put in, so that the table ends up with the
    // file's rows alone and these cannot collide with starting rows.
    db::Query::execute(server, QStringLiteral("delete from ") + table.toLower());
    QSqlQuery insert(server);
    if (!insert.prepare(
            QStringLiteral("insert into %1 (%2) values (%3)")
                .arg(table.toLower(), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))))
        ui::fail(insert.lastError().text());
    int count = 0;
    while (rows.next()) {
        // Counted before the row is handled, so the messages below name the first row as row 1.
        ++count;
        for (int c = 0; c < into.size(); ++c) {
            const QMetaType type = into.at(c).metaType();
            // SQLite can store any type in most columns, so each value is fitted to the server
            // column. For an integer column, the text "12" becomes 12, blank text becomes a null
            // of that type, and "abc" stops the copy. Blank text in a text column stays as it is.
            // A failed convert does not keep the old value, which is why the message reads
            // rows.value(c) again.
            QVariant v = rows.value(c);
            const bool number = type.id() == QMetaType::Int || type.id() == QMetaType::LongLong ||
                                type.id() == QMetaType::Double;
            // SQLite lets a number column hold empty text; the server keeps no value there.
            if (v.isNull() || (number && v.toString().trimmed().isEmpty()))
                v = QVariant(type);
            else if (v.metaType() != type && !v.convert(type))
                ui::fail(QStringLiteral("Row %1 of the table %2 holds \"%3\" in the column %4, "
                                        "which the server keeps as a number.")
                             .arg(count)
                             .arg(table, rows.value(c).toString(), into.at(c).name()));
            insert.bindValue(c, v);
        }
        if (!insert.exec())
            ui::fail(QStringLiteral("Row %1 of the table %2: %3")
                         .arg(count)
                         .arg(table, insert.lastError().text()));
    }
    return count;
}

} // namespace

// Searches the table from the top and returns the first match's words with the driver's text in
// brackets below. Without a match the result is exactly the trimmed input, which the Server
// constructor relies on to tell the two cases apart.
QString plainReason(const QString &driverText)
{
    const QString said = driverText.trimmed();
    for (const Reason &r : reasons)
        if (said.contains(QRegularExpression(QLatin1String(r.pattern))))
            return QLatin1String(r.words) + QStringLiteral("\n(The ODBC driver said: ") + said +
                   QLatin1Char(')');
    return said;
}

Server::Server(const QString &connString) : m_name(db::uniqueConnectionName("init_server"))
{
    try {
        db::openConnection(connString, m_name);
    } catch (const platform::Failure &e) {
        // The program's own first line is for the clinic's staff; the technician gets the reason.
        QString said = e.message();
        // Strips the staff's line together with its line break, so that just the driver's own text
        // is matched and quoted.
        said.remove(db::serverAwayText() + QLatin1Char('\n'));
        const QString reason = plainReason(said);
        // An unchanged text means that no known refusal matched, so the bare driver text gets a
        // sentence in front. Matched words already explain themselves.
        ui::fail(reason == said.trimmed()
                     ? QStringLiteral("The server refused the connection: ") + reason
                     : reason);
    }
}

Server::~Server()
{
    db::removeConnection(m_name);
}

// Hands out the registered connection; false means that a closed one is not opened again here.
// Callers should let go of their copies and queries before the Server ends, because Qt cannot
// remove a connection cleanly while it is in use.
QSqlDatabase Server::db() const
{
    return QSqlDatabase::database(m_name, false);
}

// Looks in the current schema only, so a clinic in another schema of the same database does not
// count. With no current schema the comparison yields null, the count is 0 and the answer is
// false.
bool Server::hasClinic() const
{
    return valueOf(db(), QStringLiteral("select count(*) from pg_catalog.pg_tables where "
                                        "schemaname = current_schema() and lower(tablename) = "
                                        "'service'"))
               .toInt() > 0;
}

// Changes nothing on the server. The tests build on each other: the kind of server comes first
// because the later queries read PostgreSQL's own catalog, and the schema must exist before a
// right on it can be asked for.
QString Server::check() const
{
    QSqlDatabase d = db();
    if (!db::Dialect::of(d).isPostgres())
        ui::fail(
            QStringLiteral("The data source does not lead to a PostgreSQL server: the clinic's "
                           "PCs share a PostgreSQL database."));
    const QSqlRecord who = db::Query::selectOne(
        d, QStringLiteral("select current_user, current_database(), current_schema(), "
                          "pg_encoding_to_char(encoding) from pg_database where datname = "
                          "current_database()"));
    // current_schema() is null when the search path names no existing schema; toString turns that
    // into the empty text tested below.
    const QString user = who.value(0).toString(), database = who.value(1).toString();
    const QString schema = who.value(2).toString(), encoding = who.value(3).toString();
    if (encoding != QLatin1String("UTF8"))
        ui::fail(QStringLiteral("The database %1 keeps its text as %2, but the clinic's Thai texts "
                                "need UTF8. Create the database again with UTF8 (see README):\n"
                                "    createdb -O %3 -E UTF8 -T template0 %1")
                     .arg(database, encoding, user));
    if (schema.isEmpty())
        ui::fail(QStringLiteral("The user %1 has no schema to keep tables in, in the database %2 "
                                "(its search_path names none that exists).")
                     .arg(user, database));
    const QString found =
        QStringLiteral("The server is ready for the clinic: database %1 in UTF8, user %2 ")
            .arg(database, user);
    if (!hasClinic()) {
        // Asked only while there are no tables yet: a PC that joins an existing clinic creates
        // none and can do without this right.
        if (!valueOf(d, QStringLiteral("select has_schema_privilege(current_schema(), 'CREATE')"))
                 .toBool())
            ui::fail(QStringLiteral("The user %1 may not create tables in the database %2 (schema "
                                    "%3). Make the user the database's owner (see README):\n"
                                    "    ALTER DATABASE %2 OWNER TO %1;")
                         .arg(user, database, schema));
        return found + QStringLiteral("may create its tables.");
    } else if (!valueOf(d, QStringLiteral("select has_table_privilege('service', "
                                          "'SELECT, INSERT, UPDATE, DELETE')"))
                    .toBool()) {
        ui::fail(QStringLiteral("The user %1 may not read and write the clinic's tables in the "
                                "database %2: give this PC's data source the user that created "
                                "them (the first PC's).")
                     .arg(user, database));
    }
    return found + QStringLiteral("may use its tables.");
}

// Does its work inside the transaction and reports through out. A PC that finds the clinic there
// leaves the lambda early, so created stays false and the caller learns that it joined. Any
// platform::Failure is thrown on with a plainer text, so a returned Outcome means that the
// transaction went through.
Outcome Server::create(const FirstUser &user) const
{
    QSqlDatabase d = db();
    Outcome out;
    try {
        db::inTransaction(d, [&] {
            // Two PCs set up at once: the write lock lets one create, the other then joins.
            if (hasClinic())
                return;
            runStatements(d, schemaStatements());
            // The table receives the result of password::hash, so out.password is the one place
            // from which the caller can still tell the technician a generated password.
            out.password = user.password.isEmpty() ? password::generate() : user.password;
            db::Query::execute(d,
                               QStringLiteral("insert into market (USRNAME, PASSWD, NAME, AC1) "
                                              "values (:pusr, :ppass, :pname, 1)"),
                               {{QStringLiteral("pusr"), user.name},
                                {QStringLiteral("ppass"), password::hash(out.password)},
                                {QStringLiteral("pname"), user.displayName}});
            // Set last, after the tables and the user's row have both succeeded.
            out.created = true;
        });
    } catch (const platform::Failure &e) {
        ui::fail(QStringLiteral("Creating the clinic's tables on the server failed, so none was "
                                "kept. ") +
                 plainReason(e.message()));
    }
    // An Outcome that says the PC joined carries no password, since no user was made.
    if (!out.created)
        out.password.clear();
    return out;
}

void Server::copyFrom(const QString &sqliteClinicFile) const
{
    // Must come before the copying, because copyTable empties each table before filling it.
    if (hasClinic())
        ui::fail(QStringLiteral("The server's database holds a clinic already: a clinic is copied "
                                "into an empty database only."));
    QSqlDatabase d = db();
    const QString fileName = db::uniqueConnectionName(QStringLiteral("init_copy"));
    QTextStream out(stdout);
    try {
        // This handle and the queries on it live inside the try block, so they are gone when
        // either removeConnection below runs.
        QSqlDatabase file = db::openSqliteFile(sqliteClinicFile, fileName);
        // Built once because the list is used twice: whole, to make the tables, and filtered at
        // the end for the key sequences.
        const QStringList statements = schemaStatements();
        db::inTransaction(d, [&] {
            runStatements(d, statements);
            QSqlQuery tables(file);
            // Leaves out SQLite's internal tables, such as sqlite_sequence, which have no
            // counterpart on the server.
            if (!tables.exec(QStringLiteral("select name from sqlite_master where type = 'table' "
                                            "and name not like 'sqlite%' order by name")))
                ui::fail(tables.lastError().text());
            QStringList names;
            while (tables.next())
                names << tables.value(0).toString();
            // The names are gathered first and the query is finished, so no read of sqlite_master
            // stays open while copyTable runs its own queries on the same connection.
            tables.finish();
            for (const QString &table : names) {
                // The stock balance is formed afresh from the movement lines below; the
                // server's tables are of this program's schema version, whatever the file's.
                if (table.compare(QLatin1String("stock_balance"), Qt::CaseInsensitive) == 0 ||
                    table.compare(QLatin1String("schema_version"), Qt::CaseInsensitive) == 0)
                    continue;
                // QSqlDatabase::record gives an empty record for a table the server does not know.
                // Stopping here keeps the rows of such a table from being left out unnoticed.
                if (d.record(table.toLower()).isEmpty())
                    ui::fail(QStringLiteral("The file has a table %1 that the clinic's database "
                                            "does not have.")
                                 .arg(table));
                out << "  " << table << ": " << copyTable(file, d, table) << " rows\n";
                // Flushed per table so that the technician sees progress during a long copy. The
                // lines appear before the commit: if a later table fails, the rows already
                // reported are undone too.
                out.flush();
            }
            db::rebuildStockBalance(d);
            // The automatic row keys go on after the rows copied.
            QStringList sequences =
                statements.filter(QRegularExpression(QStringLiteral("^select setval\\(")));
            // These statements already ran with the rest of the schema, while the tables were
            // without the file's rows. Inserting rows with explicit keys does not move a
            // PostgreSQL sequence, so without this second run a later insert could be given a key
            // that a copied row holds.
            runStatements(d, sequences);
        });
    } catch (const platform::Failure &e) {
        // Removed here as well because ui::fail throws, and the call at the end of the method is
        // then not reached.
        db::removeConnection(fileName);
        ui::fail(QStringLiteral("Copying the clinic into the server failed, so nothing was kept "
                                "there. ") +
                 plainReason(e.message()));
    }
    db::removeConnection(fileName);
}

} // namespace serversetup
