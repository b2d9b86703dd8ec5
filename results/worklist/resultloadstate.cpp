/*
 * Works out which buttons, menus and editing the result window offers once a result is loaded. The
 * four save buttons come first, from explicit rights if given, else from the result's state;
 * inquiry-only mode then clears them.
 */
#include "results/worklist/resultloadstate.h"

namespace ris {

ResultLoadState resultLoadState(const ResultLoadInputs &in)
{
    const bool q = in.inquiryOnly;
    const bool sv = in.savedResult && in.verified;
    ResultLoadState s{};
    if (in.verifyRights) {
        s.draft = in.verifyRights->draft;
        s.draftPrint = in.verifyRights->draftPrint;
        s.verify = in.verifyRights->verify;
        s.verifyPrint = in.verifyRights->verifyPrint;
    } else {
        s.draft = !sv;
        // Saved, verified and with edits left, a result still gets no draft buttons, because sv
        // alone turns both off.
        s.draftPrint = !sv && !(in.verified && in.editsLeft);
        s.verify = s.verifyPrint = in.mayVerify && !(in.verified && !in.editsLeft);
    }
    s.directPrintVerify = in.savedResult;
    // Must follow both branches, or explicit rights would survive inquiry-only mode.
    if (q)
        s.draft = s.draftPrint = s.verify = s.verifyPrint = s.directPrintVerify = false;

    s.pacs = in.setupPacs && !q;
    s.versions = !q;
    s.previousResults = !q;
    s.draftHistory = in.draftHistory && !q;
    s.filmsVisible = in.filmFunctions;
    s.filmsReleased = !q;
    s.filmsUsed = !q && !in.ultrasound;
    s.templates = !q;
    s.dictate = in.setupDictation;
    s.codedTemplatesButton = !sv;
    s.fileMenuVisible = !sv;

    // A pending request starts unlocked; a verified one only while it has edits left.
    s.editorReadOnly = q || (in.verified && !in.editsLeft);
    s.datePickers = !q && in.verified && in.editsLeft;
    s.inquiryCaption = q;
    return s;
}

} // namespace ris
