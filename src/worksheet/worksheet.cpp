/*
 * Assembles a worksheet as tables of text cells, each cell marked as given or as an answer.
 * MakeWorksheet starts the sheet, then AddRow and, where there is a block, AddBlock append their
 * tables, so the order of the calls is the order of the tables. Grids, the zig-zag sequence and
 * the quantised row arrive as TAB-separated text, which Split takes apart, so the sheet shows the
 * same digits as those texts. showAll is only passed on: the answers are filled in whatever its
 * value.
 */
#include "worksheet/worksheet.h"

#include "block/worksheet_text.h"
#include "dct/basis.h"
#include "dct/exact_shares.h"
#include "dct/number_text.h"
#include "dct/quantised_text.h"

#include <algorithm>
#include <sstream>

namespace worksheet {

namespace {

constexpr int kDecimals = 4;

// The lines of a worksheet text, each split at its TABs.
std::vector<std::vector<std::string>> Split(const std::string& text)
{
    // A newline at the end of the text adds no line, and a TAB at the end of a line no field; two
    // TABs in a row do give an empty field.
    std::vector<std::vector<std::string>> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        std::vector<std::string> fields;
        std::istringstream values(line);
        for (std::string field; std::getline(values, field, '\t');)
            fields.push_back(field);
        lines.push_back(std::move(fields));
    }
    return lines;
}

// The name "+" with a count of 8 gives +0 to +7.
std::vector<std::string> Numbered(const char* name, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(name + std::to_string(i));
    return names;
}

// Eight lines of eight values as a table headed v and u0 to u7.
Table Grid(std::string heading, const char* across, const std::string& text, bool answer)
{
    Table table{std::move(heading), {"v"}, {}};
    const std::vector<std::string> columns = Numbered(across, dct::kBlockLength);
    table.columns.insert(table.columns.end(), columns.begin(), columns.end());
    int v = 0;
    for (const std::vector<std::string>& line : Split(text)) {
        // The row's number counts as given even in a table of answers. The text needs eight values
        // a line for the row to match its nine headings.
        std::vector<Cell> row{{std::to_string(v++), false}};
        for (const std::string& value : line)
            row.push_back({value, answer});
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::string QuantisationName(const dct::Quantisation& quantisation)
{
    // Should the variant gain a third kind, std::get below would throw for it until it has a
    // branch of its own.
    if (const auto* quality = std::get_if<dct::QualityQuantisation>(&quantisation))
        return "at quality " + std::to_string(quality->quality);
    return "by one step of " + dct::ShortestFixed(std::get<dct::StepQuantisation>(quantisation).step);
}

std::string SymbolText(const block::AcSymbol& symbol)
{
    if (symbol == block::kEndOfBlock)
        return "EOB";
    // In JPEG this symbol stands for sixteen zeros and has no amplitude to show.
    if (symbol.Run == 15 && symbol.Size == 0)
        return "ZRL";
    // Run 2, size 3 and amplitude -5 read "(2,3) -5".
    return "(" + std::to_string(symbol.Run) + "," + std::to_string(symbol.Size) + ") " + std::to_string(symbol.Amplitude);
}

// Appends the tables on the eight samples: the coefficients, the figures of the rebuilt signal
// and, where there is one, the quantised row.
void AddRow(Worksheet& sheet, const dct::Quantisation& quantisation)
{
    // Taken from the sheet itself, so the tables agree with the model the sheet carries.
    const DctModel& model = sheet.model;
    Table coefficients{"Samples and coefficients", {"k", "sample s[k]", "coefficient C[k]"}, {}};
    for (int k = 0; k < dct::kBlockLength; ++k) {
        const auto i = static_cast<std::size_t>(k);
        coefficients.rows.push_back({{std::to_string(k), false},
                                     {dct::SampleToText(model.Samples[i]), false},
                                     {dct::FormatFixed(model.Coefficients[i], kDecimals), true}});
    }
    sheet.tables.push_back(std::move(coefficients));

    const dct::ReconstructionFigures figures = dct::ReconstructionFiguresOf(model);
    // Already a percentage, so it is not multiplied by 100 here; a missing one prints as a dash.
    const std::string kept = figures.energyPercent
                                 ? dct::FormatFixed(*figures.energyPercent, dct::kPrintedPercentDecimals)
                                 : std::string("—");
    sheet.tables.push_back({"The signal rebuilt from the first N = " + std::to_string(model.CoefficientCount) +
                                " coefficients",
                            {"figure", "value"},
                            {{{"energy kept (%)", false}, {kept, true}},
                             {{"RMS error", false}, {dct::FormatFixed(figures.rmsError, kDecimals), true}},
                             {{"largest error", false}, {dct::FormatFixed(figures.largestError, kDecimals), true}}}});

    // Without a quantised row the function ends after two tables, so the number of tables in a
    // sheet is not fixed.
    const std::optional<dct::QuantisedRow> row = dct::QuantiseRow(model, quantisation);
    if (!row)
        return;
    Table quantised{"The row quantised " + QuantisationName(quantisation),
                    {"k", "coefficient", "table step", "row step", "level", "dequantised"},
                    {}};
    int k = 0;
    // The fields of a line must come in the order of the headings after k: fields 0, 3 and 4
    // become answers, fields 1 and 2 are given.
    for (const std::vector<std::string>& line : Split(dct::QuantisedCoefficientsText(*row))) {
        std::vector<Cell> cells{{std::to_string(k++), false}};
        // The coefficient is worked out above; the steps are given.
        for (std::size_t field = 0; field < line.size(); ++field)
            cells.push_back({line[field], field == 0 || field >= 3});
        quantised.rows.push_back(std::move(cells));
    }
    sheet.tables.push_back(std::move(quantised));
}

// Appends five tables that follow the block through its coding: samples, steps, levels, zig-zag
// sequence, symbols with bits. The values of the first two are given, those of the other three are
// answers.
void AddBlock(Worksheet& sheet, const BlockPart& part)
{
    const block::BlockLesson& lesson = part.lesson;
    const std::string where = "block (" + std::to_string(part.col) + ", " + std::to_string(part.row) + ") of " +
                              part.pictureName;
    std::string samples = "The grey values of " + where;
    std::string stepsHeading = "The quantisation steps";
    // Without colour the headings speak of grey values and name no table. With it, any channel
    // other than Y is headed as chrominance.
    if (part.colour) {
        samples = "The " + part.colour->channel + " samples of " + where + " in colour " + part.colour->sampling;
        stepsHeading += part.colour->channel == "Y" ? " of the luminance table" : " of the chrominance table";
    }
    sheet.tables.push_back(Grid(samples, "x", block::BlockSamplesText(lesson.Samples), false));
    block::LevelGrid steps{};
    // Copied into a LevelGrid because BlockLevelsText prints one. std::copy does not check the
    // target's size, so the grid must hold at least as many entries as part.steps.
    std::copy(part.steps.begin(), part.steps.end(), steps.begin());
    sheet.tables.push_back(Grid(stepsHeading, "u", block::BlockLevelsText(steps), false));
    sheet.tables.push_back(Grid("The levels: each coefficient over its step, rounded", "u",
                                block::BlockLevelsText(lesson.Levels), true));

    Table zigzag{"The levels in zig-zag order", {"from"}, {}};
    const std::vector<std::string> places = Numbered("+", dct::kBlockLength);
    zigzag.columns.insert(zigzag.columns.end(), places.begin(), places.end());
    // Only the first line is used, copied out of the temporary list. The text must have one, as
    // front() on an empty list is undefined.
    const std::vector<std::string> sequence = Split(block::ZigZagText(lesson.Sequence)).front();
    // Place 11 of the sequence stands in row z8 under +3. A length that is no multiple of eight
    // makes at() throw in the last row.
    for (std::size_t start = 0; start < sequence.size(); start += dct::kBlockLength) {
        std::vector<Cell> row{{"z" + std::to_string(start), false}};
        for (std::size_t i = start; i < start + dct::kBlockLength; ++i)
            row.push_back({sequence.at(i), true});
        zigzag.rows.push_back(std::move(row));
    }
    sheet.tables.push_back(std::move(zigzag));

    Table symbols{"The run-length symbols and the block's bits", {"symbol", "code"}, {}};
    // A difference of 5 with size 3 reads "5 (3)".
    symbols.rows.push_back({{"DC difference (size)", false},
                            {std::to_string(lesson.Symbols.Dc.Difference) + " (" +
                                 std::to_string(lesson.Symbols.Dc.Size) + ")",
                             true}});
    // Counts from 1 in the order of the list, markers such as EOB included; an empty list adds no
    // rows.
    int n = 1;
    for (const block::AcSymbol& symbol : lesson.Symbols.Ac)
        symbols.rows.push_back({{"AC " + std::to_string(n++), false}, {SymbolText(symbol), true}});
    symbols.rows.push_back({{"bits of the block", false}, {std::to_string(lesson.Bits), true}});
    symbols.rows.push_back({{"RMS error of the block rebuilt", false}, {block::BlockRmsText(lesson.Errors), true}});
    sheet.tables.push_back(std::move(symbols));
}

} // namespace

// The row's tables are there in every sheet and come first; without a block they are the whole
// sheet.
Worksheet MakeWorksheet(const DctModel& model, bool showAll, const dct::Quantisation& quantisation,
                        const std::optional<BlockPart>& block)
{
    Worksheet sheet{"The Discrete Cosine Transform of eight samples", model, showAll, {}};
    AddRow(sheet, quantisation);
    if (block)
        AddBlock(sheet, *block);
    return sheet;
}

// One answer cell is enough. A table without rows has none, and a grid of given samples or steps
// gives false too.
bool HasAnswers(const Table& table)
{
    return std::any_of(table.rows.begin(), table.rows.end(), [](const std::vector<Cell>& row) {
        return std::any_of(row.begin(), row.end(), [](const Cell& cell) { return cell.answer; });
    });
}

} // namespace worksheet
