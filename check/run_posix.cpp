// Running a solution on POSIX systems. Each run is a session of its own,
// and on Linux this process is a subreaper: whatever the solution starts,
// however it double-forks or changes its session or group, stays a
// descendant of this process, found by walking down from it, and ends with
// the run. Where Linux gives this user cgroups, each run has its own: a
// memory cgroup measures and limits its memory as a judge's does, and a
// cgroup of version 2 counts its processor time and ends its processes.
// Elsewhere a run's processor time is what its processes report, and its
// memory the proportional share of the pages each process holds.
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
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
#include <sys/syscall.h>
#endif

#include "failure.hpp"
#include "run.hpp"

namespace check_cases {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

namespace {

// How long a wait lasts at most, which is how often a run's processor time
// is read, and how often its memory is.
constexpr milliseconds poll_interval(5);
constexpr milliseconds memory_interval(20);
// What a solution's standard error may bring to this process's, per run;
// the rest is read and dropped, as DOMjudge keeps a bounded part of it.
constexpr std::uint64_t error_bytes_kept = std::uint64_t{64} * 1024;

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

// Every signal whose default ends this process and that another process
// can send: each stops the run and cleans up first. SIGKILL and SIGSTOP
// can't be caught; the faults a process makes itself are left as they are.
std::vector<int> stopping_signals()
{
    std::vector<int> signals{SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,
                             SIGALRM, SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ};
#ifdef __linux__
    signals.insert(signals.end(), {SIGIO, SIGPWR, SIGSTKFLT});
    for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
        signals.push_back(signal);
    }
#endif
    return signals;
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

// The text of a small file of /proc or of a cgroup, or nothing where what
// it is about has gone meanwhile, which a stream would report by throwing.
std::string small_file(const std::string& path)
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

bool write_small_file(const std::string& path, const std::string& text)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool written = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    return close(fd) == 0 && written;
}

// The number after NAME and a space at the start of a line of TEXT, as in
// cgroups' memory.events and cpu.stat, or none.
std::optional<std::uint64_t> field(const std::string& text, const std::string& name)
{
    std::istringstream lines(text);
    std::string key;
    std::uint64_t value = 0;
    while (lines >> key >> value) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

std::uint64_t number_in(const std::string& text)
{
    std::istringstream words(text);
    std::uint64_t value = 0;
    return words >> value ? value : 0;
}

milliseconds of_timeval(const timeval& time)
{
    return milliseconds(static_cast<long long>(time.tv_sec) * 1000 + time.tv_usec / 1000);
}

#ifdef __linux__
// The folders under which this process may make cgroups of its own, where
// it may: the cgroup of version 2 it is in, and its memory cgroup, of
// version 2 where that one's controllers offer memory, else of version 1.
// The variable CHECK_CASES_CGROUP=none makes a check do without.
struct CgroupRoots {
    std::string unified;
    std::string memory;
    bool memory_is_unified = false;
};

// Whether a cgroup can be made under FOLDER, tried by making one.
bool can_make_cgroups_in(const std::string& folder)
{
    const std::string trial = folder + "/check-cases-" + std::to_string(getpid()) + "-trial";
    if (mkdir(trial.c_str(), 0755) != 0) {
        return false;
    }
    rmdir(trial.c_str());
    return true;
}

CgroupRoots find_cgroup_roots()
{
    CgroupRoots roots;
    const char* wanted = std::getenv("CHECK_CASES_CGROUP");
    if (wanted != nullptr && std::string(wanted) == "none") {
        return roots;
    }
    // Where each hierarchy is mounted, from mountinfo: the mount point is its
    // fifth field; after " - ", the type and the options.
    std::string unified_mount;
    std::string memory_mount;
    std::istringstream mounts(small_file("/proc/self/mountinfo"));
    for (std::string line; std::getline(mounts, line);) {
        std::istringstream fields(line);
        std::string id, parent, device, root, mount_point;
        fields >> id >> parent >> device >> root >> mount_point;
        const std::size_t dash = line.find(" - ");
        if (dash == std::string::npos || root != "/") {
            continue;
        }
        std::istringstream rest(line.substr(dash + 3));
        std::string type, source, options;
        rest >> type >> source >> options;
        if (type == "cgroup2") {
            unified_mount = mount_point;
        } else if (type == "cgroup" &&
                   ("," + options + ",").find(",memory,") != std::string::npos) {
            memory_mount = mount_point;
        }
    }
    // This process's cgroups: "0::PATH" for version 2, "N:memory:PATH".
    std::istringstream groups(small_file("/proc/self/cgroup"));
    for (std::string line; std::getline(groups, line);) {
        const std::size_t first = line.find(':');
        const std::size_t second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos) {
            continue;
        }
        const std::string controllers = "," + line.substr(first + 1, second - first - 1) + ",";
        const std::string path = line.substr(second + 1);
        if (controllers == ",," && !unified_mount.empty()) {
            roots.unified = unified_mount + (path == "/" ? "" : path);
        } else if (controllers.find(",memory,") != std::string::npos && !memory_mount.empty()) {
            roots.memory = memory_mount + (path == "/" ? "" : path);
        }
    }
    if (!roots.unified.empty() && !can_make_cgroups_in(roots.unified)) {
        roots.unified.clear();
    }
    if (!roots.unified.empty() &&
        (" " + small_file(roots.unified + "/cgroup.subtree_control")).find(" memory") !=
            std::string::npos) {
        roots.memory = roots.unified;
        roots.memory_is_unified = true;
    } else if (!roots.memory.empty() && !can_make_cgroups_in(roots.memory)) {
        roots.memory.clear();
    }
    return roots;
}

const CgroupRoots& cgroup_roots()
{
    static const CgroupRoots roots = find_cgroup_roots();
    return roots;
}

// The cgroups of one run, made when it starts and removed when it has
// ended: the one of version 2 and the memory cgroup, either missing where
// the system gives none, or the same where memory is of version 2.
class RunCgroups {
public:
    explicit RunCgroups(std::uint64_t memory_limit)
    {
        static int runs = 0;
        const std::string name =
            "/check-cases-" + std::to_string(getpid()) + "-" + std::to_string(++runs);
        const CgroupRoots& roots = cgroup_roots();
        if (!roots.unified.empty() && mkdir((roots.unified + name).c_str(), 0755) == 0) {
            unified_ = roots.unified + name;
        }
        if (roots.memory_is_unified) {
            memory_ = unified_;
        } else if (!roots.memory.empty() && mkdir((roots.memory + name).c_str(), 0755) == 0) {
            memory_ = roots.memory + name;
        }
        if (!memory_.empty()) {
            const std::string limit = std::to_string(memory_limit);
            const bool limited =
                roots.memory_is_unified
                    ? write_small_file(memory_ + "/memory.max", limit) &&
                          (write_small_file(memory_ + "/memory.swap.max", "0") || true)
                    : write_small_file(memory_ + "/memory.limit_in_bytes", limit) &&
                          (write_small_file(memory_ + "/memory.memsw.limit_in_bytes", limit) ||
                           true);
            if (!limited) {
                remove(memory_);
            }
        }
        for (const std::string* group : {&unified_, &memory_}) {
            if (!group->empty()) {
                joining_.push_back(*group + "/cgroup.procs");
            }
        }
    }
    RunCgroups(const RunCgroups&) = delete;
    RunCgroups& operator=(const RunCgroups&) = delete;
    ~RunCgroups()
    {
        remove(unified_);
        if (memory_ != unified_) {
            remove(memory_);
        }
    }

