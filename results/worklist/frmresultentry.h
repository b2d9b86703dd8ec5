#pragma once

#include "core/filedialog.h"
#include "core/forms.h"
#include "core/widgets/clsrtftable.h"
#include "core/widgets/richtextbox.h"
#include "platform/dictation/speechreco.h"
#include "results/worklist/resultloadstate.h"

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QString>

#include <memory>

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QAction;
class QMenu;
class QTabWidget;
class QTimer;
class QVBoxLayout;

namespace ris {

class FileNumberFrame;
class FlexGrid;
class FormattingToolbar;
class RichTextBox;
class asRuler1;
class GridCellEditor;
class TypingFocus;
class OptionButton;
class ResultPageBlocks;
class CheckBox;

// The four commands that stage a result for printing; they differ as the staging table says.
enum class StagingWriter { Preview, DirectPrintVerify, PrintVersion, VerifyPrint };

// The result window: one request of one examination, its context and the result being read.
// The work list opens a new instance for each request; the print preview works on the shared one.
class frmResultEntry : public QDialog, public SharedInstance<frmResultEntry> {
    Q_OBJECT
    friend class SharedInstance<frmResultEntry>;
    // The request the work list and the preview hand over, before the window loads.
    Q_PROPERTY(QString propRequestnum MEMBER ReqRequestNum)
    Q_PROPERTY(QString propRevenueID MEMBER ReqRevenueID)
    Q_PROPERTY(QString propGType MEMBER ReqGType)
    Q_PROPERTY(QString PropHospNum MEMBER ReqHospNum)
    Q_PROPERTY(QString PropRequestStatus MEMBER ReqStatus)
    Q_PROPERTY(QString PropProcedureDate MEMBER ReqProcedureDate)

public:
    explicit frmResultEntry(QWidget *parent = nullptr);
    ~frmResultEntry() override;

    // Set before the window loads; each is kept as given.
    void setPropRevenueID(const QString &v) { ReqRevenueID = v; }
    void setPropGType(const QString &v) { ReqGType = v; }
    void setPropRequestnum(const QString &v) { ReqRequestNum = v; }
    void setPropHospNum(const QString &v) { ReqHospNum = v; }
    void setPropRequestStatus(const QString &v) { ReqStatus = v; }
    void setPropProcedureDate(const QString &v) { ReqProcedureDate = v; }

    // Replaces the interpretation with stored rich text (backticks for apostrophes).
    void setInterpretationStored(const QString &stored);
    // Whether the result holds text of the user's own: not empty, and not the text the window
    // itself put there (a new result's exam name, the template taken last).
    bool holdsTypedText() const;
    // Puts a stored template in place of the whole result as one edit, which Undo takes back;
    // over typed text only when the user agrees. False when the text was kept.
    bool takeTemplate(const QString &stored);
    // Whether closing now would lose text: the result differs from the one saved or loaded.
    bool hasUnsavedText() const;

    // Fills the window for the request set above, once per window. False when the window closed
    // itself instead (the request was not found, or a read failed); it then must not be shown.
    bool ensureLoaded();
    bool Form_Load();
    // The closing steps: the log, the viewer's unload, the ongoing mark and the placement. Run
    // once, by the first close.
    void Form_Unload();

    // The window's key handling; keys of its controls come here too.
    void Form_KeyDown(int keyCode);
    // The character that goes on in place of `ch`: the stored text keeps no apostrophes.
    static QChar Form_KeyPress(QChar ch);
    // Moves a dragged panel so its top-left corner sits at `twipsPoint` of the window.
    void Form_DragDrop(QWidget *source, const QPoint &twipsPoint);

    // The request in hand.
    QString ReqRevenueID;
    QString ReqGType;
    QString ReqRequestNum;
    QString ReqHospNum;
    QString ReqStatus;
    QString ReqProcedureDate;

    // State shared by loading, saving and printing.
    QString ReqExamID;
    QString ReqRefNum;
    QString VerifierID;
    QString TranscribedByID;
    QString SavedResultCode;
    int ResultEditCount = 0;
    QString InterpretationEquipment;
    QString SavedResultText;
    QString LoadedFileNum;
    clsRTFtable *TableBuilder = nullptr;
    QString PatientBirthDate;
    bool SaveAsVerified = false;
    bool VerifyRequested = false;
    bool PrintRequested = false;
    QString SelectedVersion;

