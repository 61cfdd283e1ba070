// The frames around the zone page's drop-down lists: where they stand, their height by the screen
// and which of them show for the zone shown and after the choices that hide or disable their lists.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "main/pages/zone/frm_filebox2.h"
#include "main/pages/zone/zone_list_frames.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "main/pages/zone/zone_page_test_base.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace pages::zone {
namespace {

using common::records::ZoneRecord;
using testing::CompleteZone;
namespace ui = vbf::ui;

// Opens the page on a small zone file and plays its user. Everything is public, page included,
// because the `act` functions of the cases are lambdas outside the class that get the fixture as
// their argument.
class ZoneListFramesTest : public testing::ZonePageTestBase {
 public:
  using ZonePageTestBase::page;
  // Writes the zone file anew with `zone` first and a second complete zone after it. Tests that
  // open several zones in turn unload the page before the next call.
  frmFilebox2& Open(const ZoneRecord& zone) {
    task.WriteZones({zone, CompleteZone("Garáž")});
    return OpenPage();
  }
  vbf::Shape& Frame(int i) { return page->ctl<vbf::Shape>("Shape5", i); }
  // The user goes to the tabs the control stands on, outermost first, and chooses in it.
  void Choose(vbf::ComboBox& combo, int index) {
    // Walks outwards from the list. The tab to choose is a property of the child, so each step
    // asks `c` for its page and tests whether its container is a tab control; other containers are
    // passed over.
    std::vector<std::pair<vbf::TabControl*, int>> path;
    for (const vbf::Control* c = &combo; c != nullptr; c = c->container())
      if (auto* tabs = dynamic_cast<vbf::TabControl*>(c->container())) path.emplace_back(tabs, c->tabPage());
    // The path was collected from the inside out, hence the reverse walk: an inner tab control
    // stands on a page of the outer one, which has to be chosen first.
    for (auto it = path.rbegin(); it != path.rend(); ++it) ui::chooseTab(*it->first, it->second);
    ui::choose(combo, index);
  }
  vbf::ComboBox& Combo(const char* name, int i = -1) { return page->ctl<vbf::ComboBox>(name, i); }
  vbf::CheckBox& Check(const char* name, int i = -1) { return page->ctl<vbf::CheckBox>(name, i); }
};

TEST_F(ZoneListFramesTest, EachFrameSurroundsItsListOnItsTab) {
  Open(CompleteZone("Byt"));
  std::set<int> indexes;
  for (const ListFrame& f : ListFrames()) {
    indexes.insert(f.index);
    const vbf::Shape& frame = Frame(f.index);
    const vbf::Control& list = page->ctl<vbf::Control>(f.control, f.controlIndex);
    SCOPED_TRACE(std::string(f.control) + "(" + std::to_string(f.controlIndex) + ")");
    EXPECT_EQ(frame.container(), list.container());
    EXPECT_EQ(frame.tabPage(), list.tabPage());
    EXPECT_EQ(frame.left(), list.left() - kListFrameMargin);
    EXPECT_EQ(frame.top(), list.top() - kListFrameMargin);
    // The device lists make room for their toolbars: the frame narrows with them.
    EXPECT_EQ(frame.width(), list.width() + 2 * kListFrameMargin);
    // The height comes from the screen's resolution and not from the list, so the test asks only
    // that the frame reaches at least the list's bottom edge.
    EXPECT_GE(frame.top() + frame.height(), list.top() + list.height());
  }
  // A set drops repeats, so 40 entries mean that no two lists share a frame, and a largest index
  // of 39 fits the numbering from 0.
  EXPECT_EQ(indexes.size(), static_cast<std::size_t>(kListFrameCount));
  EXPECT_EQ(*indexes.rbegin(), kListFrameCount - 1);
}

TEST_F(ZoneListFramesTest, FrameHeightFollowsTheScreenResolution) {
  // Of the values tried, 72 to 96 dpi give a height of 339, 110 gives 325, and 120 and 144 give
  // 315. Each needs a page opened after the dpi is set.
  for (const auto [dpi, height] : {std::pair{72, 339}, {95, 339}, {96, 339}, {110, 325}, {120, 315}, {144, 315}}) {
    host.screenInfo().dpi = dpi;
    Open(CompleteZone("Byt"));
    for (int i = 0; i < kListFrameCount; ++i) EXPECT_EQ(Frame(i).height(), height) << "dpi " << dpi << " frame " << i;
    (void)page->unload();
  }
}

// The frames whose lists the zone's settings hide or disable.
constexpr int kRuled[] = {3, 10, 16, 17, 23, 24, 32, 33, 36, 37, 38, 39};

// One row: `zone` changes a complete record before the page opens, then `act` works on the open
// page. `shown` is compared exactly, so a frame of kRuled left out of it must be hidden.
struct FramesCase {
  const char* what;
  std::function<void(ZoneRecord&)> zone;        // the zone shown
  std::function<void(ZoneListFramesTest&)> act;  // then the user's choices (none: the display alone)
  std::set<int> shown;                           // of kRuled
};

// Gives one production field method 2 and an even year. Element 0 is the annual sum, kept in step
// with the months in elements 1 to 12: 12 × 10 = 120.
void Produces(ZoneRecord& z, ZoneRecord::U8 method, ZoneRecord::F32 months) {
  z.set_u8(method, 2);
  for (std::size_t m = 1; m <= 12; ++m) z.set_f32(months, 10, m);
  z.set_f32(months, 120, 0);
}

// With these two values the cases expect frames 24 and 39; exporting the electricity leaves 24
// alone.
void CogenerationHeats(ZoneRecord& z) {
  z.set_f32("vyt_PodilSoustavy", 100, 0);
  z.set_u8("vyt_Zdroj.TypZdroje", 2, 0);
}

TEST_F(ZoneListFramesTest, FramesShowWithTheirListsOnDisplayAndAfterChoices) {
  // The loop calls `zone` without a test, so a row without changes needs this empty function,
  // while `act` may be null.
  const auto none = [](ZoneRecord&) {};
  const FramesCase cases[] = {
      {"a plain zone: grid electricity, no production, no air systems", none, nullptr, {}},
      {"a local generator", [](ZoneRecord& z) { z.set_i16("ZdrojElektriny", 1); }, nullptr, {33}},
      {"the generator given up for the grid", [](ZoneRecord& z) { z.set_i16("ZdrojElektriny", 1); },
       [](ZoneListFramesTest& t) { t.Choose(t.Combo("cmbVyrobaElektrinyZeSite", 0), 0); }, {}},
      {"PV electricity used in the zone",
       [](ZoneRecord& z) {
         Produces(z, "fv_Vypocet", "fv_Produkce");
         z.set_u8("fv_ZpusobVyuziti", 2);
       },
       nullptr, {17, 38}},
      {"PV electricity delivered to the grid",
       [](ZoneRecord& z) {
         Produces(z, "fv_Vypocet", "fv_Produkce");
         z.set_u8("fv_ZpusobVyuziti", 2);
       },
       [](ZoneListFramesTest& t) { t.Choose(t.Combo("cmbVyuzitiFV"), 1); }, {17}},
      {"PV production method given up",
       [](ZoneRecord& z) { Produces(z, "fv_Vypocet", "fv_Produkce"); },
       [](ZoneListFramesTest& t) { t.Choose(t.Combo("cmbVypocetFV"), 0); }, {}},
      {"collector heat", [](ZoneRecord& z) { Produces(z, "sk_Vypocet", "sk_Produkce"); }, nullptr, {16, 23, 32}},
      {"collector months emptied",
       [](ZoneRecord& z) { Produces(z, "sk_Vypocet", "sk_Produkce"); },
       [](ZoneListFramesTest& t) {
         // The boxes count months from 0, the record from 1. The row leaves the method alone, so
         // the zeros by themselves make frames 16, 23 and 32 go.
         for (int m = 0; m < 12; ++m) t.page->ctl<vbf::TextBox>("txtKolektProd", m).setText("0");
       },
       {}},
      {"a cogeneration unit heats the zone", [](ZoneRecord& z) { CogenerationHeats(z); }, nullptr, {24, 39}},
      {"cogeneration electricity exported",
       [](ZoneRecord& z) { CogenerationHeats(z); },
       [](ZoneListFramesTest& t) { t.Choose(t.Combo("cmbVyuzitiKog"), 1); }, {24}},
      {"warm-air heating and cold-air cooling",
       [](ZoneRecord& z) {
         z.set_u8("Chlazeni", 1);
         z.set_u8("vyt_TypSoustavy", 1);
         z.set_u8("chl_TypSoustavy", 1);
       },
       nullptr, {3, 10}},
      {"warm-air heating given up",
       [](ZoneRecord& z) { z.set_u8("vyt_TypSoustavy", 1); },
       [](ZoneListFramesTest& t) { t.Check("chkTypSoustavy", 0).setValue(0); }, {}},
      // Natural ventilation fixes the treatment as local: the list is disabled, its frame goes.
      {"humidified with natural ventilation", [](ZoneRecord& z) { z.set_u8("Zvlhcovani", 1); }, nullptr, {}},
      {"humidified and dehumidified with forced ventilation",
       [](ZoneRecord& z) {
         // Frame 36 goes with humidification and 37 with dehumidification; both need the forced
         // ventilation set here, as the row above shows for the first.
         z.set_u8("Zvlhcovani", 1);
         z.set_u8("Odvlhcovani", 1);
         z.set_i16("TypVetrani", 1);
       },
       nullptr, {36, 37}},
      {"forced ventilation given up for natural",
       [](ZoneRecord& z) {
         z.set_u8("Zvlhcovani", 1);
         z.set_i16("TypVetrani", 1);
       },
       [](ZoneListFramesTest& t) { t.Choose(t.Combo("cmbTypVetrani"), 0); }, {}},
      {"humidification switched on with forced ventilation", [](ZoneRecord& z) { z.set_i16("TypVetrani", 2); },
       [](ZoneListFramesTest& t) { t.Check("chkZvlhcovani").setValue(1); }, {36}},
  };
  for (const FramesCase& c : cases) {
    SCOPED_TRACE(c.what);
    ZoneRecord zone = CompleteZone("Byt");
    c.zone(zone);
    Open(zone);
    if (c.act) c.act(*this);
    std::set<int> shown;
    for (int i : kRuled)
      if (Frame(i).visible()) shown.insert(i);
    EXPECT_EQ(shown, c.shown);
    // A frame never shows around a list that is hidden or cannot be used.
    for (const ListFrame& f : ListFrames()) {
      const vbf::Control& list = page->ctl<vbf::Control>(f.control, f.controlIndex);
      // Equality covers all 40 frames and works both ways: it also fails when a usable list has
      // lost its frame.
      EXPECT_EQ(Frame(f.index).visible(), list.visible() && list.enabled()) << "Shape5(" << f.index << ")";
    }
    (void)page->unload();
  }
}

}  // namespace
}  // namespace pages::zone
