#pragma once

#include "core/controls.h"
#include "core/forms.h"

#include <QDialog>
#include <QVariantList>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ris {

struct ReportLaunch;

// The reports of one day, chosen by the session's DailyReportCode, which the opener sets just
// before the modal show.
enum class DailyReport {
    FilmConsumption,
    FilmWastage,
    Dips,
    Film24Hours,
    SummaryPerPatientType,
    ProfFees,
    DischargePF,
    DischargeList,
    DischargeNotices,
    InPatientAudit,
    OutPatientAudit,
};

// The daily reports dialog: one day, then the report of the code. OK leaves it open, so the
// same report can be run for another day; Cancel unloads it.
class frmDaily : public QDialog, public SharedInstance<frmDaily> {
    Q_OBJECT
    friend class SharedInstance<frmDaily>;

public:
    // The codes compared exactly, in order; no match is the out-patient audit.
    static DailyReport reportOf(const QString &code);

    QFrame *Shape2;
    QLabel *Label6, *Label1;
    QLineEdit *mskRange1;
    QPushButton *cmdOk, *cmdCancel;
    QFrame *Picture3;
    CheckBox *chkSection;
    QFrame *Picture2;
    CheckBox *chkGroup;
    QGroupBox *pctPatientType;
    ControlArray<OptionButton> optPatientType{"optPatientType"};
    QPushButton *Image2;

    // Every activation: no account option chosen, so choosing the last one again runs again.
    void Form_Activate();
    void cmdOk_Click();
    void optPatientType_Click(int index);
    void Image2_Click();

    void ShowFilmConsumptionReport();
    void ShowFilmWastageReport();
    void ShowDipsReport();
    void ShowDailySummaryPerPatientType(const QString &accountLetter);
    void ShowDailyProfFeesReport();
    void ShowDischargePFReport();
    void ShowDailyDischargeList();
    void ShowDischargeNoticeList();
    void ShowDailyAuditReport(const QString &patientType);
    // Reached by nothing: the 24-hour film report through the standard launch.
    void ShowFilm24HoursReport();

protected:
    bool event(QEvent *event) override;

private:
    frmDaily();
    void Form_Load();

    // The day as a date, or the message and false.
    bool dayIsValid();
    QString theDate() const;
    QString longDate() const;
    QString asTyped() const;
    QString reportPath(const QString &file) const;
    // The standard launch: the file must be under Reports/ (the customised copy is the
    // helpers' choice afterwards).
    void standardLaunch(ReportLaunch launch);
    void launch(const ReportLaunch &launch);
    void professionalFees(const QString &file);
    void call(const QString &procedure, const QStringList &values);
};

// Sets DailyReportCode and shows the dialog modal, loaded afresh, unloaded when it closes.
void OpenDailyReport(const QString &code);

} // namespace ris
