// bracket-cases: writes ten balanced bracket-matching test cases, .1.in and
// .1.out to .10.in and .10.out, into the current folder.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "case_set.hpp"
#include "windows_random.hpp"

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

// The name of the file being written.
char in[228];  // NOLINT(*-avoid-c-arrays): a plain buffer for std::snprintf

namespace {

using bracket_cases::BracketCase;
using bracket_cases::Verdict;

// Says on standard error that the file named in `in` could not be written,
// for the reason in `error` (an errno value, or 0 where none was given). The
// line is built first and leaves in one write, so that it stays whole on a
// standard error shared with other programs.
void report_failure(int error)
{
    const char* reason = error != 0 ? std::strerror(error) : "write failed";
    std::cerr << std::string("bracket-cases: ") + in + ": " + reason + '\n';
}

// Replaces the file named by `name_format` and `case_number` with `line` and a
// line end, written through std::cout: standard output is re-opened onto the
// file in text mode. On failure, reports it and returns false.
bool write_case_file(const char* name_format, int case_number, const std::string& line)
{
    // The formats only ever take a case number, which always fits.
    std::snprintf(in, sizeof in, name_format, case_number);  // NOLINT(*-vararg)
    if (std::freopen(in, "w", stdout) == nullptr) {
        report_failure(errno);
        return false;
    }
    errno = 0;
    // A full disk often shows only when the data leaves the buffer, and the
    // next freopen would drop the error of closing this file, so flush now:
    // std::cout writes through stdout, so its flush is stdout's fflush.
    std::cout << line << '\n' << std::flush;
    if (!std::cout) {
        report_failure(errno);
        return false;
    }
    return true;
}

// Where the program starts with descriptor 1 closed, opens /dev/null onto it.
// freopen closes the stream it replaces before opening the new file; with
// nothing open there, that close fails and its "Bad file descriptor" would
// stand in errno in place of the real reason the case file failed.
void open_standard_output()
{
#if defined(__unix__) || defined(__APPLE__)
    if (fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF) {
        return;
    }
    // The lowest free descriptor: 1, unless 0 is closed as well.
    const int opened = open("/dev/null", O_WRONLY);  // NOLINT(*-vararg)
    if (opened != -1 && opened != STDOUT_FILENO) {
        dup2(opened, STDOUT_FILENO);
        close(opened);
    }
#endif
}

std::string verdict_letter(Verdict verdict)
{
    return verdict == Verdict::valid ? "O" : "X";
}

}  // namespace

int main()
{
#ifdef SIGPIPE
    // Where standard error is a pipe that nobody reads, the error line would
    // raise SIGPIPE and end the run by a signal; ignored, the write just
    // fails, and the status is 1 as for any other failure.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    open_standard_output();
    const bracket_cases::CaseSet cases =
        bracket_cases::choose_cases(bracket_cases::WindowsRandom{});

    int case_number = 1;
    for (const BracketCase& chosen : cases) {
        if (!write_case_file(".%d.in", case_number, chosen.text) ||
            !write_case_file(".%d.out", case_number, verdict_letter(chosen.verdict))) {
            return EXIT_FAILURE;
        }
        ++case_number;
    }
    return EXIT_SUCCESS;
}
