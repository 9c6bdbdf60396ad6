// Runs a command line as a user types it, through the platform's shell:
// sh on POSIX systems, cmd on Windows. Paths go into it as UTF-8, which
// holds every letter of any path.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <sys/wait.h>
#endif

inline std::string quoted_path(const std::filesystem::path& path)
{
    return '"' + path.u8string() + '"';
}

#ifdef _WIN32
// cmd takes its command line in UTF-16: the narrow system() would pass it
// through the ANSI code page, which can't hold every letter of a path.
inline std::wstring to_utf16(const std::string& utf8)
{
    const int length = static_cast<int>(utf8.size());
    const int wide_length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(wide_length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), wide_length);
    return wide;
}
#endif

// The exit status of COMMAND, or -1 where a signal ended it.
inline int run_command(const std::string& command)
{
#ifdef _WIN32
    // cmd /c drops the outer quotes of a line that holds several.
    return _wsystem(to_utf16('"' + command + '"').c_str());
#else
    const int result = std::system(command.c_str());
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
#endif
}
