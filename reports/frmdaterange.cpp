/*
 * Adds to ReportDialog the extra inputs and steps that particular date-range reports need.
 * loadLayout empties the controls and shows those that suit the report code. runHook then does the
 * preparation a report row asks for and leaves its results in members such as m_pickedCode and
 * m_reportHeading, which valueOf hands out when the report's values are gathered, so a hook must
 * finish before its launch. It returns true to let the caller go on with the row, and false when
 * it has launched a report itself, opened the user-type panel or stopped.
 */
#include "reports/frmdaterange.h"

#include "core/clock.h"
#include "core/compat.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/icons.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/session.h"
#include "core/settings.h"
#include "core/widgets/keys.h"
#include "database/connection.h"
#include "dialogs/doctorlookup.h"
#include "platform/reportengine/reportengine.h"
#include "platform/search/codesearchcomponent.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

// The user-type options in index order and the letter each gives the summary.
const char *const kUserTypes[] = {"Consultant", "Technologist", "Resident",
                                  "Typist",     "Receptionist", "Referrals"};
// Parallel to kUserTypes but not in alphabetical order: Technologist at index 1 is "C" and
// Resident at index 2 is "B". Sorting either array alone would send the wrong type.
const char *const kUserTypeLetters[] = {"A", "C", "B", "D", "E", "F"};

} // namespace

// The dialog has no caption of its own: its title is the heading of its band.
frmDateRange::frmDateRange()
    : ReportDialog(QStringLiteral("frmDateRange"), QStringLiteral("Date Range Filter"), true, 6195)
{
    buildCompanyFrame();

    Picture3 = new QFrame(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    auto *strip = new QHBoxLayout(Picture3);
    strip->setContentsMargins(0, 0, 0, 0);
    chkSection = new CheckBox(QStringLiteral("Group by Exam Section"), Picture3);
    chkSection->setObjectName(QStringLiteral("chkSection"));
    strip->addWidget(chkSection);
    m_body->addWidget(Picture3);

    buildRadiologistFrame();
    buildUserTypePanel();

    // The OK and Cancel buttons are not created here, only placed, and after the optional rows so
    // that they stay at the bottom.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    m_body->addLayout(buttons);
    // Comes last because it connects widgets that the build methods above create.
    connectControls();
}

// The in-patient/out-patient choice and the company, shown for the company search only.
void frmDateRange::buildCompanyFrame()
{
    fraCompany = new QWidget(Picture1);
    fraCompany->setObjectName(QStringLiteral("fraCompany"));
    auto *company = new QGridLayout(fraCompany);
    company->setContentsMargins(0, 0, 0, 0);
    auto *types = new QHBoxLayout;
    const char *pxTypes[] = {"Inpatient", "Outpatient", "Both"};
    for (int i = 0; i < 3; ++i)
        types->addWidget(
            optPxType.add(i, new OptionButton(QString::fromLatin1(pxTypes[i]), fraCompany)));
    types->addStretch();
    company->addLayout(types, 0, 0, 1, 3);
    company->addWidget(
        makeLabel(fraCompany, QStringLiteral("lblCompany"), QStringLiteral("Company")), 1, 0);
    txtCompName = new QLineEdit(fraCompany);
    txtCompName->setObjectName(QStringLiteral("txtCompName"));
    txtCompID = new QLineEdit(fraCompany);
    txtCompID->setObjectName(QStringLiteral("txtCompID"));
    // Holds the bare company code that valueOf returns for CompanyCode, while the visible box
    // shows the code together with the name.
    txtCompID->hide();
    cmdSearchAccount =
        makePictureButton(fraCompany, QStringLiteral("cmdSearchAccount"),
                          themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView),
                          QStringLiteral("..."));
    company->addWidget(txtCompName, 1, 1);
    company->addWidget(cmdSearchAccount, 1, 2);
    m_dates->addWidget(fraCompany, 2, 0, 1, 3);
}

