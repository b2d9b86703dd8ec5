#pragma once

#include <QString>

namespace ris::db {

// Salted Argon2id hashes in libsodium's self-describing string form, so a hash made with other
// costs (the fast ones the tests use) still verifies.
enum class HashCost { Interactive, Minimal };

QString hashPassword(const QString &password, HashCost cost = HashCost::Interactive);
bool verifyPassword(const QString &hash, const QString &password);

// A hash of a random password with the costs of a real one, made once per process. A log-in
// that finds no usable user verifies against it, so it takes as long as a wrong password.
const QString &dummyPasswordHash();

// How many times verifyPassword has run the hash function, for tests that check every refused
// log-in pays for one verification.
int passwordVerifications();

} // namespace ris::db
