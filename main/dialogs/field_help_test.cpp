// Tests of the field help: the exchange around frmHELP over a test help database (layouts, the value
// list rules, what OK, Storno, Esc and the close box hand back, the decimal form, the warnings, the
// diagrams, a locked control, the zone-unit rule of topic 13) and the lookups of a page's topic list.
#include "main/dialogs/field_help.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "main/dialogs/dialogs_test_fixture.h"
#include "main/dialogs/frm_help.h"
#include "main/dialogs/frm_show.h"
#include "main/dialogs/help_value_list.h"
#include "platform/forms/keys.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/text_box.h"

namespace dialogs::testing {
namespace {

using vbf::Form;
namespace ui = vbf::ui;

const std::filesystem::path kHelp = KALORIN_TEST_HELP_DATABASE;
constexpr int kEscape = 27;
constexpr int kReturn = 13;

class FieldHelpTest : public DialogTest {
 protected:
  FieldHelpAnswer ask(int topic, const std::function<void(frmHELP&)>& user, bool locked = false,
                      const std::string& zone_unit = "") {
    host.onModal("frmHELP", [&](Form& f) { user(dynamic_cast<frmHELP&>(f)); });
    return ShowFieldHelpWindow(rt, state, {topic, "puvodni", locked, zone_unit}, kHelp);
  }
  static bool listShown(const frmHELP& h) { return h.lstHelp.visible() && h.lstValue.visible(); }
};

TEST_F(FieldHelpTest, LayoutAndAnswerFollowTheTopicsValueList) {
  struct Case {
    int topic;
    bool list;              // the list layout (else text only)
    int choose;             // entry chosen before OK, -1 none
    const char* decimal;    // "." or ","
    const char* expected;   // the field afterwards
  };
  const Case cases[] = {
      {1, false, -1, ",", "puvodni"},  // one entry: text only, OK returns nothing
      {2, true, -1, ",", "0,5"},       // first entry preselected, '.' made ','
      {2, true, 1, ".", "1.25"},       // second entry, trimmed, ',' made '.'
      {2, true, 1, ",", "1,25"},
      {3, false, -1, ",", "puvodni"},  // HelpOnly
      {4, false, -1, ",", "puvodni"},  // hl1 "*"
      {5, false, -1, ",", "puvodni"},  // hl1 empty
      {6, true, 1, ".", "20"},         // the line without a blank ends the list
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "topic " << c.topic << " choose " << c.choose << " " << c.decimal);
    state.DecimalPointIsDot = std::string(c.decimal) == ".";
    const auto answer = ask(c.topic, [&](frmHELP& h) {
      EXPECT_EQ(listShown(h), c.list);
      EXPECT_EQ(h.txtHelp.height(), c.list ? 3525 : 4485);
      EXPECT_FALSE(h.Label2.caption().empty());
      if (c.list) EXPECT_EQ(h.lstHelp.listIndex(), 0);
      if (c.choose >= 0) ui::choose(h.lstHelp, c.choose);
      ui::click(h.cmdOK);
    });
    EXPECT_EQ(answer.text, c.expected);
    EXPECT_EQ(answer.changed, std::string(c.expected) != "puvodni");
  }
}

TEST_F(FieldHelpTest, EnterInTheHelpTextIsOk) {
  state.DecimalPointIsDot = false;
  const auto answer = ask(2, [](frmHELP& h) {
    EXPECT_EQ(h.activeControl(), &h.txtHelp);
    ui::key(h, kReturn);
  });
  EXPECT_EQ(answer.text, "0,5");
}

TEST_F(FieldHelpTest, ListKeepsValuesDescriptionsAndSectionCaptionsInStep) {
  ask(7, [](frmHELP& h) {
    ASSERT_EQ(h.lstHelp.listCount(), 4);
    EXPECT_EQ(h.lstHelp.list(0), "před oddílem");
    EXPECT_EQ(h.Label4.caption(), "  ");  // before the first section: two blanks
    ui::choose(h.lstHelp, 2);
    EXPECT_EQ(h.lstValue.text(), "3");
    EXPECT_EQ(h.Label4.caption(), "  Lehké");
    ui::choose(h.lstHelp, 3);
    EXPECT_EQ(h.Label4.caption(), "  Těžké");
    EXPECT_FALSE(h.cmbInfo.visible());
    ui::click(h.cmdNavrat);
  });
  const auto entries = ReadHelpValueList([](int n) { return "v" + std::to_string(n) + " popis"; });
  EXPECT_EQ(entries.size(), 90u);  // the list ends after hl90 in any case
}

TEST_F(FieldHelpTest, EveryEndingButOkLeavesTheFieldAndThePositionIsKept) {
  const std::function<void(frmHELP&)> endings[] = {
      [](frmHELP& h) { ui::click(h.cmdNavrat); },
      [](frmHELP& h) { ui::key(h, kEscape); },
      [](frmHELP& h) { ui::closeBox(h); },
  };
  for (const auto& end : endings) {
    const auto answer = ask(2, [&](frmHELP& h) {
      ui::choose(h.lstHelp, 1);
      end(h);
    });
    EXPECT_EQ(answer.text, "puvodni");
    EXPECT_FALSE(answer.changed);
  }
  EXPECT_NE(setting("Settings", "frmHelp_Left"), "<none>");
  EXPECT_NE(setting("Settings", "frmHelp_Top"), "<none>");
}

TEST_F(FieldHelpTest, ALockedControlKeepsItsValueAndThePageIsTold) {
  const auto answer = ask(2, [](frmHELP& h) { ui::click(h.cmdOK); }, true);
  EXPECT_EQ(answer.text, "puvodni");
  EXPECT_FALSE(answer.changed);
  EXPECT_TRUE(answer.refusedLocked);
}

TEST_F(FieldHelpTest, ZoneHeatCapacityListOnlyPerSquareMetreOfFloor) {
  for (const char* unit : {"kJ/(m2K)", " kJ/(m2K) ", "MJ/K", ""}) {
    SCOPED_TRACE(unit);
    const bool per_floor = std::string(unit).find("kJ") != std::string::npos;
    const auto answer = ask(
        kZoneHeatCapacityTopic,
        [&](frmHELP& h) {
          EXPECT_EQ(h.lstHelp.enabled(), per_floor);
          EXPECT_EQ(h.lstHelp.listCount(), per_floor ? 2 : 0);
          EXPECT_EQ(h.Shape5[0].visible(), per_floor);
          ui::click(h.cmdOK);
        },
        false, unit);
    EXPECT_EQ(answer.text, per_floor ? "80" : "puvodni");
  }
}

TEST_F(FieldHelpTest, MissingDatabaseOrTopicWarnsAndChangesNothing) {
  host.expectMsgBox(vbf::Title("Upozornění"),
                    vbf::Text("Soubor nápověd HELP32.MDB není v adresáři programu!\r\nNápovědu nelze zobrazit."),
                    vbf::Icon{vbf::MsgIcon::Exclamation});
  auto answer = ShowFieldHelpWindow(rt, state, {2, "puvodni"}, tmp.path() / "HELP32.MDB");
  EXPECT_EQ(answer.text, "puvodni");
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::Text("Pravděpodobně poškozený soubor nápověd!"),
                    vbf::Icon{vbf::MsgIcon::Exclamation});
  answer = ShowFieldHelpWindow(rt, state, {999, "puvodni"}, kHelp);
  EXPECT_EQ(answer.text, "puvodni");
  EXPECT_EQ(host.beeps(), 2);
}

