#pragma once

// "Report Window": every report looked at on screen, a new instance per preview. In the mode
// "PRINTRESULT" printing releases the shown result; in "VIEWRESULTONLY" it cannot print.

#include <QDialog>

class QPushButton;

namespace ris {

namespace report {
class ReportViewer;
}

class frmReport : public QDialog {
    Q_OBJECT
public:
    // The mode comes first, so the window's load already sees it.
    explicit frmReport(const QString &typeReport = QString(), QWidget *parent = nullptr);
    ~frmReport() override;

    void setTypeReport(const QString &mode);
    void setHospNum(const QString &v) { m_hospNum = v; }
    void setRequestNum(const QString &v) { m_requestNum = v; }
    void setREsultTable(const QString &v) { m_resultTable = v; }
    void setUserID(const QString &v) { m_userId = v; }
    void setForm(const QString &v) { m_form = v; }
    void setIdNum(const QString &v) { m_idNum = v; }

    QPushButton *cmdClose = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExport = nullptr;
    QPushButton *cmdCathAddCon = nullptr;
    report::ReportViewer *crvReport = nullptr;

    void cmdPrint_Click();
    void cmdExport_Click();
    void cmdCathAddCon_Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Prints the shown report; in "PRINTRESULT" mode a print that reached the printer releases
    // the result and writes its audit row. Gives whether it printed.
    bool printReport();
    void Form_Unload();

    QString m_typeReport;
    QString m_hospNum, m_requestNum, m_resultTable, m_userId, m_form, m_idNum;
    bool m_unloaded = false;
};

} // namespace ris
