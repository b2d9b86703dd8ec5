#pragma once

// The reader library of the workstation (libfprint). Its callbacks run on the window thread,
// from the GLib main context that Qt's event loop drives.

#include "platform/fingerprint/reader.h"

namespace ris::fingerprint {

// The first reader libfprint finds, opening; nullptr when it finds none or the program was built
// without it. The reader says connected() once it is open, failed() when it cannot be opened.
std::unique_ptr<Reader> openLibfprintReader(QString *error);

// True when the program was built with libfprint.
bool libfprintAvailable();

} // namespace ris::fingerprint
