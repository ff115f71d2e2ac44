/* Times whole runs of several commands from exec to exit, in turns so that
 * all of them meet the same machine load: round after round, each command
 * once, its standard output into a scratch file. Prints each command's
 * median wall time in microseconds and its ratio to the first command's.
 * A run that fails ends the benchmark: a timing of a failure measures
 * nothing.
 *
 * Usage: exec_timer ROUNDS OUTPUT-FILE COMMAND... -- COMMAND... [-- ...]
 * (each COMMAND is a program and its arguments) */
#define _POSIX_C_SOURCE 200809L
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

enum { kMostCommands = 8, kMostRounds = 1000 };

static double Now(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec * 1e6 + (double)now.tv_nsec / 1e3;
}

static int Compare(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double RunOnce(char** command, const char* output)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const double start = Now();
    pid_t child;
    int status = 0;
    if (posix_spawn(&child, command[0], &actions, NULL, command, environ) != 0 || waitpid(child, &status, 0) < 0 ||
        !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "exec_timer: %s did not run to a clean exit\n", command[0]);
        exit(1);
    }
    const double spent = Now() - start;
    posix_spawn_file_actions_destroy(&actions);
    return spent;
}

int main(int argc, char** argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: exec_timer ROUNDS OUTPUT-FILE COMMAND... [-- COMMAND...]\n");
        return 2;
    }
    const int rounds = atoi(argv[1]);
    const char* output = argv[2];
    char** commands[kMostCommands];
    int count = 0;
    commands[count++] = &argv[3];
    for (int i = 3; i < argc; ++i) {
        if (strcmp(argv[i], "--") == 0 && count < kMostCommands) {
            argv[i] = NULL;
            commands[count++] = &argv[i + 1];
        }
    }
    if (rounds < 1 || rounds > kMostRounds) {
        fprintf(stderr, "exec_timer: ROUNDS from 1 to %d\n", kMostRounds);
        return 2;
    }
    static double times[kMostCommands][kMostRounds];
    for (int c = 0; c < count; ++c)
        RunOnce(commands[c], output); /* warms the caches */
    for (int r = 0; r < rounds; ++r) {
        for (int c = 0; c < count; ++c)
            times[c][r] = RunOnce(commands[c], output);
    }
    double first = 0;
    for (int c = 0; c < count; ++c) {
        qsort(times[c], (size_t)rounds, sizeof times[c][0], Compare);
        const double median = times[c][rounds / 2];
        if (c == 0)
            first = median;
        printf("%10.0f us  %5.2fx  %s\n", median, median / first, commands[c][0]);
    }
    return 0;
}
