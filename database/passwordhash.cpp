/*
 * Makes and checks password hashes through libsodium, and keeps one throwaway hash for log-ins
 * without a usable user. Each function that calls the library goes through ensureSodium first. The
 * shared state is the verification counter and two function statics, which C++ initialises once
 * even when threads race.
 */
#include "database/passwordhash.h"

#include "database/dberror.h"

#include <QAtomicInt>
#include <sodium.h>

namespace ris::db {

// sodium_init gives 0 at the first start and 1 when already started, so only a negative result is
// a failure. The result is kept, so after a failure every later call throws too.
static void ensureSodium()
{
    static const int ready = sodium_init();
    if (ready < 0)
        throw DbError(QStringLiteral("The password library could not be started."));
}

QString hashPassword(const QString &password, HashCost cost)
{
    ensureSodium();
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    const auto ops = cost == HashCost::Interactive ? crypto_pwhash_OPSLIMIT_INTERACTIVE
                                                   : crypto_pwhash_OPSLIMIT_MIN;
    const auto mem = cost == HashCost::Interactive ? crypto_pwhash_MEMLIMIT_INTERACTIVE
                                                   : crypto_pwhash_MEMLIMIT_MIN;
    // Each call draws a new salt, so the same password gives a different text every time; compare
    // through verifyPassword, not by equality.
    if (crypto_pwhash_str_alg(out, pw.constData(), size_t(pw.size()), ops, mem,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw DbError(QStringLiteral("The password could not be hashed (out of memory)."));
    return QString::fromLatin1(out);
}

static QAtomicInt s_verifications;

bool verifyPassword(const QString &hash, const QString &password)
{
    ensureSodium();
    // Returns before the counter, since no hash function runs for an empty hash.
    if (hash.isEmpty())
        return false;
    s_verifications.fetchAndAddRelaxed(1);
    const QByteArray h = hash.toLatin1();
    const QByteArray pw = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(), size_t(pw.size())) == 0;
}

const QString &dummyPasswordHash()
{
    static const QString hash = [] {
        ensureSodium();
        unsigned char random[32];
        randombytes_buf(random, sizeof random);
        // Base64 turns the 32 random bytes into 44 plain characters, a password that survives the
        // conversion to UTF-8 unchanged.
        return hashPassword(QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(random), sizeof random).toBase64()));
    }();
    return hash;
}

int passwordVerifications()
{
    return s_verifications.loadRelaxed();
}

} // namespace ris::db