    // Hidden data fields.
    QFrame *Picture1;
    QLineEdit *txtTransNo, *txtHospNo, *txtAdmNo, *txtTest, *txtControlNum, *txtTransDate,
        *txtAdmDate, *txtRoomNo, *txtDoctorID, *txtDoctor, *txtRadioID, *txtRadio, *txtSname,
        *txtFname, *txtMname, *txtBirth, *txtAge, *txtTelNum, *txtAddress, *txtPayService,
        *txtInterpretationCode;
    OptionButton *optSex[2];
    OptionButton *optCivil[6];
    QDateEdit *dtpResultDate;
    QTextEdit *RichTextBox[13]; // 2 to 12
    QPushButton *cmdDirectPrintVerify;

    // Entry panel: the patient header, the reading block and the editor.
    QFrame *pctEntry;
    QFrame *Picture2;
    QFrame *Shape1;
    QLineEdit *txtPatientName, *txtHospitalNo, *txtRefPhysician, *txtPatientAddress, *txtIDNum,
        *txtTransNum, *txtRoomNum, *txtAgeSex, *txtAdmDiagnosis, *txtReason, *txtSurgical;
    QLabel *Label15, *Label13, *Label45, *Label9_3, *Label9_4, *Label9_5, *lblFinalize,
        *lblExamDate;
    QLineEdit *txtRadiologist, *txtRadTech, *txtRadTechID, *txtDateVerified, *txtRadio3,
        *txtRadioID3, *txtRadio2, *txtRadioID2, *txtNumcase, *txtRadio4, *txtRadioID4;
    QDateEdit *dtpExamDate;
    QGroupBox *fraFilenum;
    QLineEdit *txtFileNo;
    QPushButton *cmdFileNum, *CmdNewFileNo, *cmdOk;
    QLabel *imgNoteFromPacs;
    QPushButton *cmdRadiologist, *cmdRadCode, *cmdRadio2, *cmdRadio3, *cmdRadio4, *cmdRadio,
        *cmdDoctor, *cmdCoded;
    asRuler1 *asRuler11;
    QFrame *picInfo;
    QLabel *lblVersioNum, *lblPageNum, *Label38;
    FormattingToolbar *tbrFormatting;
    QAction *tbrButton[17]; // positions 1 to 16
    QHash<QString, QIcon> imlToolbarIcons;
    ris::RichTextBox *txtInterpretation;
    QLabel *lblLineBreaks;

    // Button bar.
    QFrame *pctButtons;
    QPushButton *cmdSave, *cmdPrint1, *cmdPrint, *cmdSaveVerify, *cmdPrintVerify, *cmdView,
        *cmdViewImages, *cmdPreviousresult, *cmdClose, *cmdCodedTemp, *cmdNormalTemp,
        *cmdDraftHistory, *Spellcheck, *cmdInsert, *cmdInsertImage, *cmdDictate, *cmdFilmsReleased,
        *cmdFilms, *cmdOptions;

    // Floating panels, placed by the load.
    QFrame *pctInterpretations, *pctDoctors, *picSupplies, *pctOptions, *pctPrevious,
        *pctResultVersion, *pctFingerPrint, *pctReasonEdit, *picPACSLogIn, *pctDiagnosis,
        *pctToolTip, *pctPreviousResults, *fraOptions;
    FlexGrid *grdInterpretations, *grdDoctors, *grdSupplies, *grdVersions, *grdList, *grdOldfile;
    QLineEdit *txtInterpretSearch, *txtEntry, *txtRevenueID, *txtVerifier, *txtDateVerification,
        *txtUserID, *txtOtherCategory, *txtUserNamePACS, *txtPasswordPACS;
    QPushButton *cmdOkPACS, *cmdCancelPACS, *cmdCloseVersion, *cmdPrintVersion;
    QLabel *lblReader1;
    QLineEdit *txtResultDate1;
    QTabWidget *SSTab1;
    QFrame *fraList, *frmOLDFiles;
    ris::RichTextBox *txtInterpretPreview;
    QTextEdit *txtInterpretPreview2, *txtPrevResult, *txtReasonEdit, *txtDiagnosis,
        *txtSurgicalToolTip, *txtRemarks, *txtViewPrevInterpret;
    CheckBox *chkClassification[4];
    CheckBox *chkOthers;
    QTimer *tmrStartSpell;
    QMenu *mnuFile;
    QAction *mnuSaveAs, *mnuOpen;

