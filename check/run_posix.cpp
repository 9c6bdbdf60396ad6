// Running a solution on POSIX systems. Each run is a session of its own,
// and on Linux this process is a subreaper: whatever the solution starts,
// however it double-forks or changes its session or group, stays a
// descendant of this process, which finds it in /proc and ends it with the
// run. Elsewhere a run ends with the solution and its process group.
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

#include "failure.hpp"
#include "run.hpp"

namespace check_cases {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// How often a run's memory is measured, and how long a wait lasts at most.
constexpr std::chrono::milliseconds poll_interval(5);
// How often the memory of every process of the run is added up.
constexpr std::chrono::milliseconds full_count_interval(100);

// The signals that end this process, and stop the run first.
constexpr std::array<int, 4> stopping_signals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// Written to by the signal handlers, so that a wait for the run wakes up.
int wake_read = -1;
int wake_write = -1;
volatile std::sig_atomic_t stop_signal = 0;

extern "C" void on_signal(int signal)
{
    if (signal != SIGCHLD) {
        stop_signal = signal;
    }
    const int saved = errno;
    const char byte = 0;
    // Nothing to do where the pipe is full: it wakes the wait already.
    if (write(wake_write, &byte, 1) < 0) {
        errno = saved;
    }
    errno = saved;
}

std::string reason(int error)
{
    return std::strerror(error);
}

void set_close_on_exec_and_nonblocking(int fd)
{
    fcntl(fd, F_SETFD, FD_CLOEXEC);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// A pipe whose ends close on exec.
void open_pipe(std::array<int, 2>& ends)
{
    if (pipe(ends.data()) != 0) {
        throw Failure{"a pipe", reason(errno)};
    }
    fcntl(ends[0], F_SETFD, FD_CLOEXEC);
    fcntl(ends[1], F_SETFD, FD_CLOEXEC);
}

void close_fd(int& fd)
{
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

#ifdef __linux__
// The text of a small file of /proc, or nothing where the process it is
// about has gone meanwhile, which a stream would report by throwing.
std::string proc_file(const std::string& path)
{
    std::string text;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return text;
    }
    std::array<char, 4096> buffer{};
    for (ssize_t count = 0; (count = read(fd, buffer.data(), buffer.size())) > 0;) {
        text.append(buffer.data(), static_cast<std::size_t>(count));
    }
    close(fd);
    return text;
}

// Every process below this one, found through /proc: all of them belong to
// the run, since only one runs at a time, and the subreaper keeps those
// whose parents have gone. It reads every process's parent, so it is not
// done often.
std::vector<pid_t> descendants()
{
    std::vector<std::pair<pid_t, pid_t>> parents;  // (parent, process)
    std::error_code error;
    for (fs::directory_iterator entry("/proc", error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        // pid (command) state ppid ...: the command may hold any character.
        const std::string stat = proc_file("/proc/" + name + "/stat");
        const std::size_t command_end = stat.rfind(')');
        if (command_end == std::string::npos) {
            continue;
        }
        std::istringstream fields(stat.substr(command_end + 1));
        std::string state;
        pid_t parent = 0;
        if (fields >> state >> parent) {
            parents.emplace_back(parent, static_cast<pid_t>(std::stol(name)));
        }
    }
    std::sort(parents.begin(), parents.end());
    std::vector<pid_t> found;
    std::vector<pid_t> unvisited{getpid()};
    while (!unvisited.empty()) {
        const pid_t parent = unvisited.back();
        unvisited.pop_back();
        for (auto child =
                 std::lower_bound(parents.begin(), parents.end(), std::make_pair(parent, pid_t{0}));
             child != parents.end() && child->first == parent; ++child) {
            found.push_back(child->second);
            unvisited.push_back(child->second);
        }
    }
    return found;
}

// The memory that PROCESSES hold, resident, in bytes.
std::uint64_t resident_bytes(const std::vector<pid_t>& processes)
{
    static const auto page = static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    std::uint64_t total = 0;
    for (const pid_t process : processes) {
        std::istringstream statm(proc_file("/proc/" + std::to_string(process) + "/statm"));
        std::uint64_t size = 0;
        std::uint64_t resident = 0;
        if (statm >> size >> resident) {
            total += resident * page;
        }
    }
    return total;
}
#else
std::vector<pid_t> descendants()
{
    return {};
}

std::uint64_t resident_bytes(const std::vector<pid_t>& /*processes*/)
{
    return 0;
}
#endif

// The run of one solution: its processes, its output, and how it ended.
class Run {
public:
    Run(pid_t child, int output, const Limits& limits, AnswerComparison& answer)
        : child_(child), output_(output), limits_(limits), answer_(answer)
    {
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run()
    {
        end_every_process();
        close_fd(output_);
    }

    RunResult wait()
    {
        const Clock::time_point deadline = Clock::now() + limits_.time;
        Clock::time_point drain_deadline = Clock::time_point::max();
        while (output_ >= 0 || child_running_) {
            if (stop_signal != 0) {
                end_every_process();
                throw Stopped{stop_signal};
            }
            const Clock::time_point now = Clock::now();
            if (child_running_ && now >= deadline) {
                return end(Ending::time_limit);
            }
            if (child_running_ && over_memory_limit(now)) {
                return end(Ending::memory_limit);
            }
            if (!child_running_ && now >= drain_deadline) {
                break;
            }
            wait_for_news(child_running_ ? std::min(deadline, now + poll_interval)
                                         : now + poll_interval);
            if (!read_output()) {
                return end(Ending::output_limit);
            }
            reap();
            if (!child_running_ && drain_deadline == Clock::time_point::max()) {
                // The solution has ended: what it left running goes too, and
                // its output ends when the last of them has gone.
                end_every_process();
                drain_deadline = Clock::now() + std::chrono::seconds(1);
            }
        }
        end_every_process();
        if (!read_output()) {
            return end(Ending::output_limit);
        }
        if (peak_kilobytes_ * 1024 > limits_.memory_bytes) {
            return {Ending::memory_limit, false};
        }
        return {Ending::exited, WIFEXITED(child_status_) && WEXITSTATUS(child_status_) == 0};
    }

private:
    // Whether the run holds more memory than the limit: the solution itself,
    // measured at every wait, and with everything it started, now and then.
    bool over_memory_limit(Clock::time_point now)
    {
        std::vector<pid_t> processes{child_};
        if (now >= next_full_count_) {
            processes = descendants();
            next_full_count_ = now + full_count_interval;
        }
        return resident_bytes(processes) > limits_.memory_bytes;
    }

    RunResult end(Ending ending)
    {
        end_every_process();
        return {ending, false};
    }

    void wait_for_news(Clock::time_point until)
    {
        const auto wait =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        std::array<pollfd, 2> watched{{{wake_read, POLLIN, 0}, {output_, POLLIN, 0}}};
        poll(watched.data(), output_ >= 0 ? 2 : 1,
             static_cast<int>(std::max<long long>(wait.count(), 0)) + 1);
        std::array<char, 64> bytes{};
        while (read(wake_read, bytes.data(), bytes.size()) > 0) {
        }
    }

    // Takes what the solution has written; false where it has now written
    // more than the limit.
    bool read_output()
    {
        while (output_ >= 0) {
            const ssize_t count = read(output_, buffer_.data(), buffer_.size());
            if (count > 0) {
                written_ += static_cast<std::uint64_t>(count);
                if (written_ > limits_.output_bytes) {
                    return false;
                }
                answer_.take(std::string_view(buffer_.data(), static_cast<std::size_t>(count)));
            } else if (count == 0) {
                close_fd(output_);
            } else if (errno != EINTR) {
                break;  // EAGAIN: nothing more for now
            }
        }
        return true;
    }

    // Collects every process of the run that has ended, noting how the
    // solution itself ended and the most memory any of them held.
    // Returns whether any process of this one's is left at all.
    bool reap()
    {
        for (;;) {
            int status = 0;
            rusage usage{};
            const pid_t ended = wait4(-1, &status, WNOHANG, &usage);
            if (ended < 0 && errno == EINTR) {
                continue;
            }
            if (ended <= 0) {
                return ended == 0;
            }
            peak_kilobytes_ = std::max<std::uint64_t>(peak_kilobytes_,
                                                      static_cast<std::uint64_t>(usage.ru_maxrss));
            if (ended == child_) {
                child_status_ = status;
                child_running_ = false;
            }
        }
    }

    // Kills every process of the run and collects them all: the solution's
    // group, and every descendant of this process, until none is left.
    void end_every_process()
    {
        while (true) {
            for (const pid_t process : descendants()) {
                kill(process, SIGKILL);
            }
            if (!ended_group_) {
                kill(-child_, SIGKILL);
                ended_group_ = !child_running_;
            }
            if (child_running_) {
                kill(child_, SIGKILL);
            }
            if (!reap()) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    pid_t child_;
    int output_;
    const Limits& limits_;
    AnswerComparison& answer_;
    bool child_running_ = true;
    bool ended_group_ = false;
    int child_status_ = 0;
    std::uint64_t written_ = 0;
    std::uint64_t peak_kilobytes_ = 0;
    Clock::time_point next_full_count_ = Clock::now() + full_count_interval;
    std::array<char, 65536> buffer_{};
};

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void start_solution(const char* path, char* const* argv, const char* folder, int input,
                                 int output, int exec_status)
{
    setsid();
#ifdef __linux__
    // Should this process die before the run ends, the solution goes too.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    // As a judge starts it: every signal as the system sets it, none blocked,
    // whatever this process or its caller had made of them.
    struct sigaction by_default {};
    by_default.sa_handler = SIG_DFL;
    sigemptyset(&by_default.sa_mask);
    for (int signal = 1; signal < NSIG; ++signal) {
        sigaction(signal, &by_default, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    int error = 0;
    if (chdir(folder) != 0) {
        error = errno;
    } else {
        // Both are above the standard descriptors, which were open at the
        // start, so dup2 always makes a new descriptor, open across exec.
        dup2(input, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        execv(path, argv);
        error = errno;
    }
    // The parent reads the reason from the pipe, which exec would have closed.
    if (write(exec_status, &error, sizeof error) < 0) {
        _exit(126);
    }
    _exit(127);
}

}  // namespace

void prepare_to_run()
{
    // A standard stream closed at start would take the number of the first
    // file opened, and the solution would read or write that file.
    struct Stream {
        int fd;
        const char* name;
    };
    const std::array<Stream, 3> streams{{{STDIN_FILENO, "standard input"},
                                         {STDOUT_FILENO, "standard output"},
                                         {STDERR_FILENO, "standard error"}}};
    for (const auto& stream : streams) {
        if (fcntl(stream.fd, F_GETFD) < 0 && errno == EBADF) {
            throw Failure{stream.name, "closed"};
        }
    }
#ifdef __linux__
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        throw Failure{"PR_SET_CHILD_SUBREAPER", reason(errno)};
    }
#endif
    std::array<int, 2> wake{};
    open_pipe(wake);
    wake_read = wake[0];
    wake_write = wake[1];
    set_close_on_exec_and_nonblocking(wake_read);
    set_close_on_exec_and_nonblocking(wake_write);
    // SIGCHLD handled, not ignored as a caller may have left it: ignored, the
    // system would collect the solution's status before this process could.
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigset_t handled;
    sigemptyset(&handled);
    for (const int signal : stopping_signals) {
        sigaction(signal, &action, nullptr);
        sigaddset(&handled, signal);
    }
    action.sa_flags = SA_RESTART | SA_NOCLDSTOP;
    sigaction(SIGCHLD, &action, nullptr);
    sigaddset(&handled, SIGCHLD);
    sigprocmask(SIG_UNBLOCK, &handled, nullptr);
    // A write to a closed pipe fails, and is reported, rather than end this
    // process before it has cleaned up.
    std::signal(SIGPIPE, SIG_IGN);
}

ScratchFolder::ScratchFolder()
{
    const char* temp = std::getenv("TMPDIR");
    std::string folder = temp != nullptr && *temp != '\0' ? temp : "/tmp";
    std::string name = (fs::path(folder) / "check-cases-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
        throw Failure{folder, reason(errno)};
    }
    path_ = name;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code error;
    fs::remove_all(path_, error);
    if (error) {
        // A solution may have left folders without write permission.
        for (fs::recursive_directory_iterator entry(path_, error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->is_directory(error)) {
                fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, error);
            }
        }
        fs::remove_all(path_, error);
    }
}

RunResult run_solution(const fs::path& solution, const fs::path& input,
                       const fs::path& working_folder, const Limits& limits,
                       AnswerComparison& answer)
{
    // Opened without waiting, so that a pipe in the case's place can't hang
    // the check, and refused unless it is a plain file.
    int case_input = open(input.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (case_input < 0) {
        throw Failure{input.string(), reason(errno)};
    }
    struct stat status {};
    if (fstat(case_input, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(case_input);
        throw Failure{input.string(), "not a regular file"};
    }
    fcntl(case_input, F_SETFL, fcntl(case_input, F_GETFL) & ~O_NONBLOCK);
    const std::string path = fs::absolute(solution).string();
    const std::string folder = working_folder.string();
    std::string name = solution.string();
    std::array<char*, 2> argv{name.data(), nullptr};
    std::array<int, 2> output{-1, -1};
    std::array<int, 2> exec_status{-1, -1};
    try {
        open_pipe(output);
        open_pipe(exec_status);
    } catch (...) {
        close(case_input);
        close_fd(output[0]);
        close_fd(output[1]);
        throw;
    }
    const pid_t child = fork();
    if (child == 0) {
        start_solution(path.c_str(), argv.data(), folder.c_str(), case_input, output[1],
                       exec_status[1]);
    }
    const int fork_error = errno;
    close(case_input);
    close_fd(output[1]);
    close_fd(exec_status[1]);
    if (child < 0) {
        close_fd(output[0]);
        close_fd(exec_status[0]);
        throw Failure{solution.string(), reason(fork_error)};
    }
    set_close_on_exec_and_nonblocking(output[0]);
    Run run(child, output[0], limits, answer);
    // The pipe closes at exec, or brings the reason exec failed.
    int error = 0;
    ssize_t count = 0;
    do {
        count = read(exec_status[0], &error, sizeof error);
    } while (count < 0 && errno == EINTR);
    close_fd(exec_status[0]);
    if (count == static_cast<ssize_t>(sizeof error)) {
        throw Failure{solution.string(), reason(error)};
    }
    return run.wait();
}

[[noreturn]] void end_as_told(const Stopped& stopped)
{
    std::signal(stopped.signal, SIG_DFL);
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, stopped.signal);
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
    std::raise(stopped.signal);
    std::_Exit(128 + stopped.signal);
}

}  // namespace check_cases
