#pragma once

#include "core/controls.h"
#include "core/forms.h"
#include "films/filmusagerecord.h"
#include "films/radtechpick.h"

#include <QDialog>

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

namespace ris {

class FlexGrid;
class GridCellEditor;

// "Film Inventory": the films used and spoiled per film slot of one X-ray or CT request, the
// cause of spoilage, where the film jacket is, who did the exam and when. Save stores the record
// itself; the openers (the main window, the result window) only read it. One instance serves
// the whole run, so the record of the last Save stays readable after the window closed.
class frmFilmInventory : public QDialog,
                         public SharedInstance<frmFilmInventory>,
                         public RadTechPickTarget {
    Q_OBJECT
    friend class SharedInstance<frmFilmInventory>;

public:
    ~frmFilmInventory() override;

    void setRequestNum(const QString &v) { m_requestNum = v; }
    QString RequestNum() const { return m_requestNum; }
    // True only when this opening ended with a Save that stored the record.
    bool Valid() const { return m_valid; }
    // Film1 to Film8 and WasteFilm1 to WasteFilm8 by slot, 1 to 8; any other slot reads 0.
    int Film(int slot) const;
    int WasteFilm(int slot) const;
    QString Code() const { return m_record.Code; }
    QString RadTech() const { return m_record.RadTech; }
    QString Location() const { return m_record.Location; }
    QString Remarks() const { return m_record.Remarks; }
    QString XrayDateTime() const { return m_record.XrayDateTime; }

    // Loads the request and shows the window; a section other than X-ray and CT is refused
    // before anything is shown.
    int exec() override;
    void done(int result) override;

    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    QGroupBox *fraPatient = nullptr;
    QLabel *lblLastName = nullptr;
    QLabel *lblFirstName = nullptr;
    QLabel *lblMiddleName = nullptr;
    QGroupBox *fraFile = nullptr;
    QLabel *lblRequest = nullptr;
    QLabel *lblHospital = nullptr;
    QLabel *lblAdmission = nullptr;
    QGroupBox *fraFilms = nullptr;
    QLabel *lblExamID = nullptr;
    QLabel *lblExam = nullptr;
    QLabel *lblFileNum = nullptr;
    FlexGrid *grdTable = nullptr;
    QLineEdit *txtEntry = nullptr;
    GridCellEditor *editor = nullptr;
    QGroupBox *fraRemarks = nullptr;
    QPlainTextEdit *txtRemarks = nullptr;
    QGroupBox *fraLocation = nullptr;
    ControlArray<OptionButton> optLocation{"optLocation"};
    QGroupBox *fraRadTech = nullptr;
    QLineEdit *txtRadCode = nullptr;
    QLabel *lblRadTech = nullptr;
    QLabel *lblChargeSlip = nullptr;
    QGroupBox *fraDateDone = nullptr;
    QDateEdit *dtDateDone = nullptr;
    QTimeEdit *dtTimeDone = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;

    void cmdSave_Click();
    void cmdClose_Click();
    void optLocation_Click(int index);
    // Enter in the rad-tech box: the radiographer search with the box's trimmed text.
    void SearchRadTech();
    void takeRadTech(const QString &code, const QString &name) override;

private:
    void buildFilmsFrame();
    void buildRemarksFrame();
    void buildSideFrames();
    void layOutWindow();
    void connectControls();
    frmFilmInventory();
    void Form_Load();
    void resetRecord();
    void FormatGrid();
    void LoadFilmsUsed();
    void LoadRequest();
    int slotRows() const;
    bool isCt() const;
    void log(const QString &phrase) const;

    QString m_requestNum;
    bool m_valid = false;
    bool m_loaded = false;
    FilmUsageRecord m_record;
};

} // namespace ris