    // The cgroup.procs files that the solution joins before it starts.
    const std::vector<std::string>& joining() const { return joining_; }
    bool measures_memory() const { return !memory_.empty(); }
    bool counts_time() const { return !unified_.empty(); }

    // The processor time of every process that has been in the run.
    milliseconds processor_time() const
    {
        return milliseconds(field(small_file(unified_ + "/cpu.stat"), "usage_usec").value_or(0) /
                            1000);
    }

    // Whether the memory cgroup's limit ended a process of the run.
    bool memory_limit_reached() const
    {
        const std::string events =
            small_file(memory_ + (memory_ == unified_ ? "/memory.events" : "/memory.oom_control"));
        return field(events, "oom_kill").value_or(0) > 0;
    }

    std::uint64_t peak_bytes() const
    {
        return number_in(small_file(
            memory_ + (memory_ == unified_ ? "/memory.peak" : "/memory.max_usage_in_bytes")));
    }

    // Every process in the run's cgroups.
    std::vector<pid_t> processes() const
    {
        std::vector<pid_t> found;
        for (const std::string& procs : joining_) {
            std::istringstream numbers(small_file(procs));
            for (pid_t process = 0; numbers >> process;) {
                found.push_back(process);
            }
        }
        return found;
    }

    // Ends every process of the version 2 cgroup at once, where the system
    // can.
    void kill_all() const
    {
        if (!unified_.empty()) {
            write_small_file(unified_ + "/cgroup.kill", "1");
        }
    }

private:
    static void remove(std::string& group)
    {
        if (!group.empty()) {
            rmdir(group.c_str());
            group.clear();
        }
    }

