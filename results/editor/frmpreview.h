#pragma once

#include "core/forms.h"

#include <QDialog>
#include <QImage>

#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabBar;

namespace ris {

// The print preview of a result laid out by the program: one page at a time, zoomed from 200%
// to 30%, with Print printing the request again through the result window. It lives only while
// it is the program's active window.
class frmPreview : public QDialog, public SharedInstance<frmPreview> {
    Q_OBJECT
    friend class SharedInstance<frmPreview>;

public:
    ~frmPreview() override;

    // The request the preview shows, filled by the Preview command.
    QLineEdit *txtReqNum, *txtHospNum, *txtRevID, *txtgtpe, *txtrevType, *txtReqStat, *txtUserid;

    QFrame *picToolbar;
    QPushButton *cmdClose;
    QComboBox *cboPercent;
    QPushButton *btnPreview[3]; // Print, Zoom In, Zoom Out
    QFrame *Picture2;
    QPushButton *cmdStart, *cmdPrevious, *cmdNext, *cmdEnd;
    QScrollBar *Slider1;
    QFrame *picParent;
    QLabel *picChild;
    QFrame *picture1;
    QFrame *Label1;
    QFrame *picV1[2], *picH[2];
    QFrame *Line1[2], *Line2[2];
    QFrame *picPageNum;
    QLabel *Label2;
    QScrollBar *vscPreview, *hscPreview;
    QFrame *imgCorner;
    QTabBar *tabPreview;

    // The page canvases: page n is element n - 1; element 0 exists from the start.
    std::vector<QImage> picPreview;
    // The canvases' resolution: the engine draws at it, the page image scales it to the zoom.
    static constexpr int CanvasDpi = 144;

    short ZoomPercent = 100;

    // Sizes every canvas to the paper (twips).
    void SizePreview(int width, int height);
    // Adds the canvas and the tab of page `page` (2 and up).
    void AddPage(short page);
    void PictureShow();
    void FillZoomList();
    void ZoomIn();
    void ZoomOut();
    void SetScrollBars();
    void PositionPages();
    void ResizeLayout();
    void PageAreaLayout();
    void PageChange();
    // Prints the canvases themselves; no command of the window offers it.
    void PrintPreviewPages();

    void btnPreview_Click(int index);
    void cmdPrint_Click();
    void cboPercent_Click();
    void tabPreview_Click(int index);
    void Form_Activate();

    // The paper's size in twips, as SizePreview set it.
    int paperWidth() const { return m_paperWidth; }
    int paperHeight() const { return m_paperHeight; }
    // While true (its own Print and message boxes) the window stays when it loses activation.
    bool busy() const { return m_busy; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    frmPreview();
    void buildToolbar();
    void buildPageArea();
    void connectControls();
    void showCurrentPage();
    void placeGuidesAndShadows();
    int imageWidth() const;
    int imageHeight() const;

    bool m_loading = false;
    bool m_busy = false;
    int m_paperWidth = 11906, m_paperHeight = 16838;
    int m_current = 0; // the canvas on show
};

} // namespace ris
