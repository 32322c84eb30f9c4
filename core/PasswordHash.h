#pragma once
// Passwords are kept only as salted Argon2id hashes (libsodium), never in the clear.

#include <QString>

namespace password
{

QString hash(const QString &clear);
// True when clear matches the stored hash.
bool verify(const QString &stored, const QString &clear);
// True when a stored value is one of our hashes (an older row may still hold a clear text).
bool isHash(const QString &stored);
// A random password for a first user.
QString generate(int length = 12);

} // namespace password
