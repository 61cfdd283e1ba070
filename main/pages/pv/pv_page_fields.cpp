/*
 * Holds the fixed tables behind the page's number boxes and its built-in inverters, with a lookup
 * for each. Number fields are found by position, inverters by a name compared without regard to
 * case or surrounding blanks.
 */
#include "main/pages/pv/pv_page_fields.h"

#include <cctype>

#include "common/string_table.h"
#include "platform/text/fixed_text.h"

namespace pages::pv {
namespace {

std::string Upper(std::string_view text) {
  std::string out(platform::text::trim_blanks(text));
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// The rows must stay in index order without gaps, since PvNumberFieldOf computes the position. A
// nullopt bound leaves that side open: field 4 accepts negative values.
const std::array<PvNumberField, 16> kPvNumberFields{{
    {2, {0.0, std::nullopt, 2, 3, 0, 10}, 15633, 237, true},
    {3, {0.0, 100.0, 1, 2, 0, 30}, 15634, 412, true},
    {4, {std::nullopt, std::nullopt, 2, 3, -1, 0}, 15635, 413, true},
    {5, {0.01, std::nullopt, 3, 3, 0.01f, 0.3f}, 15636, 414, true},
    {6, {std::nullopt, std::nullopt, 1, 1, 20, 80}, 15637, 417, true},
    {7, {0.0, 100.0, 1, 1, 0, 10}, 15638, 420, false},
    {8, {-180.0, 180.0, 1, 2, -180, 180}, 15639, 423, false},
    {9, {0.0, 90.0, 1, 2, 0, 90}, 15640, 424, false},
    {10, {0.0, 100.0, 1, 2, 0, 100}, 15641, 426, false},
    {11, {0.0, 1.0, 1, 2, 0, 1}, 15642, 428, false},
    {12, {0.0, std::nullopt, 0, 0, 1, 1000}, 15643, 429, true},
    {13, {0.0, 100.0, 1, 2, 0, 100}, 15657, 430, true},
    {14, {0.0, 100.0, 1, 2, 0, 100}, 15658, 431, true},
    {15, {0.0, 100.0, 1, 2, 0, 100}, 15659, 433, false},
    {16, {0.0, 100.0, 1, 2, 0, 100}, 15660, 434, false},
    {17, {0.0, 100.0, 1, 2, 0, 100}, 15661, 435, false},
}};

// Index 2 is row 0 and index 17 is row 15; anything else, such as 1, which wraps to a huge
// position, makes at() throw.
const PvNumberField& PvNumberFieldOf(int index) { return kPvNumberFields.at(static_cast<std::size_t>(index - 2)); }

const std::array<BuiltInInverter, 3> kBuiltInInverters{{
    {"ABB TRIO-20.0-TL-OUTD", 98.2f, 98},
    {"ABB TRIO-27.6-TL-OUTD", 98.2f, 98},
    {"Delta Electronics RPI M10A", 98.3f, 98},
}};

// The result points into the static table, so the caller must not free it.
const BuiltInInverter* FindBuiltInInverter(std::string_view text) {
  const std::string wanted = Upper(text);
  for (const BuiltInInverter& inverter : kBuiltInInverters)
    if (Upper(inverter.name) == wanted) return &inverter;
  return nullptr;
}

}  // namespace pages::pv