// The radiologist, wanted by the professional fees only.
void frmDateRange::buildRadiologistFrame()
{
    fraRadiologist = new QWidget(this);
    fraRadiologist->setObjectName(QStringLiteral("fraRadiologist"));
    auto *radio = new QHBoxLayout(fraRadiologist);
    radio->setContentsMargins(0, 0, 0, 0);
    Label3 =
        makeLabel(fraRadiologist, QStringLiteral("Label3"), QStringLiteral("Select Radiologist :"));
    txtRadioID = new QLineEdit(fraRadiologist);
    txtRadioID->setObjectName(QStringLiteral("txtRadioID"));
    txtRadioID->setMaximumWidth(90);
    cmdRadio =
        makePictureButton(fraRadiologist, QStringLiteral("cmdRadio"),
                          themeIcon(QStringLiteral("edit-find"), QStyle::SP_FileDialogContentsView),
                          QStringLiteral("..."));
    txtRadio = new QLineEdit(fraRadiologist);
    txtRadio->setObjectName(QStringLiteral("txtRadio"));
    // The name is for display and is filled by the lookup. The code box beside it stays editable,
    // and its text is what the report receives.
    txtRadio->setReadOnly(true);
    for (QWidget *w : std::initializer_list<QWidget *>{Label3, txtRadioID, cmdRadio, txtRadio})
        radio->addWidget(w);
    m_body->addWidget(fraRadiologist);
}

// The user types of the statistics per user, a panel over the dates.
void frmDateRange::buildUserTypePanel()
{
    pctPatientType = new QGroupBox(QStringLiteral("Options"), this);
    pctPatientType->setObjectName(QStringLiteral("pctPatientType"));
    auto *panel = new QGridLayout(pctPatientType);
    // Six options in two columns of three, filled downwards: Receptionist, index 4, lands in row
    // 1, column 1. The third column is left for the close button.
    for (int i = 0; i < 6; ++i)
        panel->addWidget(optPatientType.add(i, new OptionButton(QString::fromLatin1(kUserTypes[i]),
                                                                pctPatientType)),
                         i % 3, i / 3);
    Image2 =
        makePictureButton(pctPatientType, QStringLiteral("Image2"),
                          themeIcon(QStringLiteral("window-close"), QStyle::SP_TitleBarCloseButton),
                          QStringLiteral("Close"));
    panel->addWidget(Image2, 0, 2, Qt::AlignRight | Qt::AlignTop);
    // Inserted at position 1 rather than appended, so the panel opens near the top of the dialog
    // and not below the buttons.
    m_body->insertWidget(1, pctPatientType);
}

void frmDateRange::connectControls()
{
    connectHandler(cmdRadio, &QPushButton::clicked, this, &frmDateRange::cmdRadio_Click);
    connectHandler(cmdSearchAccount, &QPushButton::clicked, this,
                   &frmDateRange::cmdSearchAccount_Click);
    connect(Image2, &QPushButton::clicked, pctPatientType, &QWidget::hide);
    connectHandler(&optPatientType.events(), &ControlArrayEvents::clicked, this,
                   &frmDateRange::optPatientType_Click);
    // 13 is the Enter key: it starts the same lookup as the button beside the box.
    onKeyPress(txtRadioID, [this](int &key) {
        if (key == 13) {
            key = 0;
            cmdRadio_Click();
        }
    });
    onKeyPress(txtCompName, [this](int &key) {
        if (key == 13) {
            key = 0;
            cmdSearchAccount_Click();
        } else if (key == 8) {
            // 8 is Backspace. It empties both boxes at once instead of removing one character,
            // because the visible text and the hidden code describe one company and must go
            // together.
            key = 0;
            txtCompID->clear();
            txtCompName->clear();
        }
    });
}

bool frmDateRange::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return ReportDialog::event(e);
}

void frmDateRange::loadLayout()
{
    // The controls come back empty at each load; only the fields outlive a close.
    for (QLineEdit *box : {txtRadioID, txtRadio, txtCompID, txtCompName})
        box->clear();
    chkSection->setValue(0);
    pctPatientType->hide();
    // The radiologist row is where the professional fees need it, and only there.
    fraRadiologist->setVisible(ReportCode() == QLatin1String("PROFFEES"));
    fraCompany->setVisible(enableSearchingByCompany());
    // INCOME is accepted in any casing, while the radiologist row above needs PROFFEES exactly.
    Picture3->setVisible(ReportCode().toUpper() == QLatin1String("INCOME"));
    // After the rows are shown or hidden, so that the window fits what is left visible.
    adjustSize();
}

