/*
 * Turns a caught exception into the failure box's text and its details. Both are chosen by the
 * exception's dynamic type, so a handler can catch std::exception by reference and still get the
 * specific wording. The save and read variants build a first line from the caller's noun and hand
 * over to the general function, which gives both texts to the message box.
 */
#include "core/failure.h"

#include "core/msgbox.h"
#include "database/dberror.h"

namespace ris {

QString saveFailureLine(const QString &what)
{
    return QStringLiteral("The %1 could not be saved. Nothing was saved; the entry is still on "
                          "screen.")
        .arg(what);
}

QString readFailureLine(const QString &what)
{
    return QStringLiteral("The %1 could not be read.").arg(what);
}

QString escapedFailureLine()
{
    return QStringLiteral("The action could not be completed. The window and what you typed are "
                          "still on screen.");
}

Refusal::Refusal(const QString &text) : std::runtime_error(text.toStdString()), m_text(text) {}

QString failureText(const std::exception &e, const QString &firstLine)
{
    QString own;
    bool leads = false;
    if (const auto *refusal = dynamic_cast<const Refusal *>(&e)) {
        own = refusal->text();
        leads = true;
    } else if (const auto *dbe = dynamic_cast<const db::DbError *>(&e)) {
        own = dbe->plainText();
        leads = dbe->leadsTheMessage();
    }
    // An exception of neither kind leaves `own` empty and shows the caller's line alone. The
    // contains test keeps a sentence the caller already gave from appearing twice.
    if (own.isEmpty() || firstLine.contains(own))
        return firstLine;
    if (firstLine.isEmpty())
        return own;
    const QString gap = QStringLiteral("\r\n\r\n");
    return leads ? own + gap + firstLine : firstLine + gap + own;
}

QString failureDetails(const std::exception &e)
{
    if (const auto *dbe = dynamic_cast<const db::DbError *>(&e)) {
        QStringList parts;
        parts << dbe->message();
        // Where both messages are the same text, the details carry it once.
        if (!dbe->engineMessage().isEmpty() && dbe->engineMessage() != dbe->message())
            parts << dbe->engineMessage();
        if (!dbe->statement().isEmpty())
            parts << QStringLiteral("Statement: ") + dbe->statement();
        return parts.join(QStringLiteral("\r\n\r\n"));
    }
    // The refusal's text is already in the box, so its details stay empty; without this test the
    // what() below would repeat it.
    if (dynamic_cast<const Refusal *>(&e))
        return QString();
    return QString::fromUtf8(e.what());
}

void ShowFailure(const std::exception &e, const QString &firstLine, const QString &title)
{
    MsgBox(failureText(e, firstLine), vbCritical, title, failureDetails(e));
}

void ShowSaveFailure(const std::exception &e, const QString &what, const QString &title)
{
    ShowFailure(e, saveFailureLine(what), title);
}

void ShowReadFailure(const std::exception &e, const QString &what, const QString &title)
{
    ShowFailure(e, readFailureLine(what), title);
}

} // namespace ris
