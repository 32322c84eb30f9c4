#pragma once
// The clinic's database on a PostgreSQL server, as a technician sets it up: the first PC
// creates its tables (with the first user, or with the rows of a clinic kept so far in an SQLite
// file), the other PCs only join it. Everything the server must allow is checked before
// anything is created, and every refusal is said in plain words; a failed creation leaves the
// database as it was, so the same command can simply be run again.

#include <QSqlDatabase>
#include <QString>

namespace serversetup
{

// What the first user is made of when the tables are created.
struct FirstUser {
    QString name, displayName;
    QString password; // empty: a generated one
};

struct Outcome {
    bool created = false; // the clinic's tables were made now (else the PC joined them)
    QString password;     // the first user's password when one was made
};

// Plain words for the driver's text of a connection or statement the server refused, followed
// by that text; the text alone when it is none of the refusals a technician meets.
QString plainReason(const QString &driverText);

// The open server connection of the set-up; closed and removed at the end.
class Server
{
public:
    explicit Server(const QString &connString); // throws ui::Failure in plain words
    ~Server();
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    QSqlDatabase db() const;
    bool hasClinic() const; // the clinic's tables are there already

    // Checks what the clinic needs of the server: PostgreSQL, a UTF8 database, and the right
    // to create tables there (when they are not there yet) or to use them (when they are).
    // Returns what it found, in a line for the technician; throws ui::Failure in plain words.
    QString check() const;

    // Creates the tables and the first user in one transaction, unless another PC has just
    // created them; throws ui::Failure in plain words, leaving the database as it was.
    Outcome create(const FirstUser &user) const;

    // Creates the tables and copies every row of the SQLite clinic file into them, in one
    // transaction; the server must hold no clinic yet. Throws ui::Failure in plain words.
    void copyFrom(const QString &sqliteClinicFile) const;

private:
    QString m_name;
};

} // namespace serversetup
