/*
 * Builds the date-range window that the report dialogs derive from and carries a press of OK
 * through to the report layer. Showing it runs the load, which fills both boxes with the current
 * month and decides from the report code whether an ending date is asked for, so the code has to
 * be set before the showing. OK checks the dates, finds the code's row in the derived class's
 * table, lets that class's hook refuse, and turns the row into a launch with values from the
 * boxes, the session and the callers' properties. Closing clears the loaded mark, so the next
 * showing loads again.
 */
#include "reports/reportdialog.h"

#include "core/clock.h"
#include "core/clsfunction.h"
#include "core/colorscheme.h"
#include "core/compat.h"
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/reporthelpers.h"
#include "core/reportlayer.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/formbehaviours.h"
#include "core/widgets/keys.h"
#include "platform/usercomponent/usercomponent.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ris {

namespace {

const QString kDatePattern = QStringLiteral("mm/dd/yyyy");

// Because of the mask an untouched box is not empty: text() leaves out the blanks but keeps the
// separators and gives "//". Test such a box with a date check, not with isEmpty().
QLineEdit *makeDateBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    // The user-logs window's masked box.
    box->setInputMask(QStringLiteral("99/99/9999;_"));
    // Measured on one digit more than a full date has, plus 16 pixels, so the width follows the
    // font in use.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
    return box;
}

} // namespace

// `checkEnd` governs only the check on leaving the ending box. OK checks both boxes whatever its
// value.
ReportDialog::ReportDialog(const QString &name, const QString &caption, bool checkEnd,
                           int widthTwips)
{
    setObjectName(name);
    setMinimumWidth(twipsToPx(widthTwips, this));
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint |
                   Qt::WindowTitleHint);

    m_body = new QVBoxLayout(this);
    Shape2 = new QFrame(this);
    Shape2->setObjectName(QStringLiteral("Shape2"));
    Shape2->setFrameShape(QFrame::Box);
    auto *band = new QHBoxLayout(Shape2);
    Label6 = makeLabel(Shape2, QStringLiteral("Label6"), QStringLiteral("Date Range Filter"));
    QFont f = Label6->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    Label6->setFont(f);
    band->addWidget(Label6);
    m_body->addWidget(Shape2);

    Picture1 = new QFrame(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::StyledPanel);
    m_dates = new QGridLayout(Picture1);
    mskRange1 = makeDateBox(Picture1, QStringLiteral("mskRange1"));
    mskRange2 = makeDateBox(Picture1, QStringLiteral("mskRange2"));
    m_dates->addWidget(
        makeLabel(Picture1, QStringLiteral("lblBegin"), QStringLiteral("Beginning Date:")), 0, 0);
    m_dates->addWidget(mskRange1, 0, 1);
    lblEnd = makeLabel(Picture1, QStringLiteral("lblEnd"), QStringLiteral("Ending Date:"));
    m_dates->addWidget(lblEnd, 1, 0);
    m_dates->addWidget(mskRange2, 1, 1);
    // The empty third column takes the spare width, so the boxes stay next to their captions when
    // the window is wider.
    m_dates->setColumnStretch(2, 1);
    m_body->addWidget(Picture1);

    cmdOk = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("&Ok"));
    cmdCancel = makeButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    // Leaving a box that holds no date keeps the focus, but never keeps the user from leaving.
    cmdCancel->setProperty("CausesValidation", false);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter in a date box
    // would then press one of them instead of moving on.
    cmdOk->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    connectHandler(cmdOk, &QPushButton::clicked, this, &ReportDialog::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);

    for (QLineEdit *box : {mskRange1, mskRange2}) {
        // Enter moves on as Tab does and puts nothing into the box.
        onKeyPress(box, [this](int &key) {
            if (key == 13) {
                key = 0;
                focusNextChild();
            }
        });
    }
    onValidate(mskRange1, [this] { return checkDateBox(mskRange1); });
    if (checkEnd)
        onValidate(mskRange2, [this] { return checkDateBox(mskRange2); });
}

// A window can get more than one show event while it is open; the mark keeps the dates the user
// has typed from being overwritten by a second load.
void ReportDialog::showEvent(QShowEvent *event)
{
    RunHandler([&] {
        if (!m_loaded)
            Form_Load();
        QDialog::showEvent(event);
    });
}

