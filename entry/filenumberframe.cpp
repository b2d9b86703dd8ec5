/*
 * Proposes, checks and stores the patient's radiology file number for an entry window. A proposal
 * is built from the section's setup row and remembered with its class prefixes, so storing can
 * tell an untouched proposal from a typed number. Checking and storing both look for another
 * patient who holds the number. The button actions and the leave check show failures in a message
 * box, while storeNumber() lets exceptions through, so a request save that calls it inside its
 * transaction can roll back.
 */
#include "entry/filenumberframe.h"

#include "core/audit.h"
#include "core/clsfunction.h"
#include "core/failure.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "database/connection.h"
#include "platform/components/components.h"

#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

// Throws when the session has no search component, so calls belong inside reported(). The
// component is shared through the session, which is why callers set RevenueID before they search.
components::RadiologySearchComponent &patientSearch()
{
    if (!session().PatientSearch)
        throw std::runtime_error("Object variable or With block variable not set (PatientSearch)");
    return *session().PatientSearch;
}

// A database or component failure, in the failure box of the entry windows under `firstLine`.
template <class F> void reported(const QString &firstLine, F &&work)
{
    // Whatever work() changed before it threw stays changed. Callers that must know whether it
    // finished set a flag as its last step.
    try {
        work();
    } catch (const std::exception &e) {
        ShowFailure(e, firstLine, kTitle);
    }
}

} // namespace

QString fileNumberAssignedTo(const db::FileNumberRecord &r)
{
    return QStringLiteral("The File Num. ") + r.FileNum + QStringLiteral(" is assigned to ") +
           r.LastName + QStringLiteral(", ") + r.FirstName + QStringLiteral(" ") + r.MiddleName +
           QStringLiteral(". ");
}

FileNumberFrame::FileNumberFrame(const Widgets &widgets, const PatientBoxes &patient,
                                 Options options)
    : QObject(widgets.txtFileNumber), m_w(widgets), m_patient(patient),
      m_options(std::move(options))
{
    // Filled in here so that proposal() can call it without testing for an empty function.
    if (!m_options.isFoundationPatient)
        m_options.isFoundationPatient = [](const QString &n) { return CheckBrovaskPatient(n); };
}

QString FileNumberFrame::sectionCode() const
{
    return m_options.section ? m_options.section() : session().CurrentRevenueID;
}

void FileNumberFrame::pickNumber()
{
    reported(readFailureLine(QStringLiteral("file number list")), [this] {
        components::RadiologySearchComponent &search = patientSearch();
        const QString revenue = sectionCode();
        search.RevenueID = revenue;
        if (search.PatientListing(m_patient.lastName->text(),
                                  components::RadiologySearchComponent::FileNumberListing, true)) {
            m_w.txtFileNumber->setText(search.FileNum.FileNum);
            m_w.txtFileNumber->setFocus();
        }
        search.RevenueID = revenue;
    });
}

QString FileNumberFrame::proposal()
{
    const Session &s = session();
    // Forgotten before the call, so a failed read or a missing setup row leaves holdsProposal()
    // false.
    m_proposal.clear();
    m_classPrefixes.clear();
    const db::RecordSet rs =
        s.connection().call(QStringLiteral("Radiology..Sp_RadioFileNoSetup"), {sectionCode()});
    if (rs.eof())
        return QString();
    // Blank or non-numeric text converts to 0, which makes the first number 1.
    const qint64 last = rs.text(QStringLiteral("FileNumber")).trimmed().toLongLong();
    QString prefixes;
    if (m_options.classPrefixes) {
        prefixes = m_options.classPrefixes(m_patient.number->text());
    } else {
        // Each prefix goes in front of what is already there, so a patient of both kinds gets the
        // foundation prefix first, then the HMO one.
        if (IsHMOByClass(m_patient.number->text()))
            prefixes = s.SetupHMOFileNum + prefixes;
        if ((m_options.foundationSite.isEmpty() || s.SiteCode == m_options.foundationSite) &&
            m_options.isFoundationPatient(m_patient.number->text().trimmed()))
            prefixes = s.SetupBrovaskFileNum + prefixes;
    }
    m_classPrefixes = prefixes;
    // With class prefixes "BH", section prefix "X" and a last number of "0041", the proposal is
    // "BHX42": leading zeros are lost in the conversion. Nothing is reserved yet; that waits for
    // storeNumber().
    m_proposal = prefixes + rs.text(QStringLiteral("FileNoPrefix")) + QString::number(last + 1);
    return m_proposal;
}

void FileNumberFrame::proposeNewNumber()
{
    // Stays false when the read failed. The user has then seen the failure, and asking to generate
    // a number would only follow one box with another.
    bool proposed = false;
    reported(readFailureLine(QStringLiteral("next file number")), [&] {
        m_w.txtFileNumber->setText(proposal());
        proposed = true;
    });
    if (proposed)
        confirmNewNumber();
}