TEST_F(FieldHelpTest, DiagramTopicsOpenTheirDrawing) {
  struct Case {
    int topic;
    const char* window;   // nullptr: no diagram button
    bool horizon;
  };
  for (const Case c : {Case{44, "frmShow", true}, Case{45, "frmShow", false}, Case{344, "frmShow2", false},
                       Case{347, "frmShow2", false}, Case{3, nullptr, false}}) {
    SCOPED_TRACE(c.topic);
    int shown = 0;
    if (c.window) {
      host.onModal(c.window, [&](Form& f) {
        ++shown;
        if (auto* show = dynamic_cast<frmShow*>(&f)) {
          EXPECT_EQ(show->Image1.visible(), c.horizon);
          EXPECT_EQ(show->Image2.visible(), !c.horizon);
        }
        EXPECT_EQ(f.caption(), "Objasňující schéma");
        EXPECT_EQ(f.ctl<vbf::CommandButton>("cmdOK").caption(), "OK");
        EXPECT_EQ(f.border(), vbf::FormBorder::FixedDialog);
        ui::click(f.ctl<vbf::CommandButton>("cmdOK"));
        EXPECT_FALSE(f.loaded());  // OK unloads it: the next opening loads it anew
      });
    }
    ask(c.topic, [&](frmHELP& h) {
      EXPECT_EQ(h.cmdShow.visible(), c.window != nullptr);
      if (c.window) {
        ui::click(h.cmdShow);
        ui::click(h.cmdShow);  // a second opening shows the same drawing and texts again
      }
      EXPECT_TRUE(h.loaded());  // the help stays open under the diagram
      ui::click(h.cmdNavrat);
    });
    EXPECT_EQ(shown, c.window ? 2 : 0);
  }
}

