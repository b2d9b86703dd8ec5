// The assessment's patient: the patient types and their per-user captions, the search by
// surname or number (directly, else through the patient list, which may register a walk-in),
// what a found patient fills in, and the reset of the entry when the type changes.

#include "cashiering/frmassess.h"

#include "core/compat.h"
#include "core/failure.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/flexgrid.h"
#include "core/widgets/gridcelleditor.h"
#include "core/widgets/inputhelpers.h"
#include "database/connection.h"
#include "database/dberror.h"
#include "database/requestsave.h"
#include "dialogs/clsassessinfo.h"
#include "dialogs/frmpatientlist.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace ris {

namespace {

// The search goes from the boxes to a lookup and back: cmdFind_Click turns the typed text into a
// text and a search kind, asks AssessmentInfo() for the patient, and opens the modal patient list
// when that direct lookup finds nothing. Either way fillFoundPatient copies what the lookup loaded
// into the boxes, so a successful lookup has to come before it. The m_searching flag keeps a
// second search from starting inside the first. The captions are kept apart from this, as settings
// with a default for each patient type.
const QString kCaptionApp = QStringLiteral("VORIVARIDIRAVAD");
const QString kCaptionSection = QStringLiteral("FORMASSESS");

struct PatientTypeCaption {
    int code;
    const char *key;
    const char *defaultCaption;
};

// Reading and renaming captions both work from this table, so a new type needs a row here as well
// as its own case in optionOf.
const PatientTypeCaption kCaptions[] = {
    {frmAssess::typeWalkIn, "OPDCASHOPTION", "OPD CASH"},
    {frmAssess::typeOutPatient, "OPD", "OUTPATIENT"},
    {frmAssess::typeInPatient, "IPD", "INPATIENT"},
};

const PatientTypeCaption &captionOf(int code)
{
    for (const PatientTypeCaption &c : kCaptions)
        if (c.code == code)
            return c;
    // An unlisted code falls back to the second row, the outpatient one, which matches the default
    // branch of optionOf. Reordering the table would change this fallback.
    return kCaptions[1];
}

QString readCaption(const PatientTypeCaption &c)
{
    return GetSetting(kCaptionApp, kCaptionSection, QString::fromLatin1(c.key),
                      QString::fromLatin1(c.defaultCaption));
}

} // namespace

OptionButton *frmAssess::optionOf(int code) const
{
    switch (code) {
    case typeWalkIn:
        return optWalkin;
    case typeInPatient:
        return optConfined;
    default:
        return optReg;
    }
}

void frmAssess::ReadPatientTypeCaptions()
{
    for (const PatientTypeCaption &c : kCaptions)
        optionOf(c.code)->setText(readCaption(c));
}

void frmAssess::RenamePatientType(int code)
{
    const PatientTypeCaption &c = captionOf(code);
    const QString answer = InputBox(QStringLiteral("Set option description :"),
                                    QStringLiteral("Diagnostic Imaging System"));
    // An empty answer saves nothing, so the caption stored before stays.
    if (!answer.isEmpty())
        SaveSetting(kCaptionApp, kCaptionSection, QString::fromLatin1(c.key), answer);
    // The caption is read back from the settings instead of taken from the answer, so an empty
    // answer shows the stored or default text and not a blank option.
    optionOf(code)->setText(readCaption(c));
}

int frmAssess::PatientTypeCode() const
{
    if (optWalkin->value())
        return typeWalkIn;
    if (optConfined->value())
        return typeInPatient;
    // With neither of the other options set, the type is outpatient, so callers get a usable code
    // even when no option is chosen.
    return typeOutPatient;
}

int frmAssess::SearchKindOf(const QString &text)
{
    bool numeric = false;
    const QString trimmed = compat::trim(text);
    // The number test runs on the trimmed text: " 1234 " gives kind 2, while "SANTOS" gives kind
    // 3. Empty text does not convert and also ends as 3.
    trimmed.toDouble(&numeric);
    if (text.startsWith(QLatin1Char('T')) || text.endsWith(QLatin1Char('B')) ||
        (numeric && !trimmed.isEmpty()))
        return 2;
    return 3;
}

frmAssess::SearchRequest frmAssess::SearchCriteria() const
{
    // The order decides which box wins: a walk-in's hospital number, then the ID number, then the
    // surname. The two numbers are searched as kind 2 without looking at their form.
    if (!txtHospNum->text().isEmpty() && optWalkin->value())
        return {txtHospNum->text(), 2};
    // "CASH" is the marker fillFoundPatient puts in the box for a walk-in picked from the list,
    // not a number to search by. A single character is passed over too.
    if (txtIDNum->text() != QLatin1String("CASH") && txtIDNum->text().size() > 1)
        return {txtIDNum->text(), 2};
    return {txtSname->text(), SearchKindOf(txtSname->text())};
}

void frmAssess::setHospNumText(const QString &text)
{
    txtHospNum->setText(text);
}

void frmAssess::setSurnameText(const QString &text)
{
    txtSname->setText(text);
}

void frmAssess::txtSname_Change()
{
    // A changed surname no longer belongs to the numbers and names beside it. Left in place, the
    // old numbers would win over the new surname in SearchCriteria.
    for (QLineEdit *b : {txtIDNum, txtHospNum, txtFname, txtMname})
        b->clear();
    // Exams stay closed until fillFoundPatient opens them again for a found patient.
    fraExams->setEnabled(false);
}

void frmAssess::txtSname_KeyPress(int &keyAscii)
{
    if (keyAscii == 13) {
        // Zeroing the key consumes the Enter before the search starts.
        keyAscii = 0;
        cmdFind_Click();
        return;
    }
    keyAscii = UpperCaseKey(keyAscii);
}