// Runs at each activation of the window, so that after a report the same user type can be chosen
// again.
void frmDateRange::Form_Activate()
{
    for (const auto &[index, option] : optPatientType)
        option->setValue(false);
}

void frmDateRange::cmdRadio_Click()
{
    try {
        clsRadiologist radiologist;
        // Validate gets an empty code, so the user picks the radiologist. If the pick is
        // cancelled, both boxes keep what they held.
        if (radiologist.Validate(QString())) {
            txtRadioID->setText(radiologist.DoctorID());
            txtRadio->setText(radiologist.FirstName() + QLatin1Char(' ') + radiologist.LastName());
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("radiologist"));
    }
}

void frmDateRange::cmdSearchAccount_Click()
{
    components::CodeSearchComponent *search = session().CodeSearch.get();
    // Without a search component the button does nothing, and no message is shown.
    if (!search)
        return;
    try {
        QString criteria;
        if (search->SearchListing(criteria, components::CodeSearchComponent::CompanyListing)) {
            // The code goes alone into the hidden box and again in front of the name in the
            // visible one: code 12 shows as "12 : " followed by the company name.
            txtCompID->setText(search->CompanyRecord.ResultCode);
            txtCompName->setText(search->CompanyRecord.ResultCode + QStringLiteral(" : ") +
                                 search->CompanyRecord.CompanyName);
        }
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list of accounts"));
    }
}

void frmDateRange::optPatientType_Click(int index)
{
    // Form_Activate switches the options off by program. An event from an option that is not
    // selected is ignored, so clearing them cannot start a report.
    if (!optPatientType[index]->value())
        return;
    // Must be set before the launch, since valueOf returns it as the PickedCode. The panel is not
    // hidden, so a second type can be chosen straight after.
    m_pickedCode = QString::fromLatin1(kUserTypeLetters[index]);
    // Outside OK's frame: the dates go unchecked, and a failure is told here.
    try {
        launch(statisticalSummaryPerUser());
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("report"));
    }
}

// Goes straight to the launch: no hook runs and the dates are not checked here, so failures have
// to be caught on the spot.
void frmDateRange::PrintDoctorsContributionNoHeading()
{
    try {
        launch(doctorsContributionNoHeading());
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("report"));
    }
}

