#pragma once

#include "core/forms.h"
#include "results/worklist/worklistrowlook.h"

#include <QColor>
#include <QDateTime>
#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QAction;
class QHBoxLayout;
class QVBoxLayout;

namespace ris {

class DateBox;
class FlexGrid;

namespace db {
struct WorkListFilter;
}

// The radiologists' work list of the department's requests; it stays open beside the main window.
class frmStatusPatientList : public QDialog, public SharedInstance<frmStatusPatientList> {
    Q_OBJECT
    friend class SharedInstance<frmStatusPatientList>;

public:
    // Lists the requests the filter panel asks for; returns at once while a search loads.
    void Search();
    void cmdStop_Click();
    void regSettings();
    void ColorStatusRows();
    // One row's status text and colours, as the search gives them.
    void ColorStatusRow(int row);
    // After a result window has gone: the request's rows read again (their status without the
    // window's mark) and, when given, a line saying what was saved. While a search loads, once
    // it has: the search may have read the row before the window let the request go.
    void RefreshRequestRow(const QString &requestNum, const QString &revenueId,
                           const QString &hospNum, const QString &notice);
    // The date summary as the dates a search takes: one day, a range, or "All Date".
    void ShowSearchedDates();
    void ShowSelectedStatuses();
    void SortRequestGrid(int sortColumn, int &sortType, bool isNumericSort);
    void BandGridRows();
    void chkAllExams_Click();
    void chkExamCode_Click();
    void cmdSelectPatient_Click();
    // A double click opens the row; a click on a heading sorts by that column (the shown date
    // by its sort key).
    void grdRequest_DblClick();
    void grdRequest_MouseUp();
    // Opens the selected row only when its result is verified.
    void OpenResultForRelease();
    // "Email": mails the selected row's verified result to the patient.
    void cmdESend_Click();
    // "Print List" and "Print Grid": previews the requests the filters select, under a typed
    // title.
    void cmdPrintGrid_Click();
    void mnuPrintGrid_Click();
    // What the printout lists: the list's own filter, without the result-text search.
    db::WorkListFilter printFilter() const;
    // How the e-mail reaches the patient, giving the number of addresses it went to (0: not
    // sent); tests stand in for the mailing.
    std::function<int(const QString &gtype, const QString &hospNum, const QString &requestNum,
                      const QString &idNum, bool emailCharge)>
        emailResult;
    void CmdToday_Click();
    void cmdYesterday_Click();
    void cmdSearchPatients_Click();
    void cmdCancel_Click();

    // The filter panel's own handlers; none of them searches.
    void chkAllDates_Click();
    void cmdSelectdate_Click();
    void cmdSelectStatus_Click();
    void dtSearchStartDate_Validate();
    void dtSearchStartDate_Change();
    // A key in a field of the start date's format moves on to the next control.
    void dtSearchStartDate_CallbackKeyDown();
    void optPending_Click();
    void optDrafts_Click();
    void optVerified_Click();
    void optCancelled_Click();
    void optReleased_Click();
    void RefreshStatusText();
    void txtExams_KeyPress(int &KeyAscii);
    void chkRevenues_Click(int index);
    void cmdSearchDoctor_Click();
    void cmdSearchDoctor2_Click();
    void cmdSearchDoctor3_Click();
    void txtSearchRadID_KeyDown(int &KeyCode, int Shift);
    void txtSearchRadID_Change();
    void txtSearchRadID2_Change();
    void txtResidentID_Change();
    void txtResidentID_LostFocus();
    void Label4_Click(int index);
    void ValidateSearchRadiologist();
    void ValidateSearchCoRadiologist();

    // Where the day buttons read the server's date and time; tests stand in for the server.
    std::function<QDateTime()> serverClock;
    // Scrolls the grid under the screen point by a page; no hook calls it yet.
    void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);
    // The window's outer size in twips decides the places and sizes of the commands, the
    // sections and the grid; a rule the control cannot take is skipped and the others still run.
    void Form_Resize(int widthTwips, int heightTwips);

