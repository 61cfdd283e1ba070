// frm_filebox33.h: frmFilebox33, the sub-zone page over the zone's file base + "D" + NN (one
// SubZoneRecord per sub-zone, the part of a zone with its own use). The zone page opens it on one
// sub-zone, or on a new one, through ZonePageLink (the file in txtFN, the edited record, the
// consistency presets). The page takes the sizes, the persons, the zone type and a usage profile: one
// of the 46 contractual profiles or an own profile of the task (base + "DT9"), which it puts into the
// record (subzone_profiles.h); the profile's monthly averages show on the overview tabs and its day
// courses and months in the two charts.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/records/sub_zone_record.h"
#include "main/ui/data_page.h"
#include "main/ui/page_openers.h"
#include "main/ui/zone_page_link.h"
#include "main/pages/subzones/subzone_profiles.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages {

struct SubZonePageContext {
  std::filesystem::path taskBase;    // the task path without extension, ending with the dot
  ZonePageLink* zonePage = nullptr;  // txtFN (the sub-zone file), the edited record, the presets
  bool volumeInput = false;          // the option VolumeInput: the air volume is entered, its share derived
  bool checkFormsOnClose = true;     // the option FormControl
  bool hourlyTask = false;           // the task is evaluated by the hourly step: residential sub-zones
                                     // take a contractual profile
  // Opens the usage-profile page for the page's zone on the own profile of that name (the toolbar's
  // "D0x"); false when the page was not shown (its file refused or not to be opened, or no page to
  // open), and the command ends there. Nothing when unset.
  std::function<bool(int zone, const std::string& profile)> openProfilePage;
};

class frmFilebox33 : public DataPage {
 public:
  frmFilebox33(vbf::Runtime& rt, PageServices& services, SubZonePageContext context);

  static PageTraits Traits();

  vbf::Menu mnuUpravy, mnuFormular, mnuPomucky, mnuKonec;
  vbf::ControlArray<vbf::Menu> mnuUpravyItem, mnuPomuckyItem;
  vbf::Menu mnuClearForm;
  vbf::ControlArray<vbf::Label> Label2;  // captions of the top area (0, 1, 2, 3, 67)
  vbf::TextBox txtString, txtKomentar;
  vbf::CheckBox chkZahrnout;
  vbf::ComboBox cmbTypZony, cmbTypProfilu, cmbProfilCSN_ObytZony, cmbProfilCSN_OstZony, cmbProfilVlastni;
  // The seasonal method's building kind of the Slovak requirements: filled, never shown and not stored.
  vbf::ComboBox cmbTypSTN;
  vbf::CommandButton cmdProfil, cmdZmenaT, cmdTC, cmdZadaniV;
  vbf::Toolbar Toolbar1;
  // The input tabs, the overview tabs and the overview's inner tabs: forced ventilation (SSTab3 on
  // tab 2), the two series of persons, appliances, lighting and moisture (SSTab4 to SSTab7, tabs 3 to 6).
  vbf::TabControl SSTab8, SSTab1, SSTab3, SSTab4, SSTab5, SSTab6, SSTab7;
  // The schedule store, never shown: the twelve schedule blocks of the record in their mode lists,
  // grids, week and weekday lists and holiday boxes (subzone_page_schedules.cpp).
  vbf::TabControl SSTab2;
  // The inputs: number boxes with caption and unit, markers of the usual limits, the choice lists and
  // check boxes (subzone_fields.h) with their captions.
  vbf::ControlArray<vbf::TextBox> txtNumber, txtNum;
  vbf::ControlArray<vbf::CommandButton> cmdNumber;
  vbf::ControlArray<vbf::Label> lblNumber, lblNumberUnit, lblNum, lblNumUnit, lblChoice;
  vbf::ComboBox cmbZadaniPoctuOsob, cmbTypVetrani, cmbTypOsvetleni, cmbPrikon, cmbOsvetl, cmbMJ, cmbTypVychToku;
  vbf::CheckBox chkVytapeni, chkChlazeni, chkZvlhcovani, chkOdvlhcovani, chkRovnotlak, chkDenniSvetlo, chkAbsence,
      chkPlosVyuziti, chkUzivatel, chkNouzOsv;
  // Flags stored with the sub-zone, never shown: the required illuminance and the hot-water inputs
  // come from the profile.
  vbf::CheckBox chkZamekOsvetlenosti, chkZamekTV;
  // The overview: per series the year caption, the months caption, the unit and the month names.
  vbf::ControlArray<vbf::Label> lblAnnual, lblMonthly, lblUnit, lblMonth;
  // The charts: headings, the day courses and the monthly averages of the quantity of SSTab1's tab.
  vbf::ControlArray<vbf::Label> Label1;
  // The notes of the overview: the averages of tabs 0, 1, 7 and 8 only inform (Label4), the hot water
  // of a residential sub-zone is corrected with the zone (Label80(64)), the forced-ventilation
  // figures (Label80(49), (77), (78), (75)); the hot-water tab's inputs fill only without the
  // profile's use (Label81(31)).
  vbf::ControlArray<vbf::Label> Label4, Label80, Label81;
  // The switching tab's frames: the lighting control and the emergency lighting.
  vbf::Frame Frame2, Frame1;
  vbf::PictureBox Picture1, Picture2;
  vbf::LineCtl Line2;  // under the chart's caption
  // The lock beside each txtNum(i) while the page fills the value in itself (the box is disabled), and
  // imgLock(11) beside the profile's air change outside operation.
  vbf::ControlArray<vbf::ImageBox> imgLock;
  // The marks of the lighting values fixed while the user of the building decides on lighting.
  vbf::ControlArray<vbf::Label> Label5;
  // The frames around the lists to choose in (subzone_fields.h, HighlightFrames).
  vbf::ControlArray<vbf::Shape> Shape5;
  // The natural ventilation at full operation and outside it (subzone_fields.h), on the
  // operating-conditions tab while the sub-zone is ventilated naturally.
  vbf::Panel3D SSPanel9;
  // The covers of the overview's heating, cooling, humidification and dehumidification tabs while the
  // sub-zone has none of them.
  vbf::Panel3D SSPanel1, SSPanel2, SSPanel10, SSPanel11;
  // Shown while a chosen profile's hourly parameters are recalculated: its text is Label80(25).
  vbf::Panel3D pnlChange;
  vbf::ProgressBar ProgressBar1;

