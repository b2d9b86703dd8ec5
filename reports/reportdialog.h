#pragma once

// What the three report-parameter dialogs share: the band, the two date boxes and their checks,
// the buttons, the properties a caller sets (kept after a close, all but the company switch),
// the load, the close phrase and the frame of OK around a code table.

#include "reports/reportcodes.h"

#include <QDialog>
#include <QString>
#include <functional>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace ris {

class ReportDialog : public QDialog {
    Q_OBJECT
public:
    void setRevID(const QString &v) { m_revId = v; }
    void setPatientType(const QString &v) { m_patientType = v; }
    void setReportCode(const QString &v) { m_reportCode = v; }
    void setReportSubCode(const QString &v) { m_reportSubCode = v; }
    void setEnableSearchingByCompany(bool on) { m_enableSearchingByCompany = on; }

    // Read by the dialogs and tests; callers only set them.
    QString ReportCode() const { return m_reportCode; }
    QString RevID() const { return m_revId; }
    QString PatientType() const { return m_patientType; }
    QString ReportSubCode() const { return m_reportSubCode; }
    bool enableSearchingByCompany() const { return m_enableSearchingByCompany; }
    QString DefaultFirstDay() const { return m_defaultFirstDay; }
    QString DefaultLastDay() const { return m_defaultLastDay; }
    QString ReportPath() const { return m_reportPath; }

    QFrame *Shape2;
    QLabel *Label6;
    QFrame *Picture1;
    QLineEdit *mskRange1, *mskRange2;
    QLabel *lblEnd;
    QPushButton *cmdOk, *cmdCancel;

    // Colours, the current month, then the dialog's own layout; runs at every first showing
    // after a close (tests call it on a dialog they do not show).
    void Form_Load();
    void cmdOk_Click();

protected:
    // `checkEnd`: whether leaving the ending date box checks it too; `widthTwips`: the window's
    // width as it was drawn, kept as the least width so the layout keeps its proportions.
    ReportDialog(const QString &name, const QString &caption, bool checkEnd, int widthTwips);

    void showEvent(QShowEvent *event) override;
    void done(int result) override;

    virtual void loadLayout() {}
    virtual const ReportCodeTable &codes() const = 0;
    // The hook of a row: false ends the press with nothing opened.
    virtual bool runHook(const ReportCodeRow &row);
    virtual QVariant valueOf(const ReportValue &value) const;

    // The standard launch of a row (the file check first, except for reports filled by name).
    void launch(const ReportCodeRow &row, std::function<void()> beforePreview = {});
    // Both boxes hold dates, else the box's message and the focus in it.
    bool datesAreDates();

    QVBoxLayout *m_body;
    QGridLayout *m_dates;
    QString m_includeRequests;

private:
    bool checkDateBox(QLineEdit *box);

    QString m_revId, m_patientType, m_reportCode, m_reportSubCode;
    bool m_enableSearchingByCompany = false;
    QString m_defaultFirstDay, m_defaultLastDay, m_reportPath;
    bool m_loaded = false;
    bool m_oneDay = false;
};

// Shows the shared dialog modal after `prepare`; unlike other shared windows it stays loaded
// in memory, its properties waiting for the next caller.
template <class D, class F> void showReportDialog(F prepare)
{
    D &d = D::instance();
    prepare(d);
    d.exec();
}

} // namespace ris
