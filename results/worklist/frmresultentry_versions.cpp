// Around the result: the floating panels' closers, tool tips and dragging, the options, the
// verified versions, the reason categories and the embedded previous results.
#include "core/controls.h"
#include "core/failure.h"
#include "core/handlerguard.h"
#include "core/msgbox.h"
#include "core/session.h"
#include "core/twips.h"
#include "core/widgets/flexgrid.h"
#include "database/connection.h"
#include "database/resultversions.h"
#include "platform/richtext/rtf.h"
#include "platform/search/codesearchcomponent.h"
#include "results/signing/frmresulthistory.h"
#include "results/worklist/frmprevious.h"
#include "results/worklist/frmresultentry.h"
#include "results/worklist/picklistclicks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <exception>

namespace ris {

namespace {

const QString kTitle = QStringLiteral("Diagnostic Imaging System");

void setBackColor(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QWidget *child(QWidget *parent, const char *name)
{
    return parent->findChild<QWidget *>(QString::fromLatin1(name));
}

} // namespace

void frmResultEntry::wirePanels()
{
    const QColor blue(142, 187, 255);
    for (QWidget *p :
         {static_cast<QWidget *>(pctDoctors), static_cast<QWidget *>(pctInterpretations),
          static_cast<QWidget *>(pctOptions), static_cast<QWidget *>(pctPrevious),
          static_cast<QWidget *>(picSupplies), static_cast<QWidget *>(pctFingerPrint),
          static_cast<QWidget *>(picPACSLogIn), static_cast<QWidget *>(pctPreviousResults)})
        setBackColor(p, blue);
    setBackColor(pctDiagnosis, QColor(255, 255, 192));
    setBackColor(pctResultVersion, Qt::white);
    setBackColor(pctReasonEdit, Qt::white);
    QFont tip(QStringLiteral("Tahoma"));
    tip.setPointSizeF(8.25);
    tip.setBold(true);
    for (QTextEdit *t : {txtDiagnosis, txtSurgicalToolTip}) {
        setBackColor(t, QColor(255, 255, 192));
        t->setFont(tip);
    }

    // Tool tips follow the pointer over the header boxes and the editor.
    for (QWidget *w : {static_cast<QWidget *>(txtAdmDiagnosis), static_cast<QWidget *>(txtSurgical),
                       txtInterpretation->viewport(), static_cast<QWidget *>(pctEntry),
                       static_cast<QWidget *>(Picture2)})
        w->setMouseTracking(true);

    const auto hideOn = [this](const char *image, QWidget *panel) {
        if (auto *b = qobject_cast<QPushButton *>(child(this, image))) {
            disconnect(b, &QPushButton::clicked, nullptr, nullptr);
            connect(b, &QPushButton::clicked, panel, &QWidget::hide);
        }
    };
    hideOn("Image7", pctDoctors);
    hideOn("Image8", pctInterpretations);
    hideOn("Image9", pctPreviousResults);
    hideOn("Image11", picSupplies);
    hideOn("Image1", pctFingerPrint);
    if (auto *b = qobject_cast<QPushButton *>(child(this, "imgCloseOptions"))) {
        disconnect(b, &QPushButton::clicked, nullptr, nullptr);
        connectHandler(b, &QPushButton::clicked, this, [this] {
            pctOptions->hide();
            cmdOptions->setText(QStringLiteral("Show Options"));
        });
    }
    if (auto *b = qobject_cast<QPushButton *>(child(this, "imgClosePrevious"))) {
        disconnect(b, &QPushButton::clicked, nullptr, nullptr);
        connectHandler(b, &QPushButton::clicked, this, &frmResultEntry::closeVersionsView);
    }

    connectHandler(cmdCloseVersion, &QPushButton::clicked, this,
                   &frmResultEntry::cmdCloseVersion_Click);
    connectHandler(cmdPrintVersion, &QPushButton::clicked, this,
                   &frmResultEntry::cmdPrintVersion_Click);
    connect(grdVersions, &FlexGrid::Click, this, &frmResultEntry::grdVersions_Click);
    connectHandler(grdVersions, &FlexGrid::DblClick, this, &frmResultEntry::grdVersions_DblClick);
    connectHandler(grdList, &FlexGrid::DblClick, this, &frmResultEntry::grdList_DblClick);
    connectHandler(tmrStartSpell, &QTimer::timeout, this, [this] {
        tmrStartSpell->stop();
        CheckSpelling();
    });
    tmrStartSpell->setInterval(200);

    // The embedded panel's departments; MRI and mammography have their own codes at TREVAN.
    const struct {
        const char *name, *code, *trevan;
    } departments[] = {{"optAll", "", ""},    {"optXR", "XR", "XR"},  {"optUS", "US", "US"},
                       {"optCT", "CT", "CT"}, {"OptMRI", "MI", "MS"}, {"optMammo", "MM", "MG"},
                       {"optNU", "NU", "NU"}, {"optWC", "WC", "WC"}};
    for (const auto &d : departments) {
        auto *option = qobject_cast<OptionButton *>(child(pctPreviousResults, d.name));
        if (!option)
            continue;
        const QString code = QString::fromLatin1(d.code), trevan = QString::fromLatin1(d.trevan);
        connectHandler(option, &QRadioButton::clicked, this, [this, code, trevan] {
            SSTab1->setCurrentIndex(0);
            frmOLDFiles->hide();
            DepartmentFilter = session().SiteCode == QLatin1String("TREVAN") ? trevan : code;
            ShowPrevious();
        });
    }
    connectHandler(SSTab1, &QTabWidget::tabBarClicked, this, [this](int) { SSTab1_Click(); });
}

bool frmResultEntry::panelEvent(QObject *watched, QEvent *event)
{
    auto *w = qobject_cast<QWidget *>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (w == pctDoctors || w == pctInterpretations || w == pctPreviousResults ||
            w == pctDiagnosis || w == pctPrevious) {
            swallowRestOfDoubleClick(w);
            w->hide();
            return true;
        }
        if (w == pctOptions) {
            swallowRestOfDoubleClick(w);
            pctOptions->hide();
            cmdOptions->setText(QStringLiteral("Show Options"));
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (w == pctPrevious || w == pctReasonEdit)
            w->raise();
        if (w == pctEntry || w == Picture2)
            closeVersionsView();
        if (w == pctDoctors || w == pctPreviousResults)
            m_dragging = w;
        break;
    case QEvent::MouseButtonRelease:
        if (m_dragging && (w == pctDoctors || w == pctPreviousResults)) {
            QWidget *panel = m_dragging;
            m_dragging = nullptr;
            const QPoint at =
                mapFromGlobal(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            // Only a drop on the window's own surface moves the panel.
            panel->hide();
            QWidget *under = childAt(at);
            panel->show();
            if (!under && rect().contains(at))
                Form_DragDrop(panel, QPoint(pxToTwips(at.x(), this), pxToTwips(at.y(), this)));
        }
        break;
    case QEvent::MouseMove:
        if (w == txtAdmDiagnosis && txtAdmDiagnosis->text().size() >= 108) {
            txtDiagnosis->setPlainText(txtAdmDiagnosis->text());
            pctDiagnosis->show();
            pctDiagnosis->raise();
            pctToolTip->hide();
        } else if (w == txtSurgical && txtSurgical->text().size() > 110) {
            txtSurgicalToolTip->setPlainText(txtSurgical->text());
            pctToolTip->show();
            pctToolTip->raise();
            pctDiagnosis->hide();
        } else if (w == pctEntry || w == Picture2) {
            pctToolTip->hide();
        } else if (w == txtInterpretation->viewport()) {
            pctDiagnosis->hide();
            pctToolTip->hide();
        }
        break;
    case QEvent::KeyPress:
        if (w == txtRadio && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
            txtRadio->clear();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

void frmResultEntry::cmdOptions_Click()
{
    if (pctOptions->isVisible()) {
        pctOptions->hide();
        cmdOptions->setText(QStringLiteral("Show Options"));
    } else {
        pctOptions->show();
        pctOptions->raise();
        cmdOptions->setText(QStringLiteral("Hide Options"));
    }
}

void frmResultEntry::Spellcheck_Click()
{
    tmrStartSpell->start(200);
}

void frmResultEntry::TabOnEnter(int &keyAscii)
{
    if (keyAscii != 13)
        return;
    if (QWidget *focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        focusNextChild();
}

void frmResultEntry::LoadVerifiedVersions()
{
    try {
        const db::RecordSet rs =
            db::verifiedVersions(session().connection(), ReqRevenueID, ReqRequestNum);
        if (rs.eof()) {
            FormatVersionsGrid();
            cmdView->setEnabled(false);
            return;
        }
        grdVersions->bind(rs);
        FormatVersionsGrid();
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list of verified versions"), kTitle);
    }
}

void frmResultEntry::FormatVersionsGrid()
{
    const int widths[] = {50, 700, 2000, 2500};
    if (grdVersions->Cols() < 4)
        grdVersions->setCols(4);
    for (int c = 0; c < 4; ++c)
        grdVersions->setColWidth(c, widths[c]);
}

void frmResultEntry::cmdView_Click()
{
    if (!pctPrevious->isVisible()) {
        pctPrevious->move(cmdView->mapTo(this, QPoint(0, 0)).x(),
                          pctButtons->y() - pctPrevious->height());
        pctPrevious->show();
        pctPrevious->raise();
        cmdView->setText(QStringLiteral("Hide Versions"));
    } else {
        pctPrevious->hide();
        cmdView->setText(QStringLiteral("View Versions"));
    }
}

void frmResultEntry::grdVersions_Click()
{
    pctPrevious->raise();
}

void frmResultEntry::grdVersions_DblClick()
{
    pctPrevious->raise();
    const QString version = grdVersions->TextMatrix(grdVersions->Row(), 1);
    std::optional<db::ResultVersion> row;
    try {
        if (grdVersions->Row() > 0)
            row = db::verifiedVersion(session().connection(), ReqRevenueID, ReqRequestNum, version);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("verified version"), kTitle);
        return;
    }
    if (!row) {
        // Nothing to show: the panels stay as they are.
        MsgBox(QStringLiteral("No data selected."), vbOKOnly);
        return;
    }
    // The reason panel shows this version's reason read-only; what the user had typed for the
    // edit in hand comes back when the view closes.
    if (!m_reasonBeforeVersion.saved) {
        m_reasonBeforeVersion.saved = true;
        m_reasonBeforeVersion.reason = txtReasonEdit->toPlainText();
        for (int i = 0; i < 4; ++i)
            m_reasonBeforeVersion.ticks[i] = chkClassification[i]->isChecked();
    }
    txtVerifier->setText(row->resident);
    txtDateVerification->setText(
        row->verifyDate.isValid()
            ? row->verifyDate.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"))
            : QString());
    richtext::readStoredRtf(row->interpretation, *txtPrevResult->document());
    txtPrevResult->setReadOnly(true);
    txtReasonEdit->setPlainText(row->reason);
    ShowReasonCategory(row->reasonCategory);
    SelectedVersion = version;
    for (const char *image : {"Image12", "imgSaveReasonEdit"})
        if (QWidget *w = child(pctReasonEdit, image))
            w->hide();
    // Centred above the versions list, but never above the window's top edge.
    pctResultVersion->move(
        width() / 2 - pctResultVersion->width() / 2,
        qMax(0, int(height() / 2 - pctResultVersion->height() / 1.5 - pctPrevious->height())));
    pctReasonEdit->move(width() / 2 - pctReasonEdit->width() / 2,
                        pctResultVersion->y() + pctResultVersion->height());
    pctResultVersion->show();
    pctResultVersion->raise();
    pctReasonEdit->show();
    pctReasonEdit->raise();
    pctReasonEdit->setEnabled(false);
    pctEntry->setEnabled(false);
    pctButtons->setEnabled(false);
}

void frmResultEntry::restoreReasonBoxes()
{
    if (!m_reasonBeforeVersion.saved)
        return;
    txtReasonEdit->setPlainText(m_reasonBeforeVersion.reason);
    for (int i = 0; i < 4; ++i)
        chkClassification[i]->setChecked(m_reasonBeforeVersion.ticks[i]);
    m_reasonBeforeVersion = ReasonBoxes{};
}

void frmResultEntry::cmdCloseVersion_Click()
{
    for (const char *image : {"Image12", "imgSaveReasonEdit"})
        if (QWidget *w = child(pctReasonEdit, image))
            w->show();
    pctResultVersion->hide();
    pctReasonEdit->hide();
    pctReasonEdit->setEnabled(true);
    restoreReasonBoxes();
    txtPrevResult->clear();
    cmdView->setText(QStringLiteral("Show Versions"));
}

void frmResultEntry::closeVersionsView()
{
    pctPrevious->hide();
    for (const char *image : {"Image12", "imgSaveReasonEdit"})
        if (QWidget *w = child(pctReasonEdit, image))
            w->show();
    pctResultVersion->hide();
    pctReasonEdit->hide();
    pctReasonEdit->setEnabled(true);
    restoreReasonBoxes();
    SelectedVersion.clear();
    pctEntry->setEnabled(true);
    pctButtons->setEnabled(true);
    cmdView->setText(QStringLiteral("View Versions"));
}

void frmResultEntry::SetCompactLayout()
{
    const auto tw = [this](int twips) { return twipsToPx(twips, this); };
    resize(tw(9585), height());
    move(x(), tw(405));
    if (QWidget *coded = fraOptions->findChild<QPushButton *>(QStringLiteral("Command1")))
        coded->move(coded->x(), tw(3480));
    txtInterpretation->setMinimumHeight(tw(2985));
    txtInterpretation->setMaximumHeight(tw(2985));
    Shape1->setMaximumWidth(tw(9525));
}

QString frmResultEntry::GetStoredInterpretation()
{
    try {
        return db::storedInterpretation(session().connection(), txtTransNo->text(), ReqRevenueID);
    } catch (const std::exception &) {
        return {};
    }
}

QString frmResultEntry::GetReasonCategory(bool &asked)
{
    if (!asked)
        return QStringLiteral("0|0|0|0|0");
    QStringList flags;
    for (CheckBox *box : chkClassification)
        flags << (box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    return flags.join(QLatin1Char('|'));
}

void frmResultEntry::ShowReasonCategory(const QString &list)
{
    if (list.isEmpty())
        return;
    const QStringList flags = list.split(QLatin1Char('|'));
    for (int i = 0; i < 4 && i < flags.size(); ++i)
        chkClassification[i]->setChecked(flags.at(i).trimmed() == QLatin1String("1"));
}

void frmResultEntry::ShowPrevious()
{
    try {
        const db::RecordSet rs =
            session().connection().call(QStringLiteral("Radiology..spRadio_ListPreviousResults"),
                                        {DepartmentFilter, txtHospitalNo->text()});
        if (!rs.eof()) {
            grdList->bind(rs);
            fraList->setEnabled(true);
        } else {
            grdList->Clear();
            MsgBox(QStringLiteral("No data found!"), vbOKOnly);
            SSTab1->setTabEnabled(1, false);
            fraList->setEnabled(false);
        }
        const int widths[] = {1, 1500, 1500, 1000, 4000, 1, 1, 1};
        for (int c = 0; c < 8 && c < grdList->Cols(); ++c)
            grdList->setColWidth(c, widths[c]);
        frmPrevious::instance().show();
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("list of previous results"));
    }
}

void frmResultEntry::SSTab1_Click()
{
    ShowPrevious();
}

void frmResultEntry::grdList_DblClick()
{
    try {
        SSTab1->setTabEnabled(1, true);
        SSTab1->setCurrentIndex(1);
        const int row = grdList->Row();
        const QString request = grdList->TextMatrix(row, 18);
        QString reader = grdList->TextMatrix(row, 20);
        if (components::CodeSearchComponent *search = session().CodeSearch.get();
            search && !reader.isEmpty() &&
            search->SearchListing(reader, components::CodeSearchComponent::DoctorListing)) {
            const components::CodeSearchDoctor &d = search->DoctorRecord;
            lblReader1->setText(QStringLiteral("DR. ") + d.FirstName + QLatin1Char(' ') +
                                d.MiddleName + QLatin1Char(' ') + d.LastName);
        }
        const db::RecordSet rs = session().connection().call(
            QStringLiteral("Radiology..spRadio_ListPreviousResults"),
            {DepartmentFilter, txtHospitalNo->text(), QString(), request});
        if (rs.eof()) {
            grdList->Clear();
            SSTab1->setTabEnabled(1, false);
            fraList->setEnabled(false);
            return;
        }
        grdList->bind(rs);
        richtext::readStoredRtf(rs.text(QStringLiteral("Interpretation")),
                                *txtViewPrevInterpret->document());
        txtResultDate1->setText(rs.text(QStringLiteral("Resultdate")));
        fraList->setEnabled(true);
    } catch (const std::exception &e) {
        ShowReadFailure(e, QStringLiteral("previous result"));
    }
}

void frmResultEntry::cmdDraftHistory_Click()
{
    frmResultHistory history(this);
    history.setHospNum(txtHospNo->text());
    history.setPatientName(txtPatientName->text());
    history.setDraftVerified(QStringLiteral("Draft "));
    history.setRequestNum(txtTransNo->text());
    history.exec();
}

void frmResultEntry::cmdPreviousresult_Click()
{
    frmPrevious &w = frmPrevious::instance();
    w.setHospNum(txtHospNo->text());
    w.setPatientName(txtPatientName->text());
    w.showForPatient();
}

} // namespace ris
