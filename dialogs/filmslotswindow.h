#pragma once

// The twin windows that take one saved request's film counts by film-size slot: the films used
// (frmFilmsUsedEntry) and the films wasted (frmFilmsWasteEntry). Both show the request's
// patient, numbers and exam, start from the counts stored for the request, and at site "ZAX"
// post the change of each slot as a film stock movement when they save.

#include <QDialog>
#include <array>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class FlexGrid;
class GridCellEditor;

class FilmSlotsWindow : public QDialog {
    Q_OBJECT
public:
    void setRequestNum(const QString &v) { m_requestNum = v; }
    QString RequestNum() const { return m_requestNum; }
    // True only when this showing ended with Save.
    bool Valid() const { return m_valid; }
    // Film1 to Film8: the count of slot 1 to 8 as last saved; any other slot reads 0.
    int Film(int slot) const;

    int exec() override;
    void done(int result) override;

    // Types the counts into the slot rows and presses Save.
    void save(const std::array<int, 8> &films);

    QFrame *Shape2 = nullptr;
    QLabel *Label6 = nullptr;
    QGroupBox *fraPatient = nullptr;
    QLabel *lblLastName = nullptr;
    QLabel *lblFirstName = nullptr;
    QLabel *lblMiddleName = nullptr;
    QGroupBox *fraFile = nullptr;
    QLabel *lblChargeslip = nullptr; // lblChargeSlip in the wasted window
    QLabel *lblAdmission = nullptr;
    QLabel *lblHospital = nullptr;
    QLabel *lblRequest = nullptr;
    QGroupBox *fraFilms = nullptr;
    QLabel *lblExamID = nullptr;
    QLabel *lblExam = nullptr;
    FlexGrid *grdTable = nullptr;
    QLineEdit *txtEntry = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;
    GridCellEditor *editor = nullptr;

    void cmdSave_Click();
    void cmdClose_Click();

protected:
    enum class Kind { Used, Wasted };
    FilmSlotsWindow(Kind kind, const QString &objectName, const QString &title);

private:
    void Form_Load();
    void InitFilmSizeGrid();
    void resetLabels();
    bool atQir() const;
    int slotRows() const;
    int readCell(int row) const;
    void log(const QString &phrase) const;
    void logExit() const;

    Kind m_kind;
    QString m_requestNum;
    bool m_valid = false;
    std::array<int, 8> m_films{};
    // What the request had stored when it was loaded (and after each Save): the base of the
    // stock movements, which post only the change.
    std::array<int, 8> m_stored{};
    bool m_loaded = false;
    QString m_examCode;
    // The wasted window stores these back as it loaded them.
    QString m_cause, m_location, m_radTech, m_dateDone;
};

} // namespace ris
