#include "requests/outpatient/outpatienthandover.h"

#include "core/controls.h"
#include "core/lookups.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "requests/outpatient/frmoutpatient.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace ris {

void handOverNurseRequest(frmOutPatient &w, const OutpatientNurseRequest &r)
{
    // Nothing may touch a control before the mode is set: that touch loads the window.
    w.setNursingRequest(true);
    w.setIdNum(r.idNum);
    w.setItemID(r.itemID);
    if (session().RisSendForPayment)
        w.cmdSendPayment()->setVisible(true);
    // 1, 2.
    w.setIdNum(r.idNum);
    w.setRequestingNurse(r.requestingNurse);
    w.txtHospNo()->setText(r.hospNum);
    w.setHospNum(r.hospNum);
    w.txtOPDNo()->setText(r.idNum);
    w.txtSname()->setText(r.lastName);
    w.txtFname()->setText(r.firstName);
    w.txtMname()->setText(r.middleName);
    w.txtRoomNo()->setText(QStringLiteral("OPD"));
    w.txtBirth()->setText(r.birthDate);
    w.txtAge()->setText(r.age);
    w.txtHouse()->setText(r.house);
    w.txtBarangay()->setText(r.barangay);
    w.txtTown()->setText(r.town);
    w.txtAccountName()->setText(GetAccountAndCompany(r.idNum));
    w.txtAccountNum()->setText(GetAccountNum(r.idNum));
    const QString company = GetAccountCompany(r.idNum);
    w.txtAccount()->setText(company);
    w.lblAccountName()->setText(company);
    w.txtPhilhealth()->setText(GetOPDPhilhealthNum(r.idNum));
    // 4. An empty code only picks "Single"; the text stays as the load left it.
    static const QStringList states{QStringLiteral("Child"),     QStringLiteral("Single"),
                                    QStringLiteral("Married"),   QStringLiteral("Widow/er"),
                                    QStringLiteral("Separated"), QStringLiteral("Divorced")};
    bool known = false;
    int civil = r.civilStatus.toInt(&known);
    if (!known || civil < 0 || civil > 5 || r.civilStatus.size() != 1)
        civil = 1;
    w.optCivil()[civil]->setValue(true);
    if (!r.civilStatus.isEmpty())
        w.txtCivil()->setText(states[civil]);
    const bool male = r.sex == QLatin1String("M");
    w.optSex()[male ? 0 : 1]->setValue(true);
    w.txtGender()->setText(male ? QStringLiteral("Male") : QStringLiteral("Female"));
    // 5. A ward that named no doctor: the visit's attending doctor.
    w.txtDoctorID()->setText(r.doctorID);
    w.txtDoctor()->setText(r.doctorName);
    if (r.doctorID.trimmed().isEmpty()) {
        const QString attending = GetAttendingDoctor(r.idNum);
        w.txtDoctorID()->setText(attending);
        if (!attending.isEmpty())
            w.txtDoctor()->setText(GetDoctorName(attending.trimmed()));
    }
    w.txtAgeSex()->setText(w.txtAge()->text() + QLatin1Char('/') + w.txtGender()->text());
    w.txtAddress()->setText(w.txtHouse()->text() + QLatin1Char(' ') + w.txtBarangay()->text() +
                            QLatin1Char(' ') + w.txtTown()->text());
    w.setAccount(QString());
    w.setCashRequest(false);
    w.setNursingRequest(true);
    for (QLineEdit *b :
         {w.txtHospNo(), w.txtOPDNo(), w.txtSname(), w.txtFname(), w.txtMname(), w.txtRoomNo(),
          w.txtBirth(), w.txtAge(), w.txtHouse(), w.txtBarangay(), w.txtTown()})
        b->setEnabled(false);
    w.setNursingRemarks(r.nursingRemarks);
    w.GetDiagnosis();
}

} // namespace ris