    // The request's own details, the header copied from them and the clinical history.
    void LoadRequestDetails(const QString &requestNum);
    void LoadNewLayout();
    void LoadHistory();
    // The four save buttons as the user's verify rights allow.
    void ApplyVerifyRights();
    ResultLoadInputs::Rights VerifyRightsButtons();
    QString GetRevenue(const QString &gType);
    void GetPatientAge();
    QString GetMammogramNum(const QString &hospNum);
    // Whether the verified result may be edited once more; re-reads ResultEditCount.
    bool CheckWithEditCount();

    // The verified versions: the list above the button bar, one version read-only with the
    // reason of its edit, and closing the view.
    void FormatVersionsGrid();
    void grdVersions_Click();
    void grdVersions_DblClick();
    void cmdCloseVersion_Click();
    void closeVersionsView();
    void imgClosePrevious_Click() { closeVersionsView(); }
    void SetCompactLayout();
    QString GetStoredInterpretation();
    // The reason categories as "1|0|0|0" (ticked boxes in box order); "0|0|0|0|0" when the
    // categories were not asked.
    QString GetReasonCategory(bool &asked);
    void ShowReasonCategory(const QString &list);

    // The embedded previous-results panel.
    void ShowPrevious();
    void SSTab1_Click();
    void grdList_DblClick();
    QString DepartmentFilter;

    // Enter moves on as Tab does.
    void TabOnEnter(int &keyAscii);

    // Saving (results/signing/): the first save of a pending request and every later one, each
    // in one transaction; false when nothing was saved (the error was shown).
    bool SaveNewResult();
    bool SaveEditedResult();
    void Generate_NewFileNo();
    // The employee's name, or with `fullName` off the employee's initials; empty for no code.
    QString GetUserFullName(const QString &employeeCode, bool fullName);
    void LoadPatientBirthDate();
    // The verified save and what follows it, given the reason when the section asks for one;
    // true when the result was saved as verified and the window is closing.
    bool ContinueVerifyPrint(bool blnVerify, bool blnPrint);
    // The one way to a verified save, for every route (the verify commands, the fingerprint
    // and password steps, the reason panel, Direct Print/Verify): the edit limit of a verified
    // result, the verifier's right 6 (and section grant under setting 37) and doctor rule, the
    // reason of the edit where the section asks for one, then the save and, after it, the
    // exam's supplies. `resume` is the route the reason panel's save goes on with.
    enum class ReasonResume { Verification, DirectPrint };
    enum class VerifiedSave { Refused, AwaitsReason, NotSaved, Saved };
    VerifiedSave SaveVerified(ReasonResume resume);
    // A verified result with no edit left: says so and returns true.
    bool editLimitReached();

    // Verifying: the checks and the verifier's identity, then the completion.
    void ValidateResult();
    bool VerifyThumbPrint();
    bool GetPassword(QString &strEmployeeID, QString &strPassword);
    bool ValidateUser();
    void ChargeResultSupplies(const QString &refNum, const QString &examCode);
    void PrintVerifiedResult();

    // The reason panel of an edit of a verified result.
    void imgSaveReasonEdit_Click();
    void Image12_Click();
    void chkClassification_Click(int index);
    void chkOthers_Click();
    void txtOtherCategory_Click();
    void txtOtherCategory_Validate();
    void txtReasonEdit_Click();

    // The reading doctors, the technologist and the requesting doctor.
    void cmdRadiologist_Click();
    void cmdRadio2_Click();
    void cmdRadio3_Click();
    void cmdRadio4_Click();
    void cmdRadCode_Click();
    void SearchRadiologists(QLineEdit *box);
    void Init_DoctorsGrid();
    void grdDoctors_Click();
    void grdDoctors_DblClick();
    void grdDoctors_KeyDown(int keyCode, int shift);
    void cmdRadio_Click();
    void cmdDoctor_Click();
    // The doctors panel's title, which says what its list holds.
    QLabel *lblDoctorsTitle() const;

