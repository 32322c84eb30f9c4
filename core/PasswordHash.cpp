/*
 * Hashes and checks passwords with libsodium and makes random ones; hash(), verify() and
 * generate() each start the library first through initSodium().
 */
#include "core/PasswordHash.h"
#include "platform/ui/Guard.h"

#include <sodium.h>

namespace password
{
namespace
{

void initSodium()
{
    // sodium_init() gives 1 when the library is already running, hence the test for 0 or more. The
    // static makes it run once.
    static const bool ok = sodium_init() >= 0;
    if (!ok)
        ui::fail(QStringLiteral("The password library cannot start."));
}

} // namespace

QString hash(const QString &clear)
{
    initSodium();
    const QByteArray utf8 = clear.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    // Interactive limits: a login stays quick on a clinic PC.
    if (crypto_pwhash_str(out, utf8.constData(), utf8.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        ui::fail(QStringLiteral("Not enough memory to protect the password."));
    // The text holds the salt and the limits along with the hash, so verify() needs no other
    // stored value.
    return QString::fromLatin1(out);
}

bool verify(const QString &stored, const QString &clear)
{
    initSodium();
    // A row that still holds clear text is refused here, even when the two texts are equal.
    if (!isHash(stored))
        return false;
    const QByteArray s = stored.toLatin1();
    const QByteArray c = clear.toUtf8();
    return crypto_pwhash_str_verify(s.constData(), c.constData(), c.size()) == 0;
}

bool isHash(const QString &stored)
{
    return stored.startsWith(QLatin1String("$argon2id$"));
}

QString generate(int length)
{
    initSodium();
    // Leaves out i, l, o, I, O, 0 and 1, which are easily misread.
    static const char alphabet[] = "abcdefghjkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    QString out;
    // sizeof counts the closing zero byte, so 56 - 1 gives 55 characters and indexes 0 to 54.
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(alphabet[randombytes_uniform(sizeof alphabet - 1)]);
    return out;
}

} // namespace password
