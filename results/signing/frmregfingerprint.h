#pragma once

#include <QDialog>

namespace ris {

// Fingerprint enrolment; it picks its employee itself. Until the scanner is wired in it opens
// empty with its caption.
class frmRegFingerPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmRegFingerPrint(QWidget *parent = nullptr);
};

} // namespace ris
