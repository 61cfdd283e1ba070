// frm_filebox32.h: frmFilebox32, the usage-profile page over base + "DT9": a profile's name, its
// constants (persons, lighting, hot water, the design temperature), and per quantity its entry method,
// the annual and monthly values and, for hourly entry, the courses of the five day types with the
// calendar of holidays and atypical weeks. The courses live in one store (UsageProfileSchedules); the
// grids show it, the hourly course editor edits it, and the monthly values of hourly entry follow it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "common/records/usage_profile_record.h"
#include "main/hourly/profile_schedules.h"
#include "main/hourly/subzone_schedules.h"
#include "main/ui/data_page.h"
#include "main/ui/type_page_support.h"
#include "main/pages/profiles/profile_charts.h"
#include "main/pages/profiles/profile_maxima.h"
#include "main/pages/profiles/profile_sections.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/grid.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/list_view.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages {

// The hourly course editor of one quantity: edits the store's courses (and calendar) in place and
// answers whether the user took the change. Empty: the page's own editor.
using CourseEditor = std::function<bool(main_hourly::UsageProfileSchedules& store, main_hourly::ProfileQuantity q,
                                        bool exhaust)>;

struct UsageProfileContext {
  std::filesystem::path taskBase;        // the task path without extension, ending with the dot
  std::string startName;                 // the profile to open on (the sub-zone's own profile), or ""
  int calculationType = 0;               // the task's kind of calculation (its list position on the task page)
  NameSuffixSource* suffixes = nullptr;  // nullptr: the program's source
  CourseEditor editCourses;              // empty: frmHodinData
  // Sub-zones: the closing carries changed own profiles into the sub-zones that use them, then
  // rebuilds their zones: every one when the task page opened the page, else every one but the zone
  // whose sub-zone page opened it (openingZone; 0 none: no zone is rebuilt).
  bool updateAllZones = false;
  int openingZone = 0;
  // false: a file could not be read or written; `watch` follows the rebuild for the progress display.
  std::function<bool(int zone, const main_hourly::SubZoneColumnsWatch* watch)> rebuildZone;
};

class frmFilebox32 : public DataPage {
 public:
  frmFilebox32(vbf::Runtime& rt, PageServices& services, UsageProfileContext context);
  ~frmFilebox32() override;

  static PageTraits Traits();

  // Containers first: the controls on them are made with them.
  vbf::Frame Frame1;
  vbf::TabControl SSTab8, SSTab1, SSTab2;
  vbf::Frame pnlPrirozVetr, pnlNucVetr;
  // The series of one quantity side by side: forced ventilation's supply, exhaust and operating time
  // (on pnlNucVetr), the gains of persons and appliances with their time shares, the lighting by day
  // and by night, the moisture production with the presence of persons.
  vbf::TabControl SSTab3, SSTab4, SSTab5, SSTab6, SSTab7;
  // Cover the inputs of the heating, cooling, humidification and dehumidification tabs while the space
  // has none of them.
  vbf::Frame pnlTiVyt, pnlTiChlaz, pnlRHPlus, pnlRHMinus;
  vbf::ControlArray<vbf::Label> Label2;
  vbf::Label lblWarn;
  vbf::Label Label23;  // the caption of the profile list
  // The monthly charts of the quantity in front, with their titles above them.
  vbf::PictureBox Picture1, Picture2;
  vbf::ControlArray<vbf::Label> Label1;
  vbf::TextBox txtString;
  vbf::CheckBox chkUsed, chkPlosVyuziti, chkAbsence, chkRovnotlak, chkPrisavani;
  vbf::CommandButton cmdInfoName, cmdChangeName, cmdKatalog, cmdNucVetrOut_PoHodinach;
  vbf::CommandButton cmdImportKalorin;  // a profile of another task's DT9 (usage_profile_import.cpp)
  vbf::ComboBox cmbTypVetrani, cmbMetodaPrirozVetr, cmbMetodaNucVetr, cmbMetodaZiskyOsoby, cmbMetodaVlhkost,
      cmbRocniSpotrebaTV, cmbVychTV, cmbOsvetl;
  vbf::ControlArray<vbf::ComboBox> cmbAtyp1_Vyuziti;
  // The progress of the zones rebuilt when the page closes: the zone, the quantity and its day, the
  // whole; shown over the page while the frames and menus are locked.
  // The tip line of the focused box (the auxiliary calculation that box 7 offers).
  vbf::Panel3D pnlTip;
  vbf::Frame pnlProces;
  vbf::Label lblZona, lblNazev;
  vbf::ProgressBar ProgressBar1, ProgressBar2;

