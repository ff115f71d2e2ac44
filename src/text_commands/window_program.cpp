/*
 * Puts the window's program in the place of this process. The path of the running executable, read
 * from /proc, gives the folder from which the candidate places are built, and execv is tried on
 * each in turn. Since execv returns only on failure, reaching the end of the loop means that none
 * could be started.
 */
#include "text_commands/window_program.h"

#include "export/file_failure.h"
#include "text_commands/output_run.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>

namespace text_commands {

namespace {

constexpr const char* kWindowProgram = DCT_WINDOW_PROGRAM;
// From the folder of programs to the package's own folder of helpers.
constexpr const char* kInstalledFolder = DCT_WINDOW_PROGRAM_FOLDER;

std::string FolderOf(const std::string& path)
{
    // "/usr/bin/a" gives "/usr/bin" and "a" gives "."; "/a" gives an empty folder, which the slash
    // added by the caller turns into the root.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace

std::vector<std::string> WindowProgramPlaces(const std::string& ownPath)
{
    const std::string folder = FolderOf(ownPath);
    return {folder + "/" + kWindowProgram, folder + "/" + kInstalledFolder + "/" + kWindowProgram};
}

int StartWindowProgram(char* argv[])
{
    // readlink adds no terminating null, so the string is built from the length it returns.
    std::array<char, PATH_MAX> own{};
    const ssize_t length = readlink("/proc/self/exe", own.data(), own.size() - 1);
    if (length <= 0)
        return Say("cannot start the window: its program cannot be found: " + files::EnglishReason(errno), 1);
    // With EACCES at the first place and ENOENT at the second, EACCES is the one reported.
    int reason = ENOENT;
    for (const std::string& place : WindowProgramPlaces(std::string(own.data(), static_cast<std::size_t>(length)))) {
        execv(place.c_str(), argv);
        // A program that is there but cannot run says more than one missing.
        if (errno != ENOENT || reason == ENOENT)
            reason = errno;
    }
    return Say(std::string("cannot start the window: ") + kWindowProgram + ": " + files::EnglishReason(reason), 1);
}

} // namespace text_commands
