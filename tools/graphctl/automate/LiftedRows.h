// RegisterData's rows read straight from the request line: a request whose
// "args" hold one list of equally long rows of JSON numbers and nulls has
// those numbers read into doubles as they stand in the text, and the JSON
// parser gets the line with a null in their place. A list of a million
// points then costs its doubles and the echo's text, not a parsed value and
// a text per number. Anything this does not read (another shape, a number
// the strict JSON grammar does not spell, a key written with escapes, a
// second "args") leaves the line to the parser as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "NumberRows.h"

namespace graphctl::automate {

struct LiftedRows {
    NumberRows rows;
    std::string echo;  // the "args" list as the protocol writes it back
    std::string rest;  // the request with [null] for its "args"
};

std::optional<LiftedRows> LiftRows(std::string_view line);

}  // namespace graphctl::automate
