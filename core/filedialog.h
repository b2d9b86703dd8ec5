#pragma once

// The common file dialogs of the client. Filters come as the legacy code wrote them
// ("Microsof Excel (*.xls)|*.xls|All Files(*.*)|*.*"); a cancelled dialog gives no name, which
// ends the caller's command silently. Tests queue the names the dialogs answer.

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace ris {

// The file the user chose to save to; an existing file is confirmed first.
std::optional<QString> GetSaveFileName(QWidget *parent, const QString &title,
                                       const QString &legacyFilter,
                                       const QString &defaultExtension = QString(),
                                       const QString &proposedName = QString());
// The dialog opens on `proposedName` (a file chosen before) when one is given.
std::optional<QString> GetOpenFileName(QWidget *parent, const QString &title,
                                       const QString &legacyFilter,
                                       const QString &proposedName = QString());

// "Text (*.txt)|*.txt|All (*.*)|*.*" as Qt writes it: "Text (*.txt);;All (*.*)".
QString qtFileFilter(const QString &legacyFilter);

// What the font dialog hands back: the font with its effects and colour.
struct FontChoice {
    QString name;
    double size = 0; // points
    bool bold = false, italic = false, underline = false, strikeThru = false;
    QColor colour = Qt::black;
};
// The font dialog with its effects (strike-through, underline, colour) and an Apply button that
// hands the choice to `apply` without closing; it opens on `last`. Nothing when cancelled.
std::optional<FontChoice> ChooseFont(QWidget *parent, const FontChoice &last,
                                     const std::function<void(const FontChoice &)> &apply = {});
// The colour dialog, opening on `last`; nothing when cancelled.
std::optional<QColor> ChooseColor(QWidget *parent, const QColor &last);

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
    // The answers of the font and colour dialogs (shown as "Font" and "Color"), queued apart
    // from the file names.
    static void setNextFont(const std::optional<FontChoice> &font);
    static void setNextColor(const std::optional<QColor> &colour);
    static const QList<Shown> &shown();
};

} // namespace ris