TEST_F(FieldHelpTest, ListFramesFollowTheScreenResolution) {
  for (const auto [dpi, height] : {std::pair{96, 339}, {110, 325}, {120, 315}, {144, 315}, {72, 339}}) {
    host.screenInfo().dpi = dpi;
    frmHELP h(rt, state);
    h.load();
    EXPECT_EQ(h.Shape5[0].height(), height) << dpi;
    EXPECT_EQ(h.Shape5[1].height(), height) << dpi;
    h.unload();
  }
}

TEST_F(FieldHelpTest, TopicListFindsTitlesAndTheTopicOfATitle) {
  const auto topics = HelpTopicsOf(kHelp, {9, 44, 1000});
  ASSERT_EQ(topics.size(), 2u);
  EXPECT_EQ(topics[0].title, "Horizont");
  EXPECT_EQ(topics[1].title, "Pilíř d'Alembert");
  EXPECT_EQ(HelpTopicByTitle(kHelp, "Pilíř d'Alembert"), 9);
  EXPECT_EQ(HelpTopicByTitle(kHelp, "Neznámá"), std::nullopt);
  EXPECT_TRUE(HelpTopicsOf(tmp.path() / "chybi.mdb", {1}).empty());
}

// F1 in a dialog writes the picked value as a page does: into a text box (its Change runs), and into
// a list that offers only its entries when the value is one of them; any other value leaves the list.
TEST_F(FieldHelpTest, DialogHelpWritesThePickedValueIntoTextBoxesAndLists) {
  state.DecimalPointIsDot = false;
  vbf::Form dialog(rt, "frmHelpCheck");
  vbf::TextBox box(dialog, "txtNumb");
  vbf::ComboBox offered(dialog, "cmbPodil"), other(dialog, "cmbUmisteni");
  for (vbf::ComboBox* list : {&offered, &other}) {
    list->setStyle(vbf::ComboStyle::DropDownList);
    list->addItem("0,5");
  }
  offered.addItem("1,25");
  other.addItem("2");
  for (vbf::Control* c : std::initializer_list<vbf::Control*>{&box, &offered, &other}) c->setTag("2");
  WireDialogFieldHelp(dialog, &state, kHelp);
  dialog.show();
  int changes = 0;
  box.Change += [&changes] { ++changes; };
  const auto pick = [&](vbf::Control& field, int entry) {
    host.onModal("frmHELP", [entry](Form& f) {
      auto& h = dynamic_cast<frmHELP&>(f);
      ui::choose(h.lstHelp, entry);
      ui::click(h.cmdOK);
    });
    ASSERT_TRUE(field.setFocus());
    ui::key(dialog, vbf::key::F1);
  };
  pick(box, 1);
  EXPECT_EQ(box.text(), "1,25");
  EXPECT_EQ(changes, 1);
  pick(offered, 1);
  EXPECT_EQ(offered.listIndex(), 1);
  other.setListIndex(1);
  pick(other, 1);  // "1,25" is none of its entries
  EXPECT_EQ(other.listIndex(), 1);
}

TEST_F(FieldHelpTest, ShippedHelpDatabaseIsFoundAndHoldsItsTopics) {
  const auto shipped = HelpDatabaseFile();
  ASSERT_TRUE(shipped.has_value());
  EXPECT_EQ(HelpTopicsOf(*shipped, {13, 44, 45, 46}).size(), 4u);
}

}  // namespace
}  // namespace dialogs::testing
