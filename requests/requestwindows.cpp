#include "requests/requestwindows.h"

#include "core/openers.h"
#include "core/session.h"
#include "entry/requesthandover.h"
#include "requests/inpatient/frminpatient.h"
#include "requests/inpatient/inpatienthandover.h"
#include "requests/outpatient/frmoutpatient.h"
#include "requests/outpatient/outpatienthandover.h"

#include <QDialog>
#include <QPushButton>

namespace ris {

namespace {

template <class T> bool holds(const QVariant &v)
{
    return v.metaType() == QMetaType::fromType<T>();
}

// The list the request came from goes before the entry shows; the user comes back to the main
// window.
void closeList(const WindowValues &values)
{
    if (auto *list =
            qobject_cast<QDialog *>(values.value(QStringLiteral("closes")).value<QObject *>()))
        list->done(QDialog::Accepted);
}

bool shows(const WindowValues &values)
{
    return values.value(QStringLiteral("show"), true).toBool();
}

void openInPatient(const WindowValues &values)
{
    const QVariant handOver = values.value(QStringLiteral("handOver"));
    frmInPatient &w = frmInPatient::instance();
    try {
        if (holds<InpatientNurseRequest>(handOver)) {
            handOverNurseRequest(w, handOver.value<InpatientNurseRequest>());
        } else if (holds<InpatientSchedule>(handOver)) {
            // The lines are priced as the entry prices a typed one.
            handOverSchedule(w, handOver.value<InpatientSchedule>());
            // As for a ward's request taken over.
            if (session().RisSendForPayment)
                w.cmdSendPayment()->setVisible(true);
        }
    } catch (...) {
        // A half-filled entry window is never shown.
        frmInPatient::dropInstance();
        throw;
    }
    closeList(values);
    if (!shows(values))
        return;
    w.exec();
    frmInPatient::dropInstance();
}

void openOutPatient(const WindowValues &values)
{
    const QVariant handOver = values.value(QStringLiteral("handOver"));
    const bool nurseRequest = holds<OutpatientNurseRequest>(handOver);
    frmOutPatient &w = frmOutPatient::instance();
    try {
        if (nurseRequest)
            handOverNurseRequest(w, handOver.value<OutpatientNurseRequest>());
        else if (holds<OutpatientSchedule>(handOver))
            handOverSchedule(w, handOver.value<OutpatientSchedule>());
        else if (holds<CashPatientRequest>(handOver))
            handOverCashPatient(w, handOver.value<CashPatientRequest>());
    } catch (...) {
        // A half-filled entry window is never shown. The ward list starts the next request on
        // a new window; the others on this one, unloaded.
        if (nurseRequest)
            frmOutPatient::dropInstance();
        else
            w.Unload();
        throw;
    }
    closeList(values);
    if (!shows(values))
        return;
    w.exec();
    if (nurseRequest)
        frmOutPatient::dropInstance();
}

} // namespace

void registerRequestWindows()
{
    registerWindowOpener(QStringLiteral("frmInPatient"),
                         [](QWidget *, const WindowValues &values) { openInPatient(values); });
    registerWindowOpener(QStringLiteral("frmOutPatient"),
                         [](QWidget *, const WindowValues &values) { openOutPatient(values); });
}

} // namespace ris
