// A random source that plays back a fixed list of values, for driving the
// generator through exact draws. Drawing past the end throws, which ends the
// test at once: a loop that keeps drawing would otherwise never stop.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The draw value that yields `bracket`, with some opener open where it is a
// closer; on an empty stack, the values 0, 1, 2 yield the openers ( { [.
inline int value_of(char bracket)
{
    const std::string brackets = "({[)]}";
    return static_cast<int>(brackets.find(bracket));
}

// The draws that make the generator write exactly `text`.
inline std::vector<int> values_of(const std::string& text)
{
    std::vector<int> values;
    for (char bracket : text) {
        values.push_back(value_of(bracket));
    }
    return values;
}

class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}

    int operator()()
    {
        if (next_ == values_.size()) {
            throw std::out_of_range("drew more than the " + std::to_string(values_.size()) +
                                    " scripted values");
        }
        return values_[next_++];
    }

    std::size_t drawn() const { return next_; }

private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};
