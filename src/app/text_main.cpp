#include "lessons/command_lines/lesson_command_lines.h"
#include "text_commands/text_answer.h"
#include "text_commands/window_program.h"

#include <optional>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // Byte for byte: a file name need not be text in any encoding.
    const std::vector<std::string> arguments(argv, argv + argc);
    const commands::CommandLineReading reading =
        commands::ReadCommandLine(arguments, lessons::AllLessonCommandLines());
    if (const std::optional<int> status = text_commands::AnswerWithoutQt(reading))
        return *status;
    return text_commands::StartWindowProgram(argv);
}
