// The result window's load: the request, its saved result, patient, technologist and reading
// radiologist, then the state of its buttons and editor, and the reading block's labels by site
// and section.
#include "core/clsfunction.h"
#include "core/clspatientinfo.h"
#include "core/failure.h"
#include "core/lookups.h"
#include "core/msgbox.h"
#include "core/sections.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/storedprocs.h"
#include "core/twips.h"
#include "core/usersetup.h"
#include "core/widgets/windowplacement.h"
#include "database/connection.h"
#include "database/resultload.h"
#include "database/sections.h"
#include "dialogs/clsrequestsearch.h"
#include "platform/richtext/rtf.h"
#include "platform/search/codesearchcomponent.h"
#include "results/worklist/frmresultentry.h"

#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

namespace ris {

namespace {

// Fills the result window once, on the first call of ensureLoaded, which runs Form_Load and
// remembers whether the window stayed open. Form_Load works in a fixed order because its steps
// pass data through the window's own boxes and members: the section decides ReqGType, the saved
// result is read with it, and the patient and radiologist steps then fill just what that result
// left empty. The button state and the site and section labels come last, since they depend on
// what was loaded and override earlier settings. An exception derived from std::exception anywhere
// in the load is reported, closes the window and makes the load return false.
const QString kResultEntry = QStringLiteral("Result Entry");

// A null field becomes an empty string, so an unset date leaves its box blank.
QString shownDateTime(const db::Field &f, const QString &pattern)
{
    return f.isNull() ? QString() : f.toDateTime().toString(pattern);
}

// The patient's file number in the sections of a form code.
QString fileNumberOfForm(const clsPatientInfo &p, const QString &form)
{
    // The codes are compared exactly, case included, and two sections answer to a long and a short
    // code. A form code outside this list gives an empty number, which leaves the file number box
    // blank.
    if (form == QLatin1String("CTSCAN"))
        return p.CTNum();
    if (form == QLatin1String("XRAY"))
        return p.XRayNum();
    if (form == QLatin1String("ULTRA"))
        return p.UltraNum();
    if (form == QLatin1String("MRI") || form == QLatin1String("MS"))
        return p.MRINum();
    if (form == QLatin1String("MAMMO") || form == QLatin1String("MG"))
        return p.MAMMONum();
    if (form == QLatin1String("OBULTRA"))
        return p.OBNum();
    if (form == QLatin1String("NUCLEAR"))
        return p.NucNum();
    return {};
}

// A doctor code of the saved result, looked up without a pick list: a code the search does not
// know leaves the boxes as they are.
void lookUpDoctor(const db::Field &code, QLineEdit *codeBox, QLineEdit *nameBox)
{
    // The search component belongs to the session and is shared with its other users, so whatever
    // is changed on it here has to be put back.
    components::CodeSearchComponent *search = session().CodeSearch.get();
    if (!search || code.isNull() || code.text().isEmpty())
        return;
    QString criteria = code.text();
    // SearchMode is switched off for this one call and restored on both ways out, the normal one
    // and the exception. Without the restore in the catch block, a failed lookup would leave later
    // searches in the session without their pick list.
    const bool pickList = search->SearchMode;
    search->SearchMode = false;
    bool found = false;
    try {
        found = search->SearchListing(criteria, components::CodeSearchComponent::DoctorListing);
    } catch (...) {
        search->SearchMode = pickList;
        throw;
    }
    search->SearchMode = pickList;
    if (!found)
        return;
    // The record is read only after a successful search. The code box takes the record's
    // ResultCode, which replaces the code the lookup started from.
    const components::CodeSearchDoctor &d = search->DoctorRecord;
    codeBox->setText(d.ResultCode);
    nameBox->setText(d.FirstName + QLatin1Char(' ') + d.MiddleName + QLatin1Char(' ') + d.LastName);
}

} // namespace

// The started flag is set before Form_Load runs, so a second call, even one made while the load is
// still going on, does not start it again. Later calls return the first outcome; a failed load is
// not retried.
bool frmResultEntry::ensureLoaded()
{
    if (!m_loadStarted) {
        m_loadStarted = true;
        m_loadedOpen = Form_Load();
    }
    return m_loadedOpen;
}

// Returns false when the load closed the window, and true when it stays open, including the early
// return for a request that has neither hospital number nor exam.
bool frmResultEntry::Form_Load()
{
    Session &s = session();
    try {
        placeLoadPanels();
        readRequestSection();

        // Status and request.
        if (ReqStatus.isEmpty())
            ReqStatus = db::savedResultRow(s.connection(), ReqRequestNum, ReqRevenueID)
                            ? QStringLiteral("Y")
                            : QStringLiteral("X");
        // Cleared here because only a saved result sets it again; a new result must start without
        // a verifier.
        VerifierID.clear();
        cmdPreviousresult->setEnabled(true);

        clsRequestSearch search;
        search.setRevenueID(ReqRevenueID);
        // A request picked from the search's list is another request than the one opened: its
        // patient and exam must not be saved under this request's number.
        const bool found = search.Validate(ReqRequestNum) &&
                           search.RequestNum().trimmed() == ReqRequestNum.trimmed();
        if (!found) {
            close();
            MsgBox(QStringLiteral("Request not found! Please notify IRM."), vbCritical);
            return false;
        }
        const QString hospNum = search.HospNum();
        const QString admNum = search.IdNum();
        const QString exam = search.Exam();
        ReqExamID = search.examid();
        ReqRefNum = search.RefNum();
        // Both must be empty to stop here; one of them is enough to go on. The window stays open,
        // but no patient, result or button state is loaded into it.
        if (hospNum.isEmpty() && ReqExamID.isEmpty()) {
            MsgBox(QStringLiteral("Request not found! Please notify IRM."), vbCritical);
            return true;
        }
        InitSuppliesGrid();
        LoadBuildSupplies(ReqExamID, ReqRevenueID, QStringLiteral("S"));
        // These boxes are filled before the result is read because loadSavedResult takes the
        // request number from txtTransNo, not from ReqRequestNum.
        txtHospNo->setText(hospNum);
        txtAdmNo->setText(admNum);
        txtTest->setText(exam);
        txtTransNo->setText(ReqRequestNum);

        bool savedResult = false;
        // Any status but "X" tries the saved result. The flag can still end up false, when the
        // procedure returns no row, and it is this flag, not the status, that goes on to the
        // button rules.
        if (ReqStatus != QLatin1String("X")) {
            savedResult = loadSavedResult(hospNum);
        } else {
            // A new result starts with the exam's name.
            txtInterpretation->setPlainText(
                QString(txtTest->text()).replace(QLatin1Char('`'), QLatin1Char('\'')));
            // Both members take the text as read back from the editor, not the string put in, so a
            // later comparison with plainResultText() is like against like.
            m_loadPlaceholder = m_placedText = plainResultText();
            LoadRequestDetails(ReqRequestNum);
        }

        // Must follow the saved result, whose file number takes precedence over the patient's. A
        // request date that does not parse as MM/dd/yyyy arrives as an invalid QDate and is
        // handled there.
        showLoadedPatient(hospNum, admNum, exam,
                          QDate::fromString(search.TransDate(), QStringLiteral("MM/dd/yyyy")));
        LoadNewLayout();
        LoadHistory();

        // The technologist.
        if (const auto tech = db::resultTechnologist(s.connection(), txtTransNo->text())) {
            txtRadTechID->setText(tech->id);
            txtRadTech->setText(tech->name);
            // Moves the cursor to the start without selecting, so a name longer than the box shows
            // its beginning rather than its end.
            txtRadTech->home(false);
        }

        // Caption, log and versions.
        setWindowTitle(txtPatientName->text() + QLatin1Char(' ') + ReqSectionName +
                       QStringLiteral(" Result Form"));
        cmdView->setText(QStringLiteral("Show Versions"));
        // Taken after both sources of the file number have had their turn, the saved result and
        // the patient's record, so it holds the number the window opened with.
        LoadedFileNum = txtFileNo->text().trimmed();
        FunctionLibrary().Update_LogFile(s.CurrentEmployeeID,
                                         QStringLiteral("Open Retrieve and Inquiry Result: ") +
                                             txtTransNo->text() + QStringLiteral("; "));
        LoadVerifiedVersions();

        presetReadingRadiologist();
        // Comes after the caption is set, because the inquiry suffix is appended to the existing
        // title and would be lost if the title were written later.
        applyLoadButtons(savedResult);
        applyLoadSettings();
        return true;
    } catch (const std::exception &e) {
        ShowFailure(e, readFailureLine(QStringLiteral("result")) +
                           QStringLiteral(" ObjectRef(LoadingMainForm)"));
        close();
        return false;
    }
}

// Which controls the setup shows, the window's place and the panels' places.
void frmResultEntry::placeLoadPanels()
{
    Session &s = session();
    Spellcheck->setVisible(s.RisSpellCheck);
    // With the setting off the button is hidden; with it on, the button keeps the visibility it
    // already had. The image button follows the same rule.
    if (!s.RisInsertTable)
        cmdInsert->hide();
    if (!s.RisInsertImage)
        cmdInsertImage->hide();
    Header_Logo1();
    Header_Logo2();
    LoadWindowPlacement(this, kResultEntry);
    // Positions are given in twips, 1440 to the inch, and converted for this window. At 96 dots
    // per inch 15 twips make a pixel, so pctDiagnosis at 2040, 2100 lands at 136, 140.
    const auto place = [this](QWidget *w, int left, int top) {
        w->move(twipsToPx(left, this), twipsToPx(top, this));
    };
    place(pctDiagnosis, 2040, 2100);
    place(pctToolTip, 1740, 2610);
    place(picSupplies, 150, 3480);
    place(pctInterpretations, 150, 3660);
    place(pctDoctors, 1380, 1440);
    place(pctOptions, 5600, 7500);
    place(pctPrevious, 7500, 6450);
    picPACSLogIn->move(twipsToPx(1380, this), picPACSLogIn->y());
    // The horizontal centre of Shape1 in window coordinates, whatever its parent. With a centre of
    // 400, a panel 200 pixels wide is moved to x = 300, which centres it on the shape.
    const int middle = Shape1->mapTo(this, QPoint(Shape1->width() / 2, 0)).x();
    for (QWidget *w :
         {static_cast<QWidget *>(pctFingerPrint), static_cast<QWidget *>(pctResultVersion)})
        w->move(middle - w->width() / 2, twipsToPx(1050, this));
    place(pctPreviousResults, 1560, 2610);
}

// The request's own section decides the form code and GType of every read.
void frmResultEntry::readRequestSection()
{
    Session &s = session();
    // Without a section row the form code, name and ReqGType keep the values they had, and an
    // empty Gtype in the row does not overwrite ReqGType either. This has to run before
    // loadSavedResult, which passes ReqGType to both of its procedures.
    if (const auto section = db::sectionRow(s.connection(), ReqRevenueID)) {
        ReqSectionForm = section->Form;
        ReqSectionName = SectionDisplayName(section->Form, section->SectionName);
        if (!section->Gtype.isEmpty())
            ReqGType = section->Gtype;
    }

    DepartmentFilter = ReqRevenueID;
}

// The saved interpretation and result; true when the result's row was there.
bool frmResultEntry::loadSavedResult(const QString &hospNum)
{
    Session &s = session();
    // Becomes true through the result procedure alone; finding an interpretation does not count.
    bool savedResult = false;
    // The saved interpretation.
    const db::RecordSet text =
        s.connection().call(QStringLiteral("RADIOLOGY..spRadio_InquiryInterpret"),
                            {ReqGType, txtTransNo->text().trimmed(), hospNum});
    if (!text.eof()) {
        if (const auto row = db::savedResultRow(s.connection(), ReqRequestNum, ReqRevenueID)) {
            ResultEditCount = row->editCount;
            InterpretationEquipment =
                GetInterpretationEquipment(row->interpretationCode, ReqRevenueID);
            setInterpretationStored(text.text(QStringLiteral("Interpretation")));
            // Read back from the editor's document after the stored text was placed in it, so it
            // reflects what the editor holds and not the raw stored form.
            SavedResultText = richtext::plainText(*txtInterpretation->document());
        } else {
            // An interpretation without a result row counts as never edited and has no equipment.
            ResultEditCount = 0;
            InterpretationEquipment.clear();
        }
    }
    // The saved result.
    const db::RecordSet rs = s.connection().call(QStringLiteral("RADIOLOGY..spRadio_InquiryResult"),
                                                 {ReqGType, txtTransNo->text()});
    if (!rs.eof()) {
        savedResult = true;
        txtControlNum->setText(rs.text(QStringLiteral("ControlNum")));
        txtTest->setText(rs.text(QStringLiteral("Examination")));
        const db::Field resultDate = rs.field(QStringLiteral("ResultDate"));
        txtTransDate->setText(shownDateTime(resultDate, QStringLiteral("MM/dd/yyyy HH:mm:ss")));
        txtDoctorID->setText(rs.text(QStringLiteral("DoctorID")));
        // Doctor code "0" stands for a doctor without a code of their own, so the name comes from
        // the DoctorName column; other codes use Doctor. txtDoctorID must therefore be filled
        // first.
        txtDoctor->setText(rs.text(txtDoctorID->text() == QLatin1String("0")
                                       ? QStringLiteral("DoctorName")
                                       : QStringLiteral("Doctor")));
        txtRadioID->setText(rs.text(QStringLiteral("RadiologistID")));
        txtRadio->setText(rs.text(QStringLiteral("Radiologist")));
        txtFileNo->setText(rs.text(QStringLiteral("FileNum")));
        txtRoomNo->setText(rs.text(QStringLiteral("RoomID")));
        // A null date leaves the picker on the date it already shows, as a picker cannot be blank
        // like a text box.
        if (!resultDate.isNull())
            dtpResultDate->setDate(resultDate.toDateTime().date());
        if (const db::Field examDate = rs.field(QStringLiteral("ExamDate")); !examDate.isNull())
            dtpExamDate->setDateTime(examDate.toDateTime());
        txtAdmDate->setText(shownDateTime(rs.field(QStringLiteral("TransDate")),
                                          QStringLiteral("MM/dd/yyyy HH:mm:ss")));
        TranscribedByID = rs.text(QStringLiteral("TranscribedByID"));
        VerifierID = rs.text(QStringLiteral("VerifyByID"));
        SavedResultCode = rs.text(QStringLiteral("Resultcode"));
        // The co-radiologists' boxes are filled by these lookups alone. For the doctor and the
        // radiologist, the lookups come after the saved values were shown: a known code replaces
        // them with the doctor record's, an unknown one leaves the saved text standing.
        lookUpDoctor(rs.field(QStringLiteral("CoRadiologistID")), txtRadioID2, txtRadio2);
        lookUpDoctor(rs.field(QStringLiteral("CoRadiologistID3")), txtRadioID3, txtRadio3);
        lookUpDoctor(rs.field(QStringLiteral("CoRadiologistID4")), txtRadioID4, txtRadio4);
        lookUpDoctor(rs.field(QStringLiteral("DoctorID")), txtDoctorID, txtDoctor);
        lookUpDoctor(rs.field(QStringLiteral("RadiologistID")), txtRadioID, txtRadio);
        txtReason->setText(rs.text(QStringLiteral("ImagingReason")).trimmed());
        txtSurgical->setText(rs.text(QStringLiteral("SurgicalReason")).trimmed());
    }
    return savedResult;
}

void frmResultEntry::showLoadedPatient(const QString &hospNum, const QString &admNum,
                                       const QString &exam, const QDate &requested)
{
    clsPatientInfo patient;
    patient.Search(hospNum, admNum, ReqRevenueID, exam);
    txtSname->setText(patient.LastName());
    txtFname->setText(patient.FirstName());
    txtMname->setText(patient.MiddleName());
    showCivilStatus(patient.CivilStatus());
    showSex(patient.Sex());
    txtBirth->setText(patient.BirthDate());
    // The age on the request's day, as the work list shows it on the request's row and the
    // printed result carries it.
    txtAge->setText(patient.AgeOn(requested.isValid() ? requested : GetServerDate()));
    // The patient's number for this form code is just a fallback; a number saved with the result
    // is kept.
    if (txtFileNo->text().isEmpty())
        txtFileNo->setText(fileNumberOfForm(patient, ReqSectionForm));
    txtTelNum->setText(patient.TelNum());
    // Empty parts are skipped together with their separator. The ZIP code itself is not shown: it
    // decides whether town and province are added.
    QString address;
    if (!patient.HouseStreet().isEmpty())
        address += patient.HouseStreet() + QStringLiteral(", ");
    if (!patient.Barangay().isEmpty())
        address += patient.Barangay() + QStringLiteral(", ");
    if (!patient.ZipCode().isEmpty())
        address += patient.Town() + QStringLiteral(", ") + patient.Province();
    txtAddress->setText(address);
}

// The reading radiologist: the saved one, else the radiologist using the window, else the
// one the pending request names.
void frmResultEntry::presetReadingRadiologist()
{
    Session &s = session();
    ClearDoctorUser();
    QString me;
    LoadDoctorUser(me);
    if (txtRadioID->text().isEmpty()) {
        // Both conditions are needed: a user with a doctor code who is not a radiologist must not
        // become the reader. In that case, as for a user without a code, the radiologist named on
        // the pending request is used, and if there is none the boxes stay empty.
        if (!s.UserDoctorID.isEmpty() && s.UserIsRadiologist) {
            txtRadioID->setText(s.UserDoctorID);
            txtRadio->setText(s.UserDoctorName);
            txtRadiologist->setText(s.UserDoctorName);
        } else if (const auto named =
                       db::pendingRequestRadiologist(s.connection(), ReqRevenueID, ReqRequestNum)) {
            txtRadioID->setText(named->code);
            txtRadio->setText(named->name);
            txtRadiologist->setText(named->name);
        }
    }
}

// Buttons by setup, right, mode and the verified result.
void frmResultEntry::applyLoadButtons(bool savedResult)
{
    Session &s = session();
    // This method gathers the facts, resultLoadState turns them into a decision, and
    // ApplyLoadState puts that on the controls. A new rule for a button belongs in the decision,
    // not in the gathering or the applying.
    ResultLoadInputs in;
    in.mayVerify = s.RightVerifyResult;
    // The restriction hits users without a doctor code; having one is enough here, whether or not
    // the user is a radiologist.
    in.inquiryOnly = s.SetupResultUpdateOnlyByRadiologist && s.UserDoctorID.isEmpty();
    in.verified = IsResultVerified(txtTransNo->text(), ReqGType);
    // The edit count is checked only for a verified result; for an unverified one this stays false
    // without a call.
    in.editsLeft = in.verified && CheckWithEditCount();
    in.savedResult = savedResult;
    in.setupPacs = s.SetupPacs;
    in.setupDictation = s.SetupDictation;
    in.draftHistory = s.RisDraftHistory;
    in.filmFunctions = s.RisFilmFunctions;
    in.ultrasound = ReqSectionForm == QLatin1String("ULTRA");
    // With the setting off, verifyRights keeps its default from ResultLoadInputs.
    if (s.RisVerifyRights)
        in.verifyRights = VerifyRightsButtons();
    ApplyLoadState(resultLoadState(in));
}

// Further settings, and the request's class and case number.
void frmResultEntry::applyLoadSettings()
{
    Session &s = session();
    txtOtherCategory->setEnabled(false);
    const QString lineBreak =
        GetSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("RESULTENTRY"),
                   QStringLiteral("LINEBREAK"), QStringLiteral("False"));
    // The setting counts as on for "True" in any letter case or for any number other than zero:
    // "1" and "-1" show the label, while "0", "False" and other words hide it.
    bool numeric = false;
    const double asNumber = lineBreak.trimmed().toDouble(&numeric);
    lblLineBreaks->setVisible(lineBreak.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                              (numeric && asNumber != 0));
    fraFilenum->setVisible(s.RisFileNumber);
    dtpExamDate->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    ApplySiteAndSectionLabels(s.SiteCode);
    // The dates are compared as text, so ReqProcedureDate has to be in the same MM/dd/yyyy form;
    // one without leading zeros would count as different. The exam date must already be loaded
    // into the picker.
    if (!ReqProcedureDate.isEmpty() && s.RisPacsExamList)
        imgNoteFromPacs->setVisible(dtpExamDate->date().toString(QStringLiteral("MM/dd/yyyy")) !=
                                    ReqProcedureDate);

