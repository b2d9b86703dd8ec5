#pragma once

namespace ris {

// Asks for a user id and password a second time through the user verifier, before a save that
// the section setup guards with SetupLoginID. True when the verifier accepted an entry; its
// employee code is then VerifiedEmployeeID (the acting user of the save, ActingUser()), kept
// across log-offs until the next success. Otherwise "Access denied!" is shown and
// VerifiedEmployeeID keeps the code of the last success. The caller stops its action on false.
// A verifier that is missing or fails throws std::runtime_error; a database failure during the
// check throws db::DbError.
bool VerifyUserLogin();

} // namespace ris
