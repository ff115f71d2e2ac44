// The program's command line: the start state for the window, the outputs
// written without one, and the answers that need neither.
#pragma once

#include "option_values.h"
#include "start_state.h"

#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

struct HeadlessOutput {
    enum class Kind { Print, CoefficientTexts, Plot };
    Kind kind;
    QString path; // "-" for standard output; empty for the coefficients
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
};

// A command line the program cannot follow; what() names the option and the
// value, ready for standard error.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// arguments include the program's name first, as argv does.
CommandLine ParseCommandLine(const QStringList& arguments);

QString HelpText();
QString VersionText();
