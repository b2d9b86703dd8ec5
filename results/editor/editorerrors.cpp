/*
 * Turns a caught exception into a numbered EditorError and shows its number and text in a critical
 * message box.
 */
#include "results/editor/editorerrors.h"

#include "core/msgbox.h"

namespace ris {

EditorError EditorError::of(const std::exception &e)
{
    if (const auto *own = dynamic_cast<const EditorError *>(&e))
        return *own;
    // An exception of another type gets number 5 and its what() text, read in the local 8-bit
    // encoding.
    return EditorError(5, QString::fromLocal8Bit(e.what()));
}

void showEditorError(const std::exception &e, const QString &title)
{
    const EditorError error = EditorError::of(e);
    MsgBox(QStringLiteral("The following error has occurred:\r\nError # ") +
               QString::number(error.number()) + QStringLiteral(" - ") + error.description(),
           vbCritical, title);
}

} // namespace ris