  // The tabled controls by name.
  [[nodiscard]] vbf::TextBox& Number(int box) const;
  // The limit marker beside a number box (cmdNumber), shown while the box's value is flagged.
  [[nodiscard]] vbf::CommandButton& Marker(int box) const;
  [[nodiscard]] vbf::Label& Caption(int label) const;  // Label80(label)
  // The name of month m (0 = January) above the monthly boxes of a series.
  [[nodiscard]] vbf::Label& MonthLabel(const profiles::NumberBoxes& series, int m) const;
  [[nodiscard]] vbf::ComboBox& MethodList(main_hourly::ProfileQuantity q) const;
  [[nodiscard]] vbf::Grid& CourseGrid(main_hourly::ProfileQuantity q) const;
  [[nodiscard]] vbf::CommandButton& EditorButton(main_hourly::ProfileQuantity q) const;
  // "chk" + P + suffix, and the check box of week or weekday n of "lst" + P + suffix.
  [[nodiscard]] vbf::CheckBox& SectionCheck(main_hourly::ProfileQuantity q, std::string_view suffix) const;
  [[nodiscard]] vbf::CheckBox& ListItem(main_hourly::ProfileQuantity q, std::string_view suffix, int n) const;

  // The store of the shown profile's schedules.
  [[nodiscard]] const main_hourly::UsageProfileSchedules& Schedules() const { return store_; }

  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;
  // The box's quantity as its marker's warning names it.
  [[nodiscard]] std::string DomainQuantityName(std::string_view field, std::size_t element) const override;
  [[nodiscard]] bool IsBlockInUse(int32_t first, int32_t last) override;
  void RenameCopy(int32_t position) override;
  // A profile that sub-zones use is not cleared (the user is told why).
  [[nodiscard]] bool RefuseClearForm() override;
  // The only form of the file is blanked instead of deleted, but never while a zone uses its profile.
  void ClearSingleForm() override;

  // The help indexes of the input controls (their tags), which the field help and the help topics read.
  void AssignHelpTags();
  // The room index (box 7) from the room-index calculator; unchanged when it is cancelled.
  void CalculateRoomIndex();

