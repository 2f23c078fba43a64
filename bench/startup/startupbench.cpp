// How long the program takes to put its first window on screen, beside an
// empty Qt window started the same way: the time from starting the process
// to the X server's MapNotify of its first top-level window.
//
// It is one X client of its own (plain xcb, no Qt in the measuring process,
// so that nothing of the measure is in the figures) listening to the root
// window's substructure. The two programs are run in turn, A B A B ..., so a
// machine whose speed drifts weighs on both alike; the medians and the
// median of the pair ratios are printed. The empty window is this same
// executable started with --empty-window: a QApplication and one shown
// QWidget, nothing else.
//
// Needs an X server without a window manager (top-level windows are then
// the root's children), as `xvfb-run -a` gives.

#include <QApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The reference: what any Qt Widgets program does before its first window
// is on screen.
int runEmptyWindow(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Empty"));
    window.resize(584, 295);
    window.show();
    return QApplication::exec();
}

struct Options {
    std::string program;
    std::string self;
    int runs = 15;
    int warmups = 1;
    int timeoutMs = 20000;
    bool verbose = false;
};

// Listens to the root window for the mapping of new top-level windows.
class MapWatcher {
public:
    MapWatcher()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_void_cookie_t cookie =
            xcb_change_window_attributes_checked(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        if (xcb_generic_error_t *error = xcb_request_check(m_connection, cookie)) {
            std::free(error);
            return;
        }
        m_ready = true;
    }
    ~MapWatcher() { xcb_disconnect(m_connection); }

    bool ready() const { return m_ready; }

    // Throws away every event received so far (a round trip first, so that
    // the server has sent them all).
    void drain()
    {
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection))
            std::free(event);
    }

    // The caption of the window mapped last (for --verbose).
    std::string lastMappedName()
    {
        xcb_get_property_cookie_t cookie = xcb_get_property(m_connection, 0, m_lastMapped, XCB_ATOM_WM_NAME,
                                                            XCB_GET_PROPERTY_TYPE_ANY, 0, 256);
        xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection, cookie, nullptr);
        if (!reply)
            return {};
        const std::string name(static_cast<const char *>(xcb_get_property_value(reply)),
                               static_cast<size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
        return name;
    }

    // Waits until a child of the root is mapped; the time it was seen, or
    // nothing if the deadline passed or the child process ended first.
    std::optional<Clock::time_point> waitForMap(Clock::time_point deadline, pid_t child)
    {
        const int fd = xcb_get_file_descriptor(m_connection);
        while (Clock::now() < deadline) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY && map->event == m_root;
                if (mapped)
                    m_lastMapped = map->window;
                std::free(event);
                if (mapped)
                    return Clock::now();
            }
            if (xcb_connection_has_error(m_connection))
                return std::nullopt;
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child)
                return std::nullopt;
            pollfd watched{fd, POLLIN, 0};
            poll(&watched, 1, 50);
        }
        return std::nullopt;
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_window_t m_lastMapped = 0;
    bool m_ready = false;
};

