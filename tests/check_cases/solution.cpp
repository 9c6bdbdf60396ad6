// A solution for the tests of check-cases, which behaves as its first
// argument says: right (also where it has none), or wrong in one of the
// ways that judges guard against, or doing what real solutions sometimes
// do. Those that run for ever, or start a process that does, show that they
// still run by adding a byte every few milliseconds to the file that its
// second argument names, where it has one; a third argument is a number of
// MiB for those that take one.
#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// After windows.h, which it needs.
#include <shellapi.h>
#else
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "bracket_check.hpp"

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string heartbeat_file;  // the second argument
int mebibytes = 8;           // the third

std::string right_answer()
{
    std::string line;
    std::getline(std::cin, line);
    return is_correctly_nested(line) ? "O" : "X";
}

void beat()
{
    if (!heartbeat_file.empty()) {
        std::ofstream(std::filesystem::u8path(heartbeat_file), std::ios::app) << '.';
    }
}

// Runs for ever, beating, busy or asleep.
[[noreturn]] void run_for_ever(bool busy)
{
    auto next_beat = std::chrono::steady_clock::now();
    for (;;) {
        if (std::chrono::steady_clock::now() >= next_beat) {
            beat();
            next_beat += std::chrono::milliseconds(20);
        }
        if (!busy) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
}

// Waits until a process it started has beaten once, so that the check sees
// it running.
void wait_for_a_beat()
{
    for (int i = 0; i < 1000; ++i) {
        std::ifstream file(std::filesystem::u8path(heartbeat_file));
        if (file.peek() != std::char_traits<char>::eof()) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

[[noreturn]] void crash()
{
    std::cout.flush();
#ifdef _WIN32
    RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr);
#else
    std::raise(SIGSEGV);
#endif
    std::abort();
}

// Starts a copy of this program that spins; ESCAPED, where it can, leaves
// it out of the process group and the session, and has no living parent.
void start_a_spinning_child(bool escaped)
{
#ifdef _WIN32
    (void)escaped;
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // No standard handles at all, so not the output either.
    startup.dwFlags = STARTF_USESTDHANDLES;
    PROCESS_INFORMATION process{};
    // Its heartbeat's path in UTF-16, as the caller gave it in UTF-8; the
    // child holds none of this one's handles, so not its output either.
    const int length = static_cast<int>(heartbeat_file.size());
    std::wstring heartbeat(static_cast<std::size_t>(MultiByteToWideChar(
                               CP_UTF8, 0, heartbeat_file.data(), length, nullptr, 0)),
                           L'\0');
    MultiByteToWideChar(CP_UTF8, 0, heartbeat_file.data(), length, heartbeat.data(),
                        static_cast<int>(heartbeat.size()));
    std::wstring command = L"\"" + std::wstring(path) + L"\" spins \"" + heartbeat + L"\"";
    if (CreateProcessW(path, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                       &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
#else
    if (fork() == 0) {
        // Off the output, which the check reads to its end.
        close(STDOUT_FILENO);
        if (escaped) {
            setsid();
            if (fork() != 0) {
                _exit(0);
            }
        }
        run_for_ever(true);
    }
#endif
    wait_for_a_beat();
}

[[noreturn]] void take_memory_and_wait()
{
    std::vector<char> memory(std::size_t{512} << 20U);
    for (std::size_t i = 0; i < memory.size(); i += 4096) {
        memory[i] = 1;
    }
    run_for_ever(memory[4096] == 0);
}

// Spins until this thread has used SECONDS of processor time, however busy
// the machine.
void spin_for(double seconds)
{
#ifdef _WIN32
    const auto used = [] {
        FILETIME created{}, ended{}, kernel{}, user{};
        GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user);
        const auto ticks = [](const FILETIME& time) {
            return (static_cast<unsigned long long>(time.dwHighDateTime) << 32U) |
                   time.dwLowDateTime;
        };
        return static_cast<double>(ticks(kernel) + ticks(user)) / 1e7;
    };
#else
    const auto used = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
    };
#endif
    const double start = used();
    while (used() - start < seconds) {
    }
}

// The command line's arguments in UTF-8, which holds every letter of a path.
std::vector<std::string> arguments_of(int argc, char** argv)
{
#ifdef _WIN32
    (void)argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 0; i < count && i < argc; ++i) {
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string argument(static_cast<std::size_t>(std::max(size, 1)) - 1, '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, argument.data(), size, nullptr, nullptr);
        arguments.push_back(argument);
    }
    LocalFree(wide);
    return arguments;
#else
    return {argv, argv + argc};
#endif
}

#ifndef _WIN32
// Recurses DEPTH frames deep, each holding a KiB of the stack.
int recurse(int depth)
{
    std::array<volatile char, 1024> frame{};
    const auto slot = static_cast<std::size_t>(depth) % frame.size();
    frame[slot] = static_cast<char>(depth);
    return depth == 0 ? 0 : recurse(depth - 1) + frame[slot] - static_cast<char>(depth) + 1;
}
#endif

// Writes MEBIBYTES MiB of white space to STREAM.
void write_spaces(std::ostream& stream, int count)
{
    const std::string spaces(std::size_t{1} << 20U, ' ');
    for (int i = 0; i < count; ++i) {
        stream << spaces;
    }
    stream.flush();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments = arguments_of(argc, argv);
    const std::string behaviour = arguments.size() > 1 ? arguments[1] : "right";
    heartbeat_file = arguments.size() > 2 ? arguments[2] : "";
    mebibytes = arguments.size() > 3 ? std::stoi(arguments[3]) : 8;
    if (behaviour == "right") {
        std::cout << right_answer() << '\n';
    } else if (behaviour == "lower-case") {
        std::cout << (right_answer() == "O" ? "o" : "x") << '\n';
    } else if (behaviour == "spaced") {
        std::cout << "  \t" << right_answer() << " \r\n\n";
    } else if (behaviour == "nul") {
        std::cout << right_answer() << '\0' << '\n';
    } else if (behaviour == "crashes") {
        crash();
    } else if (behaviour == "answers-then-crashes") {
        std::cout << right_answer() << '\n';
        crash();
    } else if (behaviour == "fails") {
        std::cout << right_answer() << '\n';
        return 3;
    } else if (behaviour == "spins") {
        run_for_ever(true);
    } else if (behaviour == "sleeps") {
        run_for_ever(false);
    } else if (behaviour == "leaves-a-spinning-child") {
        start_a_spinning_child(false);
        std::cout << right_answer() << '\n';
    } else if (behaviour == "leaves-an-escaped-child") {
        start_a_spinning_child(true);
        std::cout << right_answer() << '\n';
#ifndef _WIN32
    } else if (behaviour == "joins-its-parents-group") {
        // In a group that a kill of the solution's own would miss.
        setpgid(0, getpgid(getppid()));
        run_for_ever(true);
#endif
    } else if (behaviour == "floods") {
        const std::string lines(65536, '\n');
        for (;;) {
            std::cout << 'O' << lines;
        }
    } else if (behaviour == "spaces-out") {
        // The answer, then as many MiB of white space as the third argument
        // says: right, but long.
        std::cout << right_answer();
        write_spaces(std::cout, mebibytes);
        std::cout << '\n';
    } else if (behaviour == "spaces-out-and-fails") {
        std::cout << right_answer();
        write_spaces(std::cout, mebibytes);
        return 1;
    } else if (behaviour == "spaces-out-and-sleeps") {
        std::cout << right_answer();
        write_spaces(std::cout, mebibytes);
        run_for_ever(false);
    } else if (behaviour == "silent") {
        right_answer();
    } else if (behaviour == "floods-its-errors") {
        write_spaces(std::cerr, mebibytes);
        std::cout << right_answer() << '\n';
    } else if (behaviour == "spins-in-two-threads") {
        // 0.4 s of processor time in each of two threads, in about 0.4 s.
        std::thread other([] { spin_for(0.4); });
        spin_for(0.4);
        other.join();
        std::cout << right_answer() << '\n';
    } else if (behaviour == "spins-a-little") {
        spin_for(0.3);
        std::cout << right_answer() << '\n';
    } else if (behaviour == "spins-a-fifth") {
        spin_for(0.2);
        std::cout << right_answer() << '\n';
    } else if (behaviour == "sleeps-a-little") {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        std::cout << right_answer() << '\n';
    } else if (behaviour == "keeps-to-its-own") {
        // Right where its temp folder is in its working folder, it has no
        // variable of the caller's but those a run needs, and no handle but
        // the standard three.
        const std::filesystem::path temp = std::filesystem::u8path(
            variable("TMPDIR").empty() ? variable("TEMP") : variable("TMPDIR"));
        const std::filesystem::path here = std::filesystem::current_path();
        bool kept = !temp.empty() && temp.parent_path() == here &&
                    variable("CHECK_CASES_TEST_SECRET").empty();
        std::ofstream(temp / "left-in-temp.txt") << "left\n";
#ifndef _WIN32
        for (int fd = 3; fd < 1024; ++fd) {
            kept = kept && fcntl(fd, F_GETFD) < 0;
        }
#endif
        std::cout << (kept ? right_answer() : "leaked") << '\n';
#ifdef _WIN32
    } else if (behaviour == "runs-undebugged") {
        // Under a debugger, every exception it throws would stop it.
        std::cout << (IsDebuggerPresent() ? "debugged" : right_answer()) << '\n';
#endif
    } else if (behaviour == "takes-the-next-folders") {
        // A working folder beside its own, taken before the next run.
        for (const char* name : {"../2", "../3", "../10", "../11"}) {
            std::filesystem::create_directory(name);
            std::ofstream(std::string(name) + "/taken") << "taken\n";
        }
        std::cout << right_answer() << '\n';
#ifndef _WIN32
    } else if (behaviour == "answers-from-a-child") {
        // The answer comes after the solution has ended.
        if (fork() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            std::cout << right_answer() << '\n';
            std::cout.flush();
            _exit(0);
        }
    } else if (behaviour == "recurses-deeply") {
        // 64 MiB of the stack, which an 8 MiB stack can't hold.
        std::cout << (recurse(64 * 1024) == 64 * 1024 ? right_answer() : "?") << '\n';
    } else if (behaviour == "limits-its-own-time") {
        // Ended by SIGXCPU at a limit of its own.
        rlimit limit{1, 2};
        setrlimit(RLIMIT_CPU, &limit);
        run_for_ever(true);
    } else if (behaviour == "writes-a-large-file") {
        std::ofstream file("large.txt");
        write_spaces(file, mebibytes);
        std::cout << (file ? right_answer() : "?") << '\n';
    } else if (behaviour == "stops-the-check") {
        beat();
        kill(getppid(), SIGUSR1);
        run_for_ever(true);
    } else if (behaviour == "holds-memory-in-a-memfd") {
        // 256 MiB in a file of memory, never mapped.
        const int fd = memfd_create("held", 0);
        const std::string mebibyte(std::size_t{1} << 20U, 'm');
        for (int i = 0; i < 256; ++i) {
            if (write(fd, mebibyte.data(), mebibyte.size()) < 0) {
                return 3;
            }
        }
        std::cout << right_answer() << '\n';
    } else if (behaviour == "shares-memory-with-two-children") {
        // 150 MiB touched, then shared by two children that hold it a while.
        std::vector<char> memory(std::size_t{150} << 20U);
        for (std::size_t i = 0; i < memory.size(); i += 4096) {
            memory[i] = 1;
        }
        std::vector<pid_t> children;
        for (int i = 0; i < 2; ++i) {
            const pid_t child = fork();
            if (child == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                _exit(memory[4096]);
            }
            children.push_back(child);
        }
        int ended = 0;
        for (const pid_t child : children) {
            int status = 0;
            waitpid(child, &status, 0);
            ended += WIFEXITED(status) && WEXITSTATUS(status) == 1 ? 1 : 0;
        }
        std::cout << (ended == 2 ? right_answer() : "?") << '\n';
#endif
    } else if (behaviour == "takes-memory") {
        // 256 MiB, each page touched, then the answer.
        std::vector<char> memory(std::size_t{256} << 20U);
        for (std::size_t i = 0; i < memory.size(); i += 4096) {
            memory[i] = 1;
        }
        std::cout << (memory[4096] == 1 ? right_answer() : "?") << '\n';
    } else if (behaviour == "takes-memory-and-waits") {
        // 512 MiB, each page touched, then waits for ever.
        take_memory_and_wait();
#ifndef _WIN32
    } else if (behaviour == "starts-a-child-that-takes-memory") {
        if (fork() == 0) {
            take_memory_and_wait();
        }
        run_for_ever(false);
#endif
    } else if (behaviour == "reads-the-answers") {
        // Answers what judge/1.ans says, and spoils it for the next run.
        std::fstream answer("judge/1.ans");
        std::string word;
        if (answer >> word) {
            std::cout << word << '\n';
            answer.seekp(0);
            answer << "spoilt\n";
        } else {
            std::cout << "X\n";
        }
    } else if (behaviour == "leaves-a-file") {
        std::ofstream("left-behind.txt") << "left\n";
        std::cout << right_answer() << '\n';
    } else {
        std::cerr << "check_cases solution: no behaviour '" << behaviour << "'\n";
        return 2;
    }
    return 0;
}
