#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QHash>
#include <QRect>
#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace ris {

struct CatalogueButton;

// The department's report catalogue: a toolbar of six report groups, each a panel of buttons
// (some opening a sub-panel beside it), and under unified sections a row of department options
// that switch the program's section. One shared instance, loaded at log-in by the rights and
// shown by the main window; Close only hides it, its frame unloads it.
class frmReportBrowser : public QWidget, public SharedInstance<frmReportBrowser> {
    Q_OBJECT
public:
    QFrame *pctHeader = nullptr;
    QLabel *lblHeader = nullptr;
    QLabel *lblSection = nullptr;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QFrame *pctReports = nullptr;
    // Toolbar buttons 0 to 5 and their labels, lblLabel 9 to 14.
    ControlArray<QPushButton> btnMenu1{"btnMenu1"};
    ControlArray<QLabel> lblLabel{"lblLabel"};
    QPushButton *cmdClose = nullptr;
    QFrame *Picture1 = nullptr;
    QPlainTextEdit *txtDescription = nullptr;

    QGroupBox *mnuOtherReports = nullptr, *pctDailyCensus = nullptr, *pctRadiologyReport = nullptr,
              *pctFinancialReport = nullptr, *pctInventory = nullptr, *pctRadAndPet = nullptr;
    QGroupBox *pctAssessmentReport = nullptr, *pctDoctorsComm = nullptr, *pctUltrasound = nullptr,
              *pctDoctorsContri = nullptr, *pctStatisticalReports = nullptr,
              *frmRadiologistsRep = nullptr, *pctTAT = nullptr;

    ControlArray<QPushButton> cmdRadReport{"cmdRadReport"};
    QPushButton *mnuCen = nullptr, *mnuCenSec = nullptr, *mnuCensusDaily = nullptr,
                *mnuTopDoctorsHMO = nullptr;
    QPushButton *cmdRadOnco = nullptr, *RadOncoReportOut = nullptr, *cmdRadOncoStat = nullptr,
                *cmdPetCT = nullptr, *cmbCathCon = nullptr, *cmbCathNonCon = nullptr;

    int CurrentMenuIndex = -1;

    // A button of the catalogue by its name ("cmdInDaily", "cmdRadReport_2").
    QPushButton *button(const QString &name) const;
    // A panel's size and place as the window keeps them, in twips.
    QRect panelGeometry(const QWidget *panel) const;
    // The description box's text as written, its line breaks CR LF.
    QString descriptionText() const { return m_description; }

    // Runs once, at the first showing.
    void Form_Load();
    void Form_Resize();
    void Form_Activate();
    void btnMenu1_Click(int index);
    void optDepartment_Click(int index);
    void cmdRadReport_MouseMove(int index);
    // What a catalogue button does when pressed.
    void press(const QString &name);
    void HideReportPanels();
    void HideSubPanels();
    void HideExtraPanels();
    void PrintListOfExams();
    // The X-ray film consumption by site and section (a hidden button's).
    void ShowFilmConsumption();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class SharedInstance<frmReportBrowser>;
    explicit frmReportBrowser(QWidget *parent = nullptr);

    void buildToolbar(QVBoxLayout *strip);
    void buildPanels();
    void run(const CatalogueButton &entry);
    void setDescription(const QString &text);
    void setPanelSize(QWidget *panel, int width, int height);
    void setPanelTop(QWidget *panel, int top);
    void ArrangeRadAndPet(const QString &sectionName);
    // "(" + the current section's name + ")" in the header.
    void ShowSectionName();

    QHash<const QWidget *, QRect> m_geometry;
    QHash<const QWidget *, QWidget *> m_holders;
    QHash<QString, const CatalogueButton *> m_entries;
    QString m_description;
    bool m_loaded = false;
};

} // namespace ris
