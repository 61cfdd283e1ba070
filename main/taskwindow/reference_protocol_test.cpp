/*
 * Checks the reference building protocol at three levels: the required average transmittance as a
 * number, the RTF lines made from hand-filled data, and the whole command from an XML results file
 * to the file handed to the viewer. The first two call the functions directly and need no window.
 * The last runs on a fixture that answers the dialogs, records message boxes and catches process
 * starts, so that the written file, the messages and the started viewer can be compared with what
 * each input should give.
 */
#include "main/taskwindow/reference_protocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "calc/protocol/protocol_columns.h"
#include "main/calculators/frm_csn_te.h"
#include "main/taskwindow/mdichild_hestu.h"
#include "main/taskwindow/module_launch.h"
#include "main/taskwindow/reference_protocol_dialog.h"
#include "main/taskwindow/results_xml_test_support.h"
#include "main/taskwindow/task_window_test_fixture.h"
#include "platform/forms/ui.h"
#include "platform/text/cp1250.h"

namespace taskwindow {
namespace {

using vbf::Contains;
using vbf::MsgResult;
using vbf::Title;

// The start of an ordinary line: \fs counts half points, so 18 is 9 pt. T below parts the columns,
// and the expected rows are put together from the two.
const std::string P18 = "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab ";
const std::string T = " \\tab ";

// Without the Tim correction the result is the lower of the starting value and the limit for the
// building type. Residential buildings have the limit 0.5 whatever their shape.
TEST(RequiredAverageTransmittanceTest, LimitByBuildingTypeAndTimCorrection) {
  struct Case {
    bool residential;
    float area, volume, tim, expected;
  };
  // For other buildings the expected limits fit 0.30 + 0.15 / (A/V), with A/V held between 0.2 and
  // 1: 500/1000 gives 0.60, 150/1000 counts as 0.2 and gives 1.05, 1200/1000 counts as 1 and gives
  // 0.45. Tim of 18 and 22 still gives the plain limit; just outside, the factor is 16 / (Tim -
  // 4), so 17.9 divides by 13.9 and 22.1 by 18.1.
  const Case cases[] = {
      {true, 500, 1000, 20, 0.5f},            {false, 150, 1000, 20, 1.05f},
      {false, 500, 1000, 20, 0.60f},          {false, 1200, 1000, 20, 0.45f},
      {false, 200, 1000, 20, 1.05f},          {false, 1000, 1000, 20, 0.45f},
      {true, 500, 1000, 18, 0.5f},            {true, 500, 1000, 22, 0.5f},
      {true, 500, 1000, 17.9f, 0.5f * 16 / 13.9f}, {true, 500, 1000, 22.1f, 0.5f * 16 / 18.1f},
      {true, 500, 1000, 10, 0.5f * 16 / 6},
  };
  for (const Case& c : cases) {
    ReferenceBuildingData data;
    // Higher than every limit in the table, so the limit decides each case.
    data.uem_n20 = 2.0f;
    data.envelope_area = c.area;
    data.volume = c.volume;
    EXPECT_NEAR(RequiredAverageTransmittance(data, {-15, c.tim, c.residential}), c.expected, 1e-5)
        << c.residential << " " << c.area << " " << c.tim;
  }
  ReferenceBuildingData low;
  low.uem_n20 = 0.3f;
  low.envelope_area = 500;
  low.volume = 1000;
  EXPECT_FLOAT_EQ(RequiredAverageTransmittance(low, {-15, 20, true}), 0.3f);  // the starting value is lower
}

// Each row stands for a case of the table: a plain wall, a construction with UN,20 of 0 that gets
// no row, a curtain wall given as a whole and again as its two marked parts, and a floor whose
// loss is reduced. The whole curtain wall serves as a heading, so its 30 W/K must not enter the
// sum beside its parts.
ReferenceBuildingData SmallBuilding() {
  ReferenceBuildingData data;
  data.building_name = "Rodinný dům {A}";
  data.constructions = {
      {"Obvodová stěna", "WALL", 1234.5f, 0.3f, 370.35f},
      {"Bez požadavku", "WALL", 10, 0, 0},
      {"Fasáda LOP", "CURTAIN_WALL", 20, 1.5f, 30},
      {"Fasáda LOP - @#$TRANSPARENT@#$", "CURTAIN_WALL", 15, 1.5f, 22.5f},
      {"Fasáda LOP - @#$OPAQUE@#$", "CURTAIN_WALL", 5, 0.3f, 0.75f},
      {"Podlaha na terénu", "FLOOR", 100, 0.45f, 27},
  };
  data.uem_n20 = 0.9f;
  // Larger than the listed areas together, which shows that the sum row writes this value and does
  // not add up the rows. With the volume below it gives A/V = 0.5.
  data.envelope_area = 1500;
  data.volume = 3000;
  return data;
}

TEST(ReferenceProtocolLinesTest, RowsSumAndRequirement) {
  const std::vector<std::string> lines = ReferenceProtocolLines(SmallBuilding(), {-15, 20, false}, ',');
  ASSERT_GE(lines.size(), 20u);
  EXPECT_EQ(lines[0], "{\\rtf1");
  // Only the two ends of the long list of tab stops are compared: its first 24 characters and its
  // last 14.
  EXPECT_EQ(lines[2].substr(0, 24), "\\pard\\tx0\\tx300\\tx600\\tx");
  EXPECT_EQ(lines[2].substr(lines[2].size() - 14), "\\tx7800\\tx8100");
  EXPECT_EQ(lines[4], "\\par \\plain\\f5\\fs22\\b\\ql\\ulnone \\tab\\highlight5\\cf4 \\tab PARAMETRY REFERENČNÍ BUDOVY "
                      "PODLE ČSN 730540-2 (2011) \\tab\\tab\\tab\\tab\\highlight0\\cf0 ");
  EXPECT_EQ(lines[6], P18 + "Kalorin 2023 OXA");
  // A brace in the name must not close the document's group.
  EXPECT_EQ(lines[9], P18 + "Označení budovy:" + T + "Rodinný dům \\{A\\}");

  // This line sets the column stops of the table and occurs once the rows begin, so it serves as
  // the anchor; the ten lines after it are compared as a block.
  const auto from = std::find(lines.begin(), lines.end(), "\\pard\\tx0\\tx300\\tx4050\\tx5700\\tx7000\\tx8100");
  ASSERT_NE(from, lines.end());
  const std::vector<std::string> rows(from + 1, from + 11);
  // The third number is the loss divided by area and U-value: 0.75 / (5 * 0.3) = 0.50 for the
  // opaque part and 27 / (100 * 0.45) = 0.60 for the floor. Thermal bridges are 0.02 * 1500 = 30.
  // The sum is 370.35 + 22.5 + 0.75 + 27 + 30 = 450.60.
  const std::vector<std::string> expected = {
      P18 + "Obvodová stěna" + T + "1 234,50" + T + "0,30" + T + "1,00" + T + " 370,35",
      P18 + "Fasáda LOP:",
      P18 + "- průsvitná část LOP" + T + " 15,00" + T + "1,50" + T + "1,00" + T + " 22,50",
      P18 + "- neprůsvitná část LOP" + T + " 5,00" + T + "0,30" + T + "0,50" + T + " 0,75",
      P18 + "Podlaha na terénu" + T + " 100,00" + T + "0,45" + T + "0,60" + T + " 27,00",
      "\\par \\plain\\f5\\fs4\\ql\\ulnone \\tab ",  // no openings to replace: no gap before them
      P18 + "Tepelné vazby" + T + "  ---" + T + " ---" + T + " ---" + T + " 30,00",
      "\\par \\plain\\f5\\fs2\\ql\\ulnone \\tab ",
      // The curtain wall heading and the construction without a requirement add nothing.
      "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\b Součet:" + T + "1 500,00" + T + T + T + " 450,60",
      P18,
  };
  EXPECT_EQ(rows, expected);
  // The closing lines are counted from the end, so these checks do not depend on the number of
  // construction rows.
  EXPECT_EQ(lines[lines.size() - 5], "\\par \\plain\\f5\\fs6\\ql\\ulnone \\tab ");
  // A/V of 0.5 limits other buildings to 0.60, below the 0.9 of the data, and Tim of 20 needs no
  // correction.
  EXPECT_EQ(lines[lines.size() - 4],
            "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\b Požadovaný prům. součinitel prostupu tepla Uem,N:" + T +
                "0,60 W/(m2K)");
  EXPECT_EQ(lines.back(), "\\par }");
}

// Rows whose losses end in half a hundredth: each rounded on its own they would make 0,01 W/K more
// than the sum as written; as one set they make it, the earlier row taking the hundredth.
TEST(ReferenceProtocolLinesTest, RowsAsWrittenMakeTheSumAsWritten) {
  ReferenceBuildingData data = SmallBuilding();
  // The exact losses are 193.095, 91.125 and 36, and the bridges add 0.02 * 854.4 = 17.088, in all
  // 337.308, written 337,31. Rounded singly, 193.10 + 91.13 + 36.00 + 17.09 would make 337.32, so
  // the window is written as 91,12.
  data.constructions = {{"Obvodová stěna", "WALL", 643.65f, 0.3f, 193.095f},
                        {"Okno", "WINDOW", 60.75f, 1.5f, 91.125f},
                        {"Střecha", "ROOF", 150, 0.24f, 36}};
  data.envelope_area = 854.4f;
  const std::vector<std::string> lines = ReferenceProtocolLines(data, {-15, 20, true}, ',');
  const auto from = std::find(lines.begin(), lines.end(), "\\pard\\tx0\\tx300\\tx4050\\tx5700\\tx7000\\tx8100");
  ASSERT_NE(from, lines.end());
  const std::vector<std::string> rows(from + 1, from + 8);
  const std::vector<std::string> expected = {
      P18 + "Obvodová stěna" + T + " 643,65" + T + "0,30" + T + "1,00" + T + " 193,10",
      P18 + "Okno" + T + " 60,75" + T + "1,50" + T + "1,00" + T + " 91,12",
      P18 + "Střecha" + T + " 150,00" + T + "0,24" + T + "1,00" + T + " 36,00",
      "\\par \\plain\\f5\\fs4\\ql\\ulnone \\tab ",
      P18 + "Tepelné vazby" + T + "  ---" + T + " ---" + T + " ---" + T + " 17,09",
      "\\par \\plain\\f5\\fs2\\ql\\ulnone \\tab ",
      "\\par \\plain\\f5\\fs18\\ql\\ulnone \\tab\\b Součet:" + T + " 854,40" + T + T + T + " 337,31",
  };
  EXPECT_EQ(rows, expected);
}

// A name of sixty and more characters is cut to what ends before the area column, so that its row's
// numbers stand on the stops of the rows above and below it; a short name stays whole.
TEST(ReferenceProtocolLinesTest, LongNameKeepsItsRowOnTheColumns) {
  // The name holds accented letters, so a cut must also fall between whole characters, not only at
  // the right width.
  const std::string long_roof = "Šikmá střecha nad obytným podkrovím, minerální vlna mezi krokvemi a pod nimi, WWW";
  ReferenceBuildingData data = SmallBuilding();
  data.constructions = {{"Obvodová stěna", "WALL", 100, 0.3f, 30},
                        {long_roof, "ROOF", 80, 0.24f, 19.2f},
                        {std::string(70, 'W'), "ROOF", 10, 0.24f, 2.4f},
                        {"Podlaha na terénu", "FLOOR", 100, 0.45f, 27}};
  // The second row has no requirement and so gets no line of its own; only the opening's name is
  // measured.
  data.replaced_openings = {{long_roof, "", 40, 1.5f, 60}, {"", "", 0, 0, 0}};
  const std::vector<std::string> lines = ReferenceProtocolLines(data, {-15, 20, true}, ',');
  const auto from = std::find(lines.begin(), lines.end(), "\\pard\\tx0\\tx300\\tx4050\\tx5700\\tx7000\\tx8100");
  ASSERT_NE(from, lines.end());
  struct Row {
    std::size_t at;
    std::string prefix;
    int half_points;
    std::string whole;  // the name as given
  };
  const Row rows[] = {{1, P18, 18, "Obvodová stěna"},
                      {2, P18, 18, long_roof},
                      {3, P18, 18, std::string(70, 'W')},
                      {4, P18, 18, "Podlaha na terénu"},
                      {6, "\\par \\plain\\f5\\fs14\\ql\\ulnone \\tab ", 14, long_roof}};
  for (const Row& row : rows) {
    const std::string& line = *(from + static_cast<long>(row.at));
    ASSERT_EQ(line.substr(0, row.prefix.size()), row.prefix) << line;
    // The name as written runs from the end of the prefix to the first tab after it.
    const std::size_t tab = line.find(" \\tab", row.prefix.size());
    ASSERT_NE(tab, std::string::npos) << line;
    const std::string name = line.substr(row.prefix.size(), tab - row.prefix.size());
    EXPECT_FALSE(name.empty()) << line;
    // What was written must be the beginning of the given name, so text may be dropped only at the
    // end.
    EXPECT_EQ(row.whole.substr(0, name.size()), name) << line;
    // The name and the blank before the tab end short of the area stop, so the tab reaches it.
    EXPECT_LT(300 + calc::ProtocolTextTwips(name + " ", {row.half_points}), 4050) << line;
    // The size counts UTF-8 bytes. Both short names stay below 20 even with their accented
    // letters, and they must come out uncut.
    if (row.whole.size() < 20) {
      EXPECT_EQ(name, row.whole);
    }
  }
}

TEST(ReferenceProtocolLinesTest, ReplacedOpeningsAndNoVolume) {
  ReferenceBuildingData data = SmallBuilding();
  data.replaced_openings = {{"Nezapočitatelné výplně otvorů (nad 50% plochy fasád)", "", 40, 1.5f, 60},
                            {"Náhradní stěny místo nezapočitatelných výplní otvorů", "", 40, 0, 0}};
  // Without a volume there is no A/V to take a limit from. The rest of the protocol must still be
  // written, only without the line of the required value.
  data.volume = 0;
  const std::vector<std::string> lines = ReferenceProtocolLines(data, {-15, 20, true}, '.');
  const auto gap = std::find(lines.begin(), lines.end(), "\\par \\plain\\f5\\fs4\\ql\\ulnone \\tab ");
  ASSERT_NE(gap, lines.end());
  // The name is set smaller and \fs18 after the tab brings the numbers back to the size of the
  // other rows. The factor is 60 / (40 * 1.5) = 1.00. The point as separator comes from the last
  // argument.
  EXPECT_EQ(*(gap + 1), "\\par \\plain\\f5\\fs14\\ql\\ulnone \\tab Nezapočitatelné výplně otvorů (nad 50% plochy "
                        "fasád) \\tab\\fs18  40.00" + T + "1.50" + T + "1.00" + T + " 60.00");
  EXPECT_EQ(*(gap + 2), "\\par \\plain\\f5\\fs4\\ql\\ulnone \\tab ");  // the walls have no requirement
  EXPECT_NE(std::find(lines.begin(), lines.end(), P18 + "Typ budovy:" + T + "nová obytná budova"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), P18 + "Objem vytápěných zón budovy V:" + T + "0.0 m3"), lines.end());
  for (const auto& line : lines) EXPECT_EQ(line.find("tepla Uem,N:"), std::string::npos) << line;
}

// Opens the task "Dum" and catches every process start, so that the command runs to its end
// without a real viewer.
class ReferenceProtocolTest : public TaskWindowTest {
 protected:
  void SetUp() override {
    window = &OpenTask("Dum");
    state.binFolder = (dir.path() / "bin").string();
    state.DecimalPointIsDot = false;
    // An empty file is enough to stand for the viewer program, since the start itself is answered
    // by the handler below.
    Write(dir.path() / "bin" / "Kalorin2023ED", "");
    host.onProcess("*", [this](const std::vector<std::string>& argv) {
      // The argument after the program name is the file to show. Tests compare this list to see
      // whether the viewer was started, and with what.
      started.push_back(argv.at(1));
      return true;
    });
  }
  // Ends in the dot, so that an extension such as "EXM" or "REF" can be appended directly.
  std::string base() const { return (tasks / "Dum.").string(); }
  // Writes results the command accepts: one wall with 100 * 0.3 = 30 W/K and A/V = 500 / 1000. The
  // parameters change only what the refusal tests need, the starting Uem,N,20 and the version. The
  // blanks around the building's name check that it is trimmed.
  void WriteResults(const std::string& uem_n20 = "0.45", const std::string& version = "2023.0") {
    WriteResultsXml(base() + "EXM",
                    "<Name> Dům </Name><Temperatures><Te_design>-15</Te_design><TiM_mean>20.5</TiM_mean></Temperatures>"
                    "<evlBuilding><Constructions><TotNumber>1</TotNumber><Constr1><GroupCode>WALL</GroupCode>"
                    "<Name>Stěna</Name><Area>100</Area><UN20>0.3</UN20><HtN20>30</HtN20></Constr1></Constructions>"
                    "</evlBuilding><CSN_730540><UemN20>" + uem_n20 + "</UemN20></CSN_730540>"
                    "<EnvelopeArea><A>500</A></EnvelopeArea><Volume>1000</Volume>",
                    version);
  }
  MDIchildHestu* window = nullptr;
  std::vector<std::string> started;
};

TEST_F(ReferenceProtocolTest, DialogChoiceIsWrittenAndShown) {
  WriteResults();
  std::string proposed_te, proposed_tim;
  // The handler plays the user while the dialog is shown. What was proposed is copied out first,
  // because the later steps overwrite both boxes.
  host.onModal("frmSelRef", [&](vbf::Form& form) {
    auto& dialog = dynamic_cast<frmSelRef&>(form);
    proposed_te = dialog.txtNumber[0].text();
    proposed_tim = dialog.txtNumber[1].text();
    // The interior temperature is explained under its box, in full view.
    EXPECT_EQ(dialog.lblTimNote.caption().rfind("Převažující návrhová vnitřní teplota v hodnocené budově", 0), 0u);
    EXPECT_TRUE(dialog.lblTimNote.visible());
    EXPECT_GE(dialog.lblTimNote.top(), dialog.txtNumber[1].top() + dialog.txtNumber[1].height());
    EXPECT_LE(dialog.lblTimNote.top() + dialog.lblTimNote.height(), dialog.fraTyp.top());
    // "..." opens the table of design temperatures: "Storno" there leaves the box, a district fills it.
    EXPECT_EQ(dialog.imgHelpTTe.caption(), "...");
    // The handler for the inner table is set anew before each click on "...", first to cancel and
    // then to accept.
    host.onModal("frmCSNTe", [](vbf::Form& f) { vbf::ui::click(dynamic_cast<calculators::frmCSNTe&>(f).cmdZrusit); });
    vbf::ui::click(dialog.imgHelpTTe);
    EXPECT_EQ(dialog.txtNumber[0].text(), "-15,0");
    std::string district;
    host.onModal("frmCSNTe", [&district](vbf::Form& f) {
      auto& table = dynamic_cast<calculators::frmCSNTe&>(f);
      vbf::ui::click(table.cmdOK);
      // The table's own text is kept for the comparison, so the test does not depend on which
      // district is preselected.
      district = table.txtTe.text();
    });
    vbf::ui::click(dialog.imgHelpTTe);
    EXPECT_EQ(dialog.txtNumber[0].text(), district);
    EXPECT_EQ(form.activeControl(), &dialog.txtNumber[0]);
    EXPECT_NE(district.find('-'), std::string::npos);
    // The "x" is refused by the box and -10 remains, which is warmer than the limit and ends up as
    // -12 in the protocol.
    vbf::ui::type(dialog.txtNumber[0], "-10x");  // number keys only
    // Below the lowest interior temperature, so that 10 is written.
    vbf::ui::type(dialog.txtNumber[1], "8");
    vbf::ui::click(dialog.optE1[1]);
    vbf::ui::click(dialog.cmdOK);
  });
  WriteReferenceBuildingProtocol(*window);
  EXPECT_EQ(proposed_te, "-15,0");
  EXPECT_EQ(proposed_tim, "20,5");
  // Exactly one start, with the new protocol as its argument.
  EXPECT_EQ(started, std::vector<std::string>{base() + "REF"});
  // The file is in code page 1250 while the expected texts here are UTF-8, so it is converted
  // before the search. The \r\n in the searched texts also checks the line ends.
  const std::string text = platform::text::utf8_from_cp1250(Read(base() + "REF"));
  EXPECT_NE(text.find(P18 + "Označení budovy:" + T + "Dům\r\n"), std::string::npos);
  EXPECT_NE(text.find("Te:" + T + "-12,0 C\r\n"), std::string::npos);  // warmer than -12 is taken as -12
  EXPECT_NE(text.find("Uem,N:" + T + "10,0 C\r\n"), std::string::npos);
  EXPECT_NE(text.find(P18 + "Typ budovy:" + T + "ostatní budovy\r\n"), std::string::npos);
  // A/V 0.5: limit 0.60, Uem,N,20 0.45 is lower; Tim 10 gives the factor 16 / 6.
  EXPECT_NE(text.find("tepla Uem,N:" + T + "1,20 W/(m2K)\r\n"), std::string::npos);
}

TEST_F(ReferenceProtocolTest, CancelWritesNothingAndKeepsTheEarlierProtocol) {
  WriteResults();
  // The content serves as a marker: opening the file for writing before the choice is known would
  // lose it.
  Write(base() + "REF", "earlier");
  const std::function<void(vbf::Form&)> cancels[] = {
      [](vbf::Form& form) { vbf::ui::click(dynamic_cast<frmSelRef&>(form).cmdZrus); },
      [](vbf::Form& form) { vbf::ui::closeBox(form); },  // the title bar's close box is a cancel too
  };
  // Both ways of cancelling must give the same result, so each runs the whole command again over
  // the same files.
  for (const auto& cancel : cancels) {
    host.onModal("frmSelRef", cancel);
    WriteReferenceBuildingProtocol(*window);
    EXPECT_EQ(Read(base() + "REF"), "earlier");
    EXPECT_TRUE(started.empty());
  }
}

// The four refusals are tried in the order in which the command checks them, each with results
// that pass the checks before it. No dialog handler is set, since none of them gets that far.
TEST_F(ReferenceProtocolTest, UnusableResultsAreRefusedWithTheirMessages) {
  host.expectMsgBox(Title("Upozornění"), vbf::Text("Nejsou k dispozici potřebné údaje!\r\nProveďte prosím znovu výpočet "
                                                   "této úlohy."),
                    MsgResult::OK);
  WriteReferenceBuildingProtocol(*window);

  // The file exists but its element is not closed, so loading fails. The text is the same as for a
  // missing file, but the box carries the critical icon.
  Write(base() + "EXM", "<Building>");
  host.expectMsgBox(Title("Upozornění"), Contains("Nejsou k dispozici potřebné údaje!"),
                    vbf::Icon(vbf::MsgIcon::Critical), MsgResult::OK);
  WriteReferenceBuildingProtocol(*window);

  // The content is complete and only the version differs, so the refusal can come from nothing
  // else.
  WriteResults("0.45", "2022.0");
  host.expectMsgBox(Title("Upozornění"), Contains("nemá aktuální formát"), MsgResult::OK);
  WriteReferenceBuildingProtocol(*window);

  // The boundary value itself, which the command still refuses.
  WriteResults("0.05");
  host.expectMsgBox(Title("Upozornění"), Contains("Uem,N,20."), MsgResult::OK);
  WriteReferenceBuildingProtocol(*window);
  // ShowError gives no sound by itself; the version and the Uem,N,20 refusals each call beep()
  // before it, which accounts for two of the three.
  EXPECT_EQ(host.beeps(), 3);
  EXPECT_FALSE(std::filesystem::exists(base() + "REF"));
  EXPECT_TRUE(started.empty());
}

TEST_F(ReferenceProtocolTest, UnwritableProtocolIsReported) {
  WriteResults();
  // A directory of that name keeps the file from being opened for writing, whatever rights the
  // test runs with.
  std::filesystem::create_directory(base() + "REF");
  host.onModal("frmSelRef", [](vbf::Form& form) { vbf::ui::click(dynamic_cast<frmSelRef&>(form).cmdOK); });
  // The second line of the message is empty, hence the text ending in a line break.
  host.expectMsgBox(Title("Upozornění"), vbf::Text("Chyba při zápisu úlohy na disk!\r\n"), MsgResult::OK);
  WriteReferenceBuildingProtocol(*window);
  // The viewer must not be started after a failed write, although something does exist at the
  // path.
  EXPECT_TRUE(started.empty());
}

}  // namespace
}  // namespace taskwindow
