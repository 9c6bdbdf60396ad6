// The table of shapes and cells that the cases fill: for every shape of
// solution and every single mistake it invites, a case that the shape with
// that mistake answers wrong; and without a mistake, every shape is right.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bracket_check.hpp"
#include "case_list.hpp"
#include "solution_shapes.hpp"

namespace {

namespace fs = std::filesystem;

const std::vector<JudgedCase> all_cases =
    judged_cases(read_case_list(fs::u8path(BRACKET_CASES_CASE_LIST)),
                 fs::u8path(BRACKET_CASES_CASE_FOLDERS) / "largest-cases");

// One cell of the table: a shape with one mistake.
struct ShapeCell {
    std::string shape;
    std::size_t longest;  // the longest case the shape's model is run on
    shapes::Cell cell;
};

// Names the cell in test listings instead of dumping its bytes.
void PrintTo(const ShapeCell& cell, std::ostream* out)
{
    *out << cell.shape << '/' << cell.cell.name;
}

std::vector<ShapeCell> table_of_shapes_and_cells()
{
    std::vector<ShapeCell> table;
    for (const shapes::Shape& shape : shapes::solution_shapes()) {
        for (const shapes::Cell& cell : shape.cells) {
            table.push_back({shape.name, shape.longest, cell});
        }
    }
    return table;
}

class ShapeCellTest : public testing::TestWithParam<ShapeCell> {};

TEST_P(ShapeCellTest, HasACaseThatTheMistakeAnswersWrong)
{
    std::vector<int> catching;
    for (const JudgedCase& judged : all_cases) {
        if (judged.text.size() <= GetParam().longest &&
            GetParam().cell.answer(judged.text) != shapes::Answer(judged.valid)) {
            catching.push_back(judged.number);
        }
    }
    EXPECT_FALSE(catching.empty())
        << "no case catches " << GetParam().shape << " with " << GetParam().cell.name;
}

INSTANTIATE_TEST_SUITE_P(TableOfShapes, ShapeCellTest,
                         testing::ValuesIn(table_of_shapes_and_cells()),
                         [](const testing::TestParamInfo<ShapeCell>& instance) {
                             return instance.param.shape + "_" + instance.param.cell.name;
                         });

// Without a mistake, each shape is a right solution: on every case, and on
// every string of up to six characters, so that no model fits the cases
// alone.
TEST(TableOfShapes, EveryShapeIsRightOnEveryCaseAndEveryShortString)
{
    std::vector<std::string> texts{""};
    for (std::size_t first = 0; first < texts.size() && texts[first].size() < 6; ++first) {
        for (const char bracket : shapes::brackets) {
            texts.push_back(texts[first] + bracket);
        }
    }
    for (const JudgedCase& judged : all_cases) {
        texts.push_back(judged.text);
    }
    for (const shapes::Shape& shape : shapes::solution_shapes()) {
        for (const std::string& text : texts) {
            if (text.size() <= shape.longest &&
                shape.answer(text) != shapes::Answer(is_correctly_nested(text))) {
                ADD_FAILURE() << shape.name << " answers " << text << " wrong";
                break;
            }
        }
    }
}

}  // namespace
