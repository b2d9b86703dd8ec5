// The result window's spell check.
#include "results/worklist/frmresultentry.h"

#include "core/failure.h"
#include "core/session.h"
#include "database/dictionary.h"
#include "platform/spelling/spellingengine.h"
#include "results/editor/spellcheckloop.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

namespace ris {

void frmResultEntry::CheckSpelling()
{
    if (m_spellChecking)
        return;
    m_spellChecking = true;
    QPointer<frmResultEntry> self(this);
    try {
        // The department's words are read once for the whole check.
        SpellChecker checker(SpellingEngine::sharedHandle(),
                             db::dictionaryWords(session().connection()));
        runWordLoop(*txtInterpretation, findChild<QCheckBox *>(QStringLiteral("chkStop")),
                    findChild<QLineEdit *>(QStringLiteral("txtCheckWord")), checker);
    } catch (const std::exception &e) {
        // The text stays as the loop left it.
        ShowFailure(e, QStringLiteral("The spelling check could not be completed."));
    }
    if (!self)
        return;
    m_spellChecking = false;
    if (m_closeAfterCheck) {
        m_closeAfterCheck = false;
        close();
    }
}

} // namespace ris
