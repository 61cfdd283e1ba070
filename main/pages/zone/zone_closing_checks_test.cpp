// The checks of all zones before the zone page closes: the questions asked, the answers' effects.
#include "main/pages/zone/zone_closing_checks.h"

#include <gtest/gtest.h>

#include <functional>

#include "main/pages/zone/zone_page_fixture.h"

namespace pages::zone {
namespace {

using common::records::ZoneRecord;
using testing::CompleteZone;

// Stands in for the page's dialogs: it gives scripted answers and keeps the texts for comparison.
// The callbacks hold a pointer to this object, so it must outlive the ClosingDialogs it returns.
struct Recorder {
  std::vector<std::string> asked, refused;
  std::vector<bool> answers;  // for the questions in turn; Yes when they run out
  std::vector<std::pair<int, std::size_t>> reported;  // excluded zone, questions asked by then
  ClosingDialogs dialogs() {
    return {[this](const std::string& m) {
              asked.push_back(m);
              // The text is stored first, so question n reads answers[n - 1]. With {true, false}
              // the third question is past the end and gets Yes.
              return asked.size() > answers.size() || answers[asked.size() - 1];
            },
            [this](const std::string& m) { refused.push_back(m); },
            [this](int zone) { reported.emplace_back(zone, asked.size()); }};
  }
};

// Each case changes two complete zones, runs the checks once and compares questions, result, flags
// and reports.
TEST(ZoneClosingChecksTest, QuestionsAndTheirAnswers) {
  struct Case {
    const char* what;
    std::function<void(std::vector<ZoneRecord>&)> change;
    bool form_control;
    std::vector<bool> answers;
    std::vector<std::string> asked;  // the start of each question
    bool may_close;
    std::vector<int> excluded;
  };
  // The first case shows that the unchanged zones raise no question, so the questions of the other
  // cases come from their changes.
  const Case cases[] = {
      {"complete zones", [](auto&) {}, true, {}, {}, true, {}},
      {"excluded zone without an area", [](auto& z) { z[1].set_u8("Zahrnout", 0); z[1].set_f32("EnVztPlocha", 0); },
       true, {}, {}, true, {}},
      {"no main data, Yes", [](auto& z) { z[1].set_f32("Tim", 0); z[1].set_f32("V", 0); z[1].set_f32("EnVztPlocha", 0); },
       true, {true}, {"Pro zónu č. 2 nebyly vyplněné"}, true, {2}},
      {"no main data, setting off", [](auto& z) { z[1].set_f32("Tim", 0); z[1].set_f32("V", 0); z[1].set_f32("EnVztPlocha", 0); },
       false, {}, {}, true, {2}},
      {"no area, Yes, then the order of the areas",
       [](auto& z) { z[0].set_f32("EnVztPlocha", 0); z[0].set_f32("CistaPodlPlocha", 50); },
       true, {true, true}, {"Na formuláři č. 1 je chybně zadána", "Energeticky vztažná plocha zóny č. 1 je menší"},
       true, {1}},
      {"volume, No", [](auto& z) { z[0].set_f32("V", 0); }, true, {false}, {"Na formuláři č. 1 je chybně zadán objem"},
       false, {}},
      {"warm air at 20 with 23 supply", [](auto& z) { z[0].set_u8("vyt_TypSoustavy", 1); z[0].set_f32("vyt_Ti", 20);
                                                      // The device name is needed: without it the warm-air
                                                      // system would bring the question about a missing
                                                      // device, and this case expects none. 20 + 3 equals
                                                      // 23, and the limit itself is still accepted.
                                                      z[0].set_f32("vyt_TPrivodu", 23); z[0].set_text("vyt_TypVZT", "VZT"); },
       true, {}, {}, true, {}},
      {"warm air at 22.9 with 23 supply", [](auto& z) { z[0].set_u8("vyt_TypSoustavy", 1); z[0].set_f32("vyt_Ti", 22.9f);
                                                        // 22.9 + 3 is 25.9, above the supply of 23, so one
                                                        // question comes. No answer is scripted, so the
                                                        // recorder says Yes and the page may close.
                                                        z[0].set_f32("vyt_TPrivodu", 23); z[0].set_text("vyt_TypVZT", "VZT"); },
       true, {}, {"V zóně č. 1 je v režimu vytápění"}, true, {}},
      {"two zones without a heat source: only the first warned",
       [](auto& z) { z[0].set_text("vyt_Zdroj.Nazev", "", 0); z[1].set_text("vyt_Zdroj.Nazev", "", 0); },
       true, {}, {"Pro zónu č. 1 není zadán žádný zdroj tepla na vytápění"}, true, {}},
      {"heating shares 60 + 50 derived as -10, No",
       [](auto& z) { z[1].set_u8("vyt_PocetSoustav_idx", 2); z[1].set_f32("vyt_PodilSoustavy", 60, 0);
                     // An index of 2 means three systems, and 60 + 50 leaves -10 for the last one.
                     z[1].set_f32("vyt_PodilSoustavy", 50, 1); z[1].set_f32("vyt_PodilSoustavy", -10, 2);
                     // The added systems get sources, so the negative share is the only thing
                     // wrong with the zone.
                     for (int s = 1; s < 3; ++s) z[1].set_text("vyt_Zdroj.Nazev", "Kotel", s); },
       true, {false}, {"V zóně č. 2 má některá soustava vytápění, přípravy teplé vody nebo chlazení záporný podíl"},
       false, {}},
      {"a negative share of a system not in use", [](auto& z) { z[0].set_f32("vyt_PodilSoustavy", -10, 1); },
       true, {}, {}, true, {}},
      {"the only zones excluded", [](auto& z) { z[0].set_u8("Zahrnout", 0); z[1].set_u8("Zahrnout", 0); },
       false, {false}, {"Do výpočtu energetické bilance budovy není zahrnuta ani jedna zóna."}, false, {}},
  };
  for (const Case& c : cases) {
    // Built anew for each case, because the checks clear flags in the records they are given.
    std::vector<ZoneRecord> zones{CompleteZone("Byt"), CompleteZone("Garáž")};
    c.change(zones);
    Recorder rec;
    rec.answers = c.answers;
    const auto result = CheckZonesOnClosing(zones, c.form_control, rec.dialogs());
    EXPECT_EQ(result.mayClose, c.may_close) << c.what;
    EXPECT_EQ(result.excluded, c.excluded) << c.what;
    // This must stop the test on a difference, as the loop below indexes both lists by the
    // expected size.
    ASSERT_EQ(rec.asked.size(), c.asked.size()) << c.what;
    for (std::size_t k = 0; k < c.asked.size(); ++k) {
      // Only the start is compared, which is enough to tell the warnings apart and to see the zone
      // number; the common ending is tested on the next line.
      EXPECT_TRUE(rec.asked[k].starts_with(c.asked[k])) << c.what << ": " << rec.asked[k];
      EXPECT_TRUE(rec.asked[k].ends_with("\r\n\r\nChcete skutečně zavřít aktuální okno?")) << c.what;
    }
    for (int n : c.excluded) EXPECT_EQ(zones[static_cast<std::size_t>(n - 1)].u8("Zahrnout"), 0) << c.what;
    // The callback must have named the same zones, in the same order, as the result lists.
    std::vector<int> reported;
    for (const auto& [zone, questions] : rec.reported) reported.push_back(zone);
    EXPECT_EQ(reported, c.excluded) << c.what;
  }
}

// The page learns of an exclusion as soon as the user agrees to it, before any later question.
TEST(ZoneClosingChecksTest, AnExclusionIsReportedBeforeTheNextQuestion) {
  std::vector<ZoneRecord> zones{CompleteZone("Byt")};
  zones[0].set_f32("EnVztPlocha", 0);
  // Any area above 0 makes the reference area the smaller one, which brings the second question
  // after the exclusion.
  zones[0].set_f32("CistaPodlPlocha", 50);
  Recorder rec;
  // Yes excludes the zone, then No to the second question keeps the page open.
  rec.answers = {true, false};
  EXPECT_FALSE(CheckZonesOnClosing(zones, true, rec.dialogs()).mayClose);
  ASSERT_EQ(rec.asked.size(), 2u);  // the areas, then their order
  // Zone 1 was reported when one question had been asked; a report held back until after the
  // second would give {1, 2}.
  EXPECT_EQ(rec.reported, (std::vector<std::pair<int, std::size_t>>{{1, 1}}));
}

TEST(ZoneClosingChecksTest, DuplicateNamesKeepThePageOpen) {
  // The names differ in case and in outer blanks, yet count as one. The setting is off here, which
  // shows that the name check does not depend on it.
  std::vector<ZoneRecord> zones{CompleteZone("Byt"), CompleteZone(" byt ")};
  Recorder rec;
  EXPECT_FALSE(CheckZonesOnClosing(zones, false, rec.dialogs()).mayClose);
  ASSERT_EQ(rec.refused.size(), 1u);
  EXPECT_TRUE(rec.refused[0].starts_with("Název BYT je použit pro více zón.")) << rec.refused[0];
  // Two empty names are duplicates as well; the empty key leaves two spaces in a row in the
  // message.
  zones = {CompleteZone(""), CompleteZone("")};
  rec.refused.clear();
  EXPECT_FALSE(CheckZonesOnClosing(zones, true, rec.dialogs()).mayClose);
  EXPECT_TRUE(rec.refused.at(0).starts_with("Název  je použit")) << rec.refused[0];
  // Of two repeated names the one of the earlier zone is named.
  zones = {CompleteZone("Byt"), CompleteZone("Sklep"), CompleteZone("Sklep"), CompleteZone("byt")};
  // Emptied so that the count below covers this run alone. Going down the list, Sklep repeats at
  // zone 3 and Byt only at zone 4, so a check that stopped at the first repeat would name the
  // wrong one.
  rec.refused.clear();
  EXPECT_FALSE(CheckZonesOnClosing(zones, true, rec.dialogs()).mayClose);
  ASSERT_EQ(rec.refused.size(), 1u);
  EXPECT_TRUE(rec.refused[0].starts_with("Název BYT je použit")) << rec.refused[0];
}

}  // namespace
}  // namespace pages::zone
