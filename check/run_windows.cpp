// Running a solution on Windows. Each run is a job object that ends every
// process in it when its handle closes, this process's end included: what
// the solution starts joins the job, and goes with it; the job counts the
// processor time of them all (but under Wine, which counts none). An exception that a solution does
// not handle ends it at once, as the job says, with no debugger attached, so that it runs as fast
// as alone. Every path and argument goes to the system in UTF-16, from the UTF-8 this program keeps
// them in.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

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

    // The processor time of every process that has been in the job.
    std::chrono::milliseconds processor_time() const
    {
        JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting{};
        if (!QueryInformationJobObject(job_.get(), JobObjectBasicAccountingInformation, &accounting,
                                       sizeof accounting, nullptr)) {
            return std::chrono::milliseconds(0);
        }
        // In units of 100 ns.
        return std::chrono::milliseconds(
            (accounting.TotalUserTime.QuadPart + accounting.TotalKernelTime.QuadPart) / 10000);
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

fs::path ScratchFolder::fresh_run_folder(const std::string& name)
{
    // What a run made beside its own folder, the next run's name too, goes
    // with it.
    std::error_code error;
    if (!fs::is_directory(path_, error)) {
        fs::remove(path_, error);
    }
    for (fs::directory_iterator entry(path_, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        fs::remove_all(entry->path(), ignored);
    }
    fs::create_directory(path_, error);
    fs::path folder = path_ / fs::u8path(name);
    if (!fs::create_directory(folder, error)) {
        throw Failure{folder.u8string(), error ? error.message() : "there already"};
    }
    return folder;
}

namespace {

std::wstring utf16(const std::string& utf8)
{
    return fs::u8path(utf8).wstring();
}

// An argument quoted as the C runtime's parser reads it back.
std::wstring quoted(const std::wstring& argument)
{
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    text.append(backslashes * 2, L'\\');
    return text + L"\"";
}

// The variable NAME of this process's environment, or none.
std::optional<std::wstring> variable(const wchar_t* name)
{
    const DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) {
        return std::nullopt;
    }
    std::wstring value(size, L'\0');
    value.resize(GetEnvironmentVariableW(name, value.data(), size));
    return value;
}

// A clean environment, as a judge gives: what Windows and a language's
// runtime need, and a temp folder in the run's own folder.
std::wstring environment_of_run(const fs::path& temp)
{
    std::wstring block;
    for (const wchar_t* name :
         {L"SystemRoot", L"SystemDrive", L"windir", L"PATH", L"PATHEXT", L"ComSpec",
          L"NUMBER_OF_PROCESSORS", L"PROCESSOR_ARCHITECTURE", L"JAVA_HOME"}) {
        if (const std::optional<std::wstring> value = variable(name)) {
            block += std::wstring(name) + L"=" + *value + L'\0';
        }
    }
    for (const wchar_t* name : {L"TEMP", L"TMP"}) {
        block += std::wstring(name) + L"=" + temp.wstring() + L'\0';
    }
    // Under Wine, a process's Unix environment is made from this block: its
    // own settings (WINEPREFIX, WINEDEBUG, WINEDLLOVERRIDES) go too, without
    // which its crash handling waits for ever. Windows has none of them.
    wchar_t* strings = GetEnvironmentStringsW();
    for (const wchar_t* entry = strings; entry != nullptr && *entry != L'\0';
         entry += std::wcslen(entry) + 1) {
        if (std::wcsncmp(entry, L"WINE", 4) == 0) {
            block += std::wstring(entry) + L'\0';
        }
    }
    FreeEnvironmentStringsW(strings);
    return block + L'\0';
}

// The file that a command NAME runs: NAME where it names a folder, else
// the system's search for it, with .exe where it has no extension.
std::wstring command_file(const std::string& name, bool is_command)
{
    const fs::path path = fs::u8path(name);
    if (!is_command || name.find_first_of("/\\") != std::string::npos) {
        return fs::absolute(path).wstring();
    }
    std::wstring found(MAX_PATH, L'\0');
    const DWORD length = SearchPathW(nullptr, path.wstring().c_str(), L".exe",
                                     static_cast<DWORD>(found.size()), found.data(), nullptr);
    if (length == 0 || length >= found.size()) {
        throw Failure{name, "not found on PATH"};
    }
    found.resize(length);
    return found;
}

// Passes on the first part of what the solution writes on its standard
// error, and drops the rest.
constexpr std::uint64_t error_bytes_kept = std::uint64_t{64} * 1024;

bool under_wine()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace

RunResult run_solution(const Solution& solution, const fs::path& input,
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
    const fs::path temp = working_folder / "tmp";
    std::error_code ignored;
    fs::create_directory(temp, ignored);
    HANDLE read_end = nullptr;
    HANDLE write_end = nullptr;
    // A large buffer: Wine moves a small one slowly.
    if (!CreatePipe(&read_end, &write_end, &inherited, 1U << 20U)) {
        throw Failure{"a pipe", last_error_text()};
    }
    Handle output(read_end);
    Handle solution_output(write_end);
    if (!CreatePipe(&read_end, &write_end, &inherited, 1U << 16U)) {
        throw Failure{"a pipe", last_error_text()};
    }
    Handle errors(read_end);
    Handle solution_errors(write_end);
    SetHandleInformation(output.get(), HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(errors.get(), HANDLE_FLAG_INHERIT, 0);
    // The solution inherits its standard three handles and no other.
    std::array<HANDLE, 3> handles{case_input.get(), solution_output.get(), solution_errors.get()};
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<char> attribute_memory(size);
    auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attribute_memory.data());
    if (!InitializeProcThreadAttributeList(attributes, 1, 0, &size) ||
        !UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, handles.data(),
                                   sizeof handles, nullptr, nullptr)) {
        throw Failure{"a process's attributes", last_error_text()};
    }
    struct AttributesDeleted {
        LPPROC_THREAD_ATTRIBUTE_LIST list;
        ~AttributesDeleted() { DeleteProcThreadAttributeList(list); }
    } deleted{attributes};
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = case_input.get();
    startup.StartupInfo.hStdOutput = solution_output.get();
    startup.StartupInfo.hStdError = solution_errors.get();
    startup.lpAttributeList = attributes;
    const std::wstring path = command_file(solution.command.front(), solution.is_command);
    std::wstring command = quoted(path);
    for (std::size_t i = 1; i < solution.command.size(); ++i) {
        command += L" " + quoted(utf16(solution.command[i]));
    }
    std::wstring environment = environment_of_run(temp);
    PROCESS_INFORMATION process{};
    // Suspended until it is in the job, so that nothing it starts escapes.
    if (!CreateProcessW(
            path.c_str(), command.data(), nullptr, nullptr, TRUE,
            CREATE_SUSPENDED | CREATE_UNICODE_ENVIRONMENT | EXTENDED_STARTUPINFO_PRESENT,
            environment.data(), working_folder.c_str(), &startup.StartupInfo, &process)) {
        throw Failure{solution.name, last_error_text()};
    }
    Handle process_handle(process.hProcess);
    Handle thread(process.hThread);
    if (!AssignProcessToJobObject(job.get(), process_handle.get())) {
        const std::string reason = last_error_text();
        TerminateProcess(process_handle.get(), 1);
        throw Failure{solution.name, reason};
    }
    ResumeThread(thread.get());
    case_input.reset();
    solution_output.reset();
    solution_errors.reset();

    // A thread of its own reads the output as fast as the solution writes
    // it, to its end, when every process that holds the pipe has gone; what
    // is past the limit and a byte is dropped. Another does the same with
    // standard error.
    std::atomic<std::uint64_t> written{0};
    std::atomic<bool> output_ended{false};
    std::thread reader([&output, &answer, &limits, &written, &output_ended] {
        std::string buffer(std::size_t{1} << 20U, '\0');
        DWORD count = 0;
        while (ReadFile(output.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &count,
                        nullptr) &&
               count > 0) {
            const std::uint64_t room = limits.output_bytes + 1 - written;
            const auto taken = std::min<std::uint64_t>(room, count);
            answer.take(std::string_view(buffer.data(), static_cast<std::size_t>(taken)));
            written += taken;
        }
        output_ended = true;
    });
    std::thread error_reader([&errors] {
        std::string buffer(std::size_t{1} << 16U, '\0');
        std::uint64_t kept = 0;
        DWORD count = 0;
        while (ReadFile(errors.get(), buffer.data(), static_cast<DWORD>(buffer.size()), &count,
                        nullptr) &&
               count > 0) {
            const auto part = std::min<std::uint64_t>(error_bytes_kept - kept, count);
            std::cerr.write(buffer.data(), static_cast<std::streamsize>(part));
            kept += part;
        }
        std::cerr.flush();
    });
    // Whatever ends the run, the readers end with it, once the job has.
    struct JoinedReaders {
        std::thread& reader;
        std::thread& error_reader;
        Job& job;
        ~JoinedReaders()
        {
            job.end_every_process();
            for (std::thread* thread : {&reader, &error_reader}) {
                if (thread->joinable()) {
                    thread->join();
                }
            }
        }
    } joined{reader, error_reader, job};
    // The job's count of processor time; Wine keeps none, nor a process's
    // own, and there the clock is the time, and its limit the time limit.
    const Clock::time_point started = Clock::now();
    const bool counts_processor_time = !under_wine();
    const auto processor_time = [&job, &started, counts_processor_time] {
        return counts_processor_time
                   ? job.processor_time()
                   : std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
    };
    RunResult result;
    const Clock::time_point deadline =
        started + (counts_processor_time ? clock_limit(limits.time) : limits.time);
    // Standard output is read to its end, which may come after the solution
    // has ended, from a process it started.
    bool ended = false;
    while (!ended || !output_ended) {
        if (stop_requested) {
            job.end_every_process();
            throw Stopped{SIGINT};
        }
        if (Clock::now() >= deadline || processor_time() > limits.time) {
            result.ending = Ending::time_limit;
            break;
        }
        if (job.memory_limit_reached()) {
            result.ending = Ending::memory_limit;
            break;
        }
        ended =
            ended || WaitForSingleObject(process_handle.get(), poll_milliseconds) == WAIT_OBJECT_0;
        if (ended && !output_ended) {
            Sleep(1);
        }
    }
    job.end_every_process();
    reader.join();
    error_reader.join();
    DWORD status = 1;
    GetExitCodeProcess(process_handle.get(), &status);
    result.output_bytes = written;
    result.processor_time = processor_time();
    if (result.ending == Ending::exited && result.processor_time > limits.time) {
        result.ending = Ending::time_limit;
    }
    if (result.ending == Ending::exited && job.memory_limit_reached()) {
        result.ending = Ending::memory_limit;
    }
    result.clean_exit = result.ending == Ending::exited && status == 0;
    return result;
}

[[noreturn]] void end_as_told(const Stopped& /*stopped*/)
{
    std::_Exit(static_cast<int>(control_c_exit));
}

}  // namespace check_cases