    // The window's keys, seen before its controls: F5 searches, F6 selects, Enter and Esc press
    // the default and the cancel button. A key it takes comes back as 0.
    void Form_KeyDown(int &KeyCode, int Shift);

    void cmdSettings_Click();
    void cmdOKSettings_Click();
    void chkPatientListAutoSearch_Click();
    void lblEmailColor_Click();
    void lblImageAvailColor_Click();
    void optOrderByFieldName_DblClick(int index);

    // What one search asks of the statement, read from the controls, preferences and session.
    db::WorkListFilter filter() const;

    bool blnQryOngoing = false;
    bool blnQryStop = false;
    QString strSelectAll = QStringLiteral("C");
    bool regEnableEmailColorCoding = false;
    bool regEnableWithImageColorCoding = false;
    QString strcolor;
    QString strImagecolor;
    int orderField = 1; // 0 Transdate, 1 name
    bool orderDescending = true;

    // Which grid columns show; all but the four the table hides until the user asks.
    bool ShowColumnStatus = true;
    bool ShowColumnTransDate = true;
    bool ShowColumnAdmission = true;
    bool ShowColumnHospital = true;
    bool ShowColumnLastName = true;
    bool ShowColumnProcedure = true;
    bool ShowColumnRoomID = false;
    bool ShowColumnAge = true;
    bool ShowColumnSex = true;
    bool ShowRefnum = true;
    bool ShowColumnrequestnum = false;
    bool ShowColumnSection = false;
    bool ShowColumnRadTech = true;
    bool ShowColumnVerifiedby = true;
    bool ShowClassification = true;
    bool ShowColumnTimeVerified = false;

    // Rows go into the grid by batches of this size, pending events running between batches.
    int loadBatchSize = 200;

    FlexGrid *grdRequest = nullptr;
    QFrame *shapeBackground = nullptr;
    QLabel *Label4[10] = {};
    QLabel *Label6 = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *txtSearch = nullptr;
    QLineEdit *txtHospNum = nullptr;
    QLineEdit *txtStatus = nullptr;
    QPushButton *cmdSelectStatus = nullptr;
    QLineEdit *txtTransactionDate = nullptr;
    QPushButton *cmdSelectdate = nullptr;
    QLineEdit *txtResidentID = nullptr;
    QLineEdit *txtResident = nullptr;
    QPushButton *cmdSearchDoctor2 = nullptr;
    QLineEdit *txtAccession = nullptr;
    QLineEdit *txtSearchRadID = nullptr;
    QLineEdit *txtSearchRadiologistName = nullptr;
    QPushButton *cmdSearchDoctor = nullptr;
    QLineEdit *txtSearchRadID2 = nullptr;
    QLineEdit *txtSearchRadiologistName2 = nullptr;
    QPushButton *cmdSearchDoctor3 = nullptr;
    QFrame *fraExams = nullptr;
    QLineEdit *txtExams = nullptr;
    QCheckBox *chkExamCode = nullptr;
    QLineEdit *txtReportBody = nullptr;
    QGroupBox *Frame4 = nullptr;
    QCheckBox *chkStatExams = nullptr;
    QCheckBox *chkRoutine = nullptr;
    QCheckBox *chkPEME = nullptr;
    QCheckBox *chkForEmail = nullptr;
    QGroupBox *Frame5 = nullptr;
    QGroupBox *fraDates = nullptr;
    QCheckBox *chkAllDates = nullptr;
    // Typed as mm/dd/yyyy (with or without the slashes), stepped or picked from a calendar.
    DateBox *dtSearchStartDate = nullptr;
    DateBox *dtSearchEndDate = nullptr;
    QPushButton *CmdToday = nullptr;
    QPushButton *cmdYesterday = nullptr;
    QGroupBox *Frame1 = nullptr;
    QCheckBox *chkAllExams = nullptr;
    QCheckBox *optPending = nullptr;
    QCheckBox *optDrafts = nullptr;
    QCheckBox *optVerified = nullptr;
    QCheckBox *optCancelled = nullptr;
    QCheckBox *optReleased = nullptr;
    QCheckBox *optOngoingExam = nullptr;
    QLabel *Shape4 = nullptr;
    QFrame *picDept = nullptr;
    QCheckBox *chkRevenues[12] = {};
    QGroupBox *Frame2 = nullptr;
    QPushButton *cmdSearchPatients = nullptr;
    QPushButton *cmdSelectPatient = nullptr;
    QPushButton *cmdESend = nullptr;
    QPushButton *cmdPrintGrid = nullptr;
    QAction *mnuPrintGrid = nullptr;
    QLabel *lblTitle = nullptr;
    QLineEdit *txtReportTitle = nullptr;
    QPushButton *cmdSettings = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdStop = nullptr;
    // Under the list: what the last result window saved.
    QLabel *lblResultNotice = nullptr;

