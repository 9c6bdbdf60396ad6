// Running a solution on Windows. Each run is a job object that ends every
// process in it when its handle closes, this process's end included: what
// the solution starts joins the job, and goes with it. The solution itself
// runs under this process as its debugger, so that an exception it does not
// handle ends it at once rather than waking the system's crash handling.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <system_error>
#include <thread>

#include "failure.hpp"
#include "run.hpp"

namespace check_cases {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr DWORD poll_milliseconds = 5;
// What a process ended by Ctrl-C returns.
constexpr UINT control_c_exit = 0xC000013AU;

std::atomic<bool> stop_requested{false};

BOOL WINAPI on_control(DWORD /*event*/)
{
    stop_requested = true;
    return TRUE;
}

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

// A handle that closes itself.
class Handle {
public:
    explicit Handle(HANDLE handle = nullptr) : handle_(handle) {}
    ~Handle() { reset(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    void reset(HANDLE handle = nullptr)
    {
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
        handle_ = handle;
    }

private:
    HANDLE handle_;
};

// The job of one run, which ends its processes when it goes.
class Job {
public:
    explicit Job(const Limits& limits)
        : job_(CreateJobObjectW(nullptr, nullptr)),
          port_(CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1))
    {
        if (job_.get() == nullptr || port_.get() == nullptr) {
            throw Failure{"a job object", last_error_text()};
        }
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION information{};
        information.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE |
                                                       JOB_OBJECT_LIMIT_DIE_ON_UNHANDLED_EXCEPTION |
                                                       JOB_OBJECT_LIMIT_JOB_MEMORY;
        information.JobMemoryLimit = static_cast<SIZE_T>(limits.memory_bytes);
        JOBOBJECT_ASSOCIATE_COMPLETION_PORT association{};
        association.CompletionKey = job_.get();
        association.CompletionPort = port_.get();
        if (!SetInformationJobObject(job_.get(), JobObjectExtendedLimitInformation, &information,
                                     sizeof information) ||
            !SetInformationJobObject(job_.get(), JobObjectAssociateCompletionPortInformation,
                                     &association, sizeof association)) {
            throw Failure{"a job object", last_error_text()};
        }
    }

    HANDLE get() const { return job_.get(); }

    // Whether the job has reported that its processes reached the memory limit.
    bool memory_limit_reached()
    {
        DWORD message = 0;
        ULONG_PTR key = 0;
        LPOVERLAPPED overlapped = nullptr;
        while (GetQueuedCompletionStatus(port_.get(), &message, &key, &overlapped, 0)) {
            if (message == JOB_OBJECT_MSG_JOB_MEMORY_LIMIT ||
                message == JOB_OBJECT_MSG_PROCESS_MEMORY_LIMIT) {
                memory_reached_ = true;
            }
        }
        return memory_reached_;
    }

    // Ends every process in the job and waits until none is left.
    void end_every_process()
    {
        TerminateJobObject(job_.get(), 1);
        for (;;) {
            JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
            if (!QueryInformationJobObject(job_.get(), JobObjectBasicAccountingInformation,
                                           &accounting, sizeof accounting, nullptr) ||
                accounting.ActiveProcesses == 0) {
                return;
            }
            Sleep(1);
        }
    }

private:
    Handle job_;
    Handle port_;
    bool memory_reached_ = false;
};

}  // namespace

void prepare_to_run()
{
    const struct {
        DWORD id;
        const char* name;
    } streams[] = {{STD_INPUT_HANDLE, "standard input"},  // NOLINT(*-avoid-c-arrays)
                   {STD_OUTPUT_HANDLE, "standard output"},
                   {STD_ERROR_HANDLE, "standard error"}};
    for (const auto& stream : streams) {
        const HANDLE handle = GetStdHandle(stream.id);
        if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
            throw Failure{stream.name, "closed"};
        }
    }
    SetConsoleCtrlHandler(on_control, TRUE);
    // No dialog for a solution that crashes: it just ends, with its status.
    // A child inherits this mode.
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX);
}

ScratchFolder::ScratchFolder()
{
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    if (error) {
        throw Failure{"the temp folder", error.message()};
    }
    // A name drawn at random, taken only where no folder has it yet.
    std::mt19937_64 draw(std::random_device{}() ^ GetTickCount64() ^
                         (static_cast<std::uint64_t>(GetCurrentProcessId()) << 32U));
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[32];                                           // NOLINT(*-avoid-c-arrays)
        std::snprintf(name, sizeof name, "check-cases-%016llx",  // NOLINT(*-vararg)
                      static_cast<unsigned long long>(draw()));
        const fs::path candidate = temp / name;
        if (fs::create_directory(candidate, error)) {
            path_ = candidate;
            return;
        }
        if (error) {
            throw Failure{temp.u8string(), error.message()};
        }
    }
    throw Failure{temp.u8string(), "no free name for a folder of this check's own"};
}

