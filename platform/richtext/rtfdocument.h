#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QTextFormat>
#include <QVariant>
#include <optional>
#include <utility>

class QTextDocument;

// What the RTF reader collects before it fills the document: paragraphs with their runs, and
// tables as RTF describes them, row by row.
namespace ris::richtext::detail {

struct ListState {
    QTextListFormat::Style style = QTextListFormat::ListStyleUndefined;
    QString prefix;
    QString suffix;
    bool operator==(const ListState &) const = default;
};

// A run of text in one format, or one picture (its image format, one replacement character).
struct Run {
    QString text;
    QTextCharFormat format;
};

struct Para {
    QTextBlockFormat block;
    QTextCharFormat mark;
    QList<Run> runs;
    std::optional<ListState> list;
};

struct Border {
    int width = 0;
    QTextFrameFormat::BorderStyle style = QTextFrameFormat::BorderStyle_None;
    int colour = 0;
};

struct CellDef {
    int right = 0;
    Border borders[4]; // top, left, bottom, right
    int shading = 0;
    Qt::Alignment valign = Qt::AlignTop;
    int hmerge = 0; // 1 first of a merge, 2 merged into the one before
    int vmerge = 0;
    // \clftsWidth and \clwWidth: a width of kind 2 is a share of the table's width in 50ths
    // of a percent, which the cell keeps whatever width the table is laid out at.
    int widthKind = 0;
    int width = 0;
};

struct RowDef {
    int gap = 0;
    int left = 0;
    Qt::Alignment align = Qt::AlignLeft;
    QList<CellDef> cells;
};

struct Row {
    RowDef def;
    QList<QList<Para>> cells;
};

struct Item {
    std::optional<Para> para;
    QList<Row> table;
};

// Word's text width on a Letter page with one-inch margins, in twips: the width RTF assumes for
// columns it gives none.
inline constexpr int DefaultTableWidth = 9360;

struct ReadDocument {
    QList<Item> items;
    QList<QColor> colours; // the colour table; 0 is "auto"
    QList<std::pair<QString, QVariant>> resources;
    // The format \plain gives, for the cells a row defines but leaves without text.
    QTextCharFormat plain;
};

// Replaces the document's content with what was read.
void buildDocument(const ReadDocument &read, QTextDocument &doc);

} // namespace ris::richtext::detail
