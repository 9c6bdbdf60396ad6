// Running a solution on one case, as a judge runs it, behind one interface
// with a file for each platform: run_posix.cpp and run_windows.cpp. A run
// starts the solution in a working folder of its own, with the case on its
// standard input, and its output going to an AnswerComparison as it comes;
// it ends at the first limit the solution reaches, and never returns while
// anything the solution started still runs.
#pragma once

#include <filesystem>
#include <string>

#include "answer.hpp"
#include "options.hpp"

namespace check_cases {

enum class Ending {
    exited,        // the solution ended by itself, with its status
    time_limit,    // still running when its time was up
    memory_limit,  // took more memory than the limit
    output_limit,  // wrote more than the limit
};

struct RunResult {
    Ending ending = Ending::exited;
    bool clean_exit = false;  // ended by itself, with status 0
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

private:
    std::filesystem::path path_;
};

// Runs SOLUTION with INPUT on its standard input, in the empty folder
// WORKING_FOLDER, within LIMITS, and gives what it writes to ANSWER. Throws
// a Failure where the solution can't be started, with the system's reason.
RunResult run_solution(const std::filesystem::path& solution, const std::filesystem::path& input,
                       const std::filesystem::path& working_folder, const Limits& limits,
                       AnswerComparison& answer);

// Thrown by run_solution where this process was told to stop, once the run
// has been ended; end_as_told() then ends the process as it was told to.
struct Stopped {
    int signal;
};
[[noreturn]] void end_as_told(const Stopped& stopped);

}  // namespace check_cases