    QFrame *fraMonitoringSettings = nullptr;
    QRadioButton *mnuSelectAll = nullptr;
    QRadioButton *mnuTop100 = nullptr;
    QRadioButton *mnuTop200 = nullptr;
    QRadioButton *optOrderByFieldName[2] = {};
    QRadioButton *optOrderBy[2] = {};
    QGroupBox *Frame7 = nullptr;
    QCheckBox *CheckByInterpretation = nullptr;
    QCheckBox *CheckByExam = nullptr;
    QCheckBox *mnuGrouping = nullptr;
    QCheckBox *mnuHospNum = nullptr;
    QCheckBox *mnuResidentDoctor = nullptr;
    QCheckBox *mnuAccession = nullptr;
    QGroupBox *fraColumn = nullptr;
    QCheckBox *chkTransDate = nullptr;
    QCheckBox *chkRegNum = nullptr;
    QCheckBox *chkHospNum = nullptr;
    QCheckBox *chkPatient = nullptr;
    QCheckBox *chkProcedure = nullptr;
    QCheckBox *chkRoomID = nullptr;
    QCheckBox *chkAge = nullptr;
    QCheckBox *chkSex = nullptr;
    QCheckBox *chkRequest = nullptr;
    QCheckBox *chkSection = nullptr;
    QCheckBox *chkRadtech = nullptr;
    QCheckBox *chkVerifiedBy = nullptr;
    QCheckBox *chkTimeVerfied = nullptr;
    QCheckBox *chkRefNum = nullptr;
    QCheckBox *chkClassification = nullptr;
    QCheckBox *chkEmail = nullptr;
    QCheckBox *chkImageAvail = nullptr;
    QCheckBox *chkPatientListAutoSearch = nullptr;
    QLabel *lblEmailColor = nullptr;
    QLabel *lblImageAvailColor = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    frmStatusPatientList();
    void Form_Load();
    void buildFilterPanel(QWidget *box);
    QFrame *buildSectionChecks();
    void buildCommands();
    void buildSettingsPanel();
    void buildEmailAndPrint();
    void applyColourScheme();
    void LoadModalityChecks();
    void LoadMonitoringColumns();
    void LoadMonitoringColumnChecks();
    void SaveMonitoringColumns();
    void SetMonitoringGridColumns();
    void HideMonitoringSettings();
    struct ColumnChoice;
    static const std::vector<ColumnChoice> &columnChoices();
    void pickSwatchColour(QLabel *swatch);
    void showSwatch(QLabel *swatch, const QString &stored);
    void sortByPreference();
    void setBusy(bool busy);
    struct PendingRefresh {
        QString requestNum, revenueId, hospNum;
    };
    std::vector<PendingRefresh> m_pendingRefreshes;
    void setDayRange(int daysBack);
    void validateRadiologistBoxes(QLineEdit *code, QLineEdit *name);
    // The focus colours and the whole text selected, of the six filter text boxes.
    bool isFocusColouredBox(QObject *watched) const;

    // Closing unloads the window: the next opening loads it afresh for whoever is logged in.
    void dropAfterClose(int delayMs = 0);

    QVBoxLayout *m_left = nullptr;
    QHBoxLayout *m_root = nullptr;
    // The colour dialog opens on the colour last chosen in it.
    QColor m_dialogColour;
};

// After a save: searches the shared work list again when automatic searching is on, loading it
// hidden when it was never opened.
void RefreshMonitoringList();

} // namespace ris
