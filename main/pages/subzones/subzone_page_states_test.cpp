// The sub-zone page as the kind of profile and the lighting inputs leave it: what a contractual or an
// own profile locks, the maintenance factor that follows the constant-illuminance factor (and the
// installed power the evaluation takes back from the stored record), and the handling of the name,
// the Enter key and the usual limits while the user moves through the fields.
#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

#include "common/number_text.h"
#include "common/records/record_file.h"
#include "main/dialogs/frm_help.h"
#include "main/import/sub_zone_profile_values.h"
#include "main/pages/subzones/subzone_fields.h"
#include "main/pages/subzones/subzone_page_fixture.h"
#include "platform/forms/ui.h"
#include "testsupport/headless_host.h"

namespace pages::subzones {
namespace {

namespace rec = common::records;
using rec::SubZoneRecord;

class SubZonePageStatesTest : public testsupport::HeadlessTest, public SubZoneTaskFixture {
 protected:
  frmFilebox33& Open() {
    page = std::make_unique<frmFilebox33>(rt, pageServices, Context());
    page->load();
    return *page;
  }
  SubZoneRecord Stored() { return rec::read_records<rec::SubZoneRecordLayout>(subZoneFile())->at(0); }
  std::unique_ptr<frmFilebox33> page;
};

// What the profile kind decides, as the user chooses the zone type, the profile type and the profile.
TEST_F(SubZonePageStatesTest, TheProfileKindLocksWhatTheProfileDecides) {
  struct Case {
    const char* what;
    int zoneType, profileType, profile;  // profile: item of the zone type's list, -1 the own profile
    bool heated, cooled, humidity, dwellings, roomIndex, lightingControl, changeTemperature;
  };
  const Case cases[] = {
      {"family house", 0, 0, 0, false, true, true, true, true, true, true},
      {"block of flats", 0, 0, 1, false, true, true, true, true, true, true},
      {"residential common areas", 0, 0, 2, false, true, false, false, true, true, true},
      {"offices", 1, 0, 3, false, true, true, false, true, true, true},
      {"family house in the other list", 1, 0, 0, false, true, true, false, true, true, true},
      {"common areas in the other list", 1, 0, 2, false, true, false, false, true, true, true},
      {"own profile, residential", 0, 1, -1, false, false, false, false, false, false, false},
      {"own profile, other", 1, 1, -1, false, false, false, false, false, false, false},
  };
  frmFilebox33& p = Open();
  const auto caption = [&p](std::string_view list) -> const vbf::Label& {
    const auto choices = InputChoices();
    for (std::size_t i = 0; i < choices.size(); ++i)
      if (choices[i].control == list) return p.lblChoice[static_cast<int>(i)];
    return p.lblChoice[0];
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p.cmbTypZony.setListIndex(c.zoneType);
    p.cmbTypProfilu.setListIndex(c.profileType);
    if (c.profileType == 0)
      (c.zoneType == 0 ? p.cmbProfilCSN_ObytZony : p.cmbProfilCSN_OstZony).setListIndex(c.profile);
    else
      p.cmbProfilVlastni.setListIndex(0);
    EXPECT_EQ(p.chkVytapeni.enabled(), c.heated);
    EXPECT_EQ(p.chkChlazeni.enabled(), c.cooled);
    EXPECT_EQ(p.chkZvlhcovani.enabled(), c.humidity);
    EXPECT_EQ(p.chkOdvlhcovani.enabled(), c.humidity);
    EXPECT_EQ(p.txtNumber[208].visible(), c.dwellings);
    EXPECT_EQ(p.lblNumber[208].visible(), c.dwellings);
    EXPECT_EQ(p.txtNumber[14].enabled(), c.roomIndex);
    EXPECT_EQ(p.cmbOsvetl.enabled(), c.lightingControl);
    EXPECT_EQ(p.Frame2.enabled(), c.lightingControl);
    EXPECT_EQ(p.cmdZmenaT.visible(), c.changeTemperature);
    // The ventilation type and the way the persons are found are the profile's own, captions included.
    const bool contractual = c.profileType == 0;
    for (std::string_view list : {"cmbTypVetrani", "cmbZadaniPoctuOsob"}) {
      EXPECT_EQ(p.findControl(list, -1)->enabled(), contractual) << list;
      EXPECT_EQ(caption(list).enabled(), contractual) << list;
    }
  }
  (void)p.unload();
}

// The notice on the mandatory profile shows beside the profile type, when the focus leaves it, only
// for an own profile of a residential sub-zone in an hourly task, whose type stays open until the
// contractual profile is taken; the note on the preliminary hot water only with a residential
// contractual profile.
TEST_F(SubZonePageStatesTest, TheMandatoryProfileNoticeAndTheHotWaterNoteFollowTheProfile) {
  struct Case {
    bool hourly;
    std::uint8_t kind, profileKind;
    bool notice, note;
  };
  for (const Case& c : {Case{true, 0, 1, true, false}, Case{false, 0, 1, false, false},
                        Case{true, 1, 1, false, false}, Case{true, 0, 0, false, true},
                        Case{true, 1, 0, false, false}}) {
    SCOPED_TRACE(std::to_string(c.hourly) + "/" + std::to_string(c.kind) + "/" + std::to_string(c.profileKind));
    SubZoneRecord r = Dwelling();
    r.set_u8("SubZoneKind", c.kind);
    r.set_u8("ProfileKind", c.profileKind);
    ASSERT_TRUE(rec::write_records<rec::SubZoneRecordLayout>(subZoneFile(), std::span<const SubZoneRecord>(&r, 1)));
    SubZonePageContext context = Context();
    context.hourlyTask = c.hourly;
    page = std::make_unique<frmFilebox33>(rt, pageServices, context);
    page->load();
    frmFilebox33& p = *page;
    const vbf::Twips full = p.cmbTypProfilu.width();
    EXPECT_FALSE(p.cmdProfil.visible());
    // Only the contractual profile is kept: an own one stays open to be changed.
    EXPECT_EQ(p.cmbTypProfilu.enabled(), !(c.hourly && c.kind == 0 && c.profileKind == 0));
    p.cmbTypProfilu.LostFocus();
    EXPECT_EQ(p.cmdProfil.visible(), c.notice);
    EXPECT_EQ(full, 2130);
    EXPECT_EQ(p.cmbTypProfilu.width(), c.notice ? 1755 : full);
    if (c.notice) EXPECT_LE(p.cmbTypProfilu.left() + p.cmbTypProfilu.width(), p.cmdProfil.left());
    EXPECT_EQ(p.Label80[64].visible(), c.note);
    if (c.notice) {
      // Taken as the notice asks: the contractual profile shows and the type is kept from now on.
      p.cmbTypProfilu.setListIndex(0);
      EXPECT_TRUE(p.cmbProfilCSN_ObytZony.visible());
      EXPECT_FALSE(p.cmbTypProfilu.enabled());
      EXPECT_FALSE(p.cmdProfil.visible());
      EXPECT_EQ(p.cmbTypProfilu.width(), full);
    } else if (c.profileKind == 1) {
      host.expectMsgBox(vbf::Contains("vlastní profil"), vbf::MsgResult::Yes);
    }
    (void)p.unload();
    page.reset();
  }
}

// Back from an own profile, the list of the zone type comes into view on its first profile: open-plan
// offices for a non-residential sub-zone, a family house's dwelling for a residential one.
TEST_F(SubZonePageStatesTest, AContractualListComingIntoViewStartsFromTheZoneTypesFirstProfile) {
  frmFilebox33& p = Open();
  for (const auto& [zoneType, first] : {std::pair{1, 3}, std::pair{0, 0}}) {
    SCOPED_TRACE(zoneType);
    p.cmbTypZony.setListIndex(zoneType);
    vbf::ComboBox& list = zoneType == 1 ? p.cmbProfilCSN_OstZony : p.cmbProfilCSN_ObytZony;
    list.setListIndex(zoneType == 1 ? 10 : 1);
    p.cmbTypProfilu.setListIndex(1);
    p.cmbProfilVlastni.setListIndex(0);
    p.cmbTypProfilu.setListIndex(0);
    EXPECT_TRUE(list.visible());
    EXPECT_EQ(list.listIndex(), first);
    EXPECT_FLOAT_EQ(p.bufferAs<SubZoneRecord>().f32("FloorSpacePerPerson"), zoneType == 1 ? 17.0f : 40.0f);
  }
  (void)p.unload();
}

// Switched to an own profile with none chosen, nothing of the contractual profile stays on the page:
// the values a profile decides go to those of no profile, the sub-zone's own inputs and its occupancy
// stay.
TEST_F(SubZonePageStatesTest, AnOwnProfileTypeWithoutAProfileKeepsNothingOfTheContractualOne) {
  frmFilebox33& p = Open();
  p.cmbTypVetrani.setListIndex(1);
  ASSERT_TRUE(p.txtNumber[224].enabled());
  p.txtNumber[224].setText("0,8");  // the sub-zone's own maintenance factor and installed lighting power
  p.txtNumber[224].LostFocus();
  p.chkUzivatel.setValue(0);
  p.cmbPrikon.setListIndex(1);
  p.txtNumber[11].setText("600");
  p.txtNumber[11].LostFocus();
  const SubZoneRecord before = p.bufferAs<SubZoneRecord>();
  ASSERT_GT(before.f32("DesignInternalTemperature"), 0.0f);
  p.cmbTypProfilu.setListIndex(1);
  ASSERT_EQ(p.cmbProfilVlastni.listIndex(), -1);
  const SubZoneRecord r = p.bufferAs<SubZoneRecord>();
  EXPECT_FLOAT_EQ(r.f32("DesignInternalTemperature"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("NominalSupplyFlow"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("NominalExhaustFlow"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("RoomIndex"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("AbsenceFactor"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("MeanAirChangeRate"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("NaturalAirChangeOutsideForced"), 0.0f);
  EXPECT_FLOAT_EQ(r.f32("HeatingSetpoint.Values", 0), 0.0f);
  EXPECT_FLOAT_EQ(rec::forced_operation_share(r), 100.0f);
  EXPECT_EQ(r.u8("CoolingSetpoint.Mode"), rec::sub_zone::kNotGiven);
  EXPECT_EQ(r.u8("VentilationType"), 0);
  EXPECT_EQ(r.u8("VentilationFlowMethod"), 2);
  EXPECT_EQ(r.u8("HotWaterDaysPerWeek"), 0);
  EXPECT_EQ(r.u8("Lighting.Atypical1Used"), 1);
  EXPECT_FLOAT_EQ(r.f32("Occupancy.Values", 0), before.f32("Occupancy.Values", 0));
  EXPECT_EQ(std::string(r.text("Name")), std::string(before.text("Name")));
  EXPECT_FLOAT_EQ(r.f32("InternalFloorSpace"), before.f32("InternalFloorSpace"));
  EXPECT_FLOAT_EQ(r.f32("MaintenanceFactor"), 0.8f);
  EXPECT_FLOAT_EQ(r.f32("LightingPower"), 600.0f);
  EXPECT_EQ(r.u8("LightingPowerMethod"), 0);  // from the lighting type again
  host.expectMsgBox(vbf::Contains("vlastní profil"), vbf::MsgResult::Yes);  // no profile: left out on closing
  (void)p.unload();
}

// Under an own profile the room index and the lighting control are the profile's: they cannot be
// typed over, and applying the profile again gives the profile's values, not a value the user lost.
TEST_F(SubZonePageStatesTest, AnOwnProfilesRoomIndexAndLightingControlStayThoseOfTheProfile) {
  frmFilebox33& p = Open();
  p.cmbTypZony.setListIndex(1);
  p.txtNumber[224].setText("0,8");  // the sub-zone's own maintenance factor
  p.txtNumber[224].LostFocus();
  p.cmbTypProfilu.setListIndex(1);
  p.cmbProfilVlastni.setListIndex(0);
  EXPECT_EQ(p.chkUzivatel.value(), 1);  // the lighting defaults after the profile leave the factor
  EXPECT_EQ(p.txtNumber[224].text(), "0,8");
  const std::string index = p.txtNumber[14].text();
  const int control = p.cmbOsvetl.listIndex();
  EXPECT_FALSE(p.txtNumber[14].enabled());
  EXPECT_FALSE(p.cmbOsvetl.enabled());
  EXPECT_FALSE(p.txtNumber[14].setFocus());
  p.OwnProfileChosen();
  EXPECT_EQ(p.txtNumber[14].text(), index);
  EXPECT_EQ(p.cmbOsvetl.listIndex(), control);
  // Back to a contractual profile, both are open again.
  p.cmbTypProfilu.setListIndex(0);
  EXPECT_TRUE(p.txtNumber[14].enabled());
  EXPECT_TRUE(p.cmbOsvetl.enabled());
  (void)p.unload();
}

// A constant-illuminance factor other than 1 derives the maintenance factor (2F - 1, at least 0.1)
// and locks it; 1 opens it again and leaves its value.
TEST_F(SubZonePageStatesTest, TheMaintenanceFactorFollowsTheConstantIlluminanceFactor) {
  struct Case {
    const char* typed;
    const char* maintenance;
    bool open;
  };
  frmFilebox33& p = Open();
  p.chkUzivatel.setValue(0);
  p.txtNumber[224].setText("0,7");
  for (const Case& c : {Case{"0,8", "0,6", false}, Case{"0,9", "0,8", false}, Case{"0,5", "0,1", false},
                        Case{"1", "0,1", true}}) {
    SCOPED_TRACE(c.typed);
    p.txtNumber[5].setText(c.typed);
    EXPECT_EQ(p.txtNumber[224].text(), c.maintenance);
    EXPECT_EQ(p.txtNumber[224].enabled(), c.open);
    EXPECT_EQ(p.lblNumber[224].enabled(), c.open);
  }
  // Left at 0,5 the factor is raised to 0,55: the maintenance factor follows the corrected value.
  p.txtNumber[5].setText("0,5");
  p.txtNumber[5].LostFocus();
  EXPECT_EQ(p.txtNumber[5].text(), "0,55");
  EXPECT_EQ(p.txtNumber[224].text(), "0,1");
  EXPECT_FALSE(p.cmdNumber[224].visible());
  (void)p.unload();
}

// What the user leaves in a box is what is stored: whole persons in a dwelling, persons with one
// decimal elsewhere, and the maintenance factor from the constant-illuminance factor as typed (0,875
// gives 0,75, not 2 x 0,88 - 1).
TEST_F(SubZonePageStatesTest, PersonsAndFactorsAreStoredAsTheBoxIsLeft) {
  struct Case {
    int zoneType, profile;
    const char* shown;
    float stored;
  };
  for (const Case& c : {Case{0, 0, "13", 13.0f}, Case{0, 1, "13", 13.0f}, Case{0, 2, "12,6", 12.6f},
                        Case{1, 3, "12,6", 12.6f}}) {
    SCOPED_TRACE(std::to_string(c.zoneType) + "/" + std::to_string(c.profile));
    frmFilebox33& p = Open();
    p.cmbTypZony.setListIndex(c.zoneType);
    (c.zoneType == 0 ? p.cmbProfilCSN_ObytZony : p.cmbProfilCSN_OstZony).setListIndex(c.profile);
    if (c.zoneType == 0) host.expectMsgBox(vbf::Title("Upozornění"), vbf::MsgResult::Yes);
    p.cmbZadaniPoctuOsob.setListIndex(1);
    host.verifyDone();
    ASSERT_TRUE(p.txtNumber[34].enabled());
    p.txtNumber[34].setText("12,6");
    p.txtNumber[34].LostFocus();
    EXPECT_EQ(p.txtNumber[34].text(), c.shown);
    p.chkUzivatel.setValue(0);
    p.txtNumber[5].setText("0,875");
    p.txtNumber[5].LostFocus();
    EXPECT_EQ(p.txtNumber[5].text(), "0,875");
    EXPECT_EQ(p.txtNumber[224].text(), "0,75");
    // The office's fans have no nominal flow entered: closed as it stands, the flows are raised.
    if (c.zoneType == 1) host.expectMsgBox(vbf::Title("Upozornění"), vbf::MsgResult::Yes);
    ASSERT_TRUE(p.unload());
    const SubZoneRecord r = Stored();
    EXPECT_FLOAT_EQ(r.f32("MaxPersons"), c.stored);
    EXPECT_FLOAT_EQ(r.f32("ConstantIlluminanceFactor"), 0.875f);
    EXPECT_FLOAT_EQ(r.f32("MaintenanceFactor"), 0.75f);
    page.reset();
  }
}

// The specific lighting power follows the lighting type chosen, from the room index.
TEST_F(SubZonePageStatesTest, TheLightingTypeGivesTheSpecificPowerAtOnce) {
  frmFilebox33& p = Open();
  p.chkUzivatel.setValue(0);
  p.cmbPrikon.setListIndex(0);
  p.cmbTypOsvetleni.setListIndex(3);
  const std::string indirect = p.txtNumber[12].text();
  EXPECT_GT(p.bufferAs<SubZoneRecord>().f32("LightingSpecificPower"), 0.0f);
  p.cmbTypOsvetleni.setListIndex(0);
  EXPECT_NE(p.txtNumber[12].text(), indirect);
  p.cmbTypOsvetleni.setListIndex(3);
  EXPECT_EQ(p.txtNumber[12].text(), indirect);
  // A known installed power takes the place of the lighting type, which goes with its caption and frame.
  const auto choices = InputChoices();
  const auto typeCaption = std::find_if(choices.begin(), choices.end(), [](const auto& c) { return c.control == "cmbTypOsvetleni"; });
  ASSERT_NE(typeCaption, choices.end());
  for (int method : {1, 0}) {
    SCOPED_TRACE(method);
    p.cmbPrikon.setListIndex(method);
    EXPECT_EQ(p.cmbTypOsvetleni.visible(), method == 0);
    EXPECT_EQ(p.lblChoice[static_cast<int>(typeCaption - choices.begin())].visible(), method == 0);
    EXPECT_EQ(p.Shape5[7].visible(), method == 0);
    EXPECT_EQ(p.txtNumber[11].visible(), method == 1);
    EXPECT_FALSE(p.txtNumber[19].visible());  // the specific delivered energy: under neither way
    EXPECT_FALSE(p.lblNumber[19].visible());
  }
  EXPECT_EQ(p.txtNumber[12].text(), indirect);
  (void)p.unload();
}

// The daylight factor and the emergency lighting's energy are open, with their captions, while their
// box is ticked; closed, a marker goes and the value stays (the daylight factor becomes 0).
TEST_F(SubZonePageStatesTest, TheDaylightAndEmergencyLightingBoxesOpenTheirValues) {
  frmFilebox33& p = Open();
  for (const auto& [box, on] : {std::pair{20, &p.chkDenniSvetlo}, std::pair{18, &p.chkNouzOsv}}) {
    SCOPED_TRACE(box);
    on->setValue(1);
    ASSERT_TRUE(p.txtNumber[box].enabled());
    EXPECT_TRUE(p.lblNumber[box].enabled());
    p.txtNumber[box].setText("150");
    p.txtNumber[box].LostFocus();
    const std::string left = p.txtNumber[box].text();
    on->setValue(0);
    EXPECT_FALSE(p.txtNumber[box].enabled());
    EXPECT_FALSE(p.lblNumber[box].enabled());
    EXPECT_FALSE(p.lblNumberUnit[box].enabled());
    EXPECT_FALSE(p.cmdNumber[box].visible());
    EXPECT_EQ(p.txtNumber[box].text(), box == 20 ? "0" : left);
  }
  (void)p.unload();
}

// The installed power the evaluation takes back from a stored sub-zone (area x specific power x
// illuminance x source factor x 0.8 / maintenance factor) is the power the user entered: with the
// record's own maintenance factor of 0.7 beside F = 0.9 it came out 0.8 / 0.7 - 1 = 14 % too high.
TEST_F(SubZonePageStatesTest, TheStoredMaintenanceFactorGivesBackTheEnteredLightingPower) {
  frmFilebox33& p = Open();
  p.StandardProfileChosen(0);  // the family house's illuminance
  p.chkUzivatel.setValue(0);
  p.cmbPrikon.setListIndex(1);  // the installed power is known
  for (const auto& [box, typed] : {std::pair{5, "0,9"}, std::pair{6, "1"}, std::pair{11, "600"}}) {
    p.txtNumber[box].setText(typed);
    p.txtNumber[box].LostFocus();
  }
  EXPECT_EQ(p.txtNumber[224].text(), "0,8");
  ASSERT_TRUE(p.unload());
  const SubZoneRecord r = Stored();
  EXPECT_FLOAT_EQ(r.f32("MaintenanceFactor"), 0.8f);
  const double area_use = r.u8("SpaceUseInIlluminance") == 1 ? 1.0 : r.f32("SpaceUseFactor");
  const double installed = r.f32("InternalFloorSpace") * r.f32("LightingSpecificPower") *
                           r.f32("RequiredIlluminance") * area_use * r.f32("LightSourceTypeFactor") * 0.8 /
                           r.f32("MaintenanceFactor");
  ASSERT_GT(r.f32("LightingSpecificPower"), 0.0f);
  EXPECT_NEAR(installed, 600.0, 600.0 * 0.03);  // the specific power is kept to three decimals
}

// A value that cannot be is refused on storing, named as the page shows it, and is not stored.
TEST_F(SubZonePageStatesTest, ARefusedValueIsNamedByItsCaption) {
  frmFilebox33& p = Open();
  p.txtNum[1].setEnabled(true);
  p.txtNum[1].setText("150");  // a design temperature of 150 °C
  host.expectMsgBox(vbf::Title("Kontrola hodnot"),
                    vbf::Contains("položky „Návrhová vnitřní teplota pro určení požadavků na součinitel prostupu "
                                  "tepla konstrukcí [°C]“"));
  EXPECT_FALSE(p.StoreCurrentForm());
  host.verifyDone();
  EXPECT_FLOAT_EQ(Stored().f32("DesignInternalTemperature"), 20.0f);
  p.txtNum[1].setText("20");
  (void)p.unload();
}

TEST_F(SubZonePageStatesTest, AnEmptyNameBecomesTheSubZonesNumber) {
  frmFilebox33& p = Open();
  for (const char* typed : {"", "   "}) {
    p.txtString.setText(typed);
    p.txtString.LostFocus();
    EXPECT_EQ(p.txtString.text(), "1. podzóna");
  }
  (void)p.unload();
  EXPECT_EQ(std::string(Stored().text("Name")), "1. podzóna");
}


// A nominal flow typed below the largest hourly flow of the profile stays as typed while the user
// works on the page; closing asks, No goes back to the page, Yes closes with the flows raised.
TEST_F(SubZonePageStatesTest, ANominalFlowBelowThePeakIsKeptUntilTheClosingQuestion) {
  frmFilebox33& p = Open();
  p.cmbTypZony.setListIndex(1);
  p.cmbProfilCSN_OstZony.setListIndex(3);
  p.txtNumber[3].setText("120");
  p.txtNumber[3].LostFocus();
  ASSERT_EQ(p.cmbTypVetrani.listIndex(), 1);
  const float peak = import_previous::MaxSupplyAirFlow(p.bufferAs<SubZoneRecord>());
  ASSERT_GT(peak, 10.0f);
  p.txtNumber[9].setText("10");
  p.txtNumber[9].LostFocus();
  p.txtNumber[14].setText("1");
  p.txtNumber[14].LostFocus();
  EXPECT_EQ(p.txtNumber[9].text(), "10,0");
  EXPECT_FLOAT_EQ(p.bufferAs<SubZoneRecord>().f32("NominalSupplyFlow"), 10.0f);
  host.expectMsgBox(vbf::Contains{"nižší než některý z hodinových průtoků"}, vbf::MsgResult::No);
  EXPECT_FALSE(p.unload());
  EXPECT_EQ(p.txtNumber[9].text(), "10,0");
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::MsgResult::Yes);
  ASSERT_TRUE(p.unload());
  EXPECT_FLOAT_EQ(Stored().f32("NominalSupplyFlow"), peak);
}

// Going over to forced and combined ventilation under a contractual profile, the one nominal flow
// given is taken for the other side as well.
TEST_F(SubZonePageStatesTest, ForcedAndCombinedVentilationPairsTheGivenNominalFlow) {
  frmFilebox33& p = Open();
  p.show();
  p.cmbTypZony.setListIndex(1);
  p.cmbTypProfilu.setListIndex(0);
  struct Case {
    int from, box;
    const char* typed;
  };
  for (const Case& c : {Case{2, 10, "300"}, Case{3, 9, "200"}}) {
    SCOPED_TRACE(c.from);
    p.cmbTypVetrani.setListIndex(c.from);
    ASSERT_TRUE(p.txtNumber[c.box].enabled());
    p.txtNumber[c.box].setText(c.typed);
    p.txtNumber[c.box].LostFocus();
    const std::string typed = p.txtNumber[c.box].text();
    p.cmbTypVetrani.setListIndex(1);
    EXPECT_EQ(p.txtNumber[9].text(), typed);
    EXPECT_EQ(p.txtNumber[10].text(), typed);
  }
  (void)p.unload();
  EXPECT_FLOAT_EQ(Stored().f32("NominalSupplyFlow"), 200.0f);
  EXPECT_FLOAT_EQ(Stored().f32("NominalExhaustFlow"), 200.0f);
}

// The ventilation type of a sub-zone with a contractual profile opens the inputs of the air sides it
// has: each of the nominal flows and the operating share is open or closed with its caption and unit,
// the balance box is locked, and a side the fans do not have reads 0.
TEST_F(SubZonePageStatesTest, TheVentilationTypeOpensTheInputsOfItsAirSides) {
  frmFilebox33& p = Open();
  p.show();
  p.cmbTypZony.setListIndex(1);
  p.cmbTypProfilu.setListIndex(0);
  struct Case {
    int type;
    bool supply, exhaust, share, balanced, naturalPanel;
    const char *supplyText, *exhaustText;  // nullptr: not checked
  };
  for (const Case& c : {Case{0, false, false, false, true, true, nullptr, nullptr},
                        Case{2, false, true, true, false, false, "0,0", nullptr},
                        Case{3, true, false, true, false, false, nullptr, "0,0"},
                        Case{1, true, false, true, true, false, nullptr, nullptr}}) {
    SCOPED_TRACE(c.type);
    p.cmbTypVetrani.setListIndex(c.type);
    for (const auto& [box, open] : {std::pair{9, c.supply}, std::pair{10, c.exhaust}, std::pair{48, c.share}}) {
      SCOPED_TRACE(box);
      EXPECT_EQ(p.txtNumber[box].enabled(), open);
      EXPECT_EQ(p.lblNumber[box].enabled(), open);
      EXPECT_EQ(p.lblNumberUnit[box].enabled(), open);
      if (!open) {
        EXPECT_FALSE(p.cmdNumber[box].visible());
        EXPECT_EQ(p.txtNumber[box].width(), 876);
      }
    }
    EXPECT_FALSE(p.chkRovnotlak.enabled());
    EXPECT_EQ(p.chkRovnotlak.value(), c.balanced ? 1 : 0);
    EXPECT_EQ(p.SSPanel9.visible(), c.naturalPanel);
    // The ventilation tab: the natural air change rates with their note, or the forced tabs instead.
    EXPECT_EQ(p.SSTab3.visible(), !c.naturalPanel);
    EXPECT_EQ(p.Label4[4].visible(), c.naturalPanel);
    EXPECT_EQ(p.lblAnnual[49].visible(), c.naturalPanel);
    EXPECT_EQ(p.txtNumber[49].visible(), c.naturalPanel);
    EXPECT_EQ(p.txtNumber[61].visible(), c.naturalPanel);
    EXPECT_EQ(p.lblMonth[61].visible(), c.naturalPanel);
    if (c.supplyText) {
      EXPECT_EQ(p.txtNumber[9].text(), c.supplyText);
      EXPECT_EQ(p.txtNumber[64].text(), c.supplyText);
    }
    if (c.exhaustText) {
      EXPECT_EQ(p.txtNumber[10].text(), c.exhaustText);
      EXPECT_EQ(p.txtNumber[78].text(), c.exhaustText);
    }
  }
  // No type chosen leaves every control as it is; the type chosen again applies in full.
  p.cmbTypVetrani.setListIndex(2);
  p.txtNumber[10].setText("300");
  p.cmbTypVetrani.setListIndex(-1);
  EXPECT_EQ(p.cmbTypVetrani.listIndex(), -1);
  EXPECT_TRUE(p.txtNumber[10].enabled());
  EXPECT_FALSE(p.txtNumber[9].enabled());
  EXPECT_EQ(p.txtNumber[10].text(), "300");
  p.cmbTypVetrani.setListIndex(1);
  EXPECT_EQ(p.txtNumber[9].text(), p.txtNumber[10].text());
  EXPECT_FALSE(p.txtNumber[10].enabled());
  // The locked balance box set again by code leaves the exhaust flow as it is.
  p.txtNumber[9].setText("5000");
  p.txtNumber[10].setText("4000");
  p.chkRovnotlak.setValue(0);
  p.chkRovnotlak.setValue(1);
  EXPECT_EQ(p.txtNumber[10].text(), "4000");
  (void)p.unload();
}

// Enter moves on from most number boxes, stays in the lighting power, the hot-water days, the
// lighting energies, the persons and the forced-ventilation share and in the profile's small boxes.
TEST_F(SubZonePageStatesTest, EnterMovesOnExceptInTheBoxesThatKeepIt) {
  frmFilebox33& p = Open();
  p.show();
  p.chkUzivatel.setValue(0);
  p.cmbTypVetrani.setListIndex(1);
  p.cmbPrikon.setListIndex(1);
  p.chkNouzOsv.setValue(1);
  host.expectMsgBox(vbf::Title("Upozornění"), vbf::MsgResult::Yes);  // the persons of a dwelling typed
  p.cmbZadaniPoctuOsob.setListIndex(1);
  struct Case {
    int tab;
    bool small;
    int box;
    bool stays;
  };
  for (const Case& c : {Case{0, false, 0, false}, Case{0, false, 2, false}, Case{0, false, 34, true},
                        Case{1, false, 9, false}, Case{1, false, 48, true}, Case{2, false, 14, false},
                        Case{2, false, 11, true}, Case{3, false, 18, true},
                        Case{4, false, 13, false}, Case{4, false, 17, true}, Case{2, true, 3, true}}) {
    SCOPED_TRACE(std::to_string(c.box) + (c.small ? " small" : ""));
    vbf::TextBox& box = c.small ? p.txtNum[c.box] : p.txtNumber[c.box];
    if (!box.enabled()) box.setEnabled(true);
    vbf::ui::chooseTab(p.SSTab8, c.tab);
    ASSERT_TRUE(box.setFocus());
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl() == &box, c.stays);
  }
  // The name and the comment hand the focus on, the comment to the inclusion box after it.
  for (vbf::TextBox* box : {&p.txtString, &p.txtKomentar}) {
    ASSERT_TRUE(box->setFocus());
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_NE(p.activeControl(), box) << box->name();
  }
  EXPECT_EQ(p.activeControl(), &p.chkZahrnout);
  EXPECT_EQ(p.txtKomentar.text().find('\r'), std::string::npos);
  // The lighting type keeps the focus on Enter; the lighting power method hands it on.
  p.cmbPrikon.setListIndex(0);  // the lighting type is offered
  for (const auto& [list, stays] : {std::pair{&p.cmbTypOsvetleni, true}, std::pair{&p.cmbPrikon, false}}) {
    vbf::ui::chooseTab(p.SSTab8, 2);
    ASSERT_TRUE(list->setFocus());
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl() == list, stays) << list->name();
  }
  // The boxes of the factors derived from the profile keep the focus and leave the edit menu alone;
  // the other option boxes hand the focus on and close cutting, copying and pasting while they have it.
  p.chkAbsence.setValue(1);
  p.chkPlosVyuziti.setValue(1);
  for (const auto& [box, stays] : {std::pair{&p.chkAbsence, true}, std::pair{&p.chkPlosVyuziti, true},
                                   std::pair{&p.chkUzivatel, false}}) {
    vbf::ui::chooseTab(p.SSTab8, 2);
    ASSERT_TRUE(box->setFocus()) << box->name();
    EXPECT_EQ(p.mnuUpravyItem[4].enabled(), stays) << box->name();
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl() == box, stays) << box->name();
  }
  (void)p.unload();
}

// The overview's locked boxes are left like the other number boxes: the value in the page's general
// form, Enter moving on, pasting closed while the box has the focus.
TEST_F(SubZonePageStatesTest, AnOverviewBoxLeftShowsItsValueInTheGeneralForm) {
  frmFilebox33& p = Open();
  p.show();
  for (const auto& [tab, box, shown, left] : {std::tuple{2, 49, "0,30", "0,3"}, std::tuple{9, 210, "1,250", "1,25"},
                                              std::tuple{9, 211, "12", "12,0"}}) {
    SCOPED_TRACE(box);
    vbf::ui::chooseTab(p.SSTab1, tab);
    p.txtNumber[box].setText(shown);
    ASSERT_TRUE(p.txtNumber[box].setFocus());
    EXPECT_FALSE(p.mnuUpravyItem[5].enabled());
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_NE(p.activeControl(), &p.txtNumber[box]);
    EXPECT_EQ(p.txtNumber[box].text(), left);
  }
  (void)p.unload();
}

// The persons derived from the occupancy are shown only: the box, its caption and the note on the
// number of persons follow the persons list, and Enter moves on from the list only while the persons
// are entered directly (a non-residential sub-zone: no question on the way).
TEST_F(SubZonePageStatesTest, ThePersonsListOpensThePersonsBoxItsNoteAndEnter) {
  frmFilebox33& p = Open();
  p.show();
  p.cmbTypZony.setListIndex(1);
  vbf::ui::chooseTab(p.SSTab8, 0);
  for (int input : {1, 0}) {
    SCOPED_TRACE(input);
    p.cmbZadaniPoctuOsob.setListIndex(input);
    const bool entered = input == 1;
    EXPECT_EQ(p.txtNumber[34].enabled(), entered);
    EXPECT_EQ(p.lblNumber[34].enabled(), entered);
    EXPECT_EQ(p.cmdTC.visible(), entered);
    ASSERT_TRUE(p.cmbZadaniPoctuOsob.setFocus());
    vbf::ui::keyToActiveControl(p, 13);
    EXPECT_EQ(p.activeControl() != &p.cmbZadaniPoctuOsob, entered);
  }
  (void)p.unload();
}

// Back from typed persons to the occupancy: a non-residential sub-zone keeps the persons shown (120 m2
// with 36 persons is 3.3 m2 a person, from which the persons would come out at 36.4); a dwelling gets
// its profile's floor area per person and the persons derived from it.
TEST_F(SubZonePageStatesTest, BackToTheOccupancyKeepsThePersonsUnlessTheDwellingFixesTheArea) {
  for (int zoneType : {1, 0}) {
    SCOPED_TRACE(zoneType);
    frmFilebox33& p = Open();
    p.cmbTypZony.setListIndex(zoneType);
    if (zoneType == 0) {
      p.cmbProfilCSN_ObytZony.setListIndex(0);
      host.expectMsgBox(vbf::Title("Upozornění"), vbf::MsgResult::Yes);
    }
    p.cmbZadaniPoctuOsob.setListIndex(1);
    p.txtNumber[34].setText("36");
    p.txtNumber[34].LostFocus();
    p.cmbZadaniPoctuOsob.setListIndex(0);
    const SubZoneRecord r = p.bufferAs<SubZoneRecord>();
    EXPECT_EQ(r.u8("PersonsMode"), 0);
    EXPECT_FALSE(p.txtNumber[34].enabled());
    if (zoneType == 1) {
      EXPECT_EQ(p.txtNumber[34].text(), "36,0");
      EXPECT_FLOAT_EQ(r.f32("MaxPersons"), 36.0f);
    } else {
      EXPECT_EQ(p.txtNum[0].text(), "40,0");
      EXPECT_FLOAT_EQ(r.f32("MaxPersons"), 3.0f);  // 120 m2 at 40 m2 a person
    }
    (void)p.unload();
    page.reset();
  }
}

// Persons typed in for a non-residential contractual profile: each person gains and produces moisture
// as one of the profile's occupancy does, so the hourly courses follow the persons (open-plan offices,
// 17 m2 a person: 36 persons on 120 m2 are 5.1 times the profile's); a kitchen's moisture does not
// follow the persons, and a dwelling's courses stay the profile's.
TEST_F(SubZonePageStatesTest, TypedPersonsScaleTheGainsAndMoistureOfANonResidentialProfile) {
  struct Case {
    int zoneType, profile;
    float gains, moisture;  // ratio to the profile's courses
  };
  for (const Case& c : {Case{1, 3, 5.1f, 5.1f}, Case{1, 15, 36.0f * 15.0f * 4.67f / 120.0f / 4.67f, 1.0f},
                        Case{0, 0, 1.0f, 1.0f}}) {
    SCOPED_TRACE(std::to_string(c.zoneType) + "/" + std::to_string(c.profile));
    frmFilebox33& p = Open();
    p.cmbTypZony.setListIndex(c.zoneType);
    (c.zoneType == 0 ? p.cmbProfilCSN_ObytZony : p.cmbProfilCSN_OstZony).setListIndex(c.profile);
    const SubZoneRecord profile = p.bufferAs<SubZoneRecord>();
    if (c.zoneType == 0) host.expectMsgBox(vbf::Title("Upozornění"), vbf::MsgResult::Yes);
    p.cmbZadaniPoctuOsob.setListIndex(1);
    p.txtNumber[34].setText("36");
    p.txtNumber[34].LostFocus();
    const SubZoneRecord r = p.bufferAs<SubZoneRecord>();
    ASSERT_FLOAT_EQ(r.f32("InternalFloorSpace"), 120.0f);
    int compared = 0;
    for (std::size_t i = 0; i < 72; ++i) {
      const float gains = profile.f32("PeopleGains.DayProfiles", i), moisture = profile.f32("MoistureProduction.DayProfiles", i);
      if (gains > 0) EXPECT_NEAR(r.f32("PeopleGains.DayProfiles", i), gains * c.gains, 1e-3f * gains * c.gains) << i;
      if (moisture > 0) EXPECT_NEAR(r.f32("MoistureProduction.DayProfiles", i), moisture * c.moisture, 1e-3f * moisture * c.moisture) << i;
      compared += gains > 0 ? 1 : 0;
    }
    EXPECT_GT(compared, 0);
    if (c.profile == 3) host.expectMsgBox(vbf::Title("Upozornění"), vbf::MsgResult::Yes);  // the office's fans
    (void)p.unload();
    page.reset();
  }
}

// The usual limits are marked only with the option "Kontrola" and while no field help is open; the
// value stays either way.
TEST_F(SubZonePageStatesTest, TheLimitMarksFollowTheCheckOption) {
  frmFilebox33& p = Open();
  for (bool check : {true, false}) {
    SCOPED_TRACE(check);
    state.options.CheckLimits = check;
    p.txtNumber[0].setText("2000000");
    p.txtNumber[0].LostFocus();
    EXPECT_EQ(p.cmdNumber[0].visible(), check);
    EXPECT_EQ(p.txtNumber[0].text(), "2000000,0");
    // A value beyond its usual limits that is then corrected still beeps, and ends without a marker;
    // a correction of a value inside them (a floor area cut to the reference area) is silent.
    const struct {
      int box;
      const char* typed;
      const char* shown;
      bool beeps;
    } corrected[] = {{6, "-1", "0", true}, {1, "150", "100", true}, {2, "100", "100,0", false},
                     {3, "120", "100,0", false}};
    for (const auto& c : corrected) {
      SCOPED_TRACE(c.box);
      const int before = host.beeps();
      p.txtNumber[c.box].setText(c.typed);
      p.txtNumber[c.box].LostFocus();
      EXPECT_EQ(p.txtNumber[c.box].text(), c.shown);
      EXPECT_FALSE(p.cmdNumber[c.box].visible());
      EXPECT_EQ(host.beeps() - before, check && c.beeps ? 1 : 0);
    }
  }
  state.options.CheckLimits = true;
  p.txtNumber[0].setText("360");
  dialogs::frmHELP help(rt, state);
  help.load();
  p.txtNumber[0].setText("3000000");
  p.txtNumber[0].LostFocus();
  EXPECT_FALSE(p.cmdNumber[0].visible());
  (void)help.unload();
  (void)p.unload();
}


// The hot-water use from the units as typed: per m2 the floor area is the number of units, and the
// days a week scale the daily use; no days give no water in the year or in any month.
TEST_F(SubZonePageStatesTest, TypedHotWaterUseGivesTheDailyYearlyAndMonthlyVolumes) {
  struct Case {
    const char* days;
    const char* daily;
    const char* yearly;
  };
  for (const Case& c : {Case{"5", "171,4", "62,571"}, Case{"0", "0,0", "0,000"}}) {
    SCOPED_TRACE(c.days);
    frmFilebox33& p = Open();
    p.cmbTypZony.setListIndex(1);
    p.cmbProfilCSN_OstZony.setListIndex(3);
    p.cmbMJ.setListIndex(1);
    ASSERT_FLOAT_EQ(p.bufferAs<SubZoneRecord>().f32("InternalFloorSpace"), 120.0f);
    for (const auto& [box, value] : {std::pair{13, "2"}, std::pair{16, "1"}, std::pair{17, c.days}}) {
      p.txtNumber[box].setText(value);
      p.txtNumber[box].LostFocus();
    }
    EXPECT_EQ(p.txtNumber[15].text(), "120,0");
    EXPECT_EQ(p.txtNum[5].text(), c.daily);
    EXPECT_EQ(p.txtNumber[210].text(), c.yearly);
    double months = 0;
    for (int m = 211; m <= 222; ++m) months += common::TextToNumber(p.txtNumber[m].text(), ',');
    EXPECT_NEAR(months, common::TextToNumber(c.yearly, ','), 0.01);
    (void)p.unload();
    page.reset();
  }
}

}  // namespace
}  // namespace pages::subzones
