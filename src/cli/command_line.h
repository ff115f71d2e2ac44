// The program's command line: the start state for the window, the outputs
// written without one, and the answers that need neither.
#pragma once

#include "options/option_values.h"
#include "options/start_state.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

struct HeadlessOutput {
    enum class Kind {
        Print,
        CoefficientTexts,
        Plot,
        // The row lessons': the DFT and the energy each transform keeps.
        DftTexts,
        CompactionTexts,
        // The block lesson's, of --image: texts on standard output, then
        // the whole picture rebuilt (PNG) and libjpeg's file.
        BlockSamples,
        BlockCoefficients,
        BlockLevels,
        ZigZag,
        Figures,
        Compressed,
        Jpeg,
    };
    Kind kind;
    // The file's name byte for byte as given, "-" for standard output; empty
    // for the outputs that always go to standard output.
    std::string path;
};

struct CommandLine {
    bool help = false;
    bool version = false;
    StartState start;
    // In the order given; when there are any, no window opens.
    std::vector<HeadlessOutput> outputs;
    PlotSize plotSize = kDefaultPlotSize;
    // -platform was given, so Qt is told where to show the window.
    bool platformAsked = false;
    // --image: the picture's name byte for byte; with no output the Image
    // Block window opens on it.
    std::optional<std::string> image;
    BlockPlace block;
    std::optional<int> quality;
};

// A command line read, or what makes it one the program cannot follow: a
// sentence naming the option and the value, ready for standard error.
struct ParsedCommandLine {
    std::optional<CommandLine> line;
    std::string error;
};

// arguments are argv as the system gave it, the program's name first; file
// names among them are kept byte for byte, whatever their encoding.
ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

QString HelpText();
QString VersionText();
