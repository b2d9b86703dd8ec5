#pragma once

// The walk-in registration window: a cash patient kept in the walk-in table, under the next
// walk-in number, which becomes the patient's hospital number.
//
// One shared instance that lives on between showings, so NewEntry and FromAssessment keep their
// values; every showing starts with empty boxes, Male and Single chosen and no address picked.

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

class frmWalkIn : public QDialog, public SharedInstance<frmWalkIn> {
    Q_OBJECT
    friend class SharedInstance<frmWalkIn>;

public:
    // Set by the patient list before it shows the window: a walk-in saved then goes back to the
    // assessment that was looking for a patient. The window never clears it.
    void setFromAssessment(bool fromAssessment) { m_fromAssessment = fromAssessment; }
    bool FromAssessment() const { return m_fromAssessment; }
    // True after a Save, false after Close; a closing by the window frame leaves it.
    bool NewEntry() const { return m_newEntry; }
    // The zip code of the address picked during this showing.
    QString PickedZipCode() const { return m_pickedZipCode; }

    // Loads the boxes afresh and shows the window modally.
    int exec() override;
    void done(int result) override;

    void cmdSave_Click();
    void cmdClose_Click();
    void cmdAddress_Click();
    // The next walk-in number, taken and committed at once (db::nextWalkInNum).
    QString GetNextWalkInNum();
    // The age in calendar years from the birth-date box, when its text is a date.
    void FillAgeFromBirthDate();

    QLineEdit *txtSname = nullptr;
    QLineEdit *txtFname = nullptr;
    QLineEdit *txtMname = nullptr;
    ControlArray<OptionButton> optSex{"optSex"};
    QLineEdit *txtBirth = nullptr;
    QLineEdit *txtAge = nullptr;
    ControlArray<OptionButton> optCivil{"optCivil"};
    QLineEdit *txtHouse = nullptr;
    QLineEdit *txtBarangay = nullptr;
    QLineEdit *txtTown = nullptr;
    QPushButton *cmdAddress = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;
    QLabel *lblHeading = nullptr;

private:
    frmWalkIn();
    void Form_Load();
    void log(const QString &phrase);
    // Hands the new number to the assessment window and the patient list, in their order.
    void handOver(const QString &number);

    bool m_fromAssessment = false;
    bool m_newEntry = false;
    QString m_pickedZipCode;
};

} // namespace ris
