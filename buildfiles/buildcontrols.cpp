/*
 * Supplies helpers for the build windows: a button with a picture, Enter as a command in a text
 * box, and an exam search narrowed to the current section. The search takes its section from the
 * session and hands its pick back through the caller's strings.
 */
#include "buildfiles/buildcontrols.h"

#include "core/controls.h"
#include "core/session.h"
#include "core/widgets/keys.h"
#include "platform/search/codesearchcomponent.h"

#include <QIcon>
#include <QPushButton>
#include <stdexcept>
#include <utility>

namespace ris {

using components::CodeSearchComponent;

QPushButton *captionedButton(QWidget *parent, const QString &name, const QIcon &icon,
                             const QString &caption)
{
    QPushButton *b = makeButton(parent, name, caption);
    b->setIcon(icon);
    return b;
}

void onEnter(QWidget *box, std::function<void()> action)
{
    onKeyPress(box, [action = std::move(action)](int &key) {
        if (key == 13) {
            // Zeroing the key before the action runs swallows Enter, so the box does not handle it
            // as well.
            key = 0;
            action();
        }
    });
}

void pickSectionExam(Session &s, const QString &criteria, QString &code, QString &name)
{
    if (!s.CodeSearch)
        throw std::runtime_error("The code search is not available.");
    CodeSearchComponent &search = *s.CodeSearch;
    search.SearchMode = true;
    QString text = criteria;
    const QString &form = s.SectionForm;
    // The match is exact and case-sensitive: "XRAY" picks XRayExamListing, while "xray" falls
    // through to OtherSectionListing, which also needs OtherSectionID set before the search runs.
    const int kind = form == QLatin1String("CTSCAN")    ? CodeSearchComponent::CTExamListing
                     : form == QLatin1String("XRAY")    ? CodeSearchComponent::XRayExamListing
                     : form == QLatin1String("ULTRA")   ? CodeSearchComponent::UltraSoundListing
                     : form == QLatin1String("NUCLEAR") ? CodeSearchComponent::NuclearExamListing
                                                        : CodeSearchComponent::OtherSectionListing;
    if (kind == CodeSearchComponent::OtherSectionListing)
        search.OtherSectionID = s.CurrentRevenueID;
    if (search.SearchListing(text, kind)) {
        const CodeSearchComponent::ExamPick picked = search.examPicked(kind);
        code = picked.code;
        name = picked.name;
    }
}

} // namespace ris