// The group type number and the heading are settled before the switch because several hooks launch
// a report themselves or build on the heading.
bool frmDateRange::runHook(const ReportCodeRow &row)
{
    // Text that is not a number, or does not fit a short, becomes 0 without an error.
    m_groupTypeNumber = session().CurrentGType.trimmed().toShort();
    if (!row.heading.empty()) {
        // Joined in a local first, so that a part which asks for the ReportHeading still reads the
        // old one. A row without heading parts leaves the earlier heading in place.
        QString heading;
        for (const ReportValue &part : row.heading)
            heading += valueOf(part).toString();
        m_reportHeading = heading;
    }
    switch (row.hook) {
    case ReportHook::None:
        return true;
    case ReportHook::ShowUserTypePanel:
        // OK only opens the panel; optPatientType_Click launches the report once a type is chosen.
        pctPatientType->show();
        return false;
    case ReportHook::RadiologistAndQuestion:
        return askRadiologistAndRequests();
    case ReportHook::RadiologistPatientList: {
        // A cancelled pick still lists: with no radiologist, every radiologist's exams.
        clsRadiologist radiologist;
        m_pickedCode = radiologist.Validate(QString()) ? radiologist.DoctorID() : QString();
        // The export is handed over as a callback and not called here, since it works on the
        // session's CurrentReport.
        launch(row, [] { ExportRadiologistPatientList(); });
        return false;
    }
    case ReportHook::Logbook:
        return prepareLogbook(row);
    case ReportHook::PetCtFile: {
        // The PET-CT exams were reported on the procedure layout from February 2016 on.
        ReportCodeRow pet = row;
        // Only the start date decides: 01/31/2016 keeps the file of the row and 02/01/2016 takes
        // the other, so a range that begins in January uses the row's file throughout. The date is
        // dereferenced untested and must be valid by now.
        if (*compat::cdate(mskRange1->text()) > QDate(2016, 1, 31))
            pet.file = QStringLiteral("ProcedureReportPet.rpt");
        launch(pet);
        return false;
    }
    case ReportHook::NoFileCheck:
        return true;
    case ReportHook::Heading:
        // Replaces any heading joined above. One code gets a mixed-case heading of its own; the
        // others are printed as they stand.
        m_reportHeading = row.code == QLatin1String("RAD-TECH ON CALL REPORT")
                              ? QStringLiteral("Rad-Tech On-Call Report")
                              : row.code;
        return true;
    case ReportHook::PickDoctor: {
        components::CodeSearchComponent *search = session().CodeSearch.get();
        QString criteria;
        // A missing search component and a cancelled pick end alike, with the message and no
        // report. The radiologist list above differs: it goes on with an empty code.
        if (!search ||
            !search->SearchListing(criteria, components::CodeSearchComponent::DoctorListing)) {
            MsgBox(QStringLiteral("Invalid Doctor Code."), vbInformation, appTitle());
            return false;
        }
        m_pickedCode = search->DoctorRecord.ResultCode;
        return true;
    }
    case ReportHook::MonthOfEndDate: {
        const std::optional<QDate> end = compat::cdate(mskRange2->text());
        if (!end)
            throw std::runtime_error(("Type mismatch: " + mskRange2->text()).toStdString());
        // The month name comes from the end date alone, so a range from 01/15 to 02/10 is headed
        // February.
        m_reportMonth = compat::formatDate(*end, QStringLiteral("mmmm"));
        return true;
    }
    case ReportHook::LogbookHeading:
        // The heading is both input and result: what was joined before the switch is passed in and
        // then replaced.
        m_reportHeading = logbookHeading(RevID(), PatientType(), m_reportHeading);
        return true;
    case ReportHook::SiteStatistics:
        // Compared as stored: another spelling of the site takes the common file.
        if (session().SiteCode != roomClassStatisticsSite())
            return true;
        launch(siteRoomClassStatistics());
        return false;
    case ReportHook::PrepareFilmLines:
        prepareFilmLines();
        return true;
    }
    // Each case above returns, so this is reached only by a value that has no case.
    return true;
}

// A code of blanks counts as missing, and the cursor goes back to the box. No is the default
// button and sends "0"; any other answer sends "1".
bool frmDateRange::askRadiologistAndRequests()
{
    if (compat::trim(txtRadioID->text()).isEmpty()) {
        MsgBox(QStringLiteral("Provide criteria for Radiologist field."), vbOKOnly, appTitle());
        txtRadioID->setFocus();
        return false;
    }
    // Asked before the file is looked for.
    m_includeRequests = MsgBox(QStringLiteral("Do you want to include patients exam requests?"),
                               vbYesNo + vbDefaultButton2 + vbExclamation, appTitle()) == vbNo
                            ? QStringLiteral("0")
                            : QStringLiteral("1");
    return true;
}

// The patient type and heading of the logbook; two sites print it on six values themselves.
bool frmDateRange::prepareLogbook(const ReportCodeRow &row)
{
    // Index 0 is in-patients and 1 is out-patients. "A" stands both for the third option and for
    // no option chosen.
    if (optPxType[0]->value())
        setPatientType(QStringLiteral("I"));
    else if (optPxType[1]->value())
        setPatientType(QStringLiteral("O"));
    else
        setPatientType(QStringLiteral("A"));
    m_reportHeading = session().SectionForm + QStringLiteral(" Logbook Report");
    const QString site = session().SiteCode;
    if (site != QLatin1String("TREVAN") && site != QLatin1String("QIR"))
        return true;
    ReportCodeRow six = row;
    // Works on a copy, so the row passed in keeps its full list. The first six values stay in
    // order and the rest are dropped.
    six.values.resize(6);
    launch(six);
    // The report has just been launched, so the caller must not launch the row again.
    return false;
}

