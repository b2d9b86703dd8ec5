#pragma once

// "Report Window": every report looked at on screen, a new instance per preview. In the mode
// "PRINTRESULT" printing releases the shown result; in "VIEWRESULTONLY" it cannot print.

#include <QDialog>
#include <memory>

class QPushButton;

namespace ris {

namespace report {
class Report;
class ReportViewer;
} // namespace report

class frmReport : public QDialog {
    Q_OBJECT
public:
    // The mode comes first, so the window's load already sees it.
    explicit frmReport(const QString &typeReport = QString(), QWidget *parent = nullptr);
    ~frmReport() override;

    void setTypeReport(const QString &mode);
    void setHospNum(const QString &v) { HospNum = v; }
    void setRequestNum(const QString &v) { RequestNum = v; }
    void setREsultTable(const QString &v) { REsultTable = v; }
    void setUserID(const QString &v) { UserID = v; }
    void setForm(const QString &v) { Form = v; }
    void setIdNum(const QString &v) { IdNum = v; }

    QPushButton *cmdClose = nullptr;
    QPushButton *cmdPrint = nullptr;
    QPushButton *cmdExport = nullptr;
    QPushButton *cmdCathAddCon = nullptr;
    report::ReportViewer *crvReport = nullptr;

    // A window shown beside the main window keeps the report it shows until it goes.
    void holdReport(std::unique_ptr<report::Report> report);

    void cmdPrint_Click();
    void cmdExport_Click();
    void cmdCathAddCon_Click();
    // Shows "Add Consignment" when the user may add CathLab consignment items (right 48, as the
    // main window's menu item).
    void offerConsignments();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Prints the shown report; in "PRINTRESULT" mode a print that reached the printer releases
    // the result and writes its audit row. Gives whether it printed.
    bool printReport();
    void Form_Unload();
    void placeViewer();

    // The properties, as the Print button reads them (set only).
    QString TypeReport;
    QString HospNum, RequestNum, REsultTable, UserID, Form, IdNum;
    bool m_unloaded = false;
    std::unique_ptr<report::Report> m_heldReport;
};

} // namespace ris