    std::string unified_;
    std::string memory_;
    std::vector<std::string> joining_;
};

// Every process below this one, found by walking down from it through each
// thread's list of children: all of them belong to the run, since only one
// runs at a time, and the subreaper keeps those whose parents have gone.
std::vector<pid_t> descendants()
{
    std::vector<pid_t> found;
    std::vector<pid_t> unvisited{getpid()};
    while (!unvisited.empty()) {
        const pid_t parent = unvisited.back();
        unvisited.pop_back();
        const std::string tasks = "/proc/" + std::to_string(parent) + "/task";
        std::error_code error;
        for (fs::directory_iterator task(tasks, error), end; !error && task != end;
             task.increment(error)) {
            std::istringstream children(small_file(task->path().string() + "/children"));
            for (pid_t child = 0; children >> child;) {
                found.push_back(child);
                unvisited.push_back(child);
            }
        }
    }
    return found;
}

// The processor time that PROCESS has used, and the processes it has
// collected: fields 14 to 17 of its stat, in clock ticks.
milliseconds processor_time_of(pid_t process)
{
    static const long ticks = sysconf(_SC_CLK_TCK);
    const std::string stat = small_file("/proc/" + std::to_string(process) + "/stat");
    // pid (command) state ...: the command may hold any character.
    const std::size_t command_end = stat.rfind(')');
    if (command_end == std::string::npos) {
        return milliseconds(0);
    }
    std::istringstream fields(stat.substr(command_end + 2));
    std::string skipped;
    for (int i = 3; i < 14 && fields >> skipped; ++i) {
    }
    long long total = 0;
    for (long long time = 0, i = 0; i < 4 && fields >> time; ++i) {
        total += time;
    }
    return milliseconds(total * 1000 / ticks);
}

// The memory that PROCESSES hold, each page shared among them counted once:
// the sum of each one's proportional share of the pages it has.
std::uint64_t proportional_bytes(const std::vector<pid_t>& processes)
{
    std::uint64_t total = 0;
    for (const pid_t process : processes) {
        const std::string rollup = small_file("/proc/" + std::to_string(process) + "/smaps_rollup");
        const std::size_t start = rollup.find("\nPss:");
        if (start != std::string::npos) {
            total += number_in(rollup.substr(start + 5)) * 1024;
        }
    }
    return total;
}
#else
class RunCgroups {
public:
    explicit RunCgroups(std::uint64_t /*memory_limit*/) {}
    const std::vector<std::string>& joining() const { return none_; }
    bool measures_memory() const { return false; }
    bool counts_time() const { return false; }
    milliseconds processor_time() const { return milliseconds(0); }
    bool memory_limit_reached() const { return false; }
    std::uint64_t peak_bytes() const { return 0; }
    std::vector<pid_t> processes() const { return {}; }
    void kill_all() const {}

private:
    std::vector<std::string> none_;
};

std::vector<pid_t> descendants()
{
    return {};
}

milliseconds processor_time_of(pid_t /*process*/)
{
    return milliseconds(0);
}

std::uint64_t proportional_bytes(const std::vector<pid_t>& /*processes*/)
{
    return 0;
}
#endif

// The run of one solution: its processes, its output, and how it ended.
class Run {
public:
    Run(pid_t child, int output, int errors, const Limits& limits, const RunCgroups& cgroups,
        AnswerComparison& answer)
        : child_(child),
          output_(output),
          errors_(errors),
          limits_(limits),
          cgroups_(cgroups),
          answer_(answer)
    {
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run()
    {
        end_every_process();
        close_fd(output_);
        close_fd(errors_);
    }

    RunResult wait()
    {
        const Clock::time_point deadline = Clock::now() + clock_limit(limits_.time);
        // Standard output is read to its end, which may come after the
        // solution has ended, from a process it started.
        while (output_ >= 0 || child_running_) {
            if (stop_signal != 0) {
                end_every_process();
                throw Stopped{stop_signal};
            }
            const Clock::time_point now = Clock::now();
            if (now >= deadline || processor_time() > limits_.time) {
                return end(Ending::time_limit);
            }
            if (over_memory_limit(now)) {
                return end(Ending::memory_limit);
            }
            wait_for_news(std::min(deadline, now + poll_interval));
            read_output();
            read_errors();
            reap();
        }
        end_every_process();
        read_errors();
        RunResult result{Ending::exited, false, written_, processor_time()};
        const bool own_time_limit =
            WIFSIGNALED(child_status_) && WTERMSIG(child_status_) == SIGXCPU;
        if (own_time_limit || result.processor_time > limits_.time) {
            result.ending = Ending::time_limit;
        } else if (over_memory_limit(Clock::time_point::max()) ||
                   peak_bytes_ > limits_.memory_bytes) {
            result.ending = Ending::memory_limit;
        }
        result.clean_exit = result.ending == Ending::exited && WIFEXITED(child_status_) &&
                            WEXITSTATUS(child_status_) == 0;
        return result;
    }

private:
    // The processor time of every process of the run: the cgroup's count
    // where there is one; else what the ended processes used, with what
    // those still running have used so far.
    milliseconds processor_time()
    {
        if (cgroups_.counts_time()) {
            return cgroups_.processor_time();
        }
        milliseconds total = ended_time_;
        for (const pid_t process : descendants()) {
            total += processor_time_of(process);
        }
        return total;
    }

    // Whether the run holds more memory than the limit, now and then
    // measured where no cgroup measures it.
    bool over_memory_limit(Clock::time_point now)
    {
        if (cgroups_.measures_memory()) {
            peak_bytes_ = std::max(peak_bytes_, cgroups_.peak_bytes());
            return cgroups_.memory_limit_reached();
        }
        if (now < next_memory_count_ || now == Clock::time_point::max()) {
            return false;
        }
        next_memory_count_ = now + memory_interval;
        return proportional_bytes(descendants()) > limits_.memory_bytes;
    }

    RunResult end(Ending ending)
    {
        end_every_process();
        read_errors();
        return {ending, false, written_, processor_time()};
    }

    void wait_for_news(Clock::time_point until)
    {
        const auto wait = std::chrono::duration_cast<milliseconds>(until - Clock::now());
        std::array<pollfd, 3> watched{
            {{wake_read, POLLIN, 0}, {output_, POLLIN, 0}, {errors_, POLLIN, 0}}};
        poll(watched.data(), watched.size(),
             static_cast<int>(std::max<long long>(wait.count(), 0)) + 1);
        std::array<char, 64> bytes{};
        while (read(wake_read, bytes.data(), bytes.size()) > 0) {
        }
    }

    // Takes what the solution has written, up to the limit and a byte; the
    // rest is read and dropped, so that the solution goes on as a judge
    // lets it, and its verdict comes in the judge's order.
    void read_output()
    {
        while (output_ >= 0) {
            const ssize_t count = read(output_, buffer_.data(), buffer_.size());
            if (count > 0) {
                const std::uint64_t room = limits_.output_bytes + 1 - written_;
                const auto taken = std::min<std::uint64_t>(room, static_cast<std::uint64_t>(count));
                answer_.take(std::string_view(buffer_.data(), static_cast<std::size_t>(taken)));
                written_ += taken;
            } else if (count == 0) {
                close_fd(output_);
            } else if (errno != EINTR) {
                break;  // EAGAIN: nothing more for now
            }
        }
    }

    // Passes on the first part of what the solution writes on its standard
    // error, and drops the rest.
    void read_errors()
    {
        while (errors_ >= 0) {
            const ssize_t count = read(errors_, buffer_.data(), buffer_.size());
            if (count > 0) {
                const std::uint64_t room = error_bytes_kept - error_bytes_;
                const auto kept = std::min<std::uint64_t>(room, static_cast<std::uint64_t>(count));
                std::cerr.write(buffer_.data(), static_cast<std::streamsize>(kept));
                error_bytes_ += kept;
            } else if (count == 0) {
                close_fd(errors_);
            } else if (errno != EINTR) {
                break;
            }
        }
        std::cerr.flush();
    }

    // Collects every process of the run that has ended, noting how the
    // solution itself ended, their processor time, and the most memory any
    // of them held. Returns whether any process of this one's is left.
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
            ended_time_ += of_timeval(usage.ru_utime) + of_timeval(usage.ru_stime);
            peak_bytes_ = std::max<std::uint64_t>(
                peak_bytes_, static_cast<std::uint64_t>(usage.ru_maxrss) * 1024);
            if (ended == child_) {
                child_status_ = status;
                child_running_ = false;
            }
        }
    }

