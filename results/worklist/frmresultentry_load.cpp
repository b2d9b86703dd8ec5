// The result window's load: the state of its buttons and editor, and the reading block's labels
// by site and section.
#include "results/worklist/frmresultentry.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

namespace ris {

void frmResultEntry::ApplyLoadState(const ResultLoadState &s)
{
    cmdSave->setEnabled(s.draft);
    cmdPrint->setEnabled(s.draftPrint);
    cmdSaveVerify->setEnabled(s.verify);
    cmdPrintVerify->setEnabled(s.verifyPrint);
    cmdDirectPrintVerify->setEnabled(s.directPrintVerify);
    cmdViewImages->setEnabled(s.pacs);
    cmdView->setText(QStringLiteral("Show Versions"));
    cmdView->setEnabled(cmdView->isEnabled() && s.versions);
    cmdPreviousresult->setEnabled(s.previousResults);
    cmdDraftHistory->setEnabled(s.draftHistory);
    cmdFilmsReleased->setVisible(s.filmsVisible);
    cmdFilms->setVisible(s.filmsVisible);
    cmdFilmsReleased->setEnabled(s.filmsReleased);
    cmdFilms->setEnabled(s.filmsUsed);
    cmdCodedTemp->setEnabled(s.templates);
    cmdNormalTemp->setEnabled(s.templates);
    cmdDictate->setEnabled(s.dictate);
    cmdCoded->setEnabled(s.codedTemplatesButton);
    mnuFile->menuAction()->setVisible(s.fileMenuVisible);
    txtInterpretation->setReadOnly(s.editorReadOnly);
    dtpResultDate->setEnabled(s.datePickers);
    dtpExamDate->setEnabled(s.datePickers);
    if (s.inquiryCaption && !windowTitle().endsWith(QLatin1String(" -- INQUIRY ONLY")))
        setWindowTitle(windowTitle() + QStringLiteral(" -- INQUIRY ONLY"));
}

void frmResultEntry::ApplySiteAndSectionLabels(const QString &siteCode)
{
    const QString section = ReqRevenueID;
    const auto hide = [](std::initializer_list<QWidget *> widgets) {
        for (QWidget *w : widgets)
            w->hide();
    };
    if (siteCode == QLatin1String("QELTA") || siteCode == QLatin1String("JX"))
        hide({Label9_3, Label9_4, Label9_5, txtRadioID2, txtRadio2, txtRadio3, txtRadioID3,
              txtRadioID4, txtRadio4, cmdRadio2, cmdRadio3, cmdRadio4});
    if (section == QLatin1String("P4")) {
        Label15->setText(QStringLiteral("NucMed Physician"));
        Label13->setText(QStringLiteral("NucMed Physician"));
        Label9_3->setText(QStringLiteral("Radiologist"));
        Label9_5->setText(QStringLiteral("Radiologist"));
        hide({Label9_4, txtRadio4, cmdRadio4, txtRadioID4, txtRadioID3});
    }
    if (section == QLatin1String("MM")) {
        Label15->setText(QStringLiteral("Physician"));
        Label13->setText(QStringLiteral("Technologist"));
    }
    if (siteCode == QLatin1String("VORN") && section != QLatin1String("P4")) {
        Label13->setText(QStringLiteral("Assisted By"));
        for (int position : {1, 7, 8, 15})
            tbrButton[position]->setEnabled(false);
    }
    if (section == QLatin1String("NU")) {
        Label15->setText(QStringLiteral("NucMed Physician"));
        Label13->setText(QStringLiteral("NucMed Physician"));
        Label9_5->setText(QStringLiteral("NucTech"));
        hide({Label9_3, txtRadio3, cmdRadio3, Label9_4, txtRadio4, cmdRadio4, txtRadioID4,
              txtRadioID3});
        tbrButton[1]->setEnabled(true);
        Label45->show();
    }
    if (section == QLatin1String("C1")) {
        Label15->setText(QString(29, QLatin1Char(' ')) + QStringLiteral("Cardiologist:"));
        Label13->setText(QStringLiteral("Anesthesia:"));
        Label9_3->setText(QStringLiteral("Cardiologist:"));
        Label9_4->setText(QStringLiteral("Vascular:"));
        Label45->show();
        Label45->setText(QStringLiteral("Reffered By:"));
        txtNumcase->show();
    }
}

} // namespace ris
