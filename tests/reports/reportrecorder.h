#pragma once

// What the report windows' tests share: a report layer that records each opening instead of
// showing it, and a modal show that records which dialog was opened with what set, shows it and
// closes it again (so a dialog's own load and close run as they would).

#include "core/modalshow.h"
#include "core/reportlayer.h"
#include "core/session.h"
#include "reports/frmdaily.h"
#include "reports/frmdaterange.h"
#include "reports/frmdaterangeprocedure.h"

#include <QDialog>
#include <QStringList>

namespace ris::test {

struct ReportRecorder : ReportLayer {
    QList<ReportLaunch> launches;
    void launch(const ReportLaunch &l, QWidget &) override { launches.append(l); }
};

// "frmDateRange CODE sub=.. type=.. rev=.. company=1" and the like, one line per modal show.
struct ModalRecorder {
    QStringList opened;
    std::function<void(QDialog &)> meanwhile;

    void install()
    {
        setModalShow([this](QDialog &d) { record(d); });
    }
    static void uninstall() { setModalShow({}); }

    void record(QDialog &d)
    {
        QString line = d.objectName();
        if (auto *r = qobject_cast<ReportDialog *>(&d)) {
            line += QLatin1Char(' ') + r->ReportCode();
            if (!r->ReportSubCode().isEmpty())
                line += QStringLiteral(" sub=") + r->ReportSubCode();
            if (!r->PatientType().isEmpty())
                line += QStringLiteral(" type=") + r->PatientType();
            if (!r->RevID().isEmpty())
                line += QStringLiteral(" rev=") + r->RevID();
            if (r->enableSearchingByCompany())
                line += QStringLiteral(" company");
        } else if (qobject_cast<frmDaily *>(&d)) {
            line += QLatin1Char(' ') + session().DailyReportCode;
        }
        opened << line;
        if (meanwhile)
            meanwhile(d);
        // Shown and closed as the user would, so the dialog's load and close run.
        d.show();
        d.close();
    }
};

inline QString fileOf(const ReportLaunch &l)
{
    return l.path.section(QLatin1Char('/'), -1);
}

} // namespace ris::test
