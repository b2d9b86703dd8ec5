#pragma once

// The "File Number" frame of the entry windows: the box with the patient's radiology file
// number and its "...", "*New" and "Save" buttons. One class for every window; each hands it
// its own boxes and the few things in which the windows differ.

#include "database/filenumbers.h"

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;
class QPushButton;

namespace ris {

// "The File Num. <n> is assigned to <name>. ": the start of every refusal of a held number.
QString fileNumberAssignedTo(const db::FileNumberRecord &holder);

// The check of a file-number box as the focus leaves it, in every entry window: an empty box, a
// new number or the patient's own (`hospNo`) stands; a number another patient holds is never
// kept silently: the clerk empties the box or takes the number after the highest given
// (ControlNum + 1, ten digits). It never keeps the focus.
bool validateFileNumberBox(QLineEdit *box, QLineEdit *hospNo, const QString &revenueID = QString());
// The question put for a number `holder` holds: Yes writes the number after the highest given
// (ControlNum + 1, ten digits) into the box, No empties it.
void offerReplacementNumber(QLineEdit *box, const db::FileNumberRecord &holder);

class FileNumberFrame : public QObject {
    Q_OBJECT
public:
    struct Widgets {
        QLineEdit *txtFileNumber = nullptr;
        QPushButton *cmdFileNum = nullptr;     // "..."
        QPushButton *CmdNewFileNo = nullptr;   // "*New"
        QPushButton *cmdSaveFileNum = nullptr; // "Save"
    };
    // The window's patient boxes: the visit or admission number and the patient.
    struct PatientBoxes {
        QLineEdit *number = nullptr;
        QLineEdit *hospNo = nullptr;
        QLineEdit *lastName = nullptr;
        QLineEdit *firstName = nullptr;
        QLineEdit *middleName = nullptr;
    };
    struct Options {
        // The foundation prefix goes before a new number only at this site ("" at every site).
        QString foundationSite;
        // Whether the visit or admission is a foundation patient (CheckBrovaskPatient).
        std::function<bool(const QString &number)> isFoundationPatient;
        // The activity-log phrase of a stored number ("" writes none).
        QString logPhrase;
        // The section whose numbers the frame handles; the current section when not given.
        std::function<QString()> section;
        // A number in the box leaves "*New" off (the result window) instead of on.
        bool newOffWithNumber = false;
        // The class prefixes put before the section's prefix of a new number, given the visit
        // or admission number; when not given, the HMO prefix and the foundation prefix as the
        // patient's class asks.
        std::function<QString(const QString &number)> classPrefixes;
        // A "Save" refused for a number another patient holds asks what the leave check asks:
        // the box is emptied or takes the number after the highest given.
        bool refusalOffersNumber = false;
    };

    // The frame lives as long as the box does (it is the box's child).
    FileNumberFrame(const Widgets &widgets, const PatientBoxes &patient, Options options);

    // "...": picks one of the section's numbers into the box.
    void pickNumber();
    // "*New": proposes the section's next number, then confirmNewNumber().
    void proposeNewNumber();
    // With a number in the box the buttons are enabled; with none the user is asked for a new
    // one until a number comes or the answer is No.
    void confirmNewNumber();
    // The focus leaves the box: a number another patient holds is offered a replacement. It
    // never keeps the focus.
    bool validateNumber();
    // "Save": stores the box's number for the patient.
    void saveNumber();

    // Stores the box's number as the request save does too: a proposal is issued from the
    // counter and the box then holds the number stored. Database errors reach the caller.
    db::StoredFileNumber storeNumber();
    // Whether the box still holds the number "*New" proposed.
    bool holdsProposal() const;

private:
    QString proposal();
    QString sectionCode() const;

    Widgets m_w;
    PatientBoxes m_patient;
    Options m_options;
    QString m_proposal;
    QString m_classPrefixes;
};

} // namespace ris
