// Writes the inputs that the package's validator must refuse, from their
// list (invalid-inputs.txt), into a folder afresh: NAME.in, the bytes, and
// NAME.yaml, the description as the 2025-09 format reads a case's, for
// each that this statement refuses. A build tool: CMake's scripts can't
// write a NUL.
// Usage: write-invalid-inputs LIST SHORTEST LONGEST FOLDER
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

// Reads the list line by line, splits each line into a name, the statements it holds for, an
// escaped input and a description, and writes a pair of files from it. The input passes through
// unescape and the description through yaml_string before write_file puts them on disk. Trouble in
// a line or a file comes to main as an exception, which ends the run with one message and status
// 1; the pairs written before it stay in the folder.
const char* const program = "write-invalid-inputs";

// The bytes that INPUT's escapes stand for; throws where one is unknown.
std::string unescape(const std::string& input, unsigned long longest)
{
    // The list's fields are split at white space and can't be empty, so two quotation marks stand
    // for an input of no bytes.
    if (input == "\"\"") {
        return "";
    }
    // With LONGEST 50 this is 51 brackets and a line feed, 52 bytes.
    if (input == "longest+1") {
        return std::string(longest + 1, '(') + '\n';
    }
    std::string bytes;
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (input[i] != '\\') {
            bytes += input[i];
            continue;
        }
        // A backslash at the very end gives a NUL, which is not the character '0' of the case
        // below, so it falls to the default and throws.
        const char escape = i + 1 < input.size() ? input[++i] : '\0';
        switch (escape) {
            case 'n':
                bytes += '\n';
                break;
            case 'r':
                bytes += '\r';
                break;
            case 't':
                bytes += '\t';
                break;
            case '0':
                bytes += '\0';
                break;
            case 's':
                bytes += ' ';
                break;
            case '\\':
                bytes += '\\';
                break;
            case 'x': {
                const std::string digits = input.substr(i + 1, 2);
                // substr gives fewer than two characters near the end, and stoi alone would take
                // "4G" as 4.
                if (digits.size() != 2 ||
                    digits.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) {
                    throw std::runtime_error("\\x needs two hexadecimal digits in " + input);
                }
                bytes += static_cast<char>(std::stoi(digits, nullptr, 16));
                i += 2;
                break;
            }
            default:
                throw std::runtime_error("an unknown escape in " + input);
        }
    }
    return bytes;
}

// A YAML string in double quotes, which takes every character but the two
// it escapes.
std::string yaml_string(const std::string& text)
{
    std::string quoted = "\"";
    for (const char character : text) {
        if (character == '\\' || character == '"') {
            quoted += '\\';
        }
        quoted += character;
    }
    return quoted + '"';
}

void write_file(const fs::path& path, const std::string& bytes)
{
    // Binary, so that Windows doesn't write each line feed as two bytes and change the input.
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // The flush brings out an error still hidden in the buffer; a failed opening or write shows
    // here too.
    if (!file.flush()) {
        throw std::runtime_error(path.string() + ": can't be written");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::cerr << "usage: " << program << " LIST SHORTEST LONGEST FOLDER\n";
        return 2;
    }
    const std::string list = argv[1];
    try {
        // Compared as text: only a plain 0 says that the statement allows an empty case.
        const bool empty_allowed = std::string(argv[2]) == "0";
        const unsigned long longest = std::stoul(argv[3]);
        const fs::path folder = argv[4];
        // Clears away the pairs of lines that the list no longer has.
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ifstream lines(list);
        if (!lines) {
            throw std::runtime_error("can't be read");
        }
        int line_number = 0;
        for (std::string line; std::getline(lines, line);) {
            ++line_number;
            if (line.empty() || line[0] == '#') {
                continue;
            }
            std::istringstream fields(line);
            std::string name, statements, input, description;
            // std::ws drops the blanks before the description, and getline then takes the rest of
            // the line with its spaces.
            fields >> name >> statements >> input >> std::ws;
            std::getline(fields, description);
            // A line with too few fields leaves the description empty, so this catches it as well.
            if (description.empty() || (statements != "both" && statements != "non-empty")) {
                throw std::runtime_error("line " + std::to_string(line_number) +
                                         " is no invalid input's line");
            }
            if (statements == "non-empty" && empty_allowed) {
                continue;
            }
            write_file(folder / (name + ".in"), unescape(input, longest));
            write_file(folder / (name + ".yaml"),
                       "description: " + yaml_string(description) + "\n");
        }
    } catch (const std::exception& error) {
        std::cerr << program << ": " << list << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
