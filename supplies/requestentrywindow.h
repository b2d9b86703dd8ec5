#pragma once

// The pharmacy and central-supply request windows: pick a confined or registered out-patient,
// list the items in the request grid, and save the complete rows into the nursing log book in
// one transaction. The two windows are this one class; what the supply window does differently
// is its RequestWindowKind.

#include "core/controls.h"
#include "supplies/requestitemgrid.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ris {

struct RequestWindowKind {
    QString objectName;
    QString caption;
    const RequestGridKind *grid;
    // The grid sits in the frame "Item List", which with Save stays off until a patient is
    // taken; otherwise the grid and its editor are off and Save is on.
    bool itemFrame;
    bool f3DeletesRow;
    bool trimConfinedSearch;
    bool confinedAccountCheck;
    // The out-patient look-up starts from the typed name box, not from an empty text.
    bool outpatientLookUpTyped;
    bool outpatientCashBasisNotice;
    // The log-in of Delete comes first, before the row check and the question.
    bool deleteLogInFirst;
    // The save phrase follows the commit and names the patient; so does the delete phrase.
    bool phrasesNamePatient;
    QString savePhrase;
    QString deletePhrase;
    QString openPhrase;
    QString exitPhrase;
};

extern const RequestWindowKind kPharmacyWindow;
extern const RequestWindowKind kSupplyWindow;

class RequestEntryWindow : public QDialog {
    Q_OBJECT
public:
    ControlArray<QGroupBox> Frame1{"Frame1"};
    ControlArray<QGroupBox> Frame2{"Frame2"};
    QLineEdit *txtPname = nullptr;
    QLineEdit *txtHospNum = nullptr;
    QLineEdit *txtIDNum = nullptr;
    QLineEdit *txtAgeSex = nullptr;
    QLineEdit *txtRoomNo = nullptr;
    ControlArray<OptionButton> optType{"optType"};
    ControlArray<QPushButton> cmdMedOption{"cmdMedOption"};
    QGroupBox *fmeItemList = nullptr; // the supply window only
    RequestItemGrid *grid = nullptr;
    FlexGrid *mshflexEntry = nullptr;
    QLineEdit *txtEntry = nullptr;
    QLabel *lblMessage = nullptr;

    const RequestWindowKind &kind() const { return m_kind; }
    // The patient type of the patient taken last ("I" or "O"); empty before a pick.
    const QString &PatientType() const { return m_patientType; }

    void cmdMedOption_Click(int index);
    // Enter in the name box: the pick of the patient type selected.
    void PickPatient();
    // However the window closes, its closing phrase is appended once.
    void done(int result) override;

    // The session's drug components, dosage search and log-book questions for `grid`.
    static RequestItemLookups sessionLookups(const RequestGridKind &grid);

protected:
    RequestEntryWindow(const RequestWindowKind &kind, RequestItemLookups lookups);

    void Form_Load();
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGroupBox *buildPatientInfo();
    QGroupBox *buildPatientType();
    void buildItemGrid(const RequestWindowKind &kind, RequestItemLookups lookups);
    QVBoxLayout *buildCommandButtons();
    // Escape closes the window (true when the key was taken); Enter picks the patient.
    bool txtPname_KeyDown(int keyCode);
    void txtPname_KeyPress(int keyAscii);
    bool PickConfinedPatient();
    bool PickOutPatient();
    bool IsRegistrationActive(const QString &idNum);
    void takePatient(const QString &name, const QString &hospNum, const QString &idNum,
                     const QString &room, const QString &type);
    void refusePatient();
    void setGridUsable(bool on);
    void Save();
    void DeleteCurrentRow();
    void log(const QString &phrase);

    const RequestWindowKind &m_kind;
    QString m_patientType;
    bool m_unloaded = false;
};

} // namespace ris
