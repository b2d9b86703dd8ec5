#pragma once

// The workstation update at exit. While the hospital record announces an update, the program
// writes the update's lines beside itself as "tmpRISUpdate.Bat" and leaves it running under
// /bin/sh as it ends, but only when the lines carry the administrators' signature, checked with
// the public key installed on the workstation (never one from the database).

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace ris {

namespace db {
class Connection;
}

// Starts the command file: program, arguments, working folder; true when it started. The real one
// starts it detached, so it runs on after the program; tests record the call instead.
using UpdateBatchStarter = std::function<bool(const QString &program, const QStringList &arguments,
                                              const QString &workingFolder)>;
// An empty starter puts the real one back.
void SetUpdateBatchStarter(UpdateBatchStarter starter);
// The step runs once per program run; this makes the next call a first one again (tests).
void ResetUpdateBatchRun();

// The whole step: the announcement, the lines, the signature check, the file and its start, on
// the session's connection. True when the command file was started. Nothing is shown and nothing
// is thrown: any failure ends the step, and the program ends as it would without an update.
bool RunUpdateBatch(const QString &programFolder);

// What the administrators sign: the lines as stored, each ended by "\n", in UTF-8.
QByteArray UpdateBatchSignedContent(const QStringList &lines);
// The lines as written: a line ending in "{date}" becomes its text before the placeholder, "_",
// the server's date in the short date form with "." for "/", and ".exe /c /i /q /h /r /k /y",
// followed by a line "F". The date is asked for only when a line needs it.
QStringList ExpandUpdateBatchLines(const QStringList &lines,
                                   const std::function<QDate()> &serverDate);

// The workstation's public key file: the installation setting RIS \ Update \ PublicKey (a
// relative path is taken from the program folder), else ris-update.pub in the program folder.
QString UpdatePublicKeyFile(const QString &programFolder);
// True only when `signature` (base64) is a valid Ed25519 signature of `content` under the key in
// `publicKeyFile` (its base64 on one line); a missing or malformed key or signature is false.
bool VerifyUpdateBatch(const QByteArray &content, const QString &signature,
                       const QString &publicKeyFile);

// The administrators' side; both throw std::runtime_error (or db::DbError) with the reason.
// Writes a new key pair into `folder`: ris-update.pub (for the workstations) and ris-update.key
// (readable by its owner only). Existing key files are never overwritten.
void MakeUpdateKeys(const QString &folder);
// Signs the update lines now in the database with the secret key in `secretKeyFile` and stores
// the signature. Gives the number of lines signed.
int SignUpdateBatch(db::Connection &c, const QString &secretKeyFile);

} // namespace ris
