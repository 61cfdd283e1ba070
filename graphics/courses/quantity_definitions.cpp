// quantity_definitions.cpp: the three quantity tables of the annual courses.
#include "graphics/courses/quantity_definitions.h"

#include <array>

namespace graphics {
namespace {

// Turns a picker list index into the column, unit and string ids of a quantity. The position of an
// entry in its table is the index, so inserting or moving one changes what an already chosen index
// means. Which lookup applies depends on the level and on the files present: index 6 is column 1
// in Wh with a whole-building file, but column 2 in C without one.
struct Entry {
  int column;
  const char* unit;
  int caption, pickerText;
};

// The first number is a climate code here, not a file column; ClimateColumnOfCode translates it.
// The other tables stay below 51, which keeps the two kinds apart.
constexpr std::array<Entry, 6> kClimate{{{51, "C", 461, 394},
                                         {52, "%", 462, 395},
                                         {53, "W/m2", 463, 396},
                                         {54, "W/m2", 464, 397},
                                         {55, "W/m2", 465, 398},
                                         {56, "m/s", 466, 399}}};

// Ordered as the list shows them, not by column: column 41 is followed by 16. Quantities shared
// with the building table have the same caption id but another column and picker text, as caption
// 467 with column 11 here and 1 there.
constexpr std::array<Entry, 39> kZone{{
    {2, "C", 498, 400},   {3, "C", 499, 401},   {4, "C", 500, 402},   {5, "%", 501, 403},
    {6, "C", 502, 404},   {7, "C", 503, 405},   {8, "%", 504, 406},   {10, "m3/h", 505, 408},
    {11, "Wh", 467, 409}, {12, "Wh", 468, 410}, {13, "Wh", 506, 411}, {14, "Wh", 469, 412},
    {15, "Wh", 470, 413}, {26, "Wh", 471, 414}, {27, "Wh", 472, 415}, {28, "Wh", 473, 416},
    {29, "Wh", 474, 417}, {30, "Wh", 475, 418}, {31, "Wh", 476, 419}, {32, "Wh", 477, 420},
    {33, "Wh", 478, 421}, {34, "Wh", 479, 422}, {35, "Wh", 480, 423}, {36, "Wh", 481, 424},
    {39, "Wh", 483, 425}, {40, "Wh", 484, 426}, {41, "g", 485, 427},  {16, "Wh", 486, 428},
    {17, "Wh", 487, 429}, {18, "Wh", 488, 430}, {19, "Wh", 489, 431}, {20, "Wh", 490, 432},
    {21, "Wh", 491, 433}, {22, "Wh", 492, 434}, {23, "Wh", 493, 435}, {24, "Wh", 494, 436},
    {25, "Wh", 495, 437}, {37, "Wh", 496, 438}, {38, "Wh", 497, 439},
}};

constexpr std::array<Entry, 31> kBuilding{{
    {1, "Wh", 467, 363},  {2, "Wh", 468, 364},  {3, "Wh", 469, 365},  {4, "Wh", 470, 366},
    {15, "Wh", 471, 367}, {16, "Wh", 472, 368}, {17, "Wh", 473, 369}, {18, "Wh", 474, 370},
    {19, "Wh", 475, 371}, {20, "Wh", 476, 372}, {21, "Wh", 477, 373}, {22, "Wh", 478, 374},
    {23, "Wh", 479, 375}, {24, "Wh", 480, 376}, {25, "Wh", 481, 377}, {28, "Wh", 482, 378},
    {29, "Wh", 483, 379}, {30, "Wh", 484, 380}, {31, "g", 485, 381},  {5, "Wh", 486, 382},
    {6, "Wh", 487, 383},  {7, "Wh", 488, 384},  {8, "Wh", 489, 385},  {9, "Wh", 490, 386},
    {10, "Wh", 491, 387}, {11, "Wh", 492, 388}, {12, "Wh", 493, 389}, {13, "Wh", 494, 390},
    {14, "Wh", 495, 391}, {26, "Wh", 496, 392}, {27, "Wh", 497, 393},
}};

QuantityDef Def(const Entry& e) { return {e.column, e.unit, e.caption, e.pickerText}; }

}  // namespace

// Negative indexes are refused before the cast to an unsigned type. Index 36 reaches the last
// building entry, 36 - 6 = 30, and 37 gives nothing.
std::optional<QuantityDef> ClimateQuantityDef(int index) {
  if (index < 0) return std::nullopt;
  if (index < 6) return Def(kClimate[static_cast<std::size_t>(index)]);
  if (index < 6 + static_cast<int>(kBuilding.size())) return Def(kBuilding[static_cast<std::size_t>(index - 6)]);
  return std::nullopt;
}

std::optional<QuantityDef> ZoneQuantityDef(int index) {
  if (index < 0 || index >= static_cast<int>(kZone.size())) return std::nullopt;
  return Def(kZone[static_cast<std::size_t>(index)]);
}

// Past the climate entries the zone table decides the upper limit: 44 becomes 38, its last entry,
// and 45 becomes 39, which yields nullopt.
std::optional<QuantityDef> BuildingQuantityDef(int index) {
  if (index < 0) return std::nullopt;
  if (index < 6) return Def(kClimate[static_cast<std::size_t>(index)]);
  return ZoneQuantityDef(index - 6);
}

// The order of codes and columns crosses at 54 and 55. Code 56 has no case of its own: it gets 11
// by the default, as would any unlisted code.
int ClimateColumnOfCode(int code) {
  switch (code) {
    case 51: return 3;
    case 52: return 4;
    case 53: return 8;
    case 54: return 10;
    case 55: return 9;
    default: return 11;
  }
}

// Units are compared exactly, and any not named here falls to SumThousands, so a new unit with
// means or plain sums must be added above.
DailyRule DailyRuleOfUnit(const std::string& unit) {
  if (unit == "m3/h" || unit == "m/s" || unit == "%" || unit == "C") return DailyRule::Mean;
  if (unit == "W/m2") return DailyRule::Sum;
  return DailyRule::SumThousands;
}

}  // namespace graphics
