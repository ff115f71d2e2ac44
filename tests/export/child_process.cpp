/*
 * Runs an action in a forked child and brings its returned text back through a pipe. The parent
 * reads until the pipe closes and then collects the child's status. The text is handed on only
 * after an exit with status 0; a signal or another status gives a note in its place.
 */
#include "child_process.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace {

// A child that hangs ends by SIGALRM after this, so the test reports it.
constexpr unsigned kChildPatienceSeconds = 20;

void WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

// Gives up root for nobody, in nobody's group and the given ones only.
bool BecomeNobody(const std::vector<gid_t>& groups)
{
    // The user must change last: once root is gone, the groups can no longer be set.
    return setgroups(groups.size(), groups.data()) == 0 && setgid(kNobodyGroup) == 0 && setuid(kNobodyUser) == 0;
}

std::string RunChild(const std::function<std::string()>& action, bool unprivileged, const std::vector<gid_t>& groups)
{
    int fds[2];
    if (pipe(fds) != 0)
        return "pipe failed";
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        alarm(kChildPatienceSeconds);
        if (unprivileged && geteuid() == 0 && !BecomeNobody(groups))
            _exit(2);
        WriteAll(fds[1], action());
        // Leaves without running exit handlers or flushing output buffers copied from the parent,
        // which would otherwise appear twice.
        _exit(0);
    }
    // While the parent holds a write end open, its read would never see the end of the text.
    close(fds[1]);
    std::string result;
    std::array<char, 256> buffer;
    ssize_t n;
    // Read before waiting, since a child whose text fills the pipe blocks until someone reads it.
    while ((n = read(fds[0], buffer.data(), buffer.size())) > 0)
        result.append(buffer.data(), static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return "child killed by signal " + std::to_string(WTERMSIG(status));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "child ended abnormally";
    return result;
}

} // namespace

std::string RunInChild(const std::function<std::string()>& action)
{
    return RunChild(action, false, {});
}

std::string RunUnprivileged(const std::function<std::string()>& action, const std::vector<gid_t>& groups)
{
    return RunChild(action, true, groups);
}