    // Kills every process of the run and collects them all: its cgroups',
    // the solution's group, and every descendant of this process, until
    // none is left.
    void end_every_process()
    {
        while (true) {
            cgroups_.kill_all();
            for (const pid_t process : cgroups_.processes()) {
                kill(process, SIGKILL);
            }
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
            std::this_thread::sleep_for(milliseconds(1));
        }
    }

    pid_t child_;
    int output_;
    int errors_;
    const Limits& limits_;
    const RunCgroups& cgroups_;
    AnswerComparison& answer_;
    bool child_running_ = true;
    bool ended_group_ = false;
    int child_status_ = 0;
    std::uint64_t written_ = 0;
    std::uint64_t error_bytes_ = 0;
    std::uint64_t peak_bytes_ = 0;
    milliseconds ended_time_{0};
    Clock::time_point next_memory_count_ = Clock::now();
    std::array<char, 65536> buffer_{};
};

// What the child needs between fork and exec, made before the fork, since
// only calls that are safe there may follow it.
struct Start {
    std::string path;
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::vector<std::string> cgroups;
    std::string folder;
    rlim_t processor_seconds;
    rlim_t file_bytes;
    int input;
    int output;
    int errors;
    int exec_status;
};

void set_limit(int resource, rlim_t soft, rlim_t hard)
{
    rlimit limit{soft, hard};
    if (setrlimit(resource, &limit) == 0) {
        return;
    }
    // A user without the privilege can't raise a hard limit: then as far as
    // it goes.
    getrlimit(resource, &limit);
    const rlim_t most = limit.rlim_max;
    limit.rlim_max = most == RLIM_INFINITY ? hard : std::min(hard, most);
    limit.rlim_cur = std::min(soft, limit.rlim_max);
    setrlimit(resource, &limit);
}