  // The entry method of a quantity chosen: which boxes take input, the monthly values of hourly entry.
  void MethodChosen(main_hourly::ProfileQuantity q);
  // A profile a zone uses keeps heating, cooling, humidification and dehumidification on or off: a
  // choice that switches one of them is set back to the stored method and told; true when refused.
  bool refuseSwitchOfUsedProfile(main_hourly::ProfileQuantity q);
  // The monthly values of a quantity with hourly entry, from the store over the reference year.
  void FillMonthlyAverages(main_hourly::ProfileQuantity q);
  // The hourly course editor for a quantity (exhaust: forced ventilation's exhaust courses).
  void EditCourses(main_hourly::ProfileQuantity q, bool exhaust);
  // The closing's checks: unique names, stored; false keeps the page open.
  bool CloseChecks();
  // A used profile's name changed everywhere the task names it.
  void RenameProfile(const std::string& newName);
  // True when a profile holds none of the main inputs (a fault its list row marks and the closing checks
  // warn about): no design temperature, occupancy, set point of a heated space, ventilation of its type,
  // gains, moisture, hot water, lighting share or humidity limit.
  [[nodiscard]] static bool IsProfileEmpty(const common::records::UsageProfileRecord& r);
  // The values of a quantity whose method is "from the presence of persons", from the occupancy (year
  // value, monthly values or day courses with the occupancy's calendar); nothing for another method.
  void DeriveFromOccupancy(main_hourly::ProfileQuantity q);
  void DeriveAllFromOccupancy();
  // The method list of a quantity that can be derived from the occupancy (nullptr for the others).
  [[nodiscard]] vbf::ComboBox* DerivationMethodList(main_hourly::ProfileQuantity q);
  [[nodiscard]] bool IsDerived(main_hourly::ProfileQuantity q);
  // A number box left: its text formatted, a value outside the usual limits flagged with a beep and
  // its marker while the limit check is on (and the field help is not open), an impossible value
  // corrected.
  void NumberBoxLeft(int index);
  // A number box's text changed, typed or written: its marker taken away, the values that follow it
  // written, the tab marks and the profile's row of the list kept in step.
  void NumberBoxChanged(int index);
  // A click on a box's marker: the limit warning for its value, the marker hidden, the box back at its
  // width and, when it takes input, the focus.
  void NumberMarkerClicked(int index);
  // Every marker hidden, every box at its width (each display of a profile).
  void ResetNumberBoxes();
  // The forced-ventilation flows are shares of the nominal flow: the caption above them says so.
  [[nodiscard]] bool FlowsAreShares() const;
  // The forced-ventilation panel serves every ventilation type but the natural one, also a stored type
  // the list does not offer: the hourly calculation ventilates such a profile by its forced flows.
  [[nodiscard]] bool ForcedVentilationChosen() const;
  // The selected row of the profile list rewritten from the page's boxes and choices.
  void UpdateSelectedListRow();
  // The profile catalogue in use mode; a chosen profile is taken into the shown profile.
  void OpenCatalogue();
  // A profile chosen in another task's usage-profile file into the shown profile; the form keeps its
  // used mark and, while a zone uses it, its name. A file or choice that fails changes nothing.
  void ImportProfileFromTask();
  // A catalogue profile file into the shown profile; a file that does not load changes nothing.
  void TakeCatalogueProfile(const std::filesystem::path& path);
  // "Přidat profil": the shown profile as an own catalogue profile; its category and name when added.
  std::optional<std::pair<std::string, std::string>> AddProfileToCatalogue(const std::vector<std::string>& categories);
  // The two charts of the quantity of SSTab1's tab `tab`, drawn only while that tab is in front and
  // the page is shown (a changed quantity asks for its tab's charts).
  void DrawProfileCharts(int tab);
  // The quantity tab in front brought up: its schedule tab behind it and its charts. The tabs' click
  // runs it, and so does the page becoming active again (after an editor, a catalogue or an import).
  void MainTabShown();
  // The twelve monthly values of a series: the annual box for every month, or the monthly boxes.
  [[nodiscard]] profiles::MonthlyValues MonthlyBoxes(int annualBox, bool annualForAll) const;
  // The mark of quantity tab `tab` after a change (`warning`: its method needs the floor area per
  // person, which is not given), and all marks by the shown values and methods.
  void UpdateQuantityIcon(int tab, bool warning);
  void RefreshQuantityIcons();
  // Each framed list shows its frame exactly while it can be chosen from.
  void ShowListFrames();
  [[nodiscard]] profiles::TabIcon QuantityIconShown(int tab) const;
  // The annual specific hot-water use (box 48) from the daily use per m2.
  void UpdateAnnualHotWaterUse();
  // The daily hot-water use per person and per m2 kept in step through the floor area per person
  // after box 0, 208 or 209 changed.
  void HotWaterUseChanged(int box);
  // The basis of the daily hot-water use (cmbVychTV): per person, per m2 or per a general unit
  // decides which of boxes 208/209 takes input, the caption and unit of 209, and whether the annual
  // use can be computed at all.
  void HotWaterBasisChosen();
  [[nodiscard]] float BoxValue(int box) const;
  // Balanced ventilation: the exhaust takes the supply's values and courses and takes no input of its
  // own; the inflow at underpressure is offered only for unbalanced ventilation.
  // A heating or cooling set point's tab laid out for its entry method: the captions of the annual and
  // monthly values, the monthly caption enabled for monthly entry, the cover for no entry.
  void SetpointLayout(main_hourly::ProfileQuantity q);
  // The notes of a profile in use on the set-point and humidity tabs: shown while the profile is in
  // use and its tab is not covered.
  void ShowUseNotes();
  // The enabled state of the captions, units and month names of a quantity's series, after its boxes.
  void SeriesCaptionsFollowBoxes(main_hourly::ProfileQuantity q);
  // Forced ventilation's captions by the method (flows or shares of the nominal flow) and the balance:
  // the supply named as the ventilation air while balanced, the exhaust's tab then hidden.
  void ForcedVentilationCaptions();
  void BalancedVentilationChosen();
  // Balanced: the exhaust courses become the supply's, their cells written as flows to three decimals
  // ("1,500"), hour 0 included.
  void ExhaustCoursesFollowSupply();
  // Flows in m3/h/m2 and shares of the nominal flow do not convert into each other: when the chosen
  // method changes the unit, the supply and exhaust start again, at 100 % as shares and at 0 as flows
  // (the hourly courses too); entering flows directly also zeroes the operating shares. Nothing happens
  // while a stored profile is shown, whose values follow its method.
  void ForcedFlowsRestartOnUnitChange();
  // The ventilation values that follow the entered ones under the chosen input type: one value for
  // the whole year copied into the months, the annual mean of monthly natural rates, the operating
  // share of forced ventilation (100 % where a flow is above zero, else 0 %) and its annual mean.
  void VentilationSeriesFollow(main_hourly::ProfileQuantity q);
  // The values that follow a newly chosen input type of a quantity entered directly: one value for the
  // whole year copied into the months, the time shares from the values, the year of the lighting and
  // the hot-water draw-off as the mean of twelve entered months.
  void SeriesFollowEntryMethod(main_hourly::ProfileQuantity q);
  // The monthly time shares (100 % where the month's value is above zero) and their annual mean, for
  // the value series with annual box `annual`.
  void TimeSharesFollowMonths(int annual);
  // The weekday of 1 January (1 Monday .. 7 Sunday) from the task record; Monday when it is unreadable.
  [[nodiscard]] int FirstWeekday() const;

