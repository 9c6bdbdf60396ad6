// check-cases: checks a solution against every case in the folder judge, as
// a judge would, with a time limit a case:
//   check-cases SOLUTION [SECONDS]
// runs SOLUTION with each judge/N.in on its standard input, for at most
// SECONDS (2 unless given), and prints for each case, in the order of the
// numbers: ok, wrong answer, time limit exceeded or run-time error. An
// answer is compared with judge/N.ans as the judges' default check does
// with case_sensitive set: word by word, whatever the white space between,
// letters as they are. A run that outlasts the limit is ended, that run and
// nothing else. The output of each run goes to a file in a folder of its
// own in the temp folder, removed at the end. Exit status: 0 when every
// case ran, 1 when a file or the solution could not be used, 2 for a wrong
// command line.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#endif

namespace {

namespace fs = std::filesystem;

constexpr const char* program_name = "check-cases";

enum class Ending { finished, timed_out };

struct Run {
    Ending ending = Ending::finished;
    bool clean_exit = true;  // exit status 0
};

// A failure that ends the whole check: the file it concerns, and why.
struct Failure {
    std::string file;
    std::string reason;
};

#ifdef _WIN32

std::string last_error_text()
{
    const DWORD code = GetLastError();
    char* text = nullptr;
    FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = text != nullptr ? text : "error " + std::to_string(code);
    LocalFree(text);
    while (!reason.empty() &&
           (reason.back() == '\n' || reason.back() == '\r' || reason.back() == '.')) {
        reason.pop_back();
    }
    return reason;
}

// Runs SOLUTION with INPUT as its standard input and OUTPUT as its standard
// output, for at most SECONDS.
Run run_solution(const fs::path& solution, const fs::path& input, const fs::path& output,
                 unsigned seconds)
{
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE in = CreateFileW(input.c_str(), GENERIC_READ, FILE_SHARE_READ, &inherited, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
    if (in == INVALID_HANDLE_VALUE) {
        throw Failure{input.u8string(), last_error_text()};
    }
    HANDLE out = CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                             CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        CloseHandle(in);
        throw Failure{output.u8string(), last_error_text()};
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    // The solution's errors go where this program's go.
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    SetHandleInformation(startup.hStdError, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    std::wstring command = L"\"" + solution.wstring() + L"\"";
    // The solution runs under this program as its debugger, so that an
    // exception it does not handle comes here, and ends it at once, rather
    // than waking the system's crash handling (Wine's starts a debugger of
    // its own, which outlasts a time limit); and a solution is not left
    // running should this program end first.
    PROCESS_INFORMATION process{};
    const BOOL started =
        CreateProcessW(solution.c_str(), command.data(), nullptr, nullptr, TRUE,
                       DEBUG_ONLY_THIS_PROCESS, nullptr, nullptr, &startup, &process);
    const std::string reason = started ? "" : last_error_text();
    CloseHandle(in);
    CloseHandle(out);
    if (!started) {
        throw Failure{solution.u8string(), reason};
    }
    CloseHandle(process.hThread);
    Run run;
    bool crashed = false;
    DWORD status = 0;
    const ULONGLONG deadline = GetTickCount64() + 1000ULL * seconds;
    for (bool ended = false; !ended;) {
        DWORD wait = INFINITE;
        if (run.ending != Ending::timed_out) {
            const ULONGLONG now = GetTickCount64();
            wait = now >= deadline ? 0 : static_cast<DWORD>(deadline - now);
        }
        DEBUG_EVENT event{};
        if (!WaitForDebugEvent(&event, wait)) {
            // Its time is up: end it, and wait for its end.
            run.ending = Ending::timed_out;
            TerminateProcess(process.hProcess, 1);
            continue;
        }
        DWORD continuation = DBG_CONTINUE;
        switch (event.dwDebugEventCode) {
            case CREATE_PROCESS_DEBUG_EVENT:
                if (event.u.CreateProcessInfo.hFile != nullptr) {
                    CloseHandle(event.u.CreateProcessInfo.hFile);
                }
                break;
            case LOAD_DLL_DEBUG_EVENT:
                if (event.u.LoadDll.hFile != nullptr) {
                    CloseHandle(event.u.LoadDll.hFile);
                }
                break;
            case EXCEPTION_DEBUG_EVENT:
                if (event.u.Exception.dwFirstChance == 0) {
                    // Not handled by the solution: it crashed.
                    crashed = true;
                    TerminateProcess(process.hProcess,
                                     event.u.Exception.ExceptionRecord.ExceptionCode);
                } else if (event.u.Exception.ExceptionRecord.ExceptionCode !=
                           EXCEPTION_BREAKPOINT) {
                    // The solution's own handlers come first; the breakpoint
                    // that starts every debugged process is passed over.
                    continuation = DBG_EXCEPTION_NOT_HANDLED;
                }
                break;
            case EXIT_PROCESS_DEBUG_EVENT:
                status = event.u.ExitProcess.dwExitCode;
                ended = true;
                break;
            default:
                break;
        }
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, continuation);
    }
    // Its exit reported, it may still hold its files; it is gone when its
    // handle is signalled.
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hProcess);
    run.clean_exit = !crashed && status == 0;
    return run;
}

std::string unique_suffix()
{
    return std::to_string(GetCurrentProcessId());
}

// Where SOLUTION can't be run, why; CreateProcess says so as it tries.
void check_runnable(const fs::path& /*solution*/) {}

#else

Run run_solution(const fs::path& solution, const fs::path& input, const fs::path& output,
                 unsigned seconds)
{
    const int in = open(input.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        throw Failure{input.string(), std::strerror(errno)};
    }
    const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (out < 0) {
        const int error = errno;
        close(in);
        throw Failure{output.string(), std::strerror(error)};
    }
    const pid_t child = fork();
    if (child == 0) {
        // In a group of its own, so that the end of its time ends what it
        // started as well, and nothing else.
        setpgid(0, 0);
        if (dup2(in, STDIN_FILENO) >= 0 && dup2(out, STDOUT_FILENO) >= 0) {
            execl(solution.c_str(), solution.c_str(), static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    const int error = errno;
    close(in);
    close(out);
    if (child < 0) {
        throw Failure{solution.string(), std::strerror(error)};
    }
    Run run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= deadline) {
            run.ending = Ending::timed_out;
            kill(-child, SIGKILL);
            waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    run.clean_exit = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

std::string unique_suffix()
{
    return std::to_string(getpid());
}

// Fails where SOLUTION can't be run: a child that fails to start would
// otherwise look like a run-time error on every case.
void check_runnable(const fs::path& solution)
{
    if (access(solution.c_str(), X_OK) != 0) {
        throw Failure{solution.string(), std::strerror(errno)};
    }
}

#endif

std::string read_file(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw Failure{path.u8string(), "cannot be read"};
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> words_of(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), std::istream_iterator<std::string>()};
}

// The cases' inputs in judge, in the order of their numbers, then of their
// names.
std::vector<fs::path> inputs_in(const fs::path& folder)
{
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error) {
        throw Failure{folder.u8string(), error.message()};
    }
    std::vector<fs::path> inputs;
    for (const fs::directory_entry& entry : entries) {
        if (entry.path().extension() == ".in") {
            inputs.push_back(entry.path());
        }
    }
    const auto key = [](const fs::path& path) {
        const std::string stem = path.stem().u8string();
        const bool numbered =
            !stem.empty() && stem.find_first_not_of("0123456789") == std::string::npos;
        return std::make_pair(numbered ? stem.size() : std::string::npos, stem);
    };
    std::sort(inputs.begin(), inputs.end(),
              [&key](const fs::path& a, const fs::path& b) { return key(a) < key(b); });
    return inputs;
}

int check(const fs::path& solution, unsigned seconds)
{
    const fs::path judge = "judge";
    // A folder of this run's own for the outputs, a file for each case.
    const fs::path outputs = fs::temp_directory_path() / ("check-cases-" + unique_suffix());
    std::error_code error;
    int status = EXIT_SUCCESS;
    try {
        check_runnable(solution);
        if (!fs::create_directory(outputs, error) || error) {
            throw Failure{outputs.u8string(), error ? error.message() : "is there already"};
        }
        for (const fs::path& input : inputs_in(judge)) {
            fs::path answer = input;
            answer.replace_extension(".ans");
            const std::vector<std::string> expected = words_of(read_file(answer));
            const fs::path output = outputs / input.filename().replace_extension(".out");
            const Run run = run_solution(solution, input, output, seconds);
            const char* verdict = "ok";
            if (run.ending == Ending::timed_out) {
                verdict = "time limit exceeded";
            } else if (!run.clean_exit) {
                verdict = "run-time error";
            } else if (words_of(read_file(output)) != expected) {
                verdict = "wrong answer";
            }
            std::cout << (judge / input.filename()).string() << ": " << verdict << std::endl;
        }
    } catch (const Failure& failure) {
        std::cerr << program_name << ": " << failure.file << ": " << failure.reason << '\n';
        status = EXIT_FAILURE;
    }
    fs::remove_all(outputs, error);
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
#ifdef _WIN32
    // No dialog, and no debugger, for a solution that crashes: it just ends,
    // with its status. A child inherits this mode.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
#endif
    unsigned long seconds = 2;
    bool usable = argc == 2 || argc == 3;
    if (argc == 3) {
        const std::string given = argv[2];
        seconds = std::strtoul(given.c_str(), nullptr, 10);
        usable = !given.empty() && given.find_first_not_of("0123456789") == std::string::npos &&
                 seconds > 0 && seconds <= 3600;
    }
    if (!usable) {
        std::cerr << program_name << ": usage: " << program_name
                  << " SOLUTION [SECONDS], in the folder that holds judge\n";
        return 2;
    }
    return check(fs::u8path(argv[1]), static_cast<unsigned>(seconds));
}