    // The request's class and case number.
    if (const auto c =
            db::requestClassification(s.connection(), ReqRequestNum, ReqRevenueID, ReqHospNum)) {
        txtPayService->setText(c->mssClassification);
        // Runs after the section labels, so with the setting off the box is hidden even where
        // section C1 has just shown it. When no classification row is found, the box is left as
        // the labels set it.
        if (s.RisMssClassification)
            txtNumcase->setText(c->numCase);
        else
            txtNumcase->hide();
    }
}

// Carries out a finished decision and holds no rules of its own beyond two guards, on the versions
// button and on the caption.
void frmResultEntry::ApplyLoadState(const ResultLoadState &s)
{
    cmdSave->setEnabled(s.draft);
    cmdPrint->setEnabled(s.draftPrint);
    cmdSaveVerify->setEnabled(s.verify);
    cmdPrintVerify->setEnabled(s.verifyPrint);
    cmdDirectPrintVerify->setEnabled(s.directPrintVerify);
    cmdViewImages->setEnabled(s.pacs);
    cmdView->setText(QStringLiteral("Show Versions"));
    // The state can switch this button off but not on: if an earlier step disabled it, it stays
    // disabled even when versions is true.
    cmdView->setEnabled(cmdView->isEnabled() && s.versions);
    cmdPreviousresult->setEnabled(s.previousResults);
    cmdDraftHistory->setEnabled(s.draftHistory);
    cmdFilmsReleased->setVisible(s.filmsVisible);
    cmdFilms->setVisible(s.filmsVisible);
    cmdFilmsReleased->setEnabled(s.filmsReleased);
    cmdFilms->setEnabled(s.filmsUsed);
    cmdCodedTemp->setEnabled(s.templates);
    cmdNormalTemp->setEnabled(s.templates);
    cmdDictate->setEnabled(s.dictate);
    cmdCoded->setEnabled(s.codedTemplatesButton);
    mnuFile->menuAction()->setVisible(s.fileMenuVisible);
    txtInterpretation->setReadOnly(s.editorReadOnly);
    dtpResultDate->setEnabled(s.datePickers);
    dtpExamDate->setEnabled(s.datePickers);
    // The check on the ending keeps the suffix from being added twice if the state is applied
    // again.
    if (s.inquiryCaption && !windowTitle().endsWith(QLatin1String(" -- INQUIRY ONLY")))
        setWindowTitle(windowTitle() + QStringLiteral(" -- INQUIRY ONLY"));
}