// In the child, between fork and exec: only calls that are safe there.
[[noreturn]] void start_solution(const Start& start, char* const* argv, char* const* envp)
{
    setsid();
#ifdef __linux__
    // Should this process die before the run ends, the solution goes too.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
#endif
    for (const std::string& procs : start.cgroups) {
        const int fd = open(procs.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            if (write(fd, "0", 1) < 0) {
                // The run's measures then see less of it; it still runs.
            }
            close(fd);
        }
    }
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
    // The stack unlimited, as every judge sets it; each process's processor
    // time stopped a second after the run's limit, where the kernel is the
    // only one to see it; files as large as the output may be.
    set_limit(RLIMIT_STACK, RLIM_INFINITY, RLIM_INFINITY);
    set_limit(RLIMIT_CPU, start.processor_seconds, start.processor_seconds + 1);
    set_limit(RLIMIT_FSIZE, start.file_bytes, start.file_bytes);
    int error = 0;
    if (chdir(start.folder.c_str()) != 0) {
        error = errno;
    } else {
        // All three are above the standard descriptors, which were open at
        // the start, so dup2 always makes a new descriptor, open across exec.
        dup2(start.input, STDIN_FILENO);
        dup2(start.output, STDOUT_FILENO);
        dup2(start.errors, STDERR_FILENO);
        // No descriptor but the standard three, whatever the caller left
        // open: exec_status closes on exec.
#if defined(__linux__) && defined(SYS_close_range)
        const auto first = static_cast<unsigned>(
            std::max({start.input, start.output, start.errors, start.exec_status}) + 1);
        for (int fd = 3; fd < static_cast<int>(first); ++fd) {
            if (fd != start.exec_status) {
                close(fd);
            }
        }
        syscall(SYS_close_range, first, ~0U, 0);
#else
        const long most = std::min(sysconf(_SC_OPEN_MAX), 65536L);
        for (int fd = 3; fd < most; ++fd) {
            if (fd != start.exec_status) {
                close(fd);
            }
        }
#endif
        execve(start.path.c_str(), argv, envp);
        error = errno;
    }
    // The parent reads the reason from the pipe, which exec would have closed.
    if (write(start.exec_status, &error, sizeof error) < 0) {
        _exit(126);
    }
    _exit(127);
}

