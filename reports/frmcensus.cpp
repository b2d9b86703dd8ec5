/*
 * Prepares and shows the inpatient census, either alphabetically or by station. The chosen option
 * picks one entry of kVariants, which names the procedure, report file, database and title that
 * belong together. The procedure runs first for the server's day, and the report is then launched
 * with that same day as its value. A database error while preparing stops before the launch, and
 * the dialog stays open for another try.
 */
#include "reports/frmcensus.h"

#include "core/colorscheme.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/reportlayer.h"
#include "core/servertime.h"
#include "core/session.h"
#include "core/twips.h"
#include "database/connection.h"
#include "database/dberror.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// What differs between the two censuses. The procedure prepares what the report file then shows,
// so the fields of one entry must be changed together.
struct CensusVariant {
    const char *procedure;
    const char *file;
    const char *database;
    const char *caption;
};

// By option index: 0 alphabetical, 1 by station.
constexpr CensusVariant kVariants[] = {
    {"Patient_Data..sp_adm_censusallpatient", "GrandCensus_VUD.RPT", "Patient_Data",
     "InPatient Census"},
    {"Patient_Data..sp_adm_censusbystation", "CensusStation.RPT", "patient_data", "Census Report"},
};

} // namespace

frmCensus::frmCensus()
{
    setObjectName(QStringLiteral("frmCensus"));
    setWindowTitle(QStringLiteral("Inpatient Census"));
    setModal(true);

    Shape2 = makeFrame(this, QStringLiteral("Shape2"), QFrame::Box);
    Shape2->setAutoFillBackground(true);
    Label6 = makeLabel(Shape2, QStringLiteral("Label6"), QStringLiteral("Inpatient Census"));
    QFont heading = Label6->font();
    heading.setBold(true);
    heading.setPointSize(heading.pointSize() + 3);
    Label6->setFont(heading);
    auto *band = new QHBoxLayout(Shape2);
    band->addWidget(Label6);
    band->addStretch();

    Frame1 = makeGroup(this, QStringLiteral("Frame1"));
    optCensus.add(0, makeOption(Frame1, optCensus.nameOf(0),
                                QStringLiteral("All patients arranged alphabetically")));
    optCensus.add(1, makeOption(Frame1, optCensus.nameOf(1),
                                QStringLiteral("All patients grouped by station")));
    auto *options = new QVBoxLayout(Frame1);
    options->addWidget(optCensus[0]);
    options->addWidget(optCensus[1]);
    // One option is on from the start, so View has a census to show without a choice being made.
    optCensus[0]->setValue(true);

    cmdView = makeButton(this, QStringLiteral("cmdView"), QStringLiteral("&View"));
    cmdView->setIcon(
        themeIcon(QStringLiteral("document-print-preview"), QStyle::SP_FileDialogContentsView));
    cmdClose = makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cmdClose->setIcon(themeIcon(QStringLiteral("window-close"), QStyle::SP_DialogCloseButton));
    for (QPushButton *b : {cmdView, cmdClose}) {
        b->setAutoDefault(false);
        b->setMinimumWidth(twipsToPx(1200, this));
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdView);
    buttons->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Shape2);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(twipsToPx(5200, this), 0)));

    connectHandler(cmdView, &QPushButton::clicked, this, &frmCensus::ShowCensusReport);
    // Esc reaches QDialog::reject as Close does; either drops the shared instance.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Applies the colours before each showing, so a changed colour setting is picked up the next time
// the dialog opens.
int frmCensus::exec()
{
    Form_Load();
    return QDialog::exec();
}

void frmCensus::Form_Load()
{
    // The general heading colours come first; the scheme's own colours replace them below only
    // when the session has the colour scheme turned on.
    applyHeadingScheme(this, Shape2, false);
    if (!session().SetupColorScheme)
        return;
    const ColorScheme scheme = ReadColorScheme();
    setColor(Shape2, QPalette::Window, scheme.BandColor);
    // A plain box frame draws its outline in WindowText, so giving it the band's colour makes the
    // outline blend in. The label would inherit that colour and vanish into the band, so it gets
    // its own on the next line.
    setColor(Shape2, QPalette::WindowText, scheme.BandColor);
    setColor(Label6, QPalette::WindowText, scheme.OtherColor);
}

void frmCensus::ShowCensusReport()
{
    // With the station option on this is entry 1, which leads to CensusStation.RPT; otherwise it
    // is entry 0, the alphabetical list.
    const CensusVariant &v = kVariants[optCensus[1]->value() ? 1 : 0];
    // One reading of the server's day for both: read twice, a census run just before midnight
    // would be printed for a day the procedure never prepared.
    QString day;
    try {
        day = GetServerDateTime().toString(QStringLiteral("yyyy/MM/dd"));
        // Lets waiting events, such as repaints, be handled before the station procedure is
        // called.
        if (optCensus[1]->value())
            QApplication::processEvents();
        // Must come before the launch, since the report shows what this call prepares. The
        // returned rows are not used; only a failure matters here.
        session().connection().call(QString::fromLatin1(v.procedure), {day, QString()});
    } catch (const db::DbError &e) {
        ShowReadFailure(e, QStringLiteral("report"));
        return;
    }
    ReportLaunch launch;
    launch.kind = ReportLaunch::Kind::Show;
    launch.path = ReportsPrefix() + QString::fromLatin1(v.file);
    launch.database = QString::fromLatin1(v.database);
    launch.title = QString::fromLatin1(v.caption);
    launch.viewerFlag = false;
    // The same text the procedure was given, in year/month/day order.
    launch.values = {day};
    reportLayer().launch(launch, *this);
    if (optCensus[1]->value())
        QApplication::processEvents();
}

} // namespace ris
