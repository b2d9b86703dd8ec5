/*
 * Chooses which recogniser dictation gets: the factory given to setRecoContextFactory when one is
 * set, else a new PocketSphinx context.
 */
#include "platform/dictation/speechreco.h"

#include "platform/dictation/pocketsphinxreco.h"

namespace ris {

namespace {

RecoContextFactory &factory()
{
    static RecoContextFactory f;
    return f;
}

} // namespace

QString SpeechRecoResult::GetText(int start, int count, bool) const
{
    // Clamping start first keeps n from going negative: with 3 elements, start 5 gives from 3, n 0
    // and an empty text.
    const qsizetype from = std::clamp<qsizetype>(start, 0, m_elements.size());
    const qsizetype n =
        count < 0 ? m_elements.size() - from : std::min<qsizetype>(count, m_elements.size() - from);
    return m_elements.mid(from, n).join(QLatin1Char(' '));
}

std::unique_ptr<SpeechRecoContext> createSharedRecoContext()
{
    if (factory())
        return factory()();
    return std::make_unique<PocketSphinxRecoContext>();
}

void setRecoContextFactory(RecoContextFactory f)
{
    factory() = std::move(f);
}

} // namespace ris
