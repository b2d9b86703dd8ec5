#pragma once

// The walk-in registration window. Only its name, caption and the mark of an opening from the
// patient list's "Add Walkin" are here yet.

#include "core/forms.h"

#include <QDialog>

namespace ris {

class frmWalkIn : public QDialog, public SharedInstance<frmWalkIn> {
    Q_OBJECT
    friend class SharedInstance<frmWalkIn>;

public:
    // Set by the patient list before it shows the window: a walk-in saved then goes back to the
    // assessment that was looking for a patient.
    void setFromAssessment(bool fromAssessment) { m_fromAssessment = fromAssessment; }
    bool FromAssessment() const { return m_fromAssessment; }

private:
    frmWalkIn();

    bool m_fromAssessment = false;
};

} // namespace ris
