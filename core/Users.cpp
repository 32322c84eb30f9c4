/*
 * Compares a typed password with the stored value, turns a clear-text value into a hash, and reads
 * the level help files. Call upgradeStoredPassword only after passwordMatches has accepted the
 * same pair, since it hashes the typed text without comparing it again.
 */
#include "core/Users.h"
#include "core/Globals.h"
#include "core/PasswordHash.h"
#include "core/TextFiles.h"
#include "db/Query.h"

namespace users
{

bool passwordMatches(const QString &stored, const QString &typed)
{
    // Nothing typed is no password: an older row stored without one must not open anything.
    if (typed.isEmpty())
        return false;
    return password::isHash(stored) ? password::verify(stored, typed) : stored == typed;
}

void upgradeStoredPassword(const QSqlDatabase &db, const QString &userName, const QString &stored,
                           const QString &typed)
{
    if (password::isHash(stored))
        return;
    // The old value in the where clause keeps a password changed since the read from being
    // overwritten.
    db::Query::execute(
        db,
        QStringLiteral(" update market set PASSWD = :phash "
                       " where USRNAME = :pusrname and coalesce(PASSWD, '') = :pold "),
        {{QStringLiteral("phash"), password::hash(typed)},
         {QStringLiteral("pusrname"), userName},
         {QStringLiteral("pold"), stored}});
}

QString levelHelpText(int level)
{
    // Level 3 reads level3.txt; 0 or 8 reads level.txt.
    const QString name = level >= 1 && level <= 7 ? QStringLiteral("level%1.txt").arg(level)
                                                  : QStringLiteral("level.txt");
    return textfiles::readWhole(my_app_path + name);
}

} // namespace users