// The file that a command NAME runs: NAME itself where it names a folder,
// else the first file of that name on PATH that may be run.
std::string command_file(const std::string& name, const std::string& search_path)
{
    if (name.find('/') != std::string::npos) {
        return name;
    }
    std::istringstream folders(search_path);
    for (std::string folder; std::getline(folders, folder, ':');) {
        std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0 && !fs::is_directory(candidate)) {
            return candidate;
        }
    }
    throw Failure{name, "not found on PATH"};
}

const char* const default_search_path = "/usr/local/bin:/usr/bin:/bin";

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// A clean environment, as a judge gives: PATH, the locale, where Java is,
// and a home and a temp folder in the run's own folder.
std::vector<std::string> environment_of_run(const std::string& folder, const std::string& temp)
{
    const std::string search_path = variable("PATH");
    std::vector<std::string> environment{
        "PATH=" + (search_path.empty() ? std::string(default_search_path) : search_path),
        "HOME=" + folder, "TMPDIR=" + temp};
    for (const char* name : {"LANG", "LC_ALL", "LC_CTYPE", "JAVA_HOME"}) {
        if (std::getenv(name) != nullptr) {
            environment.push_back(std::string(name) + "=" + variable(name));
        }
    }
    return environment;
}

// The reason a file that is there could not be run: a script whose
// interpreter line ends in a carriage return names an interpreter that no
// system has; a file that may not be run may still be a script.
std::string start_failure(const std::string& path, int error)
{
    if (error == ENOENT && access(path.c_str(), F_OK) == 0) {
        std::ifstream file(path, std::ios::binary);
        std::string line;
        if (std::getline(file, line) && line.rfind("#!", 0) == 0 && !line.empty() &&
            line.back() == '\r') {
            return "its interpreter line ends in a carriage return: a Windows line end";
        }
    }
    if (error == EACCES && fs::is_regular_file(path)) {
        return reason(error) +
               "; a script that may not be run goes after -- with its "
               "interpreter, as in: check-cases -- python3 FILE";
    }
    return reason(error);
}

