#pragma once

#include <optional>

namespace ris {

// What the result window's load found, for the buttons and the editor it leaves.
struct ResultLoadInputs {
    bool mayVerify = false;   // user right 6
    bool inquiryOnly = false; // update only by radiologists, and the user is no doctor
    bool verified = false;    // the saved result names a verifier
    bool editsLeft = false;   // the verified result may be edited once more
    bool savedResult = false; // the saved result was read
    bool setupPacs = false;
    bool setupDictation = false;
    bool draftHistory = false;  // RIS setting 9
    bool filmFunctions = false; // RIS setting 26
    bool ultrasound = false;    // form code "ULTRA"
    // With RIS setting 37 the user's verify rights decide the four save buttons.
    struct Rights {
        bool draft, draftPrint, verify, verifyPrint;
    };
    std::optional<Rights> verifyRights;
};

struct ResultLoadState {
    bool draft, draftPrint, verify, verifyPrint, directPrintVerify;
    bool pacs, versions, previousResults, draftHistory;
    bool filmsVisible, filmsReleased, filmsUsed;
    bool templates, dictate;
    bool codedTemplatesButton, fileMenuVisible;
    bool editorReadOnly;
    bool datePickers;
    bool inquiryCaption;
};

// The state the load leaves. Inquiry-only mode wins over everything that would open a save,
// a verification or an edit, the user's verify rights and a verified result's edits included.
ResultLoadState resultLoadState(const ResultLoadInputs &in);

} // namespace ris
