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

QString failureText(const std::exception &e, const QString &firstLine)
{
    const auto *dbe = dynamic_cast<const db::DbError *>(&e);
    const QString own = dbe ? dbe->plainText() : QString();
    if (own.isEmpty() || firstLine.contains(own))
        return firstLine;
    return firstLine + QStringLiteral("\r\n\r\n") + own;
}

QString failureDetails(const std::exception &e)
{
    if (const auto *dbe = dynamic_cast<const db::DbError *>(&e)) {
        QStringList parts;
        parts << dbe->message();
        if (!dbe->engineMessage().isEmpty() && dbe->engineMessage() != dbe->message())
            parts << dbe->engineMessage();
        if (!dbe->statement().isEmpty())
            parts << QStringLiteral("Statement: ") + dbe->statement();
        return parts.join(QStringLiteral("\r\n\r\n"));
    }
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