  // A grid of the schedule store by name ("grdTiVyt").
  [[nodiscard]] vbf::Grid& ScheduleGrid(std::string_view name) const;

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  void FormStored() override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override {}
  [[nodiscard]] bool IsFormEmpty() const override;
  [[nodiscard]] vbf::ControlArray<vbf::Menu>* EditMenuItems() override { return &mnuUpravyItem; }
  [[nodiscard]] std::string DomainQuantityName(std::string_view field, std::size_t element) const override;

  // FillProfileCombos: the own profiles of the task (all lists unless `ownOnly`).
  void FillProfileCombos(bool ownOnly);
  // The profile choices: the record in the buffer takes the chosen profile and is shown again.
  void StandardProfileChosen(int number);
  void OwnProfileChosen();
  void ProfileTypeChosen();
  void ZoneTypeChosen();
  // The focus leaves cmbTypProfilu: the notice on the mandatory profile shows where it applies.
  void ProfileTypeLeft();
  // cmbZadaniPoctuOsob: direct entry of the persons of a residential sub-zone is asked for.
  void PersonsInputChosen();
  // The derived values again from the controls (a number changed).
  void RecalculateFromControls();
  // chkRovnotlak ticked and open, or the supply typed while it is ticked: the exhaust takes the supply.
  void BalanceNominalFlows();
  // cmbTypVetrani: the states of the chosen ventilation type (balanced, paired nominal flows).
  void VentilationTypeChosen();
  // chkUzivatel ticked: the lighting values of an unknown lighting system are written.
  void UserDecidesLightingChosen();
  // chkDenniSvetlo unticked: no daylight factor.
  void DaylightChosen();
  // cmdZadaniV: the air volume entered directly or as a share of the volume, for every page from now.
  void SwitchVolumeInput();
  // The tools menu's auxiliary calculations and options (subzone_page_tools.cpp).
  void RunRoomIndexCalculator();
  void RunLightingPowerCalculator();
  void ShowOptions();
  // cmdZmenaT: a new design temperature for the heating set points and/or the requirements on U.
  void ChangeDesignTemperature();
  // The chart of the overview's current tab.
  void DrawCharts();
  // pnlChange over the charts, shown while a chosen profile is put into the sub-zone.
  void showRecalculation(bool shown);
  void showProgress(int value);
  // The picture of input tab `tab` of SSTab8: set while a value it needs is missing (subzone_page_marks.cpp).
  void MarkParameterTab(int tab, bool flag);
  // The closing (QueryUnload): false keeps the page open.
  bool ClosePage();
  [[nodiscard]] int ZoneNumber() const { return zone_; }
  [[nodiscard]] const std::vector<subzones::OwnProfileItem>& ownProfiles() const { return ownProfiles_; }
  [[nodiscard]] bool resetLightingOnOwnProfile() const { return resetLighting_; }

