#pragma once

// The common file dialogs of the client. Filters come as the legacy code wrote them
// ("Microsof Excel (*.xls)|*.xls|All Files(*.*)|*.*"); a cancelled dialog gives no name, which
// ends the caller's command silently. Tests queue the names the dialogs answer.

#include <QList>
#include <QString>
#include <optional>

class QWidget;

namespace ris {

// The file the user chose to save to; an existing file is confirmed first.
std::optional<QString> GetSaveFileName(QWidget *parent, const QString &title,
                                       const QString &legacyFilter,
                                       const QString &defaultExtension = QString(),
                                       const QString &proposedName = QString());
std::optional<QString> GetOpenFileName(QWidget *parent, const QString &title,
                                       const QString &legacyFilter);

// "Text (*.txt)|*.txt|All (*.*)|*.*" as Qt writes it: "Text (*.txt);;All (*.*)".
QString qtFileFilter(const QString &legacyFilter);

class FileDialogScript {
public:
    struct Shown {
        QString title;
        QString filter; // as the caller gave it
        std::optional<QString> answer;
    };
    // While on, no dialog is shown: each takes the next queued answer (none: cancelled).
    static void start();
    static void stop();
    static bool isActive();
    static void setNextFileName(const std::optional<QString> &name);
    static const QList<Shown> &shown();
};

} // namespace ris