    // Printing through the report files: the staging row, then the standard or formatted report.
    QStringList StagingValues(StagingWriter writer, QString &stagingUser);
    // Stages the result for printing; the user the row was staged for.
    QString StagePrintResult(StagingWriter writer);
    // The staged row of `user` as the print mode shows it: the report files, the server's
    // templates or the program's own pages in the preview window.
    void ShowStagedResult(const QString &user);
    void PrintResultReport();
    void PrintResultReport2();
    void PrintFormattedResultReport();
    // "Print Result" of the version panel: the picked version through the report.
    void cmdPrintVersion_Click();

    // The supplies grid: moves, look-ups and the grid's own operations.
    void MoveToNextSupplyCell();
    bool ValidateSupplyCell(const QString &text, const QString &department);
    bool FillSupplyRow(const QString &code);
    bool SearchSupplyItem(const QString &code, const QString &location);
    void ClearSuppliesOfType(const QString &rowType);
    bool IsDuplicateSupply(int row, const QString &code, const QString &department) const;
    void cmdSupplies_Click();
    int SupplyRowsLoaded = 0;

    // The file number frame and the film buttons.
    void cmdFileNum_Click();
    void CmdNewFileNo_Click();
    void cmdOk_Click();
    void UpdateFilmsUsed();
    int FilmAdjustOrWaste() const { return m_filmAdjustOrWaste; }
    void setFilmAdjustOrWaste(int v) { m_filmAdjustOrWaste = v; }

    // The image viewer, its log-in panel and the note of the viewer's procedure date.
    void cmdOkPACS_Click();
    void HidePacsLogin();
    void imgNoteFromPacs_Click();

    // The request's section as its own row names it: form code and display name.
    QString ReqSectionForm;
    QString ReqSectionName;

    // The load's end: buttons, editor and date pickers as the request and the user allow.
    void ApplyLoadState(const ResultLoadState &state);
    // The reading block's labels and boxes as the site and the request's section name them.
    void ApplySiteAndSectionLabels(const QString &siteCode);

    // Later work of the window: templates, supplies, spelling, versions and the headers.
    void InitSuppliesGrid();
    // Appends the supplies built for the exam, marked with `rowType` ("S" at opening).
    void LoadBuildSupplies(const QString &examCode, const QString &revenueId,
                           const QString &rowType);
    void Header_Logo1();
    void Header_Logo2();

    // The blocks framing the printed result (RichTextBox2 to RichTextBox12 show them).
    std::unique_ptr<ResultPageBlocks> PageBlocks;
    void BuildLetterheadRtf(const QString &revenueCode, bool print);
    void BuildPatientBlockRtf(const QString &patientName, const QString &age,
                              const QString &birthDate, const QString &sex,
                              const QString &requestingDoctor);
    void BuildRequestBlockRtf(const QString &hospNum, const QString &requestNum,
                              const QString &roomNo, const QString &patientType,
                              const QString &revenueCode, const QString &dateRequested,
                              const QString &dateOfProcedure, const QString &dateFinalized,
                              const QString &nucMedNumber, bool print);
    void BuildEndOfReportRtf(const QString &resultDate);
    void BuildResidentSignatureRtf(const QString &firstName, const QString &secondName,
                                   const QString &title);
    void BuildSignatoriesRtf(const QString &firstName, const QString &secondName,
                             const QString &position);
    void BuildDisclaimerRtf();
    void BuildDraftNoticeRtf(const QString &resultDate);
    void BuildPrintDateFooterRtf(const QString &printDate);

    // The result on the program's own pages: composed from the print staging row, or the
    // server's templates; on the printer, or (templates) in the preview window. True when the
    // pages went to the printer (or the preview was shown): false when there was nothing to
    // print or the user cancelled the print dialog.
    bool PrintResult(const QString &mRefnum, const QString &mHospNum, const QString &UserID);
    bool PrintResultSP(const QString &mRefnum, const QString &mHospNum, const QString &UserID,
                       bool forPrint);
    void ShowCodedTemplates();
    void ShowNormalTemplates();
    void CheckSpelling();
    void LoadVerifiedVersions();

