#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

namespace ris {

// A failure of an editor command with the toolkit's error number, which the editor's error
// boxes show ("Error # 481 - Invalid picture").
class EditorError : public std::runtime_error {
public:
    EditorError(int number, const QString &description)
        : std::runtime_error(description.toStdString()), m_number(number),
          m_description(description)
    {
    }
    int number() const { return m_number; }
    QString description() const { return m_description; }
    // Any failure as one: a file that cannot be read or written is 75 ("Path/File access
    // error"), anything else `otherNumber` (5, "Invalid procedure call or argument") with its
    // own text; a database failure with its plain text.
    static EditorError of(const std::exception &e, int otherNumber = 5);

private:
    int m_number;
    QString m_description;
};

// The details of an editor error's box: the engine's text and the statement of a database
// failure, nothing for the editor's own errors.
QString editorErrorDetails(const std::exception &e);

// "The following error has occurred:", CR LF, "Error # ", the number, " - ", the description,
// with the critical icon, titled `title`; a failure that is no EditorError has `otherNumber`.
void showEditorError(const std::exception &e, const QString &title, int otherNumber = 5);

} // namespace ris
