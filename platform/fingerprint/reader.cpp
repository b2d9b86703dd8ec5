/*
 * Opens readers through the function set by setReaderFactory, or through libfprint when none is
 * set, and names templates by their hash.
 */
#include "platform/fingerprint/reader.h"

#include "platform/fingerprint/libfprintreader.h"

#include <QCryptographicHash>

namespace ris::fingerprint {

namespace {

ReaderFactory &factory()
{
    static ReaderFactory f;
    return f;
}

} // namespace

std::unique_ptr<Reader> openFirstReader(QString *error)
{
    if (error)
        error->clear();
    if (factory())
        return factory()(error);
    return openLibfprintReader(error);
}

void setReaderFactory(ReaderFactory f)
{
    factory() = std::move(f);
}

ReaderFactory readerFactory()
{
    return factory();
}

QString templateId(const QByteArray &templateBytes)
{
    // Keeps 16 hex digits, the first 8 bytes of the SHA-256.
    return QString::fromLatin1(
        QCryptographicHash::hash(templateBytes, QCryptographicHash::Sha256).toHex().left(16));
}

} // namespace ris::fingerprint
