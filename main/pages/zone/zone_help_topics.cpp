// zone_help_topics.cpp: the help topic of every control of the zone page that has help, the key of its
// record in the help database (the control's Tag). Several controls share a topic; the help window and
// the topic list find the records by these numbers.
#include <set>
#include <string>
#include <string_view>

#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_systems_config.h"

namespace pages::zone {
namespace {

// One row gives one topic to a run of neighbouring elements of one control array. Elements that
// are not neighbours need a row each: topic 183 has three rows, for txtNumber 3, 15 and 45.
struct TopicControls {
  int topic;
  std::string_view control;
  // Both ends are included, so 107, 118 covers twelve boxes. For a control outside an array both
  // must be -1: the loop then runs once and passes -1 as the index. A row with first greater than
  // last would assign nothing.
  int first, last;  // the elements first..last; -1, -1 a single control
};

// The rows stand in ascending order of topic, which keeps rows of one topic together for the
// reader; the code does not depend on it. One control array can be split among topics:
// cmbTypCerpadel 0..2 has topic 186 and 3..5 has 179. An element without a row gets no topic from
// here, such as chkTypSoustavy 1 and 2, while 0, 3, 4 and 5 have one each. Should two rows ever
// name the same element, the later one sets the Tag last.
constexpr TopicControls kTopics[] = {
    {1, "txtString", -1, -1},          {8, "txtAtypZisk", 0, 11},          {13, "txtNumber", 7, 7},
    {20, "txtNumber", 14, 14},         {27, "chkCrossVentil", -1, -1},     {141, "chkZadatDeltaU", -1, -1},
    {142, "txtNumber", 19, 19},        {145, "chkUmoznitZadaniPsi", -1, -1}, {147, "chkCm", -1, -1},
    {153, "txtNumber", 26, 26},        {162, "txtNumber", 32, 32},         {162, "txtNumber", 67, 67},
    {168, "chkRH", 0, 0},              {169, "txtNumber", 34, 34},         {172, "txtNumber", 37, 37},
    {178, "txtNumber", 70, 70},        {178, "txtNumber", 79, 79},         {178, "txtNumber", 86, 86},
    {179, "cmbTypCerpadel", 3, 5},     {180, "chkTypSoustavy", 0, 0},      {182, "txtNumber", 44, 44},
    {183, "txtNumber", 3, 3},          {183, "txtNumber", 15, 15},         {183, "txtNumber", 45, 45},
    {184, "txtNumber", 4, 4},          {184, "txtNumber", 16, 16},         {184, "txtNumber", 46, 46},
    {185, "txtNumber", 5, 5},          {185, "txtNumber", 17, 17},         {185, "txtNumber", 65, 65},
    {186, "cmbTypCerpadel", 0, 2},     {200, "txtNumber", 66, 66},         {208, "chkTypSoustavy", 4, 4},
    {210, "txtNumber", 96, 96},        {211, "txtNumber", 97, 97},         {212, "txtNumber", 52, 52},
    {212, "txtNumber", 55, 55},        {212, "txtNumber", 58, 58},         {212, "txtNumber", 61, 61},
    {212, "txtNumber", 98, 98},        {213, "txtNumber", 38, 38},         {213, "txtNumber", 49, 49},
    {213, "txtNumber", 99, 99},        {214, "cmbTypCerpadelTV", 0, 2},    {215, "txtNumber", 39, 39},
    {215, "txtNumber", 50, 50},        {215, "txtNumber", 100, 100},       {223, "txtNumber", 107, 118},
    {230, "cmbKolUcel", 0, 0},         {232, "txtNumber", 69, 69},         {232, "txtNumber", 78, 78},
    {232, "txtNumber", 85, 85},        {233, "txtNumber", 68, 68},         {233, "txtNumber", 77, 77},
    {233, "txtNumber", 83, 83},        {254, "chkSpotr", -1, -1},          {267, "chkZahrnout", -1, -1},
    {270, "txtNumber", 233, 233},      {274, "txtNumber", 8, 8},           {274, "txtNumber", 20, 20},
    {274, "txtNumber", 237, 237},      {275, "txtNumber", 9, 9},           {275, "txtNumber", 21, 21},
    {275, "txtNumber", 238, 238},      {277, "txtNumber", 84, 84},         {277, "txtNumber", 89, 89},
    {277, "txtNumber", 240, 240},      {278, "txtNumber", 71, 71},         {278, "txtNumber", 80, 80},
    {278, "txtNumber", 87, 87},        {279, "txtNumber", 72, 72},         {279, "txtNumber", 81, 81},
    {279, "txtNumber", 88, 88},        {283, "txtNumber", 40, 40},         {283, "txtNumber", 51, 51},
    {283, "txtNumber", 249, 249},      {286, "txtNumber", 251, 251},       {287, "cmbTypCerpSK", -1, -1},
    {289, "cmbTridy", -1, -1},         {290, "txtNumber", 253, 253},       {303, "cmbVyuzitiFV", -1, -1},
    {313, "txtNumber", 30, 30},        {313, "txtNumber", 53, 53},         {313, "txtNumber", 56, 56},
    {313, "txtNumber", 59, 59},        {313, "txtNumber", 62, 62},         {314, "txtNumber", 33, 33},
    {314, "txtNumber", 42, 42},        {314, "txtNumber", 259, 259},       {315, "txtNumber", 35, 35},
    {315, "txtNumber", 43, 43},        {315, "txtNumber", 260, 260},       {318, "cmbVyuzitiKog", -1, -1},
    {323, "txtNumber", 74, 74},        {324, "cmbUcelFV", 0, 4},           {329, "cmbUcelKVET", 0, 4},
    {346, "txtNumber", 104, 104},      {347, "txtNumber", 103, 103},       {354, "txtNumber", 1, 1},
    {354, "txtNumber", 11, 11},        {354, "txtNumber", 22, 22},         {354, "txtNumber", 24, 24},
    {354, "txtNumber", 274, 274},      {355, "txtNumber", 2, 2},           {355, "txtNumber", 12, 12},
    {355, "txtNumber", 23, 23},        {355, "txtNumber", 25, 25},         {355, "txtNumber", 247, 247},
    {373, "cmbVypocetFV", -1, -1},     {374, "txtKolektProd", 0, 11},      {375, "txtProdFV", 0, 11},
    {381, "chkTypSoustavy", 3, 3},     {382, "txtNumber", 54, 54},         {382, "txtNumber", 57, 57},
    {382, "txtNumber", 60, 60},        {382, "txtNumber", 63, 63},         {382, "txtNumber", 292, 292},
    {400, "txtTypOsvetleni", -1, -1},  {401, "txtNazevSoustavy", 4, 4},    {407, "txtNumber", 36, 36},
    {407, "txtNumber", 48, 48},        {407, "txtNumber", 315, 315},       {506, "cmbVypocetSolKol", -1, -1},
    {541, "txtNumber", 18, 18},        {545, "txtNumber", 13, 13},         {733, "txtKomentar", -1, -1},
    {734, "lstPodzony", -1, -1},       {735, "chkZisk", 0, 4},             {736, "chkVlhkTrida", -1, -1},
    {737, "cmbPocetSoustav", 0, 0},    {738, "txtNazevSoustavy", 0, 2},    {740, "txtNumber", 0, 0},
    {740, "txtNumber", 10, 10},        {740, "txtNumber", 47, 47},         {741, "cmbTypVZT", 0, 0},
    {742, "cmbPocetSoustav", 2, 2},    {748, "txtNazevSoustavy", 3, 3},    {754, "txtNumber", 27, 27},
    {755, "chkRH", 1, 1},              {756, "txtNazevSoustavy", 5, 5},    {757, "txtNumber", 235, 235},
    {758, "txtNumber", 28, 28},        {761, "cmbPocetSoustav", 3, 3},     {762, "txtNazevSoustavy", 6, 8},
    {763, "txtNumber", 29, 29},        {763, "txtNumber", 31, 31},         {763, "txtNumber", 41, 41},
    {764, "cmbPocetSoustav", 4, 4},    {768, "cmbPocetSoustav", 1, 1},     {769, "txtNazevSoustavy", 9, 11},
    {770, "txtNumber", 64, 64},        {770, "txtNumber", 76, 76},         {770, "txtNumber", 82, 82},
    {771, "chkTypSoustavy", 5, 5},     {772, "cmbTypVZT", 1, 1},           {773, "txtNumber", 75, 75},
    {773, "txtNumber", 91, 91},        {773, "txtNumber", 93, 93},         {773, "txtNumber", 95, 95},
    {773, "txtNumber", 102, 102},      {774, "txtNumber", 73, 73},         {774, "txtNumber", 90, 90},
    {774, "txtNumber", 92, 92},        {774, "txtNumber", 94, 94},         {774, "txtNumber", 101, 101},
    {775, "cmbPocetSoustav", 5, 5},    {800, "cmbOdpad", 0, 1},            {801, "txtNumber", 119, 119},
    {811, "cmbKolUcel", 1, 1},         {812, "chkStejnyRozvod", -1, -1},   {815, "cmbVyrobaElektrinyZeSite", 0, 0},
    {816, "cmbVyrobaElektrinyZeSite", 1, 1}, {818, "txtNumber", 121, 121}, {819, "cmbTypTesnosti", -1, -1},
    {854, "cmbTypSystemuRH", 0, 1},    {869, "cmbRozdeleni", 0, 1},        {870, "chkJenMistoSite", 0, 1},
};

}  // namespace

// The controls must already exist on the page when this runs, because they are looked up by name
// and index, and one created later keeps the Tag it has. Running it again assigns the same topics.
void AssignZoneHelpTopics(frmFilebox2& page) {
  // Each element is looked up on its own, and one that is not found is skipped without a message,
  // so a misspelt name or a wrong index in the table shows only as a control without its topic.
  // The Tag is text: topic 13 is stored as "13", with no padding, and whatever looks up a record
  // by it has to use the same form.
  for (const TopicControls& t : kTopics)
    for (int k = t.first; k <= t.last; ++k)
      if (vbf::Control* c = page.findControl(t.control, k)) c->setTag(std::to_string(t.topic));
}

// Counts topics, not rows or controls, and reads only the table, so the result does not depend on
// a page or on which of its controls were found.
int ZoneHelpTopicCount() {
  std::set<int> topics;
  // The set drops repeated numbers: the five rows of topic 212 add one to the count, and so does
  // the single row of topic 223 with its twelve boxes.
  for (const TopicControls& t : kTopics) topics.insert(t.topic);
  return static_cast<int>(topics.size());
}

}  // namespace pages::zone