void frmAssess::fillFoundPatient(bool cashNumber, bool fileNumberLast)
{
    const clsAssessInfo &p = AssessmentInfo();
    const Session &s = session();
    // A new patient starts without the addresses and numbers typed for the one before.
    ClearContactBoxes();
    // The surname goes in first because txtSname_Change blanks the ID, hospital number, first and
    // middle names and closes the exams frame. Set later, it could wipe boxes already filled here.
    txtSname->setText(p.LastName());
    txtFname->setText(p.FirstName());
    txtHospNum->setText(p.HospNumber());
    txtIDNum->setText(cashNumber ? QStringLiteral("CASH") : p.Idnumber());
    txtMname->setText(p.MiddleName());
    txtAge->setText(p.Age());
    // The file number is looked up at one of two points, here or after the doctor boxes, as
    // fileNumberLast says. The two conditions exclude each other, so the lookup runs at most once.
    if (s.RisFileNumber && !fileNumberLast)
        txtFileNumber->setText(SearchFileNum(compat::trim(p.HospNumber())));
    fraExams->setEnabled(true);
    txtDoctorID->setText(p.ReqDocID());
    txtDoctor->setText(p.ReqDocName());
    if (s.RisFileNumber && fileNumberLast)
        txtFileNumber->setText(SearchFileNum(compat::trim(p.HospNumber())));
    focusFirstExamCell();
}

void frmAssess::focusFirstExamCell()
{
    if (!grdTable->isVisible() || !grdTable->isEnabled() || grdTable->Rows() < 2)
        return;
    grdTable->setFocus();
    // The entry box over the department cell takes what is typed next.
    if (grdTable->Row() != 1 || grdTable->Col() != colDepartment)
        grdTable->moveTo(1, colDepartment);
    else
        grdTable_EnterCell();
}

void frmAssess::cmdFind_Click()
{
    // The list's exec() keeps handling events, so Find could be called again while it is open. The
    // second call leaves at once.
    if (m_searching)
        return;
    m_searching = true;
    // The destructor releases the guard on each way out, including the early return when no
    // patient is found and a database error.
    struct Done {
        frmAssess *w;
        ~Done()
        {
            w->m_searching = false;
            // An activation while the list or the walk-in window was open comes afterwards.
            if (w->m_activationPending) {
                w->m_activationPending = false;
                frmAssess *window = w;
                // The zero timer runs Form_Activate once control is back in the event loop, after
                // this search has unwound. The lambda holds the window, not this local struct, and
                // having the window as context drops the call if the window is destroyed first.
                QTimer::singleShot(0, window, [window] {
                    if (window->isVisible())
                        window->Form_Activate();
                });
            }
        }
    } done{this};

    const Session &s = session();
    const int code = PatientTypeCode();
    const SearchRequest criteria = SearchCriteria();
    bool found = false;
    try {
        if (AssessmentInfo().PatientInformationFound(code, criteria.kind, criteria.text)) {
            fillFoundPatient(false, false);
            found = true;
        } else {
            // The list is one shared instance, so its type, text, kind and caller are set afresh
            // before it opens, and the caller's name is cleared again once it closes.
            frmPatientList &list = frmPatientList::instance();
            list.setListOption(code);
            list.setComboBoxEnable(false);
            list.setSearchString(txtSname->text());
            list.setSearchField(criteria.kind);
            list.setSearchingForm(objectName());
            list.exec();
            list.setSearchingForm(QString());
            // Only a pick is looked up: a list closed without one keeps the numbers of an
            // earlier pick, which are not this patient's. A walk-in registered from the list
            // is searched by the activation that follows.
            if (!list.isCancel()) {
                // The picked row's type comes as text. One that is not a number is looked up as
                // type 1.
                bool numeric = false;
                const int listCode = list.SearchOption1().toInt(&numeric);
                if (AssessmentInfo().PatientInformationFound(numeric ? listCode : 1, 2,
                                                             list.Idnumber())) {
                    fillFoundPatient(optWalkin->value(), true);
                    found = true;
                    m_examsNext = true;
                }
            }
        }
        // Nobody found leaves the boxes as they are, and no file number or address is fetched.
        if (!found)
            return;
        // A file number is asked for when the patient has a hospital number but the file number
        // box is still blank, so an existing one is kept.
        if (s.RisFileNumber && !compat::trim(txtHospNum->text()).isEmpty() &&
            compat::trim(txtFileNumber->text()).isEmpty())
            CmdNewFileNo_Click();
        if (s.RisPatientEmail)
            LoadStoredEmailAddresses();
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("patient's record"));
    }
}

void frmAssess::LoadStoredEmailAddresses()
{
    const QStringList stored = db::storedEmailAddresses(session().connection(), txtHospNum->text());
    // There are three address boxes: five stored addresses fill them with the first three, and one
    // stored address leaves the other two untouched.
    for (int i = 0; i < stored.size() && i < 3; ++i)
        txtEmailAdd[i]->setText(stored[i]);
}

void frmAssess::ClearPatientEntry()
{
    for (QLineEdit *b : {txtIDNum, txtFname, txtMname, txtDoctorID, txtDoctor, txtSname})
        b->clear();
    txtSname->setFocus();
    txtGross->clear();
    txtAge->clear();
    // The addresses belong to the patient, who is no longer there.
    ClearContactBoxes();
    // The cell editors are hidden before the grid is emptied, so none is left floating over a line
    // that is gone. InitAssessGrid then sets the cleared grid up again.
    editor->hideAll();
    grdTable->Clear();
    InitAssessGrid();
}

} // namespace ris
