#include "core/filedialog.h"

#include <QFileDialog>
#include <QQueue>
#include <QStringList>

namespace ris {

namespace {

struct Script {
    bool active = false;
    QQueue<std::optional<QString>> answers;
    QList<FileDialogScript::Shown> shown;
};

Script &script()
{
    static Script s;
    return s;
}

std::optional<QString> scripted(const QString &title, const QString &filter)
{
    Script &s = script();
    std::optional<QString> answer = s.answers.isEmpty() ? std::nullopt : s.answers.dequeue();
    s.shown.append({title, filter, answer});
    return answer;
}

} // namespace

QString qtFileFilter(const QString &legacyFilter)
{
    // Pairs of description and pattern: Qt takes the description, which already names the
    // patterns, and a description without them gets the pattern added.
    const QStringList parts = legacyFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << (description.contains(QLatin1Char('('))
                        ? description
                        : QStringLiteral("%1 (%2)").arg(description, patterns));
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> GetSaveFileName(QWidget *parent, const QString &title,
                                       const QString &legacyFilter, const QString &defaultExtension,
                                       const QString &proposedName)
{
    if (script().active)
        return scripted(title, legacyFilter);
    QFileDialog dialog(parent, title, proposedName, qtFileFilter(legacyFilter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QString suffix = defaultExtension;
    suffix.remove(QLatin1Char('*')).remove(QLatin1Char('.'));
    if (!suffix.isEmpty())
        dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> GetOpenFileName(QWidget *parent, const QString &title,
                                       const QString &legacyFilter)
{
    if (script().active)
        return scripted(title, legacyFilter);
    const QString name =
        QFileDialog::getOpenFileName(parent, title, QString(), qtFileFilter(legacyFilter));
    return name.isEmpty() ? std::nullopt : std::optional<QString>(name);
}

void FileDialogScript::start()
{
    script() = Script{};
    script().active = true;
}

void FileDialogScript::stop()
{
    script() = Script{};
}

bool FileDialogScript::isActive()
{
    return script().active;
}

void FileDialogScript::setNextFileName(const std::optional<QString> &name)
{
    script().answers.enqueue(name);
}

const QList<FileDialogScript::Shown> &FileDialogScript::shown()
{
    return script().shown;
}

} // namespace ris