void ReportDialog::Form_Load()
{
    // Set before the work, so a load that fails is not tried again at the next show event and
    // done() still treats the window as opened.
    m_loaded = true;
    try {
        applyHeadingScheme(this, Shape2, session().SetupColorScheme);
        if (session().SetupColorScheme) {
            const ColorScheme scheme = ReadColorScheme();
            setColor(Label6, QPalette::WindowText, scheme.OtherColor);
        }
        const QDate today = Clock::today();
        // The last day is the first of the next month less one day, which needs no table of month
        // lengths: on 15 February 2024 the boxes get 02/01/2024 and 02/29/2024.
        const QDate first(today.year(), today.month(), 1);
        m_defaultFirstDay = compat::formatDate(first, kDatePattern);
        m_defaultLastDay = compat::formatDate(first.addMonths(1).addDays(-1), kDatePattern);
        mskRange1->setText(m_defaultFirstDay);
        mskRange2->setText(m_defaultLastDay);
        // The code is looked up in capitals. A code without a row counts as a two-date report
        // here, and OK then opens nothing for it.
        const ReportCodeRow *row = findReportCode(codes(), m_reportCode.toUpper());
        m_oneDay = row && row->oneDay;
        lblEnd->setVisible(!m_oneDay);
        mskRange2->setVisible(!m_oneDay);
        // Comes last, when the boxes hold their defaults, so a derived dialog can still change
        // them.
        loadLayout();
    } catch (const std::exception &e) {
        ShowFailure(e, QStringLiteral("The report window could not be prepared."));
    }
}

// Cancel, Escape and the title bar's close button all arrive here through reject(). The mark lets
// the close phrase be logged once for each load.
void ReportDialog::done(int result)
{
    if (m_loaded) {
        m_loaded = false;
        // The activity log keeps out of the user's way; a phrase it loses goes to the program's
        // log.
        FunctionLibrary().Update_LogFile(session().CurrentEmployeeID,
                                         QStringLiteral("Exit Verification of Result; "));
        m_enableSearchingByCompany = false;
    }
    QDialog::done(result);
}

// The message quotes the box as text() gives it, so an untouched one is reported as "Invalid date
// //.".
bool ReportDialog::checkDateBox(QLineEdit *box)
{
    if (compat::isDate(box->text()))
        return true;
    MsgBox(QStringLiteral("Invalid date ") + box->text() + QStringLiteral("."), vbCritical,
           appTitle());
    return false;
}

// Stops at the first box that fails, so one press of OK brings one message and the focus goes to
// the box it speaks of.
bool ReportDialog::datesAreDates()
{
    for (QLineEdit *box : {mskRange1, mskRange2}) {
        if (!checkDateBox(box)) {
            box->setFocus();
            return false;
        }
    }
    return true;
}

void ReportDialog::cmdOk_Click()
{
    // A one-day report has no ending date box; the end the report and the checks read is the
    // begin.
    if (m_oneDay)
        mskRange2->setText(mskRange1->text());
    // An empty mask reached by the access key holds no date: said here, nothing opened.
    if (!datesAreDates())
        return;
    // Both results are dereferenced untested, which relies on datesAreDates() having just accepted
    // the two texts. Equal dates pass, so a range of a single day can be printed.
    if (*compat::cdate(mskRange1->text()) > *compat::cdate(mskRange2->text())) {
        MsgBox(QStringLiteral("The ending date must be equal or greater than ending date."),
               vbExclamation, appTitle());
        return;
    }
    // Declared outside the try so that the catch can give back the normal pointer before its
    // message appears.
    WaitCursor wait(this, true);
    try {
        if (const ReportCodeRow *row = findReportCode(codes(), m_reportCode.toUpper()))
            if (runHook(*row))
                launch(*row);
    } catch (const std::exception &e) {
        wait.restore();
        ShowReadFailure(e, QStringLiteral("report"));
    }
}

bool ReportDialog::runHook(const ReportCodeRow &)
{
    return true;
}