 private:
  void createControls();
  void loadTexts();
  void wireFields();
  // The number boxes' keys, focus, change and marker handlers.
  void wireNumberBoxes();
  // The Edit menu's text commands off while a choice list or check box has the focus; Enter moving on.
  void wireChoiceKeys();
  // The tools menu's catalogue and options.
  void wireTools();
  // The courses in the quantity's grid: as plain numbers, or with min..max decimals where a derivation
  // writes them so (minDecimals >= 0).
  void showCourses(main_hourly::ProfileQuantity q, int minDecimals = -1, int maxDecimals = -1);
  void showCalendar(main_hourly::ProfileQuantity q);
  void gatherCalendar(main_hourly::ProfileQuantity q);
  void ventilationTypeChosen();
  void annualHotWaterBoxShown();
  // Which boxes, panels and buttons the shown choices enable or show.
  void dependentStates();
  void usedStateChanged();
  void MarkRepeatedName();  // the name box red with its warning while another profile has the name
  // frmHodinData over the store; true when the user took the change, and then `fields` holds the
  // editor's 120 value fields as it left them (day type by day type, hours 1..24).
  bool RunCourseEditor(main_hourly::ProfileQuantity q, bool exhaust, std::vector<std::string>& fields);
  // The grid's cells of the edited courses take the editor's texts unchanged (hour 0 that of hour 24).
  void showEditorTexts(main_hourly::ProfileQuantity q, bool exhaust, const std::vector<std::string>& fields);
  [[nodiscard]] common::records::UsageProfileRecord gathered();
  [[nodiscard]] std::vector<common::records::UsageProfileRecord> readAll() const;
  bool makeNamesUnique();
  // Sub-zones: no profile without heating and cooling; changed profiles carried into the sub-zones.
  bool checkHeatingOrCooling();
  bool confirmIncompleteProfiles();
  bool propagateToSubZones();
  // One zone rebuilt with its progress shown on the panel.
  bool rebuildZoneShown(int zone, bool& humidity_raised);
  void lockForRebuild(bool locked);
  void markProfilesInUse();
  void askNewName();
  [[nodiscard]] vbf::Control* tabContainer(int tab, main_hourly::ProfileQuantity q);
  // Where a series' controls and a quantity's hourly-editor button are made.
  [[nodiscard]] vbf::Control* seriesContainer(const profiles::NumberBoxes& row);
  [[nodiscard]] vbf::Control* editorContainer(const profiles::ProfileSection& s);

  // A list row's texts and icon for a profile (`others`: the other profiles, for a repeated name).
  void fillListRow(vbf::ListItem& item, const common::records::UsageProfileRecord& r,
                   const std::vector<common::records::UsageProfileRecord>& all, std::size_t self) const;
  // The designed width of each number box, which a shown marker narrows.
  [[nodiscard]] vbf::Twips boxWidth(int box) const;
  // A box taken out of input: disabled, at its designed width, without its limit marker.
  void disableBox(int box);

  UsageProfileContext context_;
  std::vector<vbf::Twips> boxWidths_;
  main_hourly::UsageProfileSchedules store_;
  std::vector<std::unique_ptr<vbf::Control>> owned_;
  bool showing_ = false;
  std::string importFileName_;  // the import's file dialog offers the file chosen last
};

}  // namespace pages
