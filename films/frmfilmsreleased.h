#pragma once

#include "core/controls.h"
#include "core/forms.h"
#include "films/radtechpick.h"

#include <QDialog>

class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;

namespace ris {

// The hand-over of a request's films and result to the patient: when, by whom, to whom, and
// what was handed over. The release lives with the request's film usage row; each opening
// loads it afresh and Save writes it over.
class frmFilmsReleased : public QDialog,
                         public SharedInstance<frmFilmsReleased>,
                         public RadTechPickTarget {
    Q_OBJECT
    friend class SharedInstance<frmFilmsReleased>;

public:
    ~frmFilmsReleased() override;

    void setRequestNum(const QString &v) { m_requestNum = v; }
    QString RequestNum() const { return m_requestNum; }
    // Read by nothing; Close clears Valid and nothing sets it, and the three texts stay empty.
    bool Valid() const { return m_valid; }
    QString Code() const { return m_code; }
    QString RadTech() const { return m_radTech; }
    QString Location() const { return m_location; }
    QString Remarks() const { return m_remarks; }

    // The release date and time as Save sends it, "MM/dd/yyyy hh:mm:ss AM", whatever the
    // workstation's own date and time forms.
    static QString releaseDateTime(const QDate &date, const QTime &time);

    // Runs the load, then shows the window modal.
    int exec() override;
    void done(int result) override;

    void takeRadTech(const QString &code, const QString &name) override;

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
    QGroupBox *fraReleasedBy = nullptr;
    QLineEdit *txtRadCode = nullptr;
    QLabel *lblRadTech = nullptr;
    QLabel *lblChargeSlip = nullptr;
    QGroupBox *fraReleased = nullptr;
    QDateEdit *dtFilmsDate = nullptr;
    QTimeEdit *dtFilmsTime = nullptr;
    QGroupBox *fraReceivedBy = nullptr;
    QLineEdit *txtReceivedBy = nullptr;
    QGroupBox *fraProcedure = nullptr;
    CheckBox *chkFilmResult = nullptr;
    CheckBox *chkFilmOnly = nullptr;
    CheckBox *chkResultOnly = nullptr;
    QPushButton *cmdSave = nullptr;
    QPushButton *cmdClose = nullptr;

    void cmdSave_Click();
    void cmdClose_Click();
    // Enter in the releaser box: the radiographer search with the box's trimmed text.
    void SearchRadTech();

private:
    frmFilmsReleased();
    void Form_Load();
    void resetControls();
    void LoadRelease();
    void log(const QString &phrase) const;

    QString m_requestNum;
    QString m_releaseDateTime;
    QString m_radTech;
    QString m_code;
    QString m_location;
    QString m_remarks;
    bool m_valid = false;
};

} // namespace ris