    // The editor (results/editor/frmresultentry_editor*.cpp): the formatting toolbar, tables,
    // pictures, the templates, the page counter, the files and the ruler.
    void wireEditor();
    void wireTemplatesPanel();
    void SelectFont();
    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();
    void SelectTextColor();
    void MakeSelectionLowercase();
    void MakeSelectionUppercase();
    void SelectAlignLeft();
    void SelectAlignCenter();
    void SelectAlignRight();
    void ToggleBullets();
    void SelectPicture();
    // "M" when the Male option is chosen, else "F".
    QString TemplateSexLetter() const;
    void FormatTemplatesGrid();
    void CentreTemplatesPanel();
    void grdInterpretations_Click();
    void grdInterpretations_DblClick();
    // Key codes as the grid gives them (38 Up, 40 Down; shift 1). True when the key was taken.
    bool grdInterpretations_KeyDown(int keyCode, int shift);
    void txtInterpretSearch_Change();
    void PreviewTemplate();
    void InsertTemplate();
    void txtInterpretation_SelChange();
    void txtInterpretation_Click();
    void txtInterpretation_MouseMove(int twipsX);
    void Label38_DblClick();
    void lblPageNum_DblClick();
    void mnuSaveas_Click();
    void open_Click();
    // The lines per page of the counter, from the settings (34, or 36 for "RI" and "P4").
    int LinesPerPage(bool &valid) const;

    // The buttons' actions.
    void cmdSave_Click();
    void cmdPrint1_Click();
    void cmdPrint_Click();
    void cmdSaveVerify_Click();
    void cmdPrintVerify_Click();
    void cmdView_Click();
    void cmdViewImages_Click();
    void cmdPreviousresult_Click();
    void cmdClose_Click();
    void cmdDraftHistory_Click();
    void Spellcheck_Click();
    void cmdInsert_Click();
    void cmdInsertImage_Click();
    void cmdDictate_Click();
    // "Stop" while dictation is on, "Dictate" while it is off.
    void SetDictateCaption(bool on);
    // A phrase goes in at the caret behind one blank; the caret follows it.
    void RecoContext_Recognition(int streamNumber, const ris::SpeechRecoResult &result);
    void cmdFilmsReleased_Click();
    void cmdFilms_Click();
    void cmdOptions_Click();
    void cmdDirectPrintVerify_Click();
    // Direct Print/Verify once the fingerprint named the verifier: the verified save, its audit
    // row and activity phrase, and the printout. True when the result was saved.
    bool DirectPrintVerified();

    // Fingerprint panel
    // The window's own fingerprint step in pctFingerPrint, the twin of frmFingerPrintScan: a
    // finger matching a template of the typed code verifies with that code. Nothing shows the
    // panel (the verify commands use the dialog); wireFingerPrintPanel() connects its keys and
    // OpenFP() its reader.
    class FingerPrintCheck *fingerPrintCheck = nullptr;
    bool FingerAccepted = false;
    void wireFingerPrintPanel();
    void OpenFP();
    void CloseFP();
    void fingerPrintAccepted(const QString &code);
    void txtUserid_KeyDown(int keyCode);
    void txtUserid_KeyPress(int &keyAscii);
    // Whether the verifying user is one of the reading doctors of the request's latest result,
    // where the section keeps result changes to its radiologists.
    bool VerifiedFingerPrint();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Closing asks before it drops unsaved text, then frees the request's ongoing mark, and
    // only while the mark is this user's.
    void closeEvent(QCloseEvent *event) override;
    // Escape closes as the close box does, with its question and closing steps.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildDataFields();
    void buildEntryPanel();
    void buildPatientHeader(QVBoxLayout *inner);
    void buildReadingBlock(QVBoxLayout *inner);
    void buildFileNumberFrame();
    void buildEditorArea(QVBoxLayout *inner);
    void buildButtonBar();
    void buildFloatingPanels();
    void buildInterpretationsPanel();
    void buildListPanels();
    void buildVersionPanel();
    void buildFingerPrintPanel();
    void buildReasonPanel();
    void buildPacsLogInPanel();
    void buildTextPanels();
    void buildPreviousResultsPanel();
    // The steps of Form_Load.
    void placeLoadPanels();
    void readRequestSection();
    bool loadSavedResult(const QString &hospNum);
    // `requested`: the request's day, on which the patient's age is told.
    void showLoadedPatient(const QString &hospNum, const QString &admNum, const QString &exam,
                           const QDate &requested);
    void presetReadingRadiologist();
    void applyLoadButtons(bool savedResult);
    void applyLoadSettings();
    // The study-unload address request of closing, when the text left is unsaved.
    void unloadViewerStudy();
    // A civil-status code "0" to "5" and a sex "M" or "F" set their option; anything else
    // leaves the options as they are.
    void showCivilStatus(const QString &code);
    void showSex(const QString &sex);
    QString viewerAddress(const QStringList &values);

