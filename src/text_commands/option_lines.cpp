/*
 * Lays out options as text in two passes over the rules: the first measures the names to fix the
 * column, the second writes each rule with its description wrapped word by word beside it. Names
 * is called in both passes, so the measured width is the width written.
 */
#include "text_commands/option_lines.h"

#include <algorithm>
#include <cstddef>

namespace text_commands {

namespace {

constexpr std::size_t kIndent = 2;
constexpr std::size_t kFirstLineEnd = 79;
constexpr std::size_t kLineEnd = 80;

std::string Names(const commands::OptionRule& rule)
{
    std::string names;
    for (const std::string& name : rule.names) {
        if (!names.empty())
            names += ", ";
        names += (name.size() == 1 ? "-" : "--") + name;
    }
    if (rule.TakesValue())
        names += " <" + rule.valueName + ">";
    return names;
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        // The last word has no blank after it; find then returns npos, which min turns into the
        // text's length.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        // A run of blanks gives empty pieces, which are dropped.
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

} // namespace

std::string OptionLines(const std::vector<commands::OptionRule>& rules)
{
    std::size_t widest = 0;
    for (const commands::OptionRule& rule : rules)
        widest = std::max(widest, Names(rule).size());
    // One blank after the widest names, and one more before every description.
    const std::size_t column = kIndent + widest + 2;

    std::string lines;
    for (const commands::OptionRule& rule : rules) {
        std::string line = std::string(kIndent, ' ') + Names(rule);
        line.resize(column, ' ');
        bool first = true;
        // Counts the characters of the description on this line, without the column.
        std::size_t used = 0;
        for (const std::string& word : Words(rule.help)) {
            const std::size_t end = first ? kFirstLineEnd : kLineEnd;
            // With column 20 and 50 used, a word of 8 ends at 79 and fits; one of 9 ends at 80 and
            // fits only on a later line. A word too long for any line is not split: used > 0 lets
            // it stand on a line alone.
            if (used > 0 && column + used + 1 + word.size() > end) {
                lines += line + '\n';
                line = std::string(column, ' ');
                used = 0;
                first = false;
            }
            if (used > 0) {
                line += ' ';
                ++used;
            }
            line += word;
            used += word.size();
        }
        lines += line + '\n';
    }
    return lines;
}

} // namespace text_commands
