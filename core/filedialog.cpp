/*
 * Runs the file, font and colour dialogs and turns a cancelled one into an empty optional. Each
 * dialog function first looks at one shared script: while that is active, the answer comes from a
 * queue and the call is logged, and no Qt dialog is built. Starting or stopping the script
 * replaces all of that state, so answers are queued after the start and the log is read before the
 * stop.
 */
#include "core/filedialog.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QPushButton>
#include <QQueue>
#include <QStringList>
#include <QVBoxLayout>

namespace ris {

namespace {

// State shared by the dialogs and FileDialogScript. A queued empty optional stands for a cancelled
// dialog, which is why the queues hold optionals and not plain values.
struct Script {
    bool active = false;
    QQueue<std::optional<QString>> answers;
    QQueue<std::optional<FontChoice>> fonts;
    QQueue<std::optional<QColor>> colours;
    QList<FileDialogScript::Shown> shown;
};

Script &script()
{
    static Script s;
    return s;
}

// Save and open dialogs draw from the same queue, so names must be queued in the order the dialogs
// will come up. The name is returned as queued: no default extension is added to it.
std::optional<QString> scripted(const QString &title, const QString &filter)
{
    Script &s = script();
    std::optional<QString> answer = s.answers.isEmpty() ? std::nullopt : s.answers.dequeue();
    s.shown.append({title, filter, answer});
    return answer;
}

// The log stores answers as text, so a chosen font or colour is recorded by the dialog's title and
// a cancelled one as empty; the value itself goes to the caller alone.
template <class T>
std::optional<T> scriptedChoice(QQueue<std::optional<T>> &queue, const char *title)
{
    std::optional<T> answer = queue.isEmpty() ? std::nullopt : queue.dequeue();
    script().shown.append(
        {QString::fromLatin1(title), QString(),
         answer ? std::optional<QString>(QString::fromLatin1(title)) : std::nullopt});
    return answer;
}

QFont fontOf(const FontChoice &c)
{
    QFont f;
    if (!c.name.isEmpty())
        f.setFamily(c.name);
    // Qt accepts point sizes above zero only; a size of 0, the default of FontChoice, keeps the
    // default font's size.
    if (c.size > 0)
        f.setPointSizeF(c.size);
    f.setBold(c.bold);
    f.setItalic(c.italic);
    f.setUnderline(c.underline);
    f.setStrikeOut(c.strikeThru);
    return f;
}

} // namespace

std::optional<FontChoice> ChooseFont(QWidget *parent, const FontChoice &last,
                                     const std::function<void(const FontChoice &)> &apply)
{
    if (script().active)
        return scriptedChoice(script().fonts, "Font");
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Font"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *fonts = new QFontDialog(fontOf(last), &dialog);
    fonts->setOptions(QFontDialog::NoButtons);
    // A QFontDialog is a window of its own by default; the plain widget flag lets it sit inside
    // this dialog's layout. Its own buttons are off because the box below supplies them.
    fonts->setWindowFlags(Qt::Widget);
    layout->addWidget(fonts);
    QColor colour = last.colour.isValid() ? last.colour : QColor(Qt::black);
    auto *colourButton = new QPushButton(QStringLiteral("Color..."), &dialog);
    const auto showColour = [colourButton, &colour] {
        QPixmap swatch(16, 16);
        swatch.fill(colour);
        colourButton->setIcon(QIcon(swatch));
    };
    showColour();
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        const QColor c = QColorDialog::getColor(colour, &dialog);
        // A cancelled colour dialog returns an invalid colour, and the earlier choice then stays.
        if (c.isValid()) {
            colour = c;
            showColour();
        }
    });
    layout->addWidget(colourButton);
    auto *buttons = new QDialogButtonBox(
        QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, &dialog);
    layout->addWidget(buttons);
    // Reads the controls at the moment of the call, so Apply and OK both hand out what is selected
    // then.
    const auto choice = [&] {
        const QFont f = fonts->currentFont();
        return FontChoice{f.family(),    f.pointSizeF(), f.bold(), f.italic(),
                          f.underline(), f.strikeOut(),  colour};
    };
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Apply raises neither accepted nor rejected, so its click is connected directly and the
    // dialog stays open.
    QObject::connect(buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, &dialog, [&] {
        if (apply)
            apply(choice());
    });
    // Cancel after Apply also returns nothing; what `apply` already did is not undone here.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return choice();
}

std::optional<QColor> ChooseColor(QWidget *parent, const QColor &last)
{
    if (script().active)
        return scriptedChoice(script().colours, "Color");
    const QColor c = QColorDialog::getColor(last.isValid() ? last : QColor(Qt::black), parent);
    return c.isValid() ? std::optional<QColor>(c) : std::nullopt;
}

QString qtFileFilter(const QString &legacyFilter)
{
    // Pairs of description and pattern: Qt takes the description, which already names the
    // patterns, and a description without them gets the pattern added.
    const QStringList parts = legacyFilter.split(QLatin1Char('|'));
    QStringList filters;
    // Steps over whole pairs: a last description without a pattern is dropped, and an empty filter
    // gives an empty result.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        // Qt separates patterns by spaces: "Excel|*.xls;*.xlsx" becomes "Excel (*.xls *.xlsx)".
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
    // Callers may write the extension as "*.txt", ".txt" or "txt"; each becomes "txt". Qt adds it
    // when the typed name has no suffix.
    suffix.remove(QLatin1Char('*')).remove(QLatin1Char('.'));
    if (!suffix.isEmpty())
        dialog.setDefaultSuffix(suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> GetOpenFileName(QWidget *parent, const QString &title,
                                       const QString &legacyFilter, const QString &proposedName)
{
    if (script().active)
        return scripted(title, legacyFilter);
    const QString name =
        QFileDialog::getOpenFileName(parent, title, proposedName, qtFileFilter(legacyFilter));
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

void FileDialogScript::setNextFont(const std::optional<FontChoice> &font)
{
    script().fonts.enqueue(font);
}

void FileDialogScript::setNextColor(const std::optional<QColor> &colour)
{
    script().colours.enqueue(colour);
}

// Refers to the live log, which later dialogs extend and start or stop empties; copy it to keep it
// longer.
const QList<FileDialogScript::Shown> &FileDialogScript::shown()
{
    return script().shown;
}

} // namespace ris
