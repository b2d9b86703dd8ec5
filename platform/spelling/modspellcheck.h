#pragma once

#include <QString>
#include <cstdint>

namespace ris {

// The phonetic code the department dictionary is keyed by. A variant of Soundex on whose values
// the stored rows depend: the first character as it stands, then each group's digit at most once
// per word, wherever its letters stand, R counting "8"; padded with blanks or cut to 4.
QString SoundexCode(const QString &text);
// An empty text has no code; any other text gives SoundexCode of it.
QString GetSoundex(const QString &text);

std::int32_t Min3(std::int32_t a, std::int32_t b, std::int32_t c);
// The edit distance over the full matrix; characters compare exactly.
std::int32_t LevenshteinDistance(const QString &a, const QString &b);
// The word dialog's distance: an empty side costs the other side's length.
std::int32_t LDistance(const QString &a, const QString &b);

} // namespace ris