void FileNumberFrame::confirmNewNumber()
{
    // Each Yes proposes again and asks again while no number comes, as "*New" followed by
    // this check would; the buttons end as the innermost answer left them, then as a Yes
    // leaves them.
    bool answeredYes = false;
    for (;;) {
        const QString text = m_w.txtFileNumber->text();
        if (!text.isEmpty() && text != QLatin1String(" ")) {
            m_w.CmdNewFileNo->setEnabled(!m_options.newOffWithNumber);
            m_w.cmdSaveFileNum->setEnabled(true);
            break;
        }
        // No is the default button, so a stray Enter does not generate a number.
        if (MsgBox(QStringLiteral("Do you want to generate a new File Number?"),
                   vbYesNo | vbQuestion | vbDefaultButton2,
                   QStringLiteral("Confirmation")) != vbYes) {
            MsgBox(QStringLiteral("User cancelled the transaction!"));
            m_w.CmdNewFileNo->setEnabled(true);
            m_w.cmdSaveFileNum->setEnabled(true);
            break;
        }
        answeredYes = true;
        bool proposed = false;
        reported(readFailureLine(QStringLiteral("next file number")), [&] {
            m_w.txtFileNumber->setText(proposal());
            proposed = true;
        });
        // The failure has been shown. Leaving the loop here keeps a lasting database error from
        // bringing the question back endlessly.
        if (!proposed)
            break;
    }
    // Must come after the loop because it overrides the buttons set there. After Yes, no number,
    // then No, the loop turns "*New" on and this turns it off again.
    if (answeredYes) {
        m_w.CmdNewFileNo->setEnabled(false);
        m_w.cmdSaveFileNum->setEnabled(true);
        m_w.txtFileNumber->setVisible(true);
        m_w.txtFileNumber->setFocus();
    }
}

// Returns true on every path, even when the lookup fails; the failure is shown and the box keeps
// its text.
bool validateFileNumberBox(QLineEdit *box, QLineEdit *hospNo, const QString &revenueID)
{
    const QString text = box->text();
    if (text.isEmpty())
        return true;
    reported(readFailureLine(QStringLiteral("file number")), [&] {
        components::RadiologySearchComponent &search = patientSearch();
        search.RevenueID = revenueID.isEmpty() ? session().CurrentRevenueID : revenueID;
        if (!search.FileNumFound(text))
            return;
        // Held in a local record because the search object is shared and a later search can
        // replace its FileNum.
        const db::FileNumberRecord found = search.FileNum;
        if (hospNo->text().trimmed() == found.HospNum)
            return;
        offerReplacementNumber(box, found);
    });
    return true;
}

// A ControlNum of "0000000123" gives "0000000124", and a blank one gives "0000000001". No section
// or class prefix is added, and m_proposal is not touched, so the result is normally stored as a
// typed number.
void offerReplacementNumber(QLineEdit *box, const db::FileNumberRecord &holder)
{
    if (MsgBox(fileNumberAssignedTo(holder) +
                   QStringLiteral("Do you want to use a computer generated number?"),
               vbYesNo | vbQuestion) == vbYes)
        box->setText(QStringLiteral("%1").arg(holder.ControlNum.trimmed().toLongLong() + 1, 10, 10,
                                              QLatin1Char('0')));
    else
        box->clear();
}

bool FileNumberFrame::validateNumber()
{
    return validateFileNumberBox(m_w.txtFileNumber, m_patient.hospNo, sectionCode());
}

// Decided by text alone: changing one character makes it a typed number, and typing the proposal
// back makes it a proposal again.
bool FileNumberFrame::holdsProposal() const
{
    return !m_proposal.isEmpty() && m_w.txtFileNumber->text().trimmed() == m_proposal;
}

db::StoredFileNumber FileNumberFrame::storeNumber()
{
    const Session &s = session();
    db::FileNumberEntry e;
    e.RevenueID = sectionCode();
    e.FileNum = m_w.txtFileNumber->text().trimmed();
    e.HospNum = m_patient.hospNo->text().trimmed();
    e.LastName = m_patient.lastName->text().trimmed();
    e.FirstName = m_patient.firstName->text().trimmed();
    e.MiddleName = m_patient.middleName->text().trimmed();
    e.UserID = ActingUser();
    // Read before the reservation, since a successful store clears the proposal and its prefixes.
    e.proposed = holdsProposal();
    e.classPrefixes = m_classPrefixes;
    const db::StoredFileNumber stored = db::reserveFileNumber(s.connection(), e);
    if (stored.outcome == db::StoredFileNumber::Outcome::Stored) {
        // The number stored may differ from the one proposed, so the box takes the stored one.
        m_w.txtFileNumber->setText(stored.FileNum);
        // Cleared only on success. A second save then sends the same text as a typed number, while
        // a refused one keeps its proposal for another try.
        m_proposal.clear();
        m_classPrefixes.clear();
    }
    return stored;
}

void FileNumberFrame::saveNumber()
{
    // A box of blanks passes this test and is trimmed in storeNumber(), so the Empty outcome below
    // still needs its message.
    if (m_w.txtFileNumber->text().isEmpty()) {
        MsgBox(QStringLiteral("No file number found!"));
        return;
    }
    reported(saveFailureLine(QStringLiteral("file number")), [this] {
        const db::StoredFileNumber stored = storeNumber();
        switch (stored.outcome) {
        case db::StoredFileNumber::Outcome::Empty:
            MsgBox(QStringLiteral("No file number found!"));
            return;
        case db::StoredFileNumber::Outcome::HeldByAnother:
            if (m_options.refusalOffersNumber) {
                offerReplacementNumber(m_w.txtFileNumber, stored.holder);
                return;
            }
            MsgBox(fileNumberAssignedTo(stored.holder) +
                       QStringLiteral("It cannot be saved for this patient."),
                   vbExclamation);
            return;
        case db::StoredFileNumber::Outcome::Stored:
            MsgBox(QStringLiteral("File Number Saved!"));
            if (!m_options.logPhrase.isEmpty())
                FunctionLibrary().Update_LogFile(session().CurrentEmployeeID, m_options.logPhrase);
            return;
        }
    });
}

} // namespace ris
