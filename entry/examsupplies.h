#pragma once

// The supplies grid of an entry window: the default supplies of each exam line (the exam's build
// file), appended as the exams are entered, emptied in place when a line's exam is replaced, and
// posted to the stock card when the request is saved. Every entry window keeps one.

#include <QString>

namespace ris {

class FlexGrid;

class ExamSupplies {
public:
    explicit ExamSupplies(FlexGrid *grid = nullptr) : m_grid(grid) {}
    void setGrid(FlexGrid *grid) { m_grid = grid; }

    // The supply rows in use; rows are appended after them and never removed.
    int SupplyRowCount = 0;

    // Lays the grid out (nine columns, the headers and widths) and starts counting afresh.
    void init();
    // Appends the supplies of one exam (section RevenueID, exam code) for exam-grid row examRow.
    void load(const QString &examCode, const QString &revenueID, const QString &examRow);
    // Empties, in place, the supply rows of exam-grid row examRow.
    void clear(const QString &examRow);
    // An exam-grid row taken out: its supply rows are emptied and those of the rows below it
    // take their rows' new numbers.
    void removeExamRow(int examRow);
    // The supplies of every exam line of `exams` that has a code (its Department and Code).
    void loadDefaults(FlexGrid &exams, int departmentCol, int codeCol);

    // Where the posting takes the patient from.
    struct Posting {
        QString refNum;
        QString hospNum;
        QString idNum;
        QString roomID;
    };
    // One stock-card issue for each supply row of the exam, with the row's item code; rows whose
    // column 8 holds `skipMark` (when it is not empty) are left out.
    void post(const Posting &posting, const QString &examCode, const QString &skipMark = {});
    // The stock back for the supplies of exam-grid row examRow alone (column 8): one issue of
    // the negated quantity per supply row, with the row's item code.
    void postReturn(const Posting &posting, const QString &examRow);

private:
    FlexGrid *m_grid;
};

} // namespace ris
