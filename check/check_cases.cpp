// check-cases: checks a solution against every case of a judge folder or a
// problem package, as a judge would, and says how it did on each and in all:
//   check-cases [OPTIONS] SOLUTION [SECONDS]
//   check-cases [OPTIONS] -- COMMAND [ARGUMENT...]
// runs the solution on each case, judge/N.in unless --cases says otherwise,
// in the order of the numbers, and prints a line for each case: its verdict
// (ok, wrong answer, no output, time limit exceeded, memory limit exceeded,
// output limit exceeded or run-time error) and its processor time; then how
// many were ok, and the slowest case.
// Exit status: 0 where every case was ok, 1 where some case was not, and 2
// where the check could not be made (a wrong command line, a judge folder
// or a solution that can't be used, a failed write).
#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

// After windows.h, which it needs.
#include <shellapi.h>
#endif

#include "answer.hpp"
#include "failure.hpp"
#include "judge_folder.hpp"
#include "options.hpp"
#include "run.hpp"

namespace {

namespace fs = std::filesystem;
using namespace check_cases;

constexpr int all_ok = 0;
constexpr int some_failed = 1;
constexpr int not_checked = 2;

// The verdict in the order DOMjudge gives it: a limit of time or memory,
// then a run-time error, then the output's limit, then no output at all,
// then the answer.
const char* verdict_of(const RunResult& run, const AnswerComparison& answer, const Limits& limits)
{
    switch (run.ending) {
        case Ending::time_limit:
            return "time limit exceeded";
        case Ending::memory_limit:
            return "memory limit exceeded";
        case Ending::exited:
            break;
    }
    if (!run.clean_exit) {
        return "run-time error";
    }
    if (run.output_bytes > limits.output_bytes) {
        return "output limit exceeded";
    }
    if (run.output_bytes == 0) {
        return "no output";
    }
    return answer.matches() ? "ok" : "wrong answer";
}

// Processor time in seconds, to the hundredth.
std::string in_seconds(std::chrono::milliseconds time)
{
    const long long hundredths = (time.count() + 5) / 10;
    const std::string fraction = std::to_string(100 + hundredths % 100).substr(1);
    return std::to_string(hundredths / 100) + "." + fraction + " s";
}

// Prints LINE and makes sure it left, since the verdicts are the check's
// whole result.
void print_line(const std::string& line)
{
    std::cout << line << std::endl;
    if (!std::cout) {
        throw Failure{"standard output", "can't be written"};
    }
}

// What to run, as the command line gives it: the file of a solution, or a
// command whose arguments that name a file or a folder here are given as
// their full paths, since the solution runs in a folder of its own.
Solution solution_of(const Options& options)
{
    Solution solution{options.command, options.is_command, options.command.front()};
    std::error_code error;
    for (std::size_t i = 0; i < solution.command.size(); ++i) {
        const fs::path path = fs::u8path(solution.command[i]);
        const bool names_a_folder = solution.command[i].find_first_of("/\\") != std::string::npos;
        const bool is_named_here = i == 0 ? names_a_folder : fs::exists(path, error);
        if (is_named_here && path.is_relative()) {
            solution.command[i] = fs::absolute(path, error).u8string();
        }
    }
    return solution;
}

// Unpacks the problem package's zip ZIP into FOLDER with the archivers
// that systems have: bsdtar or unzip, and Windows' own tar. Throws a
// Failure where none of them could.
void unpack(const fs::path& zip, const fs::path& folder)
{
#ifdef _WIN32
    const std::wstring command =
        L"\"tar -xf \"" + zip.wstring() + L"\" -C \"" + folder.wstring() + L"\" 2>NUL\"";
    const bool unpacked = _wsystem(command.c_str()) == 0;
#else
    const auto quoted = [](const fs::path& path) {
        std::string text = "'";
        for (const char c : path.string()) {
            text += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        return text + "'";
    };
    const std::string command = "{ bsdtar -xf " + quoted(zip) + " -C " + quoted(folder) +
                                " || unzip -qq " + quoted(zip) + " -d " + quoted(folder) +
                                "; } >/dev/null 2>&1 </dev/null";
    const bool unpacked = std::system(command.c_str()) == 0;
#endif
    if (!unpacked) {
        throw Failure{zip.u8string(), "can't be unpacked, with bsdtar, unzip or tar"};
    }
}

int check(const Options& options)
{
    prepare_to_run();
    // A package's zip is unpacked into a folder of its own, apart from the
    // runs' folders.
    const fs::path cases_path = fs::u8path(options.cases);
    std::error_code error;
    std::optional<ScratchFolder> unpacked;
    std::vector<JudgeCase> cases;
    if (fs::is_regular_file(cases_path, error)) {
        unpacked.emplace();
        unpack(fs::absolute(cases_path, error), unpacked->path());
        cases = judge_cases(unpacked->path());
    } else {
        cases = judge_cases(cases_path);
    }
    const Solution solution = solution_of(options);
    ScratchFolder scratch;
    int ok = 0;
    int number = 0;
    std::string slowest;
    std::chrono::milliseconds slowest_time{-1};
    for (const JudgeCase& judge_case : cases) {
        AnswerComparison answer(answer_words(judge_case.answer, options.limits.output_bytes));
        // Each run in an empty folder of its own, where no case is.
        const fs::path working_folder = scratch.fresh_run_folder(std::to_string(++number));
        const RunResult run =
            run_solution(solution, judge_case.input, working_folder, options.limits, answer);
        const char* verdict = verdict_of(run, answer, options.limits);
        ok += std::string(verdict) == "ok" ? 1 : 0;
        // A case of a zip by its path in the zip.
        const std::string name =
            unpacked
                ? (cases_path / judge_case.input.lexically_relative(unpacked->path())).u8string()
                : judge_case.input.u8string();
        if (run.processor_time > slowest_time) {
            slowest = name;
            slowest_time = run.processor_time;
        }
        print_line(name + ": " + verdict + ", " + in_seconds(run.processor_time));
    }
    print_line(std::to_string(ok) + " of " + std::to_string(cases.size()) + " ok; the slowest, " +
               slowest + ", " + in_seconds(slowest_time));
    return ok == static_cast<int>(cases.size()) ? all_ok : some_failed;
}

// The command line without the program's name, in UTF-8, which holds every
// letter of a path: on Windows from the command line's UTF-16, where the
// narrow arguments have only what the ANSI code page holds.
std::vector<std::string> arguments_of(int argc, char** argv)
{
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i) {
        arguments.push_back(fs::path(wide[i]).u8string());
    }
    LocalFree(wide);
    return arguments;
#else
    return {argv + (argc > 0 ? 1 : 0), argv + argc};
#endif
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments = arguments_of(argc, argv);
    std::string complaint;
    const std::optional<Options> options = parse_options(arguments, complaint);
    if (!options) {
        std::cerr << "check-cases: " << (complaint.empty() ? usage : complaint) << '\n';
        return not_checked;
    }
    try {
        return check(*options);
    } catch (const Failure& failure) {
        std::cerr << "check-cases: " << failure.file << ": " << failure.reason << '\n';
    } catch (const Stopped& stopped) {
        end_as_told(stopped);
    } catch (const std::exception& error) {
        std::cerr << "check-cases: " << error.what() << '\n';
    }
    return not_checked;
}