// The blocks are separate tests, not alternatives, and run in order, so a later one overrides an
// earlier one. For site VORN and section MM, Label13 first becomes "Technologist" and then
// "Assisted By". Reordering the blocks changes the result.
void frmResultEntry::ApplySiteAndSectionLabels(const QString &siteCode)
{
    const QString section = ReqRevenueID;
    const auto hide = [](std::initializer_list<QWidget *> widgets) {
        for (QWidget *w : widgets)
            w->hide();
    };
    // Setting a caption does not show a hidden label, so for these sites the labels hidden here
    // stay hidden even when a section block below gives them new text.
    if (siteCode == QLatin1String("QELTA") || siteCode == QLatin1String("JX"))
        hide({Label9_3, Label9_4, Label9_5, txtRadioID2, txtRadio2, txtRadio3, txtRadioID3,
              txtRadioID4, txtRadio4, cmdRadio2, cmdRadio3, cmdRadio4});
    if (section == QLatin1String("P4")) {
        Label15->setText(QStringLiteral("NucMed Physician"));
        Label13->setText(QStringLiteral("NucMed Physician"));
        Label9_3->setText(QStringLiteral("Radiologist"));
        Label9_5->setText(QStringLiteral("Radiologist"));
        hide({Label9_4, txtRadio4, cmdRadio4, txtRadioID4, txtRadioID3});
    }
    if (section == QLatin1String("MM")) {
        Label15->setText(QStringLiteral("Physician"));
        Label13->setText(QStringLiteral("Technologist"));
    }
    // P4 is left out so that its own Label13 caption survives. The toolbar positions are indexes
    // into tbrButton, which must reach at least 15.
    if (siteCode == QLatin1String("VORN") && section != QLatin1String("P4")) {
        Label13->setText(QStringLiteral("Assisted By"));
        for (int position : {1, 7, 8, 15})
            tbrButton[position]->setEnabled(false);
    }
    if (section == QLatin1String("NU")) {
        Label15->setText(QStringLiteral("NucMed Physician"));
        Label13->setText(QStringLiteral("NucMed Physician"));
        Label9_5->setText(QStringLiteral("NucTech"));
        hide({Label9_3, txtRadio3, cmdRadio3, Label9_4, txtRadio4, cmdRadio4, txtRadioID4,
              txtRadioID3});
        // Has to come after the VORN block, which disables this button. For VORN with section NU,
        // buttons 1, 7, 8 and 15 are switched off and 1 is switched on again here, leaving 7, 8
        // and 15 off.
        tbrButton[1]->setEnabled(true);
        Label45->show();
    }
    if (section == QLatin1String("C1")) {
        // The 29 leading spaces push the caption to the right within its label; trimming them
        // would shift the text.
        Label15->setText(QString(29, QLatin1Char(' ')) + QStringLiteral("Cardiologist:"));
        Label13->setText(QStringLiteral("Anesthesia:"));
        Label9_3->setText(QStringLiteral("Cardiologist:"));
        Label9_4->setText(QStringLiteral("Vascular:"));
        Label45->show();
        Label45->setText(QStringLiteral("Reffered By:"));
        txtNumcase->show();
    }
}

} // namespace ris
