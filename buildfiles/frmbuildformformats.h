#pragma once

#include <QDialog>

namespace ris {

// The result-form formats build file. Until its controls are built it opens empty with its
// caption, so the rights windows can already reach it.
class frmBuildFormFormats : public QDialog {
    Q_OBJECT
public:
    explicit frmBuildFormFormats(QWidget *parent = nullptr);
};

} // namespace ris