void ReportDialog::launch(const ReportCodeRow &row, std::function<void()> beforePreview)
{
    // Leaves before the path is set, so ReportPath() still names the report launched before.
    if (row.launch == LaunchKind::Nothing)
        return;
    m_reportPath = ReportsPrefix() + row.file;
    ReportLaunch l;
    l.path = m_reportPath;
    l.database = row.database;
    // The row belongs to a shared table and is const; the section name is put into a copy of its
    // title.
    l.title = QString(row.title).replace(QStringLiteral("{{CurrentSectionName}}"),
                                         session().CurrentSectionName);
    l.viewerFlag = row.viewerFlag;
    l.upperCaseNames = row.upperCaseNames;
    // Show and preview launches are modal without exception; a report filled by name is modal only
    // when its row says so.
    l.modal = row.launch != LaunchKind::Named || row.modal;
    l.beforePreview = std::move(beforePreview);
    if (row.launch == LaunchKind::Named) {
        l.kind = ReportLaunch::Kind::Named;
        // Values are paired with their field names here, and valueOf() runs before the try, so a
        // value that cannot be made is reported by the caller's catch.
        for (const ReportValue &v : row.values)
            l.named.append({v.field, valueOf(v)});
        try {
            reportLayer().launch(l, *this);
        } catch (const std::exception &e) {
            ShowReadFailure(e, QStringLiteral("report"));
        }
        return;
    }
    if (row.hook != ReportHook::NoFileCheck && !reportLayer().fileExists(m_reportPath)) {
        ShowMissingReportFile(m_reportPath);
        return;
    }
    l.kind =
        row.launch == LaunchKind::Show ? ReportLaunch::Kind::Show : ReportLaunch::Kind::Preview;
    // These values carry no names and go out in the order of the row, so reordering a row's values
    // changes what the report receives.
    for (const ReportValue &v : row.values)
        l.values.append(valueOf(v));
    for (const ReportSubreportRow &sub : row.subreports) {
        ReportLaunch::Subreport s{sub.name, sub.database, {}};
        for (const ReportValue &v : sub.values)
            s.values.append(valueOf(v));
        l.subreports.append(s);
    }
    reportLayer().launch(l, *this);
}

// A source with no case here gives an empty text instead of being left out, so the values after it
// keep their positions.
QVariant ReportDialog::valueOf(const ReportValue &value) const
{
    const Session &s = session();
    // The formatted sources go through a real date and throw when the box holds none; the plain
    // ones hand over the text as it stands.
    const auto formatted = [](const QLineEdit *box) {
        const std::optional<QDate> d = compat::cdate(box->text());
        if (!d)
            throw std::runtime_error(("Type mismatch: " + box->text()).toStdString());
        return compat::formatDate(*d, kDatePattern);
    };
    switch (value.source) {
    case ValueSource::BeginDate:
        return mskRange1->text();
    case ValueSource::EndDate:
        return mskRange2->text();
    case ValueSource::BeginDateFormatted:
        return formatted(mskRange1);
    case ValueSource::EndDateFormatted:
        return formatted(mskRange2);
    case ValueSource::InstitutionName:
        return s.InstitutionName;
    case ValueSource::InstitutionAddress:
        return s.InstitutionAddress;
    case ValueSource::CurrentRevenueID:
        return s.CurrentRevenueID;
    case ValueSource::CurrentSectionName:
        return s.CurrentSectionName;
    case ValueSource::CurrentSectionNameUpper:
        return s.CurrentSectionName.toUpper();
    case ValueSource::SectionForm:
        return s.SectionForm;
    case ValueSource::SiteCode:
        return s.SiteCode;
    case ValueSource::EmployeeCode:
        return s.CurrentUser ? s.CurrentUser->employeecode() : QString();
    case ValueSource::EmployeeName:
        return s.CurrentUser ? s.CurrentUser->employeename() : QString();
    case ValueSource::ReportSubCode:
        return m_reportSubCode;
    case ValueSource::PatientType:
        return m_patientType;
    case ValueSource::GroupTypeNumber:
        // Text that is no number, or one too large for a short, becomes "0"; " 07 " becomes "7".
        return QString::number(s.CurrentGType.trimmed().toShort());
    case ValueSource::IncludeRequests:
        return m_includeRequests;
    case ValueSource::Text:
    case ValueSource::Boolean:
    case ValueSource::Number:
        return value.literal;
    default:
        return QString();
    }
}

} // namespace ris