 private:
  void makeControls();
  void makeScheduleStore();
  void showScheduleStore(const common::records::SubZoneRecord& r);
  void gatherScheduleStore(common::records::SubZoneRecord& r) const;
  void loadTexts();
  void wireFields();
  void setTabOrder();
  void wireMenus();
  void wireTools();
  void loadPage();
  void arrangeControls();
  void showProfileCombo();
  void arrangeProfileControls();
  // The caption lblChoice of the choice list or check box named `control`.
  [[nodiscard]] vbf::Label* choiceCaption(std::string_view control);
  void showLocks();
  void showCovers();
  void showHighlightFrames();
  // The inner tab control on tab `tab` of SSTab1, nullptr for a tab without one.
  vbf::TabControl* innerTabs(int tab);
  void numberLeft(bool small, int index);
  [[nodiscard]] bool outsideMarkedLimits(bool small, int index) const;
  [[nodiscard]] float numberIn(const vbf::TextBox& box) const;
  void markGeometryTab();
  void markLightingTab();
  void markOperationTab();
  void markHotWaterTab(const vbf::TextBox& daily);
  void markInputTabs();
  // chkZahrnout: the colour of the fields says whether the sub-zone counts.
  void showInclusion();
  // The hard limits of txtNumber(index) when the focus leaves it; true when its text was corrected.
  bool correctInput(int index);
  [[nodiscard]] std::string normalisedText(bool small, int index) const;
  // The maintenance factor follows a constant-illuminance factor other than 1 (M = 2F - 1) and is
  // locked meanwhile; `write` puts the derived value into its box.
  void followConstantIlluminance(bool write);
  void followAirVolume();
  void followPersons();
  // The usual limits are marked only with the option "Kontrola" and while no field help is open.
  [[nodiscard]] bool limitsMarked() const;
  // `profile`: a profile is put into the record, with the recalculation panel shown meanwhile.
  void applyToBuffer(const std::function<void(common::records::SubZoneRecord&)>& change, bool profile = false);
  bool askStoreNewSubZone(bool& cancel);
  bool checkPeakFlows(const common::records::SubZoneRecord& r);
  void tellUnlitLighting(const common::records::SubZoneRecord& r);
  [[nodiscard]] bool HotWaterDaysEdited() const;

  SubZonePageContext context_;
  StubZonePage stub_;
  int zone_ = 0;
  bool newSubZone_ = false;
  bool loading_ = true;
  bool applying_ = false;  // a profile is being put into the record: the handlers stay quiet
  bool recalculatedShow_ = false;  // the record shown again after a profile or a recalculation
  bool resetLighting_ = true;
  bool calculating_ = false;  // an auxiliary calculation is shown: its field keeps the tools item
  // A number box typed into and not left yet: what it gives the other values is derived before the
  // form is stored (a store reached without leaving the box, as closing from the menu or the frame).
  vbf::TextBox* typedBox_ = nullptr;
  bool leavingBox_ = false;  // a number box's leave handling runs: what it writes is no typing
  int firstWeekday_ = 1;  // the task's weekday of 1 January, for the own profiles' calendars
  bool currentDeleted_ = false;
  std::vector<subzones::OwnProfileItem> ownProfiles_;
  std::vector<std::string> shown_;
  int forcedShareShown_ = 0;
  vbf::Twips profileTypeWidth_ = 0;
  std::vector<std::unique_ptr<vbf::Control>> scheduleStore_;
};

}  // namespace pages
