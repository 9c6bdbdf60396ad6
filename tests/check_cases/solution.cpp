// A solution for the tests of check-cases, which behaves as the variable
// CHECK_CASES_TEST_SOLUTION says: right, or wrong in one of the ways that
// judges guard against. check-cases gives a solution no arguments, but its
// own environment. Those that run for ever, or start a process that does,
// show that they still run by adding a byte every few milliseconds to the
// file that CHECK_CASES_TEST_HEARTBEAT names.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/types.h>
#include <unistd.h>
#endif

#include "bracket_check.hpp"

namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string right_answer()
{
    std::string line;
    std::getline(std::cin, line);
    return is_correctly_nested(line) ? "O" : "X";
}

void beat()
{
    const std::string heartbeat = variable("CHECK_CASES_TEST_HEARTBEAT");
    if (!heartbeat.empty()) {
        std::ofstream(heartbeat, std::ios::app) << '.';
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
    const std::string heartbeat = variable("CHECK_CASES_TEST_HEARTBEAT");
    for (int i = 0; i < 1000; ++i) {
        std::ifstream file(heartbeat);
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
    SetEnvironmentVariableA("CHECK_CASES_TEST_SOLUTION", "spins");
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring command = L"\"" + std::wstring(path) + L"\"";
    if (CreateProcessW(path, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &process)) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
#else
    if (fork() == 0) {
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

}  // namespace

int main()
{
    const std::string behaviour = variable("CHECK_CASES_TEST_SOLUTION");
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
        // The answer, then as many MiB of white space as CHECK_CASES_TEST_MEBIBYTES
        // says, 8 unless it says otherwise: right, but long.
        const std::string mebibytes = variable("CHECK_CASES_TEST_MEBIBYTES");
        const int count = mebibytes.empty() ? 8 : std::stoi(mebibytes);
        const std::string spaces(std::size_t{1} << 20U, ' ');
        std::cout << right_answer();
        for (int i = 0; i < count; ++i) {
            std::cout << spaces;
        }
        std::cout << '\n';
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
