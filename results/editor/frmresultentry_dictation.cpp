// Dictation into the result box.
#include "results/worklist/frmresultentry.h"

#include "core/failure.h"

#include <QPushButton>
#include <QTextCursor>

namespace ris {

namespace {

// Why dictation did not start or stop, by the recogniser's number; the recogniser's own words
// (the missing model file, the device's error) go behind the box's details.
QString dictationFailureLine(const DictationError &e)
{
    switch (e.number()) {
    case DictationError::NoModel:
        return QStringLiteral("The speech recognition model is not installed on this "
                              "workstation.");
    case DictationError::NoInputDevice:
        return QStringLiteral("No sound input device could be opened on this workstation.");
    case DictationError::NotLoaded:
        return QStringLiteral("No dictation topic is loaded.");
    default:
        return QStringLiteral("Dictation could not be started or stopped.");
    }
}

} // namespace

void frmResultEntry::cmdDictate_Click()
{
    try {
        if (cmdDictate->text() == QLatin1String("Dictate")) {
            if (!RecoContext) {
                std::unique_ptr<SpeechRecoContext> context = createSharedRecoContext();
                std::unique_ptr<SpeechRecoGrammar> grammar = context->CreateGrammar(1);
                grammar->DictationLoad(QString(), 0);
                connect(context.get(), &SpeechRecoContext::Recognition, this,
                        &frmResultEntry::RecoContext_Recognition);
                RecoContext = std::move(context);
                DictationGrammar = std::move(grammar);
            }
            DictationGrammar->DictationSetState(1);
            SetDictateCaption(true);
        } else if (cmdDictate->text() == QLatin1String("Stop")) {
            DictationGrammar->DictationSetState(0);
            SetDictateCaption(false);
        }
    } catch (const DictationError &e) {
        ShowFailure(e, QStringLiteral("Error %1: %2").arg(e.number()).arg(dictationFailureLine(e)));
    }
}

void frmResultEntry::SetDictateCaption(bool on)
{
    cmdDictate->setText(on ? QStringLiteral("Stop") : QStringLiteral("Dictate"));
}

void frmResultEntry::RecoContext_Recognition(int, const SpeechRecoResult &result)
{
    const QString phrase = result.GetText(0, -1, true);
    if (phrase.isEmpty())
        return;
    // Only the phrase goes in: the result's formatting, tables and pictures stay.
    QTextCursor c = txtInterpretation->textCursor();
    c.setPosition(c.selectionStart());
    c.insertText(QStringLiteral(" ") + phrase);
    txtInterpretation->setTextCursor(c);
}

} // namespace ris
