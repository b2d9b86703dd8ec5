/*
 * Turns a caught exception into a numbered editor error and shows it in a message box.
 * showEditorError takes the number and description from EditorError::of, while a database
 * failure's technical details go to the box as a separate argument.
 */
#include "core/widgets/editorerrors.h"

#include "core/failure.h"
#include "core/msgbox.h"
#include "database/dberror.h"

namespace ris {

EditorError EditorError::of(const std::exception &e, int otherNumber)
{
    // An EditorError keeps its own number; otherNumber is for the failures that carry none.
    if (const auto *own = dynamic_cast<const EditorError *>(&e))
        return *own;
    // A database failure's statement and engine text are for the box's details only.
    if (const auto *dbe = dynamic_cast<const db::DbError *>(&e))
        return EditorError(otherNumber,
                           dbe->plainText().isEmpty() ? dbe->message() : dbe->plainText());
    return EditorError(otherNumber, QString::fromLocal8Bit(e.what()));
}

QString editorErrorDetails(const std::exception &e)
{
    return dynamic_cast<const db::DbError *>(&e) ? failureDetails(e) : QString();
}

void showEditorError(const std::exception &e, const QString &title, int otherNumber)
{
    const EditorError error = EditorError::of(e, otherNumber);
    MsgBox(QStringLiteral("The following error has occurred:\r\nError # ") +
               QString::number(error.number()) + QStringLiteral(" - ") + error.description(),
           vbCritical, title, editorErrorDetails(e));
}

} // namespace ris
