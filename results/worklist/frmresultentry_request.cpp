// The result window's request details, header copy, clinical history, verify rights and edit
// limit.
#include "core/controls.h"
#include "core/failure.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/storedprocs.h"
#include "database/connection.h"
#include "database/resultload.h"
#include "platform/usercomponent/usercomponent.h"
#include "results/worklist/frmresultentry.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

namespace ris {

namespace {

db::Connection &conn()
{
    return session().connection();
}

QString shownDate(const db::Field &f)
{
    return f.isNull() ? QString() : f.toDateTime().toString(QStringLiteral("MM/dd/yyyy"));
}

} // namespace

void frmResultEntry::showCivilStatus(const QString &code)
{
    // Registrations that keep the status as its initial mean the same options: Child, Single,
    // Married, Widow/er, Divorced (an S is Single; Separated has no initial of its own).
    static const struct {
        char letter;
        int option;
    } initials[] = {{'C', 0}, {'S', 1}, {'M', 2}, {'W', 3}, {'D', 5}};
    bool ok = false;
    int i = code.toInt(&ok);
    for (const auto &initial : initials)
        if (!ok && code.compare(QLatin1Char(initial.letter), Qt::CaseInsensitive) == 0) {
            i = initial.option;
            ok = true;
        }
    if (ok && code.size() == 1 && i >= 0 && i <= 5)
        optCivil[i]->setChecked(true);
}

void frmResultEntry::showSex(const QString &sex)
{
    if (sex == QLatin1String("M"))
        optSex[0]->setChecked(true);
    else if (sex == QLatin1String("F"))
        optSex[1]->setChecked(true);
}

void frmResultEntry::LoadRequestDetails(const QString &requestNum)
{
    const db::RecordSet rs =
        conn().call(QStringLiteral("RADIOLOGY..spRadio_LoadRequest"), {ReqGType, requestNum});
    if (!rs.eof()) {
        ReqExamID = rs.text(QStringLiteral("Code"));
        txtSname->setText(rs.text(QStringLiteral("LastName")));
        txtFname->setText(rs.text(QStringLiteral("FirstName")));
        txtMname->setText(rs.text(QStringLiteral("MiddleName")));
        txtTest->setText(rs.text(QStringLiteral("Description")));
        txtFileNo->setText(rs.text(QStringLiteral("FileNum")));
        txtDoctorID->setText(rs.text(QStringLiteral("DoctorID")));
        txtHospNo->setText(rs.text(QStringLiteral("HospNum")));
        txtAdmNo->setText(rs.text(QStringLiteral("IdNum")));
        txtRoomNo->setText(rs.text(QStringLiteral("RoomID")));
        txtTransNo->setText(rs.text(QStringLiteral("RequestNum")));
        txtAdmDate->setText(shownDate(rs.field(QStringLiteral("AdmDate"))));
        txtTransDate->setText(shownDate(rs.field(QStringLiteral("TransDate"))));

        const db::Field civil = rs.field(QStringLiteral("CivilStatus"));
        showCivilStatus(civil.isNull() ? QStringLiteral("1") : civil.text());
        showSex(rs.text(QStringLiteral("Sex")));
        txtBirth->setText(shownDate(rs.field(QStringLiteral("BirthDate"))));
        txtAge->setText(rs.text(QStringLiteral("Age")));

        const QString doctor = txtDoctorID->text().trimmed();
        if (doctor.isEmpty()) {
            txtDoctor->clear();
        } else if (doctor == QLatin1String("0")) {
            txtDoctor->setText(rs.text(QStringLiteral("DoctorName")));
        } else {
            QString name = rs.text(QStringLiteral("DrFirstName"));
            for (const char *part : {"DrMiddleName", "DrLastName"})
                if (const db::Field f = rs.field(QLatin1String(part)); !f.isNull())
                    name += QLatin1Char(' ') + f.text();
            txtDoctor->setText(name);
        }

        const qint64 control = rs.text(QStringLiteral("ControlNum")).toLongLong();
        txtControlNum->setText(QStringLiteral("%1").arg(control + 1, 10, 10, QLatin1Char('0')));
        txtReason->setText(rs.text(QStringLiteral("ImagingReason")).trimmed());
        txtSurgical->setText(rs.text(QStringLiteral("SurgicalReason")).trimmed());
    }
    const QDateTime now = GetServerDateTime();
    dtpResultDate->setDateTime(now);
    dtpExamDate->setDateTime(now.date().startOfDay());
    txtSname->setReadOnly(true);
}

void frmResultEntry::LoadNewLayout()
{
    txtPatientName->setText(txtSname->text() + QStringLiteral(", ") + txtFname->text() +
                            QLatin1Char(' ') + txtMname->text());
    txtHospitalNo->setText(txtHospNo->text());
    txtRefPhysician->setText(txtDoctor->text());
    txtPatientAddress->setText(txtAddress->text());
    txtIDNum->setText(txtAdmNo->text());
    txtRoomNum->setText(txtRoomNo->text());
    txtRadiologist->setText(txtRadio->text());
    txtTransNum->setText(txtTransNo->text());
    txtAgeSex->setText(txtAge->text() + QStringLiteral(" / ") +
                       (optSex[0]->isChecked() ? QStringLiteral("M") : QStringLiteral("F")));
    txtDateVerified->setText(dtpResultDate->date().toString(QStringLiteral("MM/dd/yyyy")));
    // Long names show from their beginning.
    for (QLineEdit *box : {txtPatientName, txtHospitalNo, txtRefPhysician, txtPatientAddress,
                           txtIDNum, txtRoomNum, txtRadiologist, txtTransNum})
        box->home(false);
    if (session().SiteCode == QLatin1String("KEF")) {
        const bool named = !txtRadiologist->text().trimmed().isEmpty();
        txtRadiologist->setReadOnly(named);
        txtRadiologist->setEnabled(!named);
        cmdRadiologist->setEnabled(!named);
    }
}

void frmResultEntry::LoadHistory()
{
    const bool reasonBlank = txtReason->text().trimmed().isEmpty();
    QString nurseRemark;
    if (reasonBlank) {
        if (const auto remark =
                db::nurseRequestRemark(conn(), ReqRevenueID, txtAdmNo->text(), ReqExamID))
            nurseRemark = QString(*remark).replace(QLatin1Char('\''), QLatin1Char('`'));
    }
    QString chief, brief, imaging, surgical;
    const db::RecordSet rs = conn().call(QStringLiteral("RADIOLOGY..Rad_print_Diagnosis"),
                                         {txtTransNo->text(), ReqRevenueID});
    if (!rs.eof()) {
        chief = rs.text(QStringLiteral("ChiefComplaint"));
        brief = rs.text(QStringLiteral("BriefHistory"));
        imaging = rs.text(QStringLiteral("ImagingReason"));
        surgical = rs.text(QStringLiteral("SurgicalReason"));
    }
    if (reasonBlank) {
        txtReason->setText(!imaging.isEmpty() ? imaging
                                              : nurseRemark + QStringLiteral("; ") + chief);
        txtSurgical->setText(txtSurgical->text().isEmpty() ? QStringLiteral("No Surgical History.")
                                                           : surgical);
    }
    txtAdmDiagnosis->setText(brief);
}

QString frmResultEntry::GetRevenue(const QString &gType)
{
    return db::revenueOfGType(conn(), gType);
}

ResultLoadInputs::Rights frmResultEntry::VerifyRightsButtons()
{
    ResultLoadInputs::Rights r{false, false, false, false};
    const QString access = db::verifyAccess(
        conn(),
        session().CurrentUser ? session().CurrentUser->employeecode().trimmed() : QString());
    if (access.size() < 2)
        return r;
    const QStringList parts = access.split(QLatin1Char('|'));
    const Session &s = session();
    // A listed GType counts when it is the request's own; comparing through a section code would
    // miss the sections that share one GType.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts.at(i).trimmed() != ReqGType.trimmed() || parts.at(i).trimmed().isEmpty())
            continue;
        if (IsResultVerified(txtTransNo->text(), ReqGType)) {
            r = {false, false, false, false};
        } else {
            r = {true, true, true, true};
            if (s.UserDoctorID.size() > 1 && !s.UserIsRadiologist)
                r.verify = r.verifyPrint = false;
        }
    }
    return r;
}

