/*
 * For builds without libfprint: no reader is found, none is available.
 */
#include "platform/fingerprint/libfprintreader.h"

namespace ris::fingerprint {

std::unique_ptr<Reader> openLibfprintReader(QString *)
{
    return nullptr;
}

bool libfprintAvailable()
{
    return false;
}

} // namespace ris::fingerprint
