// Running a solution on one case, as a judge runs it, behind one interface
// with a file for each platform: run_posix.cpp and run_windows.cpp. A run
// starts the solution in a working folder of its own, with the case on its
// standard input, and its output going to an AnswerComparison as it comes;
// it ends at the first limit the solution reaches, and never returns while
// anything the solution started still runs.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "answer.hpp"
#include "options.hpp"

namespace check_cases {

enum class Ending {
    exited,        // the solution ended by itself, or by a signal of its own
    time_limit,    // used its processor time, or the clock's limit
    memory_limit,  // took more memory than the limit
};

struct RunResult {
    Ending ending = Ending::exited;
    bool clean_exit = false;                      // ended by itself, with status 0
    std::uint64_t output_bytes = 0;               // what it wrote, up to the limit and one byte
    std::chrono::milliseconds processor_time{0};  // of every process of the run
};

// What to run: the solution's file, or a command, and its arguments.
struct Solution {
    std::vector<std::string> command;
    bool is_command = false;  // looked for on PATH where it names no folder
    std::string name;         // as the command line gave it, for errors
};

// Readies this process to run solutions: checks that its standard streams
// are open, and takes charge of the signals that end it, so that a run is
// ended before it goes. Throws a Failure where it can't.
void prepare_to_run();

// A folder of this check's own in the temp folder, for the runs' working
// folders, with a name nobody else has; removed with whatever is in it when
// the object goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // An empty working folder for the next run, named NAME, with everything
    // an earlier run left in this folder gone first, and this folder made
    // again where a run took it. Throws a Failure where it can't.
    std::filesystem::path fresh_run_folder(const std::string& name);

private:
    std::filesystem::path path_;
};

// Runs SOLUTION with INPUT on its standard input, in the empty folder
// WORKING_FOLDER, within LIMITS, and gives what it writes, up to the output
// limit, to ANSWER. Throws a Failure where the solution can't be started,
// with the system's reason.
RunResult run_solution(const Solution& solution, const std::filesystem::path& input,
                       const std::filesystem::path& working_folder, const Limits& limits,
                       AnswerComparison& answer);

// Thrown by run_solution where this process was told to stop, once the run
// has been ended; end_as_told() then ends the process as it was told to.
struct Stopped {
    int signal;
};
[[noreturn]] void end_as_told(const Stopped& stopped);

}  // namespace check_cases