ScratchFolder::~ScratchFolder()
{
    std::error_code error;
    fs::remove_all(path_, error);
}

RunResult run_solution(const fs::path& solution, const fs::path& input,
                       const fs::path& working_folder, const Limits& limits,
                       AnswerComparison& answer)
{
    Job job(limits);
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    Handle case_input(CreateFileW(input.c_str(), GENERIC_READ, FILE_SHARE_READ, &inherited,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (case_input.get() == INVALID_HANDLE_VALUE) {
        throw Failure{input.u8string(), last_error_text()};
    }
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    // A large buffer: Wine moves a small one slowly.
    if (!CreatePipe(&read_end, &write_end, &inherited, 1U << 20U)) {
        throw Failure{"a pipe", last_error_text()};
    }
    Handle output(read_end);
    Handle solution_output(write_end);
    SetHandleInformation(output.get(), HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = case_input.get();
    startup.hStdOutput = solution_output.get();
    // The solution's errors go where this program's go.
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    SetHandleInformation(startup.hStdError, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    const std::wstring path = fs::absolute(solution).wstring();
    std::wstring command = L"\"" + path + L"\"";
    PROCESS_INFORMATION process{};
    // Suspended until it is in the job, so that nothing it starts escapes.
    if (!CreateProcessW(path.c_str(), command.data(), nullptr, nullptr, TRUE,
                        DEBUG_ONLY_THIS_PROCESS | CREATE_SUSPENDED, nullptr, working_folder.c_str(),
                        &startup, &process)) {
        throw Failure{solution.u8string(), last_error_text()};
    }
    Handle process_handle(process.hProcess);
    Handle thread(process.hThread);
    if (!AssignProcessToJobObject(job.get(), process_handle.get())) {
        const std::string reason = last_error_text();
        TerminateProcess(process_handle.get(), 1);
        throw Failure{solution.u8string(), reason};
    }
    ResumeThread(thread.get());
    case_input.reset();
    solution_output.reset();

    RunResult result;
    bool crashed = false;
    bool ended = false;
    DWORD status = 0;
    // A thread of its own reads the output as fast as the solution writes
    // it, until every process that holds the pipe has gone.
    std::atomic<bool> over_output_limit{false};
    std::thread reader([&output, &answer, &limits, &over_output_limit, &job] {
        std::string buffer(std::size_t{1} << 20U, '\0');
        std::uint64_t written = 0;
        DWORD count = 0;
        while (ReadFile(output.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &count,
                        nullptr) &&
               count > 0) {
            written += count;
            if (written > limits.output_bytes) {
                over_output_limit = true;
                TerminateJobObject(job.get(), 1);
                return;
            }
            answer.take(std::string_view(buffer.data(), count));
        }
    });
    // Whatever ends the run, the reader ends with it, once the job has.
    struct JoinedReader {
        std::thread& reader;
        Job& job;
        ~JoinedReader()
        {
            if (reader.joinable()) {
                job.end_every_process();
                reader.join();
            }
        }
    } joined{reader, job};
    const auto end_with = [&](Ending ending) {
        if (result.ending == Ending::exited) {
            result.ending = ending;
        }
        TerminateJobObject(job.get(), 1);
    };
    const Clock::time_point deadline = Clock::now() + limits.time;
    while (!ended) {
        if (stop_requested) {
            job.end_every_process();
            throw Stopped{SIGINT};
        }
        DWORD wait = poll_milliseconds;
        if (result.ending == Ending::exited) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            wait = static_cast<DWORD>(std::clamp<long long>(left.count(), 0, poll_milliseconds));
            if (left.count() <= 0) {
                end_with(Ending::time_limit);
            }
        }
        if (over_output_limit) {
            end_with(Ending::output_limit);
        }
        if (job.memory_limit_reached()) {
            end_with(Ending::memory_limit);
        }
        DEBUG_EVENT event{};
        if (!WaitForDebugEvent(&event, wait)) {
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
                    TerminateProcess(process_handle.get(),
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
    // The solution has ended: what it left running goes too, and its output
    // ends when the last of them has gone.
    WaitForSingleObject(process_handle.get(), INFINITE);
    job.end_every_process();
    reader.join();
    if (result.ending == Ending::exited && over_output_limit) {
        result.ending = Ending::output_limit;
    }
    if (result.ending == Ending::exited && job.memory_limit_reached()) {
        result.ending = Ending::memory_limit;
    }
    result.clean_exit = result.ending == Ending::exited && !crashed && status == 0;
    return result;
}

[[noreturn]] void end_as_told(const Stopped& /*stopped*/)
{
    std::_Exit(static_cast<int>(control_c_exit));
}

}  // namespace check_cases
