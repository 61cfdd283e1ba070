// The zone page's chart buttons: what they hand the daily course chart, and the refusal without the
// zone's hourly file.
#include "main/pages/zone/zone_hour_charts.h"

#include <gtest/gtest.h>

#include <fstream>

#include "main/pages/servicedialogs/frm_hour_chart.h"
#include "main/pages/zone/zone_page_fixture.h"
#include "testsupport/headless_host.h"

namespace pages::zone {
namespace {

// Runs ShowZoneHourChart on a headless host, once without the zone's hourly file and once with it.
// The expected message box and the modal callback are registered before the call, because the call
// itself triggers them. What the dialog received is read inside that callback, while the dialog
// still exists.
class ZoneHourChartsTest : public testsupport::HeadlessTest {
 protected:
  testing::ZonePageTask task;
  // Drops the base's trailing dot. It is declared after task because members are initialised in
  // declaration order.
  std::string stem = task.base.substr(0, task.base.size() - 1);
};

TEST_F(ZoneHourChartsTest, WithoutTheHourlyFileNoChartOpens) {
  host.expectMsgBox(vbf::Title("Upozornění"),
                    vbf::Text("Soubor s hodinovými provozními údaji neexistuje nebo je poškozen - graf nelze zobrazit."),
                    vbf::Icon{vbf::MsgIcon::Critical}, vbf::MsgResult::OK);
  ShowZoneHourChart(rt, task.services(), stem, 3, 0, kHourChartButtons[0]);
  EXPECT_EQ(host.beeps(), 1);
  EXPECT_TRUE(host.modalForms().empty());
}

TEST_F(ZoneHourChartsTest, EachButtonHandsOverItsFileColumnColourAndTexts) {
  {
    // The inner block closes the stream, so the file is on disk before the call.
    std::ofstream out(stem + "_HodinovaData_Zona12.csv");
    out << "Hour;A\n";
  }
  struct Seen {
    std::string file, column, colour, caption, label;
  } seen;
  // The captions are copied out, since the dialog is a local of ShowZoneHourChart and is gone once
  // that returns.
  host.onModal("frmHourChart", [&seen](vbf::Form& form) {
    auto& chart = dynamic_cast<servicedialogs::frmHourChart&>(form);
    seen = {chart.lblFile.caption(), chart.lblCol.caption(), chart.lblColor.caption(), chart.caption(),
            chart.Label1[2].caption()};
    form.hide();
  });
  const auto find = [](std::string_view name) {
    for (const auto& b : kHourChartButtons)
      if (b.button == name) return b;
    // An unknown name falls back to the first row, whose column 1 fails the column checks below.
    return kHourChartButtons[0];
  };
  ShowZoneHourChart(rt, task.services(), stem, 12, 0, find("cmdMesTV"));
  EXPECT_TRUE(seen.file.ends_with("Dum_HodinovaData_Zona12.csv"));
  EXPECT_EQ(seen.column, "9");
  EXPECT_EQ(seen.caption, "Denní průběh spotřeby teplé vody");
  EXPECT_EQ(seen.label, "Denní průběh spotřeby teplé vody [l/h]:");
  // 155 + 46848 + 13893632 = 13940635, compared as decimal text.
  EXPECT_EQ(seen.colour, std::to_string(155 + 256 * 183 + 65536 * 212));
  EXPECT_EQ(find("cmdMesPrirozVetr").colour(), find("cmdMesNucVetr").colour());
  EXPECT_EQ(find("cmdMesRHMinus").column, 14);
  EXPECT_EQ(find("cmdMesRHMinus").caption, 19752);  // the maximum
}

}  // namespace
}  // namespace pages::zone
