#pragma once

// A list procedure call whose values may hold placeholders for what the dialog knows only when
// it searches: "##" (the search list's text), "@A" and "@B" (the request pick list's search mode
// and text). Each placeholder becomes part of a bound value, so nothing typed can change the call
// itself.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace ris {

struct SearchQuery {
    QString procedure;
    QStringList values;

    // What each placeholder (exact case) stands for in this search.
    using Fills = std::vector<std::pair<QString, QString>>;

    // The values with every placeholder put in. One pass from left to right: a text put in is
    // never searched again, so a typed "@A" or "##" stays as typed.
    QStringList valuesFilled(const Fills &fills) const;
};

} // namespace ris
