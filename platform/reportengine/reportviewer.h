#pragma once

// The report viewer control (crvReport of the old viewer window): the pages of a report on
// screen, the same pages the printer gets, with page navigation, zoom and a print button.
//
//   ReportViewer *crvReport = new ReportViewer(window);
//   crvReport->setReportSource(report);   // the report stays its owner's
//   crvReport->ViewReport();              // lays out and shows; ReportError when it cannot
//   if (crvReport->PrintReport()) ...     // the print dialog, then the printer

#include <QWidget>

#include <functional>

class QAction;
class QLabel;
class QListWidget;
class QPrintPreviewWidget;
class QPrinter;
class QSpinBox;
class QToolBar;

namespace ris::report {

class Report;

class ReportViewer : public QWidget {
    Q_OBJECT
public:
    explicit ReportViewer(QWidget *parent = nullptr);
    ~ReportViewer() override;

    void setReportSource(Report *report);
    Report *ReportSource() const { return m_report; }
    // Runs and lays out the report and shows its first page. Throws ReportError.
    void ViewReport();
    // Prints the report through ReportEngine's print dialog and printer. True when it went to
    // the printer; false when there is no report or the user cancelled. Throws ReportError.
    bool PrintReport();

    // The display option the callers switch: a list of the report's outermost groups beside
    // the pages, each leading to the page where it starts.
    bool DisplayGroupTree() const { return m_groupTree; }
    void setDisplayGroupTree(bool on);
    // The second display option: the toolbar of page navigation, zoom and print (on by default).
    bool DisplayToolbar() const { return m_toolBarShown; }
    void setDisplayToolbar(bool on);

    int pageCount() const;
    int currentPage() const; // 1-based
    void setCurrentPage(int page);
    QPrintPreviewWidget *preview() const { return m_preview; }
    // The toolbar's print button; a window with its own print rules (a result that is released
    // when printed, a preview without print access) takes it over with a handler or disables it.
    QAction *printAction() const { return m_printAction; }
    void setPrintHandler(std::function<void()> handler) { m_printHandler = std::move(handler); }
    QToolBar *toolBar() const { return m_toolBar; }

signals:
    // The print button of the toolbar printed the report.
    void printed();

private:
    void paintPages(QPrinter *printer);
    void updatePageControls();
    void fillGroups();

    Report *m_report = nullptr;
    bool m_groupTree = false;
    bool m_toolBarShown = true;
    QPrinter *m_printer;
    QPrintPreviewWidget *m_preview;
    QToolBar *m_toolBar;
    QSpinBox *m_page;
    QLabel *m_of;
    QListWidget *m_groups;
    QAction *m_printAction = nullptr;
    std::function<void()> m_printHandler;
};

} // namespace ris::report
