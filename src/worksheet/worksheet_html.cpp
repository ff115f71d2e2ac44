/*
 * Builds the page as one string: head and styles, the plot as inline SVG, then the tables in the
 * sheet's order. One table writer serves both passes over the tables: the first may leave answer
 * cells empty, the second, under the Answers heading, fills them. Titles, headings and cell texts
 * are escaped on their way into the markup, while tags and styles are literals.
 */
#include "worksheet/worksheet_html.h"

#include "drawing/svg_canvas.h"
#include "drawing/svg_text.h"
#include "worksheet/worksheet_plot.h"

namespace worksheet {

namespace {

constexpr int kPlotWidth = 560;
constexpr int kPlotHeight = 320;

std::string Escaped(const std::string& text)
{
    return drawing::SvgEscaped(text);
}

std::string TableHtml(const Table& table, bool emptyAnswers)
{
    std::string html = "<h2>" + Escaped(table.heading) + "</h2>\n<table>\n<tr>";
    for (const std::string& column : table.columns)
        html += "<th>" + Escaped(column) + "</th>";
    html += "</tr>\n";
    for (const std::vector<Cell>& row : table.rows) {
        html += "<tr>";
        for (std::size_t i = 0; i < row.size(); ++i) {
            const Cell& cell = row[i];
            // The first cell of a row is its label, hence a header cell like those of the column
            // row.
            const std::string tag = i == 0 ? "th" : "td";
            // The class stays on an emptied cell, so that the td.answer height keeps room to write
            // in.
            html += "<" + tag + (cell.answer ? " class=\"answer\"" : "") + ">" +
                    (cell.answer && emptyAnswers ? std::string() : Escaped(cell.text)) + "</" + tag + ">";
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

std::string PlotSvg(const Worksheet& sheet)
{
    drawing::SvgCanvas canvas(kPlotWidth, kPlotHeight, {{0, 0, 0}, {128, 128, 128}}, {255, 255, 255},
                              "The samples and the signal rebuilt");
    DrawWorksheetPlot(canvas, kPlotWidth, kPlotHeight, sheet.model, sheet.showAll);
    // Should the declaration have no newline after it, find gives npos, npos + 1 wraps to 0 and
    // the erase removes nothing, so the drawing is never lost.
    std::string svg = canvas.Document();
    // Inline, the document's XML declaration has no place.
    if (svg.starts_with("<?xml"))
        svg.erase(0, svg.find('\n') + 1);
    return svg;
}

} // namespace

std::string WorksheetHtml(const Worksheet& sheet, bool questions)
{
    std::string html =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + Escaped(sheet.title) +
        "</title>\n<style>\n"
        "body { font-family: sans-serif; margin: 2em; }\n"
        "table { border-collapse: collapse; margin-bottom: 1em; }\n"
        "th, td { border: 1px solid #000; padding: 0.2em 0.6em; text-align: right; min-width: 3em; }\n"
        "td.answer { height: 1.4em; }\n"
        ".answers { page-break-before: always; break-before: page; }\n"
        "</style>\n</head>\n<body>\n<h1>" +
        Escaped(sheet.title) + "</h1>\n";
    html += "<p>The samples as dots and the signal rebuilt from the first N = " +
            std::to_string(sheet.model.CoefficientCount) +
            " coefficients as a line; the values on the left are those of the grid's lines.</p>\n";
    html += "<figure>\n" + PlotSvg(sheet) + "</figure>\n";
    for (const Table& table : sheet.tables)
        html += TableHtml(table, questions);
    if (questions) {
        html += "<section class=\"answers\">\n<h1>Answers</h1>\n";
        // Tables without answers were already complete above and are not repeated.
        for (const Table& table : sheet.tables) {
            if (HasAnswers(table))
                html += TableHtml(table, false);
        }
        html += "</section>\n";
    }
    return html + "</body>\n</html>\n";
}

} // namespace worksheet
