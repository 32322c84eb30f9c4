#pragma once
// Checks of a typed password against the users table `market`, where passwords are kept as
// salted hashes. Rows written before hashing may still hold the clear text; such a row is
// rewritten with its hash at the user's next successful login.

#include <QSqlDatabase>
#include <QString>

namespace users
{

// True when typed is the password stored as stored (a hash, or an older clear text compared
// exactly). An empty typed password never matches.
bool passwordMatches(const QString &stored, const QString &typed);

// Replaces a clear-text password of the user's row by its hash; a stored hash is left alone.
void upgradeStoredPassword(const QSqlDatabase &db, const QString &userName, const QString &stored,
                           const QString &typed);

// The help text of a level: level.txt for nobody, level1.txt to level7.txt; throws ui::Failure
// when the file cannot be read.
QString levelHelpText(int level);

} // namespace users
