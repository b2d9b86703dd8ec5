#pragma once

// "Interpretation Maintenance": the coded interpretations (result templates) of the current
// section. The list narrows as the user types; New and Edit lead to the "Add / Edit" tab, where
// the template's marks (section, exam, radiologist, gender, classification) and its rich text
// are entered and saved. The department buttons switch the current section of the whole
// program. Print previews the section's list.

#include "core/controls.h"
#include "core/filedialog.h"
#include "core/forms.h"

#include <QDialog>
#include <memory>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace ris {

class FlexGrid;
class FormattingToolbar;
class RichTextBox;
class clsRTFtable;

class frmInterpretBuild : public QDialog, public SharedInstance<frmInterpretBuild> {
    Q_OBJECT
    friend class SharedInstance<frmInterpretBuild>;

public:
    static constexpr int kListingTab = 0;
    static constexpr int kEntryTab = 1;
    static constexpr int kDepartmentButtons = 11;

    ~frmInterpretBuild() override;
    int exec() override;

    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    ControlArray<OptionButton> optDepartment{"optDepartment"};
    QGroupBox *Frame1 = nullptr;
    QPushButton *cmdNew = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdRefresh = nullptr;
    QPushButton *cmdResultTable = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdClose = nullptr;
    QTabWidget *tabBuild = nullptr;
    // "Listing"
    QLabel *Label2 = nullptr;
    QLineEdit *txtSearch = nullptr;
    FlexGrid *grdTable = nullptr;
    // "Add / Edit"
    QGroupBox *Frame3 = nullptr;
    QLineEdit *txtCode = nullptr;
    QLineEdit *txtDescription = nullptr;
    QLineEdit *txtSectionID = nullptr;
    QPushButton *cmdSection = nullptr;
    QLineEdit *txtSection = nullptr;
    QLineEdit *txtExamID = nullptr;
    QPushButton *cmdExam = nullptr;
    QLineEdit *txtExamName = nullptr;
    QLineEdit *txtEquipment = nullptr;
    QLineEdit *txtRadioID = nullptr;
    QPushButton *cmdRadio = nullptr;
    QLineEdit *txtRadio = nullptr;
    QGroupBox *fraGender = nullptr;
    OptionButton *optMale = nullptr;
    OptionButton *optFemale = nullptr;
    OptionButton *optNoData = nullptr;
    QGroupBox *Frame8 = nullptr;
    QLabel *Label13 = nullptr;
    ControlArray<OptionButton> optClassification{"optClassification"};
    FormattingToolbar *tbrFormatting = nullptr;
    QAction *tbrButton[13] = {}; // 1 to 12, in the toolbar's order
    RichTextBox *txtInterpretation = nullptr;
    QPushButton *cmdInsert = nullptr;
    QLabel *lblLineBreaks = nullptr;
    QLabel *lblPageNum = nullptr;
    QGroupBox *Frame5 = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *open = nullptr;
    QPushButton *mnuSaveas = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdCancel = nullptr;
    // The measurement table, over the tab area.
    QGroupBox *fraResultTable = nullptr;
    QLabel *lblResultTitle = nullptr;
    QLabel *lblUpdate = nullptr;
    QLabel *lblCancelNoResult = nullptr;
    QLineEdit *txtHead1 = nullptr;
    QLineEdit *txtHead2 = nullptr;
    QLineEdit *txtSubHead[5] = {};  // 1 to 4
    QLineEdit *txtFieldRow[8] = {}; // 1 to 7
    ControlArray<QLineEdit> txtResultGrid{"txtResultGrid"};

    // "", "NEW" or "EDIT": whether Save adds or rewrites.
    QString TemplateMode;
    // A key was typed into the search box since the list was last loaded.
    bool SearchTyped = false;
    // The path the last file dialog returned.
    QString LastFile;

    void Form_Load();
    void optDepartment_Click(int index);
    void tabBuild_Click();
    void LoadTemplateList();
    void LoadTemplate(const QString &code);
    void ClearTemplateEntry();
    void cmdNew_Click();
    void cmdEdit_Click();
    void cmdRefresh_Click();
    void cmdClose_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdSection_Click();
    void cmdExam_Click();
    void txtExamID_Enter();
    void cmdRadio_Click();
    // Leaving the code box in NEW mode: false (the focus stays) for an empty or existing code.
    bool txtCode_Validate();
    // The measurement table and the nuclear-medicine normal values come with their own window.
    void cmdResultTable_Click();
    void cmdInsert_Click();
    void Command1_Click();
    void ClearResultTable();
    void lblUpdate_Click();
    void lblCancelNoResult_Click();

    // The editor.
    void ToggleBold();
    void ToggleItalic();
    void ToggleUnderline();
    void ToggleBullets();
    void SelectTextColor();
    void SelectFont();
    void SelectAlignLeft();
    void SelectAlignCenter();
    void SelectAlignRight();
    void open_Click();
    void mnuSaveas_Click();
    void txtInterpretation_Change();
    void txtInterpretation_SelChange();

    // The printed list.
    void cmdPrint_Click();
    void OpenMainReport1(const QString &strReportFileName, const QVariantList &strParameters);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmInterpretBuild();
    void buildTitleBand();
    void buildCommandsFrame();
    void buildListingTab();
    void buildEntryTab();
    void buildTemplateFields(QWidget *entry);
    void buildClassificationFrame(QWidget *entry);
    void buildFileCommands(QWidget *entry);
    void connectControls();
    void buildEditor(QWidget *page);
    void buildResultTable();
    // The 13 label boxes, heads first, then the sub-heads and the row labels.
    QList<QLineEdit *> tableLabels() const;
    void showTab(int tab);
    void setListWidths();
    void log(const QString &phrase) const;
    // The exam pick with a kind and its record, as the button and Enter run it.
    void pickExam(int kind);

    // The code names the template: it is typed only for a new one.
    void lockCodeUnlessNew();

    bool m_lineLimitReported = false;
    std::unique_ptr<clsRTFtable> m_tableBuilder;
    // The template the entry was loaded from; a rewrite goes to it and to no other.
    QString m_loadedCode;
};

} // namespace ris
