// The task page's field rules (typed text, shown and stored text, message) and the cascades of its
// lists (calculation type, requirement level and requirement, building type, scope, legal form).
#include <filesystem>

#include <gtest/gtest.h>

#include "main/pages/task/task_page_test_fixture.h"
#include "platform/forms/keys.h"
#include "platform/text/fixed_text.h"

namespace pages::testing {
namespace {

using vbf::Contains;
using vbf::Title;
namespace ui = vbf::ui;

using TaskPageFieldTest = TaskPageTest;

TEST_F(TaskPageFieldTest, LoadGivesTheUsageListTwentyRowsAndTheTextButtonsAFlatBorder) {
  auto& p = Open(Base());
  EXPECT_EQ(p.cmbTypVyuziti.dropDownRows(), 20);
  EXPECT_TRUE(p.cmdClimData.flatBorder());
  for (const int i : p.cmdInText.indexes()) EXPECT_TRUE(p.cmdInText[i].flatBorder()) << i;
}

// The texts alone, before a record is shown: the main tabs indented by two blanks, the lists at their
// initial positions (the record's lists at none); the specialist's kind, set last, names its frame.
TEST_F(TaskPageFieldTest, TextsGiveTabCaptionsAndInitialListPositionsBeforeARecordIsShown) {
  frmFilebox1 p(rt, pages.services, Context(Base()));
  p.LoadTaskPageTexts();
  EXPECT_EQ(p.caption(), "Typ hodnocení budovy a okrajové podmínky výpočtu");
  EXPECT_EQ(p.SSTab2.tabCaption(0), "  Klimatické údaje");
  EXPECT_EQ(p.SSTab2.tabCaption(3), "  Energetický specialista");
  EXPECT_EQ(p.SSTab3.tabCaption(0), "Údaje o budově");
  EXPECT_EQ(p.SSTab4.tabCaption(2), "Navržený soubor opatření");
  EXPECT_EQ(p.SSTab1.tabCaption(1), "Měsíční data");
  EXPECT_EQ(p.Frame8.caption(), "Energetický specialista - fyzická osoba:");
  EXPECT_EQ(p.Label2[8].caption().back(), ':');
  EXPECT_EQ(p.cmdLOP.toolTipText(), "Zadání typů LOP v hodnocené budově");
  const struct {
    const vbf::ComboBox& list;
    int count;
    const char* shown;  // nullptr: no entry selected
  } lists[] = {
      {p.cmbUroven, 3, "nová budova s téměř nulovou spotřebou energie"},
      {p.cmbPozadavek, 5, "§ 6 odst. 1"},
      {p.cmbTeren, 3, "otevřená krajina"},
      {p.cmbKryti, 3, "žádné"},
      {p.cmbTypDat, 3, "hodnocenou budovu ve výchozím stavu (tj. bez doporučených změn)"},
      {p.cmbTypBudovy, 3, "rodinný dům"},
      {p.cmbPrvniDen, 7, "pondělí"},
      {p.cmbOchranaBudovy, 3, "bez památkové ochrany"},
      {p.cmbOchranaUzemi, 3, "bez památkové ochrany"},
      {p.cmbSpecialista, 2, "fyzická osoba"},
      {p.cmbTP[0], 3, " "},
      {p.cmbEko[3], 3, " "},
      {p.cmbUcelPENB, 12, nullptr},
      {p.cmbKlimaData, 2, nullptr},
      {p.cmbTypVypoctu, 3, nullptr},
  };
  for (const auto& l : lists) {
    EXPECT_EQ(l.list.listCount(), l.count) << l.list.name();
    if (l.shown) {
      EXPECT_EQ(l.list.text(), l.shown) << l.list.name();
    } else {
      EXPECT_EQ(l.list.listIndex(), -1) << l.list.name();
    }
  }
  EXPECT_EQ(p.cmbUcelPENB.text(), "");
  EXPECT_TRUE(p.cmbTypVypoctu.list(1).starts_with("měsíční  pro ")) << p.cmbTypVypoctu.list(1);
}

// Enter goes from the date to the evaluation's lists below it, to the climate data and the location,
// then down the left column of the boundary conditions and on through the right one, passing over the
// coordinates while they are locked, to the two lists of the surroundings. (The first day of the year
// leaves Enter to its list.)
TEST_F(TaskPageFieldTest, EnterGoesThroughTheFieldsAsShown) {
  auto& p = Open(Base());
  ui::chooseTab(p.SSTab2, 0);
  const auto walk = [&p](vbf::Control& from, const std::vector<const vbf::Control*>& expected) {
    ASSERT_TRUE(from.setFocus()) << from.name();
    for (const vbf::Control* next : expected) {
      ui::key(p, vbf::key::Return);
      EXPECT_EQ(p.activeControl(), next) << next->name() << " " << next->index();
    }
  };
  walk(p.txtString[3], {&p.cmbTypVypoctu, &p.cmbTypBudovy, &p.cmbPrvniDen});
  walk(p.cmbUroven, {&p.cmbPozadavek, &p.cmbKlimaData, &p.txtString[4], &p.txtNumber[3]});
  std::vector<const vbf::Control*> numbers;
  for (const int e : {0, 5, 6, 4, 1, 2})
    if (p.txtNumber[e].enabled()) numbers.push_back(&p.txtNumber[e]);
  numbers.push_back(&p.cmbTeren);
  numbers.push_back(&p.cmbKryti);
  walk(p.txtNumber[3], numbers);
}

TEST_F(TaskPageFieldTest, FieldRulesCutRefuseCleanAndBoundWhatIsTyped) {
  struct Case {
    const char* field;  // "s<n>" one-line text, "n<n>" number
    std::string typed;
    bool pasted;        // set as a whole text rather than typed key by key
    std::string shown;  // after leaving the field
    int beeps;
    const char* message;  // part of the one message expected, or nullptr
  } cases[] = {
      {"s0", "Dům <A&B>", false, "Dům AB", 3, nullptr},
      {"s1", std::string(120, 'x'), true, std::string(100, 'x'), 0, "je 100 znaků"},
      {"s0", "  Vila a&b  ", true, "Vila ab", 1, "nepřípustné znaky"},
      {"s0", "Řádek\r\ndva", true, "Řádek\r\ndva", 0, nullptr},
      {"s3", "1.1.2024, 10:00", false, "1.1.2024, 10:00", 0, nullptr},
      {"n3", "", true, "-11,0", 0, nullptr},
      {"n0", "", true, "0,0", 0, nullptr},
      {"n6", "1,6", false, "2", 0, nullptr},
      {"n6", "20", false, "14", 0, nullptr},
      {"n4", "0,125", false, "0,13", 0, nullptr},
      {"n2", "4x", false, "4,0", 1, nullptr},
  };
  auto& p = Open(Base());
  ui::choose(p.cmbKlimaData, 1);  // the coordinates are open for a locality
  for (const Case& c : cases) {
    const int element = std::atoi(c.field + 1);
    vbf::TextBox& box = c.field[0] == 's' ? p.txtString[element] : p.txtNumber[element];
    ui::click(box);
    const int beeps = host.beeps();
    if (c.message != nullptr) host.expectMsgBox(Contains(c.message));
    if (c.pasted) box.setText(c.typed);
    else ui::type(box, c.typed);
    ui::click(p.txtString[c.field[0] == 's' && element == 1 ? 0 : 1]);
    EXPECT_EQ(box.text(), c.shown) << c.field << " " << c.typed;
    EXPECT_EQ(host.beeps() - beeps, c.beeps) << c.field << " " << c.typed;
    host.verifyDone();
  }
  Close();
  const auto r = ReadRecord(Base());
  EXPECT_EQ(r.text("Zakazka"), std::string(100, 'x'));
  EXPECT_FLOAT_EQ(r.f32("CasovePasmo"), 14.0f);
  EXPECT_FLOAT_EQ(r.f32("RychlostVetru"), 4.0f);
}

TEST_F(TaskPageFieldTest, DescriptionsKeepLineBreaksWarnOverTheRecommendedLengthAndRecallTheLastText) {
  ASSERT_TRUE(state.store.save(shell::kAppKey, "PENB", "PopisKrok1", "Zateplení fasády"));
  auto& p = Open(Base());
  EXPECT_EQ(p.lblZnak.caption(), "0/1500") << "an empty description is counted too";
  EXPECT_EQ(p.lblZnak_1.caption(), "0/700");
  ui::chooseTab(p.SSTab2, 2);
  ui::choose(p.cmbTypDat, 1);
  p.txtPopisSnizeni[0].setText(std::string(481, 'a'));
  EXPECT_TRUE(p.Image1[0].visible());
  EXPECT_TRUE(std::filesystem::is_regular_file(p.Image1[0].picture())) << "the warning picture is a shipped file";
  p.txtPopisSnizeni[0].setText(std::string(480, 'a'));
  EXPECT_FALSE(p.Image1[0].visible());
  ui::click(p.cmdInText[2]);
  EXPECT_EQ(p.txtPopisSnizeni[0].text(), "Zateplení fasády");
  ui::click(p.cmdInText[3]);
  EXPECT_EQ(p.txtPopisSnizeni[1].text(), "") << "a key never stored empties the field";
  ui::chooseTab(p.SSTab2, 1);
  ui::chooseTab(p.SSTab3, 1);
  ui::click(p.txtPopis);
  host.expectMsgBox(Contains("5000 znaků"));
  p.txtPopis.setText(std::string(5001, 'b'));
  EXPECT_EQ(p.txtPopis.text().size(), 5000u);
  EXPECT_EQ(p.lblZnak.caption(), "5000/1500");
  host.expectMsgBox(Contains("1500 znaků"));
  ui::chooseTab(p.SSTab2, 0);
  ui::click(p.txtString[4]);
  Close();
  EXPECT_EQ(state.store.get(shell::kAppKey, "PENB", "PopisBudovy"), std::string(5000, 'b'));
  EXPECT_EQ(state.store.get(shell::kAppKey, "PENB", "PopisKrok2"), "") << "an empty field keeps its key";
}

TEST_F(TaskPageFieldTest, CalculationTypeEnablesTheRequirementsAndResetsTheClimateData) {
  struct Case {
    int type;
    bool requirements;
  } cases[] = {{1, false}, {2, false}, {0, true}};
  auto& p = Open(Base());
  ui::choose(p.cmbKlimaData, 1);  // the coordinates are open for a locality
  for (const Case& c : cases) {
    ui::choose(p.cmbTypVypoctu, c.type);
    EXPECT_EQ(p.cmbUroven.enabled(), c.requirements) << c.type;
    EXPECT_EQ(p.cmbPozadavek.enabled(), c.requirements) << c.type;
    EXPECT_EQ(p.Shape5[2].visible(), c.requirements) << c.type;
    EXPECT_TRUE(p.cmbKlimaData.enabled());
    if (c.type != 0) ui::choose(p.cmbKlimaData, 1);
  }
  EXPECT_EQ(p.cmbKlimaData.listIndex(), 0) << "the hourly type resets the climate data";
  EXPECT_TRUE(p.cmdGaraze.enabled());
}

TEST_F(TaskPageFieldTest, RequirementFollowsTheLevel) {
  struct Case {
    int level, requirement_before, choose_level, choose_requirement, expected;
  } cases[] = {
      {2, 2, 1, -1, 0},   // level 1 with "§ 6 odst. 2 b)" -> "§ 6 odst. 1"
      {2, 0, -1, 1, 0},   // "§ 6 odst. 2 a)" at level 2 goes straight back
      {1, 0, 0, -1, 1},   // level 0 with "§ 6 odst. 1" -> "§ 6 odst. 2 a)"
      {0, 4, 2, -1, 4},   // "bez požadavků" survives
      {2, 4, 0, -1, 4},
  };
  auto& p = Open(Base());
  ui::choose(p.cmbKlimaData, 1);  // the coordinates are open for a locality
  for (const Case& c : cases) {
    p.cmbUroven.setListIndex(c.level);
    p.cmbPozadavek.setListIndex(c.requirement_before);
    if (c.choose_level >= 0) ui::choose(p.cmbUroven, c.choose_level);
    if (c.choose_requirement >= 0) ui::choose(p.cmbPozadavek, c.choose_requirement);
    EXPECT_EQ(p.cmbPozadavek.listIndex(), c.expected) << c.level << " " << c.requirement_before;
  }
}

TEST_F(TaskPageFieldTest, BuildingTypeChoosesTheUseAndScopeShowsTheRecommendationTabs) {
  auto& p = Open(Base());
  ui::choose(p.cmbTypBudovy, 1);
  EXPECT_EQ(p.cmbTypVyuziti.text(), "Bytový dům");
  p.cmbTypVyuziti.setText("bytový dům ");
  ui::choose(p.cmbTypBudovy, 2);
  EXPECT_EQ(p.cmbTypVyuziti.text(), "");
  p.cmbTypVyuziti.setText("Budova pro sport");
  ui::choose(p.cmbTypBudovy, 0);
  ui::choose(p.cmbTypBudovy, 2);
  EXPECT_EQ(p.cmbTypVyuziti.text(), "");
  p.cmbTypVyuziti.setText("Budova pro sport");
  p.cmbTypBudovy.setListIndex(2);
  EXPECT_EQ(p.cmbTypVyuziti.text(), "Budova pro sport");
  p.cmbTypDat.setListIndex(2);
  EXPECT_TRUE(p.SSTab4.visible());
  EXPECT_FALSE(p.SSTab4.tabEnabled(0));
  EXPECT_EQ(p.SSTab4.tab(), 1);
  p.cmbTypDat.setListIndex(0);
  EXPECT_FALSE(p.SSTab4.visible());
}

TEST_F(TaskPageFieldTest, CertificateDateAndProjectBoxesSwitchTheirFields) {
  auto& p = Open(Base());
  EXPECT_FALSE(p.txtString[15].visible()) << "a record without project documentation";
  EXPECT_FALSE(p.txtString[6].enabled());
  p.chkDatum.setValue(0);
  EXPECT_TRUE(p.txtString[6].enabled());
  EXPECT_EQ(p.txtString[6].text(), "");
  p.chkProjekt.setValue(1);
  EXPECT_TRUE(p.txtString[22].visible());
  EXPECT_TRUE(p.Label1[17].visible());
}

// The building's data go column by column as the tab shows them: the certificate's number, its date box
// and purpose, then the address down the left column (town, part, street, number, postcode, period of
// construction) and the right one (cadastral area, plot, use, the two heritage lists). Made in the
// order of their numbers, the address fields went from the house number across to the cadastral
// area and back to the postcode. (Enter stays in the period of construction; Tab goes on.)
TEST_F(TaskPageFieldTest, EnterAndTabGoDownTheBuildingDataColumnByColumn) {
  auto& p = Open(Base());
  ui::chooseTab(p.SSTab2, 1);
  ui::chooseTab(p.SSTab3, 0);
  const auto walk = [&p](int key, const std::vector<const vbf::Control*>& expected) {
    for (const vbf::Control* next : expected) {
      ui::key(p, key);
      EXPECT_EQ(p.activeControl(), next) << next->name() << " " << next->index();
    }
  };
  ASSERT_TRUE(p.txtString[5].setFocus());
  walk(vbf::key::Return, {&p.chkDatum, &p.cmbUcelPENB, &p.txtString[7], &p.txtString[8], &p.txtString[9],
                          &p.txtString[10], &p.txtString[12], &p.txtString[14]});
  walk(vbf::key::Tab, {&p.txtString[11], &p.txtString[13], &p.cmbTypVyuziti, &p.cmbOchranaBudovy,
                       &p.cmbOchranaUzemi});
  ui::key(p, vbf::key::Tab, vbf::key::ShiftMask);
  EXPECT_EQ(p.activeControl(), &p.cmbOchranaBudovy);
}

// Enter stays on the unticked project box; ticked, it goes on into the project fields it opened (the
// box was made after them, and Enter jumped back up to the purpose list).
TEST_F(TaskPageFieldTest, EnterOnTheProjectBoxGoesIntoItsFieldsOnlyWhileTicked) {
  auto& p = Open(Base());
  ui::chooseTab(p.SSTab2, 1);
  ui::chooseTab(p.SSTab3, 2);
  ASSERT_TRUE(p.chkProjekt.setFocus());
  ui::key(p, vbf::key::Return);
  EXPECT_EQ(p.activeControl(), &p.chkProjekt);
  ui::click(p.chkProjekt);
  ASSERT_EQ(p.chkProjekt.value(), 1);
  ui::key(p, vbf::key::Return);
  EXPECT_EQ(p.activeControl(), &p.txtString[15]);
}

TEST_F(TaskPageFieldTest, PurposeTextIsCutOnceAndLosesReservedCharacters) {
  auto& p = Open(Base());
  ui::chooseTab(p.SSTab2, 1);
  ui::click(p.cmbUcelPENB);
  host.expectMsgBox(Title("Upozornění"), Contains("je 100 znaků"));
  p.cmbUcelPENB.setText(" " + std::string(149, 'p'));
  EXPECT_EQ(p.cmbUcelPENB.text(), std::string(100, 'p'));
  p.cmbUcelPENB.setText("Prodej, nájem & jiné");
  host.expectMsgBox(Title("Informace"), Contains("nepřípustné znaky"));
  ui::click(p.txtString[5]);
  EXPECT_EQ(p.cmbUcelPENB.text(), "Prodej nájem  jiné");
}

TEST_F(TaskPageFieldTest, LegalFormTakesTheSpecialistFromTheOptionsOnlyForBothForms) {
  state.options.InsertSpecialist = true;
  for (const auto& [key, value] : {std::pair{"SpecType", "2"}, {"SpecNameP", " Jan Novák "}, {"SpecNameC", "Energie s.r.o."},
                                   {"SpecRespPerson", "Eva Malá"}})
    ASSERT_TRUE(state.store.save(shell::kAppKey, shell::kSettingsSection, key, value));
  auto& p = Open(Base());
  EXPECT_EQ(p.txtString[23].text(), "Jan Novák") << "a new task takes the natural person";
  ui::chooseTab(p.SSTab2, 3);
  ui::choose(p.cmbSpecialista, 1);
  EXPECT_EQ(p.txtString[23].text(), "Energie s.r.o.");
  EXPECT_EQ(p.txtString[29].text(), "Eva Malá");
  EXPECT_TRUE(p.Frame9.visible());
  EXPECT_EQ(p.Label3[37].top(), 6240);
  ui::choose(p.cmbSpecialista, 0);
  EXPECT_EQ(p.txtString[23].text(), "Jan Novák");
  EXPECT_EQ(p.txtString[29].text(), "Eva Malá") << "the designated person stays (hidden)";
  ASSERT_TRUE(state.store.save(shell::kAppKey, shell::kSettingsSection, "SpecType", "0"));
  p.txtString[23].setText("Vlastní");
  ui::choose(p.cmbSpecialista, 1);
  EXPECT_EQ(p.txtString[23].text(), "Vlastní");
  EXPECT_EQ(p.Label3[28].caption(), "Obchodní firma:");
}

// A new task takes the form the options name: a legal person with the company's data and its
// designated person (trimmed, a missing key empty); a stored task keeps its own specialist.
TEST_F(TaskPageFieldTest, NewTaskTakesTheSpecialistOfTheOptionsLegalForm) {
  state.options.InsertSpecialist = true;
  for (const auto& [key, value] : {std::pair{"SpecType", "1"}, {"SpecNameP", "Jan Novák"}, {"SpecNameC", " Energie s.r.o. "},
                                   {"SpecAuthorizC", "0815"}, {"SpecEmailC", "info@energie.cz"},
                                   {"SpecRespPerson", "Eva Malá"}, {"SpecRespPersAuth", " 4711 "}})
    ASSERT_TRUE(state.store.save(shell::kAppKey, shell::kSettingsSection, key, value));
  auto& p = Open(Base());
  EXPECT_EQ(p.cmbSpecialista.listIndex(), 1);
  EXPECT_EQ(p.Frame8.caption(), "Energetický specialista - právnická osoba:");
  EXPECT_TRUE(p.Frame9.visible());
  const std::pair<int, const char*> shown[] = {{23, "Energie s.r.o."}, {24, "0815"}, {27, ""},
                                               {28, "info@energie.cz"}, {29, "Eva Malá"}, {30, "4711"}};
  for (const auto& [i, text] : shown) EXPECT_EQ(p.txtString[i].text(), text) << i;
  p.txtString[23].setText("Vlastní firma");
  Close();

  auto& again = Open(Base());
  EXPECT_EQ(again.cmbSpecialista.listIndex(), 1);
  EXPECT_EQ(again.txtString[23].text(), "Vlastní firma") << "a stored task is not filled again";
  EXPECT_EQ(platform::text::trim_blanks(ReadRecord(Base()).text("SpecJmeno")), "Vlastní firma");
}

}  // namespace
}  // namespace pages::testing
