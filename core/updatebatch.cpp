/*
 * Checks the signature on an update's command lines, writes them to a file and starts it, and also
 * holds the administrators' side that makes the keys and signs the lines. RunUpdateBatch goes from
 * announcement to stored lines, signature check, date expansion, file and start, and gives up at
 * the first step that fails. Signing and checking both build their bytes with
 * UpdateBatchSignedContent, so a change to that method invalidates the signatures already stored.
 * The run flag and the starter are shared by the whole process.
 */
#include "core/updatebatch.h"

#include "core/compat.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/settings.h"
#include "database/updatebatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <array>
#include <sodium.h>
#include <stdexcept>

namespace ris {

namespace {

const QString PublicKeyName = QStringLiteral("ris-update.pub");
const QString SecretKeyName = QStringLiteral("ris-update.key");
const QLatin1String DatePlaceholder("{date}");

bool s_ran = false;

// QProcess::startDetached also has an optional process-id argument, which a std::function of three
// arguments cannot fill in; this wrapper leaves it at its default.
bool startDetached(const QString &program, const QStringList &arguments,
                   const QString &workingFolder)
{
    return QProcess::startDetached(program, arguments, workingFolder);
}

// A static inside the function is built on first use, so it is ready even if another file's static
// initialiser sets a starter.
UpdateBatchStarter &starter()
{
    static UpdateBatchStarter s = startDetached;
    return s;
}

bool sodiumReady()
{
    // sodium_init gives 0 on the first success, 1 when it was already initialised and -1 on
    // failure, hence the test for 0 or more. The answer is kept, so a failed start is not tried
    // again in this run.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// A key file holds one line of base64; anything longer than a key's line is not a key file.
QByteArray readKeyFile(const QString &path, qsizetype keyBytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The read is capped, so a large file named by mistake is not loaded whole. Trimming removes
    // the line end that writeKeyFile adds, which strict decoding would reject.
    QByteArray text = f.read(4096).trimmed();
    const auto decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    // The text may be a secret key, so it is overwritten before the buffer is released.
    text.fill('\0');
    // The size tells the two kinds of key apart: a public key is 32 bytes and a secret key 64, so
    // giving one file in place of the other yields an empty result. Callers see the same empty
    // result for a file that cannot be opened.
    if (!decoded || decoded.decoded.size() != keyBytes)
        return {};
    return decoded.decoded;
}

void writeKeyFile(const QString &path, const unsigned char *key, size_t size,
                  QFileDevice::Permissions permissions)
{
    QFile f(path);
    QByteArray text =
        QByteArray(reinterpret_cast<const char *>(key), qsizetype(size)).toBase64() + '\n';
    // NewOnly makes the open fail if the file exists, even when it appeared after the caller's own
    // check. The permissions are given at creation, so a secret key is not readable by others for
    // a moment first. The flush brings out a write error while it can still be reported.
    const bool written = f.open(QIODevice::WriteOnly | QIODevice::NewOnly, permissions) &&
                         f.write(text) == text.size() && f.flush();
    text.fill('\0');
    if (!written)
        throw std::runtime_error(QStringLiteral("The key file %1 cannot be written: %2")
                                     .arg(path, f.errorString())
                                     .toStdString());
}

} // namespace

void SetUpdateBatchStarter(UpdateBatchStarter s)
{
    starter() = s ? std::move(s) : UpdateBatchStarter(startDetached);
}

void ResetUpdateBatchRun()
{
    s_ran = false;
}

// The line end after every line, the last included, keeps the division into lines part of what is
// signed: "ab", "c" gives other bytes than "a", "bc". An empty list gives empty content.
QByteArray UpdateBatchSignedContent(const QStringList &lines)
{
    QByteArray content;
    for (const QString &line : lines)
        content += line.toUtf8() + '\n';
    return content;
}

QStringList ExpandUpdateBatchLines(const QStringList &lines,
                                   const std::function<QDate()> &serverDate)
{
    QStringList out;
    QString date;
    for (const QString &line : lines) {
        if (!line.endsWith(DatePlaceholder, Qt::CaseSensitive)) {
            out << line;
            continue;
        }
        // The date is fetched at the first line that needs it and reused, so all lines of one
        // batch carry the same day even around midnight.
        if (date.isNull())
            date = compat::formatDate(serverDate(), QStringLiteral("Short Date"))
                       .replace(QLatin1Char('/'), QLatin1Char('.'));
        // With a short date of 3/15/2024, "copy app{date}" becomes "copy app_3.15.2024.exe" plus
        // the switches. The slashes had to go because they would be read as folder separators. The
        // "F" is a separate line of the output, so the result can be longer than the input.
        out << line.left(line.size() - DatePlaceholder.size()) + QLatin1Char('_') + date +
                   QStringLiteral(".exe /c /i /q /h /r /k /y")
            << QStringLiteral("F");
    }
    return out;
}

QString UpdatePublicKeyFile(const QString &programFolder)
{
    const QString configured =
        GetSetting(QStringLiteral("RIS"), QStringLiteral("Update"), QStringLiteral("PublicKey"));
    // absoluteFilePath leaves an absolute setting as it is and joins a relative one to the program
    // folder.
    return QDir(programFolder).absoluteFilePath(configured.isEmpty() ? PublicKeyName : configured);
}

bool VerifyUpdateBatch(const QByteArray &content, const QString &signature,
                       const QString &publicKeyFile)
{
    if (!sodiumReady())
        return false;
    const QByteArray key = readKeyFile(publicKeyFile, crypto_sign_PUBLICKEYBYTES);
    const auto sig = QByteArray::fromBase64Encoding(signature.trimmed().toLatin1(),
                                                    QByteArray::AbortOnBase64DecodingErrors);
    // The sizes are checked first because the verify call takes bare pointers and reads a fixed
    // number of bytes from the key and the signature.
    if (key.isEmpty() || !sig || sig.decoded.size() != crypto_sign_BYTES)
        return false;
    return crypto_sign_verify_detached(
               reinterpret_cast<const unsigned char *>(sig.decoded.constData()),
               reinterpret_cast<const unsigned char *>(content.constData()), size_t(content.size()),
               reinterpret_cast<const unsigned char *>(key.constData())) == 0;
}

bool RunUpdateBatch(const QString &programFolder)
{
    // Both the exiting log-off and the unload come here; the update runs on the first only.
    if (s_ran)
        return false;
    // Set before the work starts, so a failed attempt also uses up the one run and the second
    // caller does not try again.
    s_ran = true;
    try {
        db::Connection &c = session().connection();
        if (db::updateAnnouncement(c) != QLatin1String("1"))
            return false;
        const QString file = programFolder + QStringLiteral("/tmpRISUpdate.Bat");
        // Done before the signature check, so that an earlier batch does not stay behind when this
        // one is refused.
        QFile::remove(file);
        const QStringList stored = db::updateBatchLines(c);
        // The check comes before the file is written, so a file the administrators did not sign
        // never lands beside the program, not even unrun. What they signed is the lines as
        // stored: filling in the day's date is this program's own step, and an update announced
        // over several days stays the one they approved.
        const std::optional<db::UpdateBatchSignature> signature = db::updateBatchSignature(c);
        if (!signature || !VerifyUpdateBatch(UpdateBatchSignedContent(stored), signature->signature,
                                             UpdatePublicKeyFile(programFolder)))
            return false;
        const QStringList lines = ExpandUpdateBatchLines(stored, [] { return GetServerDate(); });
        // Written aside and renamed: a file cut short by a full disk is never the one started.
        QSaveFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        // Single write results need no check: QSaveFile remembers a write error and commit() then
        // returns false, leaving no file under the final name.
        for (const QString &line : lines)
            out.write(line.toUtf8() + '\n');
        if (!out.commit())
            return false;
        // The shell gets the file as its argument, so the file needs no execute permission.
        return starter()(QStringLiteral("/bin/sh"), {file}, programFolder);
    } catch (...) {
        return false;
    }
}

void MakeUpdateKeys(const QString &folder)
{
    if (!sodiumReady())
        throw std::runtime_error("The signature library could not be started.");
    const QDir dir(folder);
    if (!QDir().mkpath(folder))
        throw std::runtime_error(
            QStringLiteral("The folder %1 cannot be made.").arg(folder).toStdString());
    const QString publicFile = dir.absoluteFilePath(PublicKeyName);
    const QString secretFile = dir.absoluteFilePath(SecretKeyName);
    // Both names are checked before anything is written, so one old file stops the whole step and
    // new and old halves are not mixed.
    for (const QString &f : {publicFile, secretFile})
        if (QFileInfo::exists(f))
            throw std::runtime_error(
                QStringLiteral("%1 exists already; a key pair is never overwritten.")
                    .arg(f)
                    .toStdString());
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> pk{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> sk{};
    crypto_sign_keypair(pk.data(), sk.data());
    try {
        // The secret half goes first and is wiped from memory once stored. If the public half then
        // fails, the handler removes the secret file, so no half pair is left to block the next
        // attempt.
        writeKeyFile(secretFile, sk.data(), sk.size(), QFile::ReadOwner | QFile::WriteOwner);
        sodium_memzero(sk.data(), sk.size());
        writeKeyFile(publicFile, pk.data(), pk.size(),
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    } catch (...) {
        // Needed for the case where writing the secret file itself threw, before the wipe above
        // was reached.
        sodium_memzero(sk.data(), sk.size());
        QFile::remove(secretFile);
        throw;
    }
}

int SignUpdateBatch(db::Connection &c, const QString &secretKeyFile)
{
    if (!sodiumReady())
        throw std::runtime_error("The signature library could not be started.");
    QByteArray sk = readKeyFile(secretKeyFile, crypto_sign_SECRETKEYBYTES);
    if (sk.isEmpty())
        throw std::runtime_error(
            QStringLiteral("%1 holds no update signing key.").arg(secretKeyFile).toStdString());
    // The signature covers the lines as they are at this read, before date expansion. Any later
    // edit to them makes RunUpdateBatch refuse the batch until it is signed again.
    const QStringList lines = db::updateBatchLines(c);
    const QByteArray content = UpdateBatchSignedContent(lines);
    std::array<unsigned char, crypto_sign_BYTES> sig{};
    crypto_sign_detached(
        sig.data(), nullptr, reinterpret_cast<const unsigned char *>(content.constData()),
        size_t(content.size()), reinterpret_cast<const unsigned char *>(sk.constData()));
    sodium_memzero(sk.data(), size_t(sk.size()));
    db::storeUpdateBatchSignature(
        c, QString::fromLatin1(
               QByteArray(reinterpret_cast<const char *>(sig.data()), sig.size()).toBase64()));
    return int(lines.size());
}

} // namespace ris