void frmResultEntry::ApplyVerifyRights()
{
    const ResultLoadInputs::Rights r = VerifyRightsButtons();
    cmdSave->setEnabled(r.draft);
    cmdPrint->setEnabled(r.draftPrint);
    cmdSaveVerify->setEnabled(r.verify);
    cmdPrintVerify->setEnabled(r.verifyPrint);
}

void frmResultEntry::GetPatientAge()
{
    try {
        const db::RecordSet rs = conn().call(QStringLiteral("RADIOLOGY..spGlobal_ViewAge"),
                                             {txtHospNo->text().trimmed()});
        const QString age = rs.eof() ? QString() : rs.text(QStringLiteral("Age"));
        txtAge->setText(age.isEmpty() ? QStringLiteral("0") : age);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("patient's age"));
    }
}

QString frmResultEntry::GetMammogramNum(const QString &hospNum)
{
    const db::RecordSet rs =
        conn().call(QStringLiteral("Radiology..spRadio_GetMammoGram"), {hospNum});
    return rs.eof() ? QString() : rs.text(QStringLiteral("MAMMONum"));
}

bool frmResultEntry::CheckWithEditCount()
{
    Session &s = session();
    try {
        const auto row = db::savedResultRow(conn(), ReqRequestNum, ReqRevenueID);
        ResultEditCount = 0;
        if (s.SetupResultEdit.isEmpty())
            s.SetupResultEdit = QStringLiteral("0");
        if (!row)
            return false;
        ResultEditCount = row->editCount;
        bool ok = false;
        const double allowed = s.SetupResultEdit.trimmed().toDouble(&ok);
        if (!ok)
            throw std::runtime_error(
                QStringLiteral("'%1' is not a number.").arg(s.SetupResultEdit).toStdString());
        return allowed >= row->editCount;
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("Edit count value invalid:"));
        return false;
    }
}

} // namespace ris