// Both dates are parsed before the database is touched, so a bad one throws without running the
// procedure. The values go as start date, employee code, end date. The as-of line names only the
// start date and is read later through valueOf.
void frmDateRange::prepareFilmLines()
{
    const std::optional<QDate> from = compat::cdate(mskRange1->text());
    const std::optional<QDate> to = compat::cdate(mskRange2->text());
    if (!from || !to)
        throw std::runtime_error("Type mismatch");
    const QString pattern = QStringLiteral("mm/dd/yyyy");
    // Its rows stay whether or not the report is there to read them.
    session().connection().call(QStringLiteral("RADIOLOGY..spRadio_InOutDailyRep_Waste"),
                                {compat::formatDate(*from, pattern),
                                 valueOf({ValueSource::EmployeeCode}).toString(),
                                 compat::formatDate(*to, pattern)});
    m_asOfLine =
        QStringLiteral("As of ") + compat::formatDate(*from, QStringLiteral("mmmm dd, yyyy"));
}

// The time stamp runs down to the second, so exports made at different times get different names
// and do not overwrite each other. Two within one second would share a name.
QString RadiologistPatientListExportFile()
{
    return ProgramFolder() + QStringLiteral("/RadiologisPatientList_") +
           Clock::now().toString(QStringLiteral("yyyy.MM.dd.HH.mm.ss")) + QStringLiteral(".xlsx");
}

// A missing setting counts as "False", so nothing is exported or asked. Text that cannot be read
// as a boolean throws instead of being taken for off. CurrentReport is dereferenced directly, so a
// report must be current before this is called.
void ExportRadiologistPatientList()
{
    const QString setting =
        GetSetting(QStringLiteral("VORIVARIDIRAVAD"), QStringLiteral("REPORTING"),
                   QStringLiteral("EXPORTENABLE"), QStringLiteral("False"));
    const std::optional<bool> enabled = compat::cbool(setting);
    if (!enabled)
        throw std::runtime_error(("Type mismatch: " + setting).toStdString());
    if (!*enabled)
        return;
    const QString file = RadiologistPatientListExportFile();
    if (MsgBox(QStringLiteral("Do you want to export the file?"), vbYesNo + vbInformation,
               QStringLiteral("Diagnostic Imaging System")) != vbYes)
        return;
    report::Report &r = *session().CurrentReport;
    report::ExportOptions &o = r.ExportOptions();
    o.DestinationType = report::ExportOptions::DiskFile;
    o.DiskFileName = file;
    o.FormatType = report::ExportOptions::Excel8;
    o.ExcelTabHasColumnHeadings = true;
    r.Export();
    // Reached only when Export has not thrown, so the message is not shown after a failure of that
    // kind.
    MsgBox(QStringLiteral("Report was successfully exported to ") + file, vbInformation,
           QStringLiteral("Information"));
}

// Answers the sources that this dialog's controls and hooks supply and leaves the others to
// ReportDialog. The members hold whatever was last stored, and PickedCode serves user types,
// radiologists and doctors alike, so each report must set it afresh before it is launched.
QVariant frmDateRange::valueOf(const ReportValue &value) const
{
    switch (value.source) {
    case ValueSource::RadiologistCode:
        return txtRadioID->text();
    case ValueSource::GroupBySection:
        return chkSection->value() == 1 ? QStringLiteral("1") : QStringLiteral("0");
    case ValueSource::PickedCode:
        return m_pickedCode;
    case ValueSource::ReportHeading:
        return m_reportHeading;
    case ValueSource::ReportMonth:
        return m_reportMonth;
    case ValueSource::AsOfLine:
        return m_asOfLine;
    case ValueSource::CompanyCode:
        return txtCompID->text();
    case ValueSource::GroupTypeNumber:
        return QString::number(m_groupTypeNumber);
    default:
        return ReportDialog::valueOf(value);
    }
}

} // namespace ris
