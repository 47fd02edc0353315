/*
 * Damages good input at random so that most of it stays intact and gets past the first checks of
 * whatever reads it. `Bytes` and `Cells` work on plain text, while `Values` changes a parsed
 * document and keeps it valid JSON. `Text` joins the two: values first, then sometimes the printed
 * bytes. The three tables below supply the replacements, and the public `dice` also serves the
 * tests for their own choices.
 */
#include "sturdiness/mutator.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr size_t kMostChanges = 4;
constexpr size_t kLongestRun = 40;

// Each must parse as a JSON number, as `AwkwardValue` parses them unguarded. That is why 1e999,
// too large for a double, stands among the texts.
constexpr const char* kNumbers[] = {"0",
                                    "-1",
                                    "1",
                                    "61",
                                    "0.5",
                                    "1000000",
                                    "2147483647",
                                    "-2147483648",
                                    "1e30",
                                    "1e308",
                                    "-1e308",
                                    "1e-320",
                                    "9223372036854775807",
                                    "-9223372036854775808",
                                    "18446744073709551615"};
/// The blanks tell a text that was only kept from a number that was printed.
constexpr const char* kTexts[] = {"",   " NaN",     " Infinity", "1e999", "x",         "{0}{9:", "<color=",
                                  "\"", "\xff\xfe", "../../x",   "1,,2",  "1.2.3.4.5", "\\",     "\n"};
constexpr const char* kShapes[] = {"null", "true", "[]", "{}", "[null]", "[[]]", "[{}]", R"({"id":1})"};

}  // namespace

std::string Mutator::Bytes(std::string bytes) {
  // Cutting or erasing can leave nothing, and there is no position to pick in an empty string, so
  // the loop then ends early.
  for (size_t left = 1 + dice.Below(kMostChanges); left > 0 && !bytes.empty(); --left) {
    const size_t at = dice.Below(bytes.size());
    const size_t length = 1 + dice.Below(kLongestRun);
    const size_t roll = dice.Below(10);
    if (roll < 5) {
      bytes[at] = char(dice.Below(256));
    } else if (roll < 6) {
      bytes.erase(at, length);
    } else if (roll < 7) {
      bytes.insert(at, bytes.substr(at, length));
    } else if (roll < 9) {
      bytes.insert(at, dice.OneIn(2) ? dice.Pick(kNumbers) : dice.Pick(kTexts));
    } else {
      bytes.resize(at);
    }
  }
  return bytes;
}

std::string Mutator::Cells(std::string table) {
  for (size_t left = 1 + dice.Below(kMostChanges); left > 0 && !table.empty(); --left) {
    // With no separator before the position, npos + 1 wraps to 0, the first cell. In "id,n\n1,2",
    // position 5 gives the cell "1"; position 6, the comma itself, gives the "2" after it, whose
    // end is the end of the text.
    const size_t begin = table.find_last_of(",\n", dice.Below(table.size())) + 1;
    const size_t end = std::min(table.find_first_of(",\n", begin), table.size());
    // Texts such as "1,,2" or a line break also shift the columns or split the row.
    table.replace(begin, end - begin, dice.OneIn(4) ? dice.Pick(kTexts) : dice.Pick(kNumbers));
  }
  return table;
}

Json Mutator::Values(Json document) {
  for (size_t left = 1 + dice.Below(kMostChanges); left > 0; --left) ChangeOneValue(document);
  return document;
}

std::string Mutator::Text(const Json& document) {
  std::string text = platform::json::Print(Values(document));
  return dice.OneIn(5) ? Bytes(std::move(text)) : text;
}

Json Mutator::AwkwardValue() {
  // Four in ten are numbers, two are numbers written as strings, two are texts and two are other
  // shapes.
  const size_t roll = dice.Below(10);
  if (roll < 4) return Json::parse(dice.Pick(kNumbers));
  if (roll < 6) return dice.Pick(kNumbers);
  if (roll < 8) return platform::json::Parse(platform::json::Print(dice.Pick(kTexts))).value();
  return Json::parse(dice.Pick(kShapes));
}

void Mutator::ChangeOneValue(Json& value) {
  // A plain value or an empty container has nothing to descend into, so it is replaced itself.
  // This also ends the recursion.
  if (!value.is_structured() || value.empty()) {
    value = AwkwardValue();
    return;
  }
  const auto member = std::next(value.begin(), dice.Below(value.size()));
  if (dice.OneIn(12)) {
    value.erase(member);
  } else if (dice.OneIn(12)) {
    *member = AwkwardValue();
  } else if (value.is_array() && dice.OneIn(12)) {
    // Copied before the array grows, since growing may move the element that `member` points to.
    value.push_back(Json(*member));
  } else {
    ChangeOneValue(*member);
  }
}
