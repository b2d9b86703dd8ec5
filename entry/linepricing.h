#pragma once

// What a code costs on an exam line: each entry window prices by its own rule (the admission's
// room class, the visit's rate), and the exam-line editor asks that rule.

#include <QString>

namespace ris {

class ExamLineEditor;

class LinePricing {
public:
    virtual ~LinePricing() = default;
    // Prices the code on the grid's current line: the exam, its price and fees go into the
    // line. False, after saying why, when the exam is refused.
    virtual bool priceCode(QString &criteria) = 0;
    // The lines a ward request or an appointment brought in, made this entry's lines. True
    // when every line could be priced.
    virtual bool priceLoadedLines(ExamLineEditor &lines) = 0;

    // The last priceCode found no exam for the text (or none was picked from the list): the
    // editor refuses the code where it was typed.
    bool codeWasUnknown() const { return m_codeUnknown; }
    void clearUnknownCode() { m_codeUnknown = false; }

protected:
    // For priceCode: the search found nothing. Gives false.
    bool unknownCode()
    {
        m_codeUnknown = true;
        return false;
    }

private:
    bool m_codeUnknown = false;
};

} // namespace ris
