#pragma once

#include <QDialog>

namespace ris {

class FlexGrid;

// "Result Format": the formats' texts; a double-click picks a row's code, which the window
// keeps to itself.
class frmResultFormat : public QDialog {
    Q_OBJECT
public:
    explicit frmResultFormat(QWidget *parent = nullptr);

    void Form_Load();
    void grdResultFormat_DblClick();

    FlexGrid *grdResultFormat = nullptr;
    // The code picked last; nothing reads it beyond the window.
    QString ResultFormat;
};

} // namespace ris
