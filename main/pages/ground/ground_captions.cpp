/*
 * Holds one constant table that ties a number field to its caption element, text number and unit,
 * and answers lookups from it. CaptionOf serves a single field, as the page geometry needs it,
 * while UnitElements derives from the same table the fields that own a unit label. What is
 * returned points into static storage, so it stays valid and needs no copy.
 */
#include "main/pages/ground/ground_captions.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace pages::ground {
namespace {

constexpr std::string_view kWmK = "W/(mK)", kR = "m2K/W", kU = "W/(m2K)";

// Fields 13, 27, 28 and 38 carry their unit on the button of their favourites toolbar.
constexpr FieldCaption kCaptions[] = {
    {0, 0, -1, 1253, kWmK},    {1, 2, -1, 1254, kWmK},     {2, 4, -1, 1255, {}},      {3, 5, -1, 1256, "m2"},
    {4, 7, -1, 1257, "m"},     {5, 9, -1, 1262, "m"},      {6, 11, -1, 1263, kR},     {7, 16, -1, 1270, "m"},
    {8, 18, -1, 1271, kWmK},   {9, 20, -1, 1272, "m"},     {10, 22, -1, 1273, kWmK},  {11, 25, -1, 1262, "m"},
    {12, 27, -1, 1263, kR},    {13, 15, -1, 1275, {}},     {14, 13, -1, 1276, kR},    {15, 30, -1, 1277, "m"},
    {16, 32, -1, 1278, "m"},   {17, 34, -1, 1286, "m2"},   {18, 36, -1, 1287, "m/s"}, {19, 38, -1, 1288, {}},
    {20, 40, -1, 1289, "m3/s"}, {21, 41, -1, 1290, "m"},   {22, 43, -1, 1294, kR},    {23, 46, -1, 1291, kR},
    {24, 48, -1, 1292, "m"},   {25, 49, -1, 1290, "m"},    {26, 50, -1, 9880, kR},    {27, 53, -1, 1294, {}},
    {28, 79, -1, 9939, {}},    {29, 57, -1, 17515, "1/h"}, {30, 59, -1, 1297, "m3"},  {31, 62, -1, 1277, "m"},
    {32, 64, -1, 1298, "m2"},  {33, 66, -1, 1292, "m"},    {34, 67, -1, 3025, "m2"},  {35, 70, -1, 3026, "W/m2K"},
    {36, 72, -1, 3027, {}},    {37, -1, 20, 9972, kU},     {38, 56, -1, 8974, {}},    {39, 77, -1, 15848, "m2"},
    {40, 81, -1, 15457, "m2"}, {41, 85, -1, 15849, "m2"},  {42, -1, 61, 16977, {}},   {43, -1, -1, 0, kU},
    {44, 52, -1, 9723, "m2"},  {45, 73, -1, 1389, kR},     {46, -1, 8, 16977, {}},    {47, 87, -1, 9724, "W/m2"},
    {48, -1, -1, 0, kU},       {49, -1, 3, 9972, kU},      {50, -1, -1, 0, "m"},      {51, -1, -1, 0, kWmK},
    {52, -1, -1, 0, "m"},
};

}  // namespace

std::span<const FieldCaption> FieldCaptions() { return kCaptions; }

// Searches by the `field` member and not by position, so the order of the table's rows is free.
// Should a number occur twice, the first row wins.
const FieldCaption& CaptionOf(int field) {
  for (const FieldCaption& c : kCaptions)
    if (c.field == field) return c;
  // An unknown number throws, so a field added to the page without a caption row shows up when the
  // layout is built.
  throw std::out_of_range("no number field of this index");
}

std::span<const int> UnitElements() {
  // Worked out on the first call and unchanged afterwards, which keeps the returned span valid.
  // Field 0 is taken; 2 drops out for its empty unit, 37 for its Label2 caption, and 43 and 48 by
  // number, as in the layout's field().
  static const std::vector<int> v = [] {
    std::vector<int> u;
    for (const FieldCaption& c : kCaptions)
      if (!c.unit.empty() && c.label2 < 0 && c.field != 43 && c.field != 48) u.push_back(c.field);
    return u;
  }();
  return v;
}

}  // namespace pages::ground
