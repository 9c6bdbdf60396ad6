// The Polygon package's checker, built on testlib: the answer is the one
// word the jury's is, letter for letter, since the statement asks for the
// capital letters O and X and testlib's standard word checkers, in some
// judges' hands, compare without regard to case.
#include "testlib.h"

#include <string>

int main(int argc, char* argv[])
{
    registerTestlibCmd(argc, argv);
    const std::string expected = ans.readToken();
    const std::string answer = ouf.readToken();
    if (answer != expected) {
        quitf(_wa, "expected %s, found %s", expected.c_str(), compress(answer).c_str());
    }
    if (!ouf.seekEof()) {
        quitf(_wa, "more than one word: %s, then more", answer.c_str());
    }
    quitf(_ok, "%s", answer.c_str());
}