    // Keys and focus of the reading block's boxes; true when the event was taken.
    bool pickerEvent(QObject *watched, QEvent *event);
    void wirePickers();
    void wireReasonPanel();
    // Picks the reading doctor (1) or a further doctor (2 to 4) by the request's section.
    void pickDoctor(int box);
    // The doctor rule of the setup for a verifier; false with the refusal's text.
    bool verifierMayVerify(const QString &employeeCode, QString &refusal);
    // The employee whose finger matched: right 6, the grant for the request's GType under
    // setting 37, and the doctor rule.
    bool matchedVerifierMayVerify(const QString &employeeCode, QString &refusal);
    // The report viewer's mode and caption for the result as it stands and the user's rights.
    void resultPrintMode(QString &mode, QString &caption);
    QString plainResultText() const;
    QString storedResultText() const;

    // Panel events: closers, tool tips, dragging and the clicks that close the versions view.
    bool panelEvent(QObject *watched, QEvent *event);
    // The editor's own events: the box's clicks and mouse moves, the templates' search box, the
    // page labels and the requesting-doctor boxes.
    bool editorEvent(QObject *watched, QEvent *event);
    void wirePanels();
    QWidget *m_dragging = nullptr;
    // The reason panel as it was before a stored version was shown in it.
    struct ReasonBoxes {
        bool saved = false;
        QString reason;
        bool ticks[4] = {false, false, false, false};
    } m_reasonBeforeVersion;
    void restoreReasonBoxes();

    void wireSupplies();
    void wireFileNumbers();
    // A new row's department: the section's one stock-card department, else the last one.
    void supplyDepartmentDefault(int row);
    GridCellEditor *m_supplyEditor = nullptr;
    FileNumberFrame *m_fileFrame = nullptr;
    int m_filmAdjustOrWaste = 0;

    // The editor's state: whether a bad lines-per-page setting was reported, the picture file
    // chosen last.
    bool m_lineLimitReported = false;
    QString m_lastPicture;
    bool m_templatesBusy = false;

    bool m_loadStarted = false;
    bool m_loadedOpen = false;
    bool m_unloaded = false;
    // The text the load put into a new result (the exam's name), and the text the window put
    // there last (that or a template): neither is the user's own.
    QString m_loadPlaceholder;
    QString m_placedText;
    // The close's question is being answered; the save it runs closes nothing by itself.
    bool m_askingToSave = false;
    // What the work list says once the window has gone after a save.
    QString m_doneNotice;
    // The route the reason panel's save continues.
    ReasonResume m_reasonResumes = ReasonResume::Verification;
    // Yes saves as Draft does, No drops the text, Cancel keeps the window; true to close.
    bool confirmClose();

    // A check runs once at a time; a close asked for meanwhile waits for its end.
    bool m_spellChecking = false;
    bool m_closeAfterCheck = false;
    // The window closes for a user who has left: no question and no closing step of its own
    // (the main window releases the ongoing mark), also when the close waits for a check.
    bool m_closeQuietly = false;

    // The box the user typed in last, which takes the focus back when a list or a picker over
    // the window closes.
    TypingFocus *m_typing = nullptr;
    // Escape in a floating list closes that list only; true when it did.
    bool escapeClosesPanel(QObject *watched, QEvent *event);

    // The window's own recogniser, made at the first "Dictate" and kept until it closes.
    std::unique_ptr<SpeechRecoContext> RecoContext;
    std::unique_ptr<SpeechRecoGrammar> DictationGrammar;
};

} // namespace ris
