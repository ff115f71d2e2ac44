/*
 * Times how long a program takes from its start to its first mapped
 * top-level window of a given title, on the X display of DISPLAY, and takes
 * its resident memory at that moment; then ends it. Polling tools such as
 * xdotool's --sync wait in steps of their own that would hide the difference
 * between two programs, so this waits for the server's own MapNotify.
 *
 * On a shared machine the wall time swings with the load, so the processor
 * time the program's threads have used by then is given too.
 *
 * Usage: x_start_timer TITLE PROGRAM [ARGUMENT...]
 * Prints "MILLISECONDS KILOBYTES CPU-MILLISECONDS" on one line.
 */
#define _POSIX_C_SOURCE 200809L

#include <X11/Xlib.h>
#include <dirent.h>
#include <X11/Xutil.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static const int kTimeoutSeconds = 30;

static double seconds_now(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

/* VmRSS of the process in kilobytes, or -1 if it cannot be read. */
static long resident_kilobytes(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%ld/status", (long)pid);
    FILE* status = fopen(path, "r");
    if (status == NULL)
        return -1;
    char line[256];
    long kilobytes = -1;
    while (fgets(line, sizeof line, status) != NULL) {
        if (sscanf(line, "VmRSS: %ld kB", &kilobytes) == 1)
            break;
    }
    fclose(status);
    return kilobytes;
}

/* Processor time of all the process's threads in milliseconds, from the
 * scheduler's nanosecond count, or -1 if it cannot be read. */
static double processor_milliseconds(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%ld/task", (long)pid);
    DIR* tasks = opendir(path);
    if (tasks == NULL)
        return -1;
    double nanoseconds = 0;
    struct dirent* task;
    while ((task = readdir(tasks)) != NULL) {
        if (task->d_name[0] == '.')
            continue;
        char stat_path[sizeof path + sizeof task->d_name + 16];
        snprintf(stat_path, sizeof stat_path, "%s/%s/schedstat", path, task->d_name);
        FILE* stat = fopen(stat_path, "r");
        unsigned long long on_cpu = 0;
        if (stat != NULL) {
            if (fscanf(stat, "%llu", &on_cpu) == 1)
                nanoseconds += (double)on_cpu;
            fclose(stat);
        }
    }
    closedir(tasks);
    return nanoseconds / 1e6;
}

static int has_title(Display* display, Window window, const char* title)
{
    char* name = NULL;
    int same = 0;
    if (XFetchName(display, window, &name) && name != NULL) {
        same = strcmp(name, title) == 0;
        XFree(name);
    }
    return same;
}

/* Waits for the title's window to be mapped; 0 once it is, -1 on timeout. */
static int wait_for_map(Display* display, const char* title, double deadline)
{
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && has_title(display, event.xmap.window, title))
                return 0;
        }
        const double left = deadline - seconds_now();
        if (left <= 0)
            return -1;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        struct timeval wait = {(time_t)left, (suseconds_t)((left - (double)(time_t)left) * 1e6)};
        select(fd + 1, &readable, NULL, NULL, &wait);
    }
}

int main(int argc, char* argv[])
{
    if (argc < 3) {
        fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "%s: cannot open display\n", argv[0]);
        return 1;
    }
    /* Before the program starts, so that no map can be missed. */
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = seconds_now();
    const pid_t child = fork();
    if (child < 0) {
        perror("fork");
        return 1;
    }
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        perror(argv[2]);
        _exit(127);
    }
    const int mapped = wait_for_map(display, argv[1], start + kTimeoutSeconds);
    const double elapsed = seconds_now() - start;
    const long kilobytes = resident_kilobytes(child);
    const double processor = processor_milliseconds(child);
    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
    XCloseDisplay(display);
    if (mapped != 0) {
        fprintf(stderr, "%s: no window \"%s\" within %d s\n", argv[0], argv[1], kTimeoutSeconds);
        return 1;
    }
    printf("%.2f %ld %.2f\n", elapsed * 1e3, kilobytes, processor);
    return 0;
}