std::vector<char*> pointers_to(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    pointers.reserve(words.size() + 1);
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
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
    for (const int signal : stopping_signals()) {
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

namespace {

// Removes PATH and all in it, where a run may have left folders without
// write permission.
void remove_everything(const fs::path& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    if (error) {
        for (fs::recursive_directory_iterator entry(path, error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->is_directory(error) && !entry->is_symlink(error)) {
                fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, error);
            }
        }
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(path, error);
    }
}

}  // namespace

ScratchFolder::~ScratchFolder()
{
    remove_everything(path_);
}

fs::path ScratchFolder::fresh_run_folder(const std::string& name)
{
    // What a run made beside its own folder, the next run's name too, goes
    // with it; so does a scratch folder a run changed into something else.
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path_, error);
    if (!fs::is_directory(status)) {
        fs::remove(path_, error);
    } else {
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::replace, error);
        for (fs::directory_iterator entry(path_, error), end; !error && entry != end;
             entry.increment(error)) {
            remove_everything(entry->path());
        }
    }
    if (mkdir(path_.c_str(), 0700) != 0 && errno != EEXIST) {
        throw Failure{path_.string(), reason(errno)};
    }
    fs::path folder = path_ / name;
    if (mkdir(folder.c_str(), 0700) != 0) {
        throw Failure{folder.string(), reason(errno)};
    }
    return folder;
}

RunResult run_solution(const Solution& solution, const fs::path& input,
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
    // The solution's temp folder is in its working folder, and goes with it.
    const fs::path temp = working_folder / "tmp";
    mkdir(temp.c_str(), 0700);

    const std::string& name = solution.name;
    Start start{};
    try {
        const std::string& file = solution.command.front();
        start.path = solution.is_command
                         ? command_file(file, variable("PATH").empty() ? default_search_path
                                                                       : variable("PATH"))
                         : fs::absolute(file).string();
    } catch (...) {
        close(case_input);
        throw;
    }
    start.arguments = solution.command;
    start.environment = environment_of_run(working_folder.string(), temp.string());
    start.folder = working_folder.string();
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(limits.time).count();
    start.processor_seconds = static_cast<rlim_t>(seconds) + 1;
    start.file_bytes = static_cast<rlim_t>(limits.output_bytes);
    const RunCgroups cgroups(limits.memory_bytes);
    start.cgroups = cgroups.joining();
    std::vector<char*> argv = pointers_to(start.arguments);
    std::vector<char*> envp = pointers_to(start.environment);

    std::array<int, 2> output{-1, -1};
    std::array<int, 2> errors{-1, -1};
    std::array<int, 2> exec_status{-1, -1};
    try {
        open_pipe(output);
        open_pipe(errors);
        open_pipe(exec_status);
    } catch (...) {
        close(case_input);
        for (int* fd : {&output[0], &output[1], &errors[0], &errors[1]}) {
            close_fd(*fd);
        }
        throw;
    }
    start.input = case_input;
    start.output = output[1];
    start.errors = errors[1];
    start.exec_status = exec_status[1];
    const pid_t child = fork();
    if (child == 0) {
        start_solution(start, argv.data(), envp.data());
    }
    const int fork_error = errno;
    close(case_input);
    close_fd(output[1]);
    close_fd(errors[1]);
    close_fd(exec_status[1]);
    if (child < 0) {
        close_fd(output[0]);
        close_fd(errors[0]);
        close_fd(exec_status[0]);
        throw Failure{name, reason(fork_error)};
    }
    set_close_on_exec_and_nonblocking(output[0]);
    set_close_on_exec_and_nonblocking(errors[0]);
    Run run(child, output[0], errors[0], limits, cgroups, answer);
    // The pipe closes at exec, or brings the reason exec failed.
    int error = 0;
    ssize_t count = 0;
    do {
        count = read(exec_status[0], &error, sizeof error);
    } while (count < 0 && errno == EINTR);
    close_fd(exec_status[0]);
    if (count == static_cast<ssize_t>(sizeof error)) {
        throw Failure{name, start_failure(start.path, error)};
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
