#pragma once

#include "core/forms.h"

#include <QColor>
#include <QDialog>
#include <QString>

class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ris {

class FlexGrid;

namespace db {
struct WorkListFilter;
}

// How the work list shows a status code: its text, with " + PACS" when the images are available,
// and the back colour of its cell. `known` is false for a code outside the six (such as
// "ONGOING"), which keeps the text and colour it was loaded with.
struct WorkListStatusLook {
    bool known = false;
    QString text;
    QColor color;
};
WorkListStatusLook workListStatusLook(const QString &code, bool released, bool withImage);

// A stored colour number, or `fallback` when the text is no colour number.
QColor workListColour(const QString &stored, qint64 fallback);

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
    void ShowSelectedStatuses();
    void SortRequestGrid(int sortColumn, int &sortType, bool isNumericSort);
    void BandGridRows();
    void chkAllExams_Click();
    // Scrolls the grid under the screen point by a page; no hook calls it yet.
    void MouseWheel(int MouseKeys, int Rotation, int Xpos, int Ypos);

    bool blnQryOngoing = false;
    bool blnQryStop = false;
    QString strSelectAll = QStringLiteral("C");
    bool regEnableEmailColorCoding = false;
    bool regEnableWithImageColorCoding = false;
    QString strcolor;
    QString strImagecolor;
    int orderField = 1; // 0 Transdate, 1 name
    bool orderDescending = true;

    // Rows go into the grid by batches of this size, pending events running between batches.
    int loadBatchSize = 200;

    FlexGrid *grdRequest = nullptr;
    QLineEdit *txtSearch = nullptr;
    QLineEdit *txtHospNum = nullptr;
    QLineEdit *txtStatus = nullptr;
    QLineEdit *txtResidentID = nullptr;
    QLineEdit *txtAccession = nullptr;
    QLineEdit *txtSearchRadID = nullptr;
    QLineEdit *txtSearchRadID2 = nullptr;
    QLineEdit *txtExams = nullptr;
    QCheckBox *chkExamCode = nullptr;
    QCheckBox *CheckByInterpretation = nullptr;
    QLineEdit *txtReportBody = nullptr;
    QCheckBox *chkStatExams = nullptr;
    QCheckBox *chkRoutine = nullptr;
    QCheckBox *chkPEME = nullptr;
    QCheckBox *chkForEmail = nullptr;
    QCheckBox *chkAllDates = nullptr;
    QDateEdit *dtSearchStartDate = nullptr;
    QDateEdit *dtSearchEndDate = nullptr;
    QCheckBox *chkAllExams = nullptr;
    QCheckBox *optPending = nullptr;
    QCheckBox *optDrafts = nullptr;
    QCheckBox *optVerified = nullptr;
    QCheckBox *optCancelled = nullptr;
    QCheckBox *optReleased = nullptr;
    QCheckBox *optOngoingExam = nullptr;
    QGroupBox *Frame2 = nullptr;
    QPushButton *cmdPrintList = nullptr;
    QPushButton *cmdPrintGrid = nullptr;
    QPushButton *cmdEmail = nullptr;
    QPushButton *cmdSettings = nullptr;
    QPushButton *cmdSearch = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdStop = nullptr;
    QFrame *fraMonitoringSettings = nullptr;
    QRadioButton *mnuSelectAll = nullptr;
    QRadioButton *mnuTop100 = nullptr;
    QRadioButton *mnuTop200 = nullptr;
    QRadioButton *optOrderByFieldName[2] = {};
    QRadioButton *optOrderBy[2] = {};
    QCheckBox *chkEmail = nullptr;
    QCheckBox *chkImageAvail = nullptr;
    QCheckBox *chkPatientListAutoSearch = nullptr;
    QLabel *lblEmailColor = nullptr;
    QLabel *lblImageAvailColor = nullptr;

    void cmdSettings_Click();
    void cmdOKSettings_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    frmStatusPatientList();
    void buildFilterPanel(QGroupBox *box);
    void buildSettingsPanel();
    db::WorkListFilter filter() const;
    void showSwatch(QLabel *swatch, const QString &stored);
    void sortByPreference();
    void setBusy(bool busy);

    QList<QCheckBox *> m_sectionBoxes;
    int m_sortColumn = -1;
};

// After a save: searches the shared work list again when automatic searching is on, loading it
// hidden when it was never opened.
void RefreshMonitoringList();

} // namespace ris
