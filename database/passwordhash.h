#pragma once

#include <QString>

namespace ris::db {

// Salted Argon2id hashes in libsodium's self-describing string form, so a hash made with other
// costs (the fast ones the tests use) still verifies.
enum class HashCost { Interactive, Minimal };

QString hashPassword(const QString &password, HashCost cost = HashCost::Interactive);
bool verifyPassword(const QString &hash, const QString &password);

} // namespace ris::db
