/*
 * Gives the Receivable Search dialog its object name, title and starting size.
 */
#include "receivables/frmreceivablesearch.h"

namespace ris {

frmReceivableSearch::frmReceivableSearch()
{
    setObjectName(QStringLiteral("frmReceivableSearch"));
    setWindowTitle(QStringLiteral("Receivable Search"));
    resize(640, 420);
}

} // namespace ris
