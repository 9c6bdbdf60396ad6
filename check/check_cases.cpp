// check-cases: checks a solution against every case in the folder judge, as
// a judge would, and says how it did on each and in all:
//   check-cases [--memory=MIB] [--output=MIB] SOLUTION [SECONDS]
// runs SOLUTION on each judge/N.in, in the order of the numbers, and prints
// a line for each case: ok, wrong answer, time limit exceeded, memory limit
// exceeded, output limit exceeded or run-time error; then how many were ok.
// Exit status: 0 where every case was ok, 1 where some case was not, and 2
// where the check could not be made (a wrong command line, a judge folder
// or a solution that can't be used, a failed write).
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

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

const char* verdict_of(const RunResult& run, const AnswerComparison& answer)
{
    switch (run.ending) {
        case Ending::time_limit:
            return "time limit exceeded";
        case Ending::memory_limit:
            return "memory limit exceeded";
        case Ending::output_limit:
            return "output limit exceeded";
        case Ending::exited:
            break;
    }
    if (!run.clean_exit) {
        return "run-time error";
    }
    return answer.matches() ? "ok" : "wrong answer";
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

int check(const Options& options)
{
    prepare_to_run();
    const fs::path judge = "judge";
    const std::vector<JudgeCase> cases = judge_cases(judge);
    const ScratchFolder scratch;
    int ok = 0;
    int number = 0;
    for (const JudgeCase& judge_case : cases) {
        AnswerComparison answer(answer_words(judge_case.answer, options.limits.output_bytes));
        // Each run in an empty folder of its own, where no case is.
        const fs::path working_folder = scratch.path() / std::to_string(++number);
        std::error_code error;
        if (!fs::create_directory(working_folder, error)) {
            throw Failure{working_folder.u8string(), error.message()};
        }
        const RunResult run = run_solution(fs::u8path(options.solution), judge_case.input,
                                           working_folder, options.limits, answer);
        fs::remove_all(working_folder, error);
        const char* verdict = verdict_of(run, answer);
        ok += std::string(verdict) == "ok" ? 1 : 0;
        print_line(judge_case.input.u8string() + ": " + verdict);
    }
    print_line(std::to_string(ok) + " of " + std::to_string(cases.size()) + " ok");
    return ok == static_cast<int>(cases.size()) ? all_ok : some_failed;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::optional<Options> options = parse_options(arguments);
    if (!options) {
        std::cerr << "check-cases: " << usage << '\n';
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
