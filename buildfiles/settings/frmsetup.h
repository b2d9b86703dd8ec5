#pragma once

// "Settings": the department settings window. The tab "by Department" shows and stores the
// setup of a section picked by its button; "Unit Accessibility / Registery" holds the per-user
// options, written as they are clicked; "Others" the workstation's access and the numbered
// program settings, each stored by its own button. Opened on its one shared instance by the
// start-up, F12 and F2, with nothing handed in either direction.

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>
#include <QHash>

class QDateTimeEdit;
class QFormLayout;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace ris {

namespace db {
class RecordSet;
}
class FlexGrid;
struct SetupField;

class frmSetup : public QDialog, public SharedInstance<frmSetup> {
    Q_OBJECT
    friend class SharedInstance<frmSetup>;

public:
    int exec() override;

    void Form_Load();
    void LoadSetupSettings();
    void SaveSetupSettings();
    void optDepartment_Click(int index);
    void cmdRegister_Click();
    void LoadRisFeatures();
    void grdFeatures_Click();
    void cmdSaveFeature_Click();
    void cmdDeleteResult_Click();
    void chkBGImage_Click();
    void cmdAddPicture_Click();
    // Stores the picture at PicturePath as the main window's picture for every workstation.
    void SavePhoto();
    void Image7_Click();
    void cmdSMSEmailUpdate_Click();
    void chkAddRevenue_Click();

    // The file chosen last for the main window's picture; empty when the window opens.
    QString PicturePath() const { return m_picturePath; }

    // A control of the setup table by its object name.
    QWidget *setupControl(const QString &name) const { return m_controls.value(name); }
    CheckBox *check(const QString &name) const;
    OptionButton *option(const QString &name) const;
    QLineEdit *box(const QString &name) const;

    QTabWidget *tabMain = nullptr; // by Department, Unit Accessibility / Registery, Others
    QTabWidget *SSTab1 = nullptr;
    QTabWidget *SSTab2 = nullptr;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    ControlArray<OptionButton> optByDepartment{"optByDepartment"};
    ControlArray<CheckBox> ChkCashBaseByPxType{"ChkCashBaseByPxType"}; // WALKIN, OPD, IPD
    QGroupBox *fraByDepartment = nullptr;
    CheckBox *chkByDepartment = nullptr;
    QPushButton *Command1 = nullptr; // SAVE
    QPushButton *Command2 = nullptr; // CLOSE
    QPushButton *imgSave = nullptr;
    QWidget *pctPreview = nullptr;
    QLabel *imgPhoto = nullptr;
    QLabel *lblDoctors = nullptr;
    QFrame *Shape1 = nullptr;
    QPushButton *Image1 = nullptr;          // store the picture
    QPushButton *Image7 = nullptr;          // close the preview
    QPushButton *cmdDeleteResult = nullptr; // [Administrator] - Cancel Result
    QPushButton *cmdAddPicture = nullptr;   // Upload Main B.G.
    QPushButton *chkAddRevenue = nullptr;   // the sections window

    // E-mail texts
    QLineEdit *txtSender = nullptr;
    QLineEdit *txtDefaultSubject = nullptr;
    QPlainTextEdit *txtDefaultMessage = nullptr;
    QPushButton *cmdSMSEmailUpdate = nullptr;

    // Per-user options
    QLineEdit *txtPrintCopies = nullptr;
    QLineEdit *txtTotalLineBreaks = nullptr;
    QLineEdit *txtIdleTime = nullptr;

    // Workstation access and program features
    CheckBox *chkResultEntry = nullptr;
    CheckBox *chkCharging = nullptr;
    CheckBox *chkPrevResults = nullptr;
    QPushButton *cmdRegister = nullptr;
    FlexGrid *grdFeatures = nullptr;
    QLabel *lblCaption = nullptr;
    QLineEdit *txtSet = nullptr;
    QPushButton *cmdSaveFeature = nullptr;

private:
    frmSetup();
    struct SetupPages;
    QWidget *buildDepartmentTab();
    QGroupBox *buildModalityButtons(QWidget *page);
    SetupPages buildSetupPages();
    void addSetupFields(SetupPages &pages);
    QWidget *makeSetupControl(const SetupField &field, QGroupBox *g, QString &rowCaption);
    void addFrameExtras(SetupPages &pages);
    void buildPacsTab(SetupPages &pages);
    void buildReportsTab(SetupPages &pages);
    QWidget *buildOptionsTab();
    QFormLayout *optionTab(QTabWidget *inner, const QString &title, const QString &frameName,
                           const QString &frameCaption);
    void addOptionCheck(QFormLayout *form, const char *control);
    QLineEdit *addOptionBox(QFormLayout *form, const char *name, const char *caption,
                            const char *initial);
    void buildMainFormOptions(QTabWidget *inner);
    void buildResultOptions(QTabWidget *inner);
    void buildEmailOptions(QTabWidget *inner);
    void connectUserOptions();
    void showSectionButtons();
    void showSetupValue(const db::RecordSet &rs, const SetupField &field, const QString &value);
    QWidget *buildOthersTab();
    QWidget *buildPreview();
    void showBuiltInEmailTexts();
    void wireInterlocks();
    void showStationAccess();
    void showUserOptions();
    void printCopiesEnter();
    void lineBreaksEnter();

    QHash<QString, QWidget *> m_controls;
    // What each option group showed from the row, sent back when no button is chosen.
    QHash<QString, QString> m_loadedOptions;
    int m_featureRow = 0; // the grid row chosen since the last load; 0 for none
    QString m_picturePath;
};

} // namespace ris
