// What ends a check before its verdicts: the file it concerns, and why.
#pragma once

#include <string>

namespace check_cases {

struct Failure {
    std::string file;
    std::string reason;
};

}  // namespace check_cases
