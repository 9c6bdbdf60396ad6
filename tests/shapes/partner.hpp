// Partner search: the first character must be an opener; its partner is the
// closer where the brackets from it first balance, which must be of its
// kind; both go, and what is left, the inside and then the rest, is checked
// the same way. Its mistakes: a partner found by counting the first
// character's kind alone, so that other kinds between them are never
// matched, and then, where no partner is found, an answer of X, of O, or the
// first character skipped; and a partner of any kind. Where every bracket
// is counted, a string without a partner has counts that do not balance:
// what the search does there is its own affair behind a check of the
// counts, which a model that keeps the whole string can't show equivalent.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "model.hpp"
#include "removal.hpp"

namespace shapes {

enum class NoPartner { answers_x, answers_o, skips };

struct PartnerRules {
    bool by_its_kind_alone = false;
    bool any_kind = false;
    NoPartner no_partner = NoPartner::answers_x;
};

inline Answer partner_answer(const std::string& input, const PartnerRules& rules)
{
    std::string text = input;
    while (!text.empty()) {
        const char first = text[0];
        if (!is_opener(first)) {
            return false;
        }
        std::optional<std::size_t> partner;
        int depth = 0;
        for (std::size_t i = 0; i < text.size() && !partner; ++i) {
            if (!rules.by_its_kind_alone) {
                depth += is_opener(text[i]) ? 1 : -1;
            } else if (text[i] == first) {
                ++depth;
            } else if (text[i] == closer_of(first)) {
                --depth;
            }
            if (depth == 0) {
                partner = i;
            }
        }
        if (!partner) {
            if (rules.no_partner == NoPartner::skips) {
                text.erase(0, 1);
                continue;
            }
            return rules.no_partner == NoPartner::answers_o;
        }
        if (!rules.any_kind && text[*partner] != closer_of(first)) {
            return false;
        }
        text = text.substr(1, *partner - 1) + text.substr(*partner + 1);
    }
    return true;
}

// The whole string is its state, as pair removal's.
inline std::vector<Cell> partner_cells()
{
    std::vector<Cell> cells;
    const auto add = [&cells](std::string name, const PartnerRules& rules) {
        cells.push_back(removal_cell(std::move(name), [rules](const std::string& text) {
            return partner_answer(text, rules);
        }));
    };
    add("PartnerByItsKindAlone", {true, false, NoPartner::answers_x});
    add("PartnerByItsKindAloneAnswersOWithoutOne", {true, false, NoPartner::answers_o});
    add("PartnerByItsKindAloneSkipsWithoutOne", {true, false, NoPartner::skips});
    add("PartnerOfAnyKind", {false, true, NoPartner::answers_x});
    return cells;
}

}  // namespace shapes