pid_t launch(const std::vector<std::string> &command)
{
    const pid_t child = fork();
    if (child != 0)
        return child;
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    std::vector<char *> argv;
    for (const std::string &word : command)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

void stop(pid_t child)
{
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
}

// Milliseconds from the start of the process to its first mapped window;
// the window's caption goes to caption.
std::optional<double> timeOneStart(MapWatcher &watcher, const std::vector<std::string> &command, int timeoutMs,
                                   std::string &caption)
{
    watcher.drain();
    const Clock::time_point start = Clock::now();
    const pid_t child = launch(command);
    if (child < 0)
        return std::nullopt;
    const std::optional<Clock::time_point> mapped =
        watcher.waitForMap(start + std::chrono::milliseconds(timeoutMs), child);
    caption = mapped ? watcher.lastMappedName() : std::string();
    stop(child);
    if (!mapped)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(*mapped - start).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

void printRow(const char *name, const std::vector<double> &values, const char *unit)
{
    std::printf("%-14s median %8.2f%s   min %8.2f%s   max %8.2f%s\n", name, median(values), unit,
                *std::min_element(values.begin(), values.end()), unit,
                *std::max_element(values.begin(), values.end()), unit);
}

void usage()
{
    std::puts("Usage: kestrava-startup-bench [--runs N] [--warmup N] [--timeout MS] [--verbose] PROGRAM\n"
              "\n"
              "Starts PROGRAM and an empty Qt window in turn, N times each (15 by\n"
              "default, after N warm-up starts of each, 1 by default), and prints the\n"
              "median, lowest and highest time from the start of the process to the\n"
              "mapping of its first window, and the ratio PROGRAM / empty window.\n"
              "Run it under an X server without a window manager:\n"
              "  xvfb-run -a kestrava-startup-bench build/kestrava");
}

std::optional<Options> parse(int argc, char *argv[])
{
    Options options;
    options.self = argv[0];
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        const bool hasValue = i + 1 < argc;
        if (word == "--runs" && hasValue)
            options.runs = std::atoi(argv[++i]);
        else if (word == "--warmup" && hasValue)
            options.warmups = std::atoi(argv[++i]);
        else if (word == "--timeout" && hasValue)
            options.timeoutMs = std::atoi(argv[++i]);
        else if (word == "--verbose")
            options.verbose = true;
        else if (word.rfind("--", 0) != 0 && options.program.empty())
            options.program = word;
        else
            return std::nullopt;
    }
    if (options.program.empty() || options.runs < 1 || options.warmups < 0 || options.timeoutMs < 1)
        return std::nullopt;
    return options;
}

// execv does not search the PATH: the measured programs are given by path.
std::string absolute(const std::string &path)
{
    char *resolved = realpath(path.c_str(), nullptr);
    if (!resolved)
        return path;
    std::string result = resolved;
    std::free(resolved);
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::strcmp(argv[1], "--empty-window") == 0)
        return runEmptyWindow(argc, argv);
    const std::optional<Options> options = parse(argc, argv);
    if (!options) {
        usage();
        return 2;
    }
    MapWatcher watcher;
    if (!watcher.ready()) {
        std::fputs("kestrava-startup-bench: no X display to watch (is DISPLAY set? try xvfb-run -a)\n", stderr);
        return 1;
    }
    const std::vector<std::string> program = {absolute(options->program)};
    const std::vector<std::string> empty = {absolute("/proc/self/exe"), "--empty-window"};

    std::vector<double> programTimes, emptyTimes, ratios;
    for (int run = -options->warmups; run < options->runs; ++run) {
        std::string captionA, captionB;
        const std::optional<double> a = timeOneStart(watcher, program, options->timeoutMs, captionA);
        const std::optional<double> b = timeOneStart(watcher, empty, options->timeoutMs, captionB);
        if (!a || !b) {
            std::fprintf(stderr, "kestrava-startup-bench: %s mapped no window in %d ms\n",
                         a ? "the empty window" : options->program.c_str(), options->timeoutMs);
            return 1;
        }
        if (options->verbose)
            std::printf("%s run %d: program %.2f ms (\"%s\"), empty window %.2f ms (\"%s\")\n",
                        run < 0 ? "warm-up" : "counted", run < 0 ? run + options->warmups + 1 : run + 1, *a,
                        captionA.c_str(), *b, captionB.c_str());
        if (run < 0)
            continue;
        programTimes.push_back(*a);
        emptyTimes.push_back(*b);
        ratios.push_back(*a / *b);
    }
    std::printf("first window mapped, %d runs each after %d warm-up, %s vs empty Qt window\n", options->runs,
                options->warmups, options->program.c_str());
    printRow("program", programTimes, " ms");
    printRow("empty window", emptyTimes, " ms");
    printRow("ratio (pairs)", ratios, "   ");
    std::printf("ratio of the medians: %.2f\n", median(programTimes) / median(emptyTimes));
    return 0;
}
