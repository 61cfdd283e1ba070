// frm_filebox2.h: the zone page. It edits the zone file base + "DT2", one ZoneRecord per zone, on the
// page framework: its controls, display and storing come from the control table (zone_controls.h),
// its list from the zone records read once (zone_list.h), and its zone inserts, copies and deletes
// move the zones' files with them through the undoable renumbering (zone_renumbering.h).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/zone_record.h"
#include "main/ui/data_page.h"
#include "main/ui/open_data_page.h"
#include "main/ui/page_openers.h"
#include "main/ui/zone_page_link.h"
#include "main/pages/zone/zone_controls.h"
// Hourly operating data and its charts.
#include "main/hourly/zone_hourly_task.h"
#include "main/pages/zone/zone_hourly_tab.h"
#include "main/pages/zone/zone_file_ops.h"
#include "main/pages/zone/zone_number_checks.h"
#include "main/pages/zone/zone_system_shares.h"
#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_view.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages::zone {

class ZoneSourceLists;  // source lists

// What the zone page needs of the task it edits.
struct ZonePageContext {
  std::string taskBase;               // the task index path without "kux", ending with "."
  int16_t zoneCount = 0;              // ZoneCount of the task; the page keeps it in step
  int32_t startZone = -1;             // the zone to show first (a jump from the task window), -1: none
  bool storeOnClose = true;           // false: the page was only a way to an envelope page
  // The five column writers of a zone's hourly file, in their order; unset: no rebuild.
  std::function<void(const common::records::ZoneRecord&, int zone)> rebuildHourlyFile;
  // Only the systems and shares column (after a changed zone file).
  // Writes the zone's shares columns; `part` hears how far the zone has come (0.2 .. 1).
  std::function<void(const common::records::ZoneRecord&, int zone, const std::function<void(double part)>& part)>
      rebuildHourlyShares;
  // Only the column of the further gains (after a month of them was entered).
  std::function<void(const common::records::ZoneRecord&, int zone)> writeExtraGains;
  // Creates a missing hourly file with its header; false when it could not be created.
  std::function<bool(int zone)> createHourlyFile;
  // After the page closed: the task index file gets the zone count.
  std::function<void(int16_t zoneCount)> closed;
  // The file steps of the zone operations (tests make them fail); unset: the real files.
  FileOps* fileOps = nullptr;
  // The program's table of pages: the envelope, solar and sub-zone pages of the zone open from it.
  const PageOpeners* openers = nullptr;
  // The equipment-type page on a type number (0: its first), from the source dialogs' toolbars;
  // unset: the page cannot be opened from here.
  std::function<bool(int32_t typeNumber)> openEquipmentTypes;
  // The task's last opening id as the task window keeps it; unset: 0 and nothing kept.
  std::function<float()> lastOpeningId;
  std::function<void(float id)> setLastOpeningId;
  // Hourly operating data: the task of the column writers; unset: the page builds no hourly data itself
  // (a sub-zone change then rebuilds through rebuildHourlyFile).
  std::shared_ptr<const main_hourly::HourlyZoneTask> hourlyTask;
};

class frmFilebox2 : public DataPage, public ZonePageLink {
 public:
  frmFilebox2(vbf::Runtime& rt, PageServices& services, ZonePageContext context);
  ~frmFilebox2() override;

  static PageTraits Traits();

  vbf::TabControl SSTab3, SSTab5;
  vbf::Label Label80_5;  // the dwelling units beside the persons ("v celkem 12 BJ")
  vbf::Panel3D pnlProcess2;
  vbf::ProgressBar ProgressBar4;
  vbf::Label Label80_2;  // pnlProcess2's caption while the hourly files are rebuilt
  vbf::Label Label23;    // the heading of the zone list
  vbf::TextBox txtFNBox;  // "txtFN", hidden: the per-zone file handed to the page about to open
  // The envelope overview (SSTab3 page 1) and the sub-zone panel (SSTab5 page 0).
  vbf::Label Label1_7, lblObalPlocha, Label2_15, Label1_6;
  vbf::Label Label1_15;  // the unit of the heat capacity, by chkCm
  vbf::ListView lstKce, lstPodzony;
  // The zone list's marks, under the image numbers the lines name them by (ZoneMark).
  vbf::ImageList ImageList1;
  // The temperature and usage-profile catalogue buttons of the tool row: tool tips only, hidden.
  std::unique_ptr<vbf::CommandButton> ToolKatTepl, ToolKatPodm;
  vbf::CommandButton cmdPridatPodzonu, cmdUpravitPodzonu, cmdKopirovatPodzonu, cmdVymazatPodzonu;

  // ---- Hooks ----
  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override;
  [[nodiscard]] bool IsFormEmpty() const override;
  void RenameCopy(int32_t position) override;
  void ClearSingleForm() override;
  void FormStored() override;
  void LayoutPageControls() override;
  [[nodiscard]] std::string HelpCapacityUnit() const override { return Label1_15.caption(); }
  [[nodiscard]] std::string DomainQuantityName(std::string_view field, std::size_t element) const override;

  // ---- Zone operations ----
  void InsertEmptyZone();                   // before the current zone
  void AddEmptyZoneAfter();                 // "Přidat další zónu", tlbAdd on the last zone
  void InsertZoneCopy(bool ask_position);   // the chosen zone (block start)
  void DeleteCurrentZone();                 // asks 8517
  void ChooseZone();                        // "Vybrat zónu": the current zone becomes the chosen one

  // The height of a window's caption bar in pixels, as the screen reports it.
  [[nodiscard]] int32_t TitleBarHeight() const;
  // The designed height of the electricity source's frame, which holds the generator's line too.
  [[nodiscard]] static vbf::Twips GeneratorFrameHeight();

  // The stored design temperature of a zone, -100 when there is none.
  [[nodiscard]] float ZoneDesignTemperature(int zone);

  // Rewrites the selected list line from the controls (while the user edits).
  void RefreshZoneSummaryLine();

  // ---- Envelope, solar pages and sub-zones of the current zone ----
  void OpenEnvelopePage(int index);               // cmdObalka(index), 6: the solar constructions
  // A jump from the task window: the envelope page of letter "O", "S", "P", "G", "L" or "J"; false
  // for any other text (nothing opened).
  bool OpenEnvelopeJump(std::string_view letter);
  void OpenSolarPage(const ZoneDataPageRow& row);  // cmdHourCalcPV, cmdHourCalcSC
  // The use of cogeneration electricity, or the note that the zone has no cogeneration unit in use.
  void ShowCogenerationSettings();
  void ListZoneConstructions();
  void ListSubZones();
  void AddSubZone();
  void EditSubZone();
  void CopySubZone();
  void DeleteSubZone();
  // The sub-zone record of list line `line` (1-based), 0 for none.
  [[nodiscard]] int SubZoneRecordOfLine(int line) const;

  // ---- ZonePageLink: what the pages opened from here use of the zone page ----
  [[nodiscard]] std::string txtFN() const override { return txtFNBox.text(); }
  void setTxtFN(const std::string& file) override { txtFNBox.setText(file); }
  void setProdFV(int month, const std::string& text) override;
  void setKolektProd(int month, const std::string& text) override;
  [[nodiscard]] std::string txtNum(int index) const override;
  [[nodiscard]] std::optional<bool> chkUmoznitZadaniPsi() const override;
  [[nodiscard]] int subZoneRecord() const override { return subZoneEdited_; }
  [[nodiscard]] int subZonePreset(int box) const override { return subZonePresets_.at(static_cast<std::size_t>(box)); }
  void setSubZoneAccepted(bool accepted) override { subZoneAccepted_ = accepted; }
  [[nodiscard]] float lastOpeningId() const override {
    return context_.lastOpeningId ? context_.lastOpeningId() : 0.0f;
  }
  void setLastOpeningId(float id) override {
    if (context_.setLastOpeningId) context_.setLastOpeningId(id);
  }

  [[nodiscard]] int16_t ZoneCount() const { return context_.zoneCount; }
  [[nodiscard]] const std::string& TaskBase() const { return context_.taskBase; }
  [[nodiscard]] const std::function<bool(int32_t)>& EquipmentTypeOpener() const { return context_.openEquipmentTypes; }
  // The source and device commands after a change: an add command only while its system has room.
  void RefreshSourceLists();
  [[nodiscard]] bool ZonePageLoading() const { return loading_; }
  // 0 nothing inserted, 1 the copy went before the current zone, 2 after it.
  [[nodiscard]] int LastInsertPosition() const { return lastInsertPosition_; }

  // ---- Renewables: PV and collector production methods and months, direct hourly entry, the use
  // of the production and its storage (zone_page_renewables.cpp) ----
  void ChoosePvMethod();                 // Click of cmbVypocetFV
  void ChooseCollectorMethod();          // Click of cmbVypocetSolKol
  void ComputeMonthlyPvProduction();     // the months from the zone's PV systems
  void ComputeCollectorProduction();     // the months from the zone's collector systems
  void RefreshPvUsePanel();
  void HidePvUsePanel();
  void ApplyCollectorPanelState();
  void HideCollectorUseSettings();
  [[nodiscard]] bool ZoneProducesPv() const;
  [[nodiscard]] bool HasCollectorProduction() const;
  void OpenDirectProduction(bool pv);    // cmdHourCalcPV / cmdHourCalcSC captioned "Přímé zadání produkce"
  void SumDirectProduction(bool pv);     // the months from column 67 / 68 of the zone's hourly file
  void ChoosePvPurpose(int k);           // Click of cmbUcelFV(k): the lists after it refilled
  void EditPvStorage();                  // cmdElUseHourDistr: grdTZB(4) row 12 through frmBaterieFV
  void EditCollectorStorage();           // cmdAkumulaceSK: grdTZB(4) row 13 through frmAkumulaceSK
  std::unique_ptr<vbf::Label> lblProdFV, lblProdSK;  // the annual sums beside the months
  std::unique_ptr<vbf::Label> Label3_47, Label3_60;  // "Roční produkce:" before them
  std::unique_ptr<vbf::Label> pvUseNote_, collectorUseNote_;  // Label1(309), Label1(310)
  std::unique_ptr<vbf::Label> pvPrimaryNote_, pvExportNote_;  // Label1(405), Label1(312): the PV use notes
  std::unique_ptr<vbf::CommandButton> cmdTip2;

  // ---- Hourly operating data and its charts ----
  // Builds the zone's hourly columns from its sub-zones with the progress display, shows the zone
  // totals, monthly grids and summaries, writes columns 11 to 13 and tells of raised values.
  void BuildZoneHourlyData();
  // Empties the values derived from the hourly data; `fullReset` also what the builder does not compute.
  void ClearZoneOperatingData(bool fullReset);
  // The single columns the page's inputs give, written from the page gathered into the record.
  void WriteSupplyAirTemperatureColumn();
  void WriteAdditionalGainsColumn();
  void WriteAdditionalHotWaterColumn();
  // The marker beside the further hot-water needs: shown while a month of grdTV_VP row 4 is above 0.
  void ShowHotWaterExtraMarker();
  // Column 67 (photovoltaics) or 68 (collectors) as entered hour by hour.
  void WriteDirectProductionColumn(int column, std::span<const float, 8760> values);
  // The task's climate file as its climate choice names it (the program's own data without a task).
  [[nodiscard]] std::filesystem::path ClimateFile() const;
  void DrawZoneChart(ZoneChartId chart);
  // The day course of the button's column (cmdMesTi_Vyt, ...).
  void ShowHourChart(std::string_view button);
  [[nodiscard]] vbf::PictureBox& ChartBox(int box) { return *hourlyTab_.pictures.at(static_cast<std::size_t>(box - 1)); }
  [[nodiscard]] vbf::Panel3D& ProgressPanel() { return *hourlyTab_.pnlProces; }
  // The panel over inputs that do not apply (pnlVyt, pnlChlaz, pnlRHPlus, pnlRHMinus, pnlVlhkost(0/1)).
  [[nodiscard]] vbf::Panel3D& coverPanel(std::string_view name, int index = -1) { return ctl<vbf::Panel3D>(name, index); }
  [[nodiscard]] vbf::Label& TipPanel() { return *hourlyTab_.pnlTip; }
  // ---- Source lists: the visible lists of sources, devices and tanks over the grids ----
  [[nodiscard]] ZoneSourceLists& SourceLists() { return *sourceLists_; }
  // The toolbars beside the two air-device lists and the generator list (zone_device_toolbar.cpp).
  std::array<std::unique_ptr<vbf::Toolbar>, 3> tlbTypVZT;
  // The notes in place of the forced-ventilation system (Label2(5)) and of the humidification and
  // dehumidification systems (Label2(13), Label2(16)) while the zone has none (zone_ventilation_type.cpp).
  std::array<std::unique_ptr<vbf::Label>, 3> systemNotes;
  void EnableWithCaption(std::string_view control, int index, bool on) { enableWithCaption(control, index, on); }
  void ShowWithCaption(std::string_view control, int index, bool on) { showWithCaption(control, index, on); }
  void ShowLimitMarker(int index, bool on) { showLimitMarker(index, on); }
  [[nodiscard]] vbf::Label* CaptionOf(std::string_view control, int index) { return captionOf(control, index); }
  // The frame Shape5 of a list back around it after the list was moved or resized.
  void FitListFrame(const vbf::Control& list);

 private:
  void wireZoneCommands();
  void wireControlEvents();
  void showZoneSpecials();
  void setZoneCount(int16_t count);
  bool refuseHundredthZone();
  void reportRenumberingFailure(const std::filesystem::path& file);
  void reopenAfterFailure(int32_t current);
  void relistZoneFiles();
  void onQueryUnload(bool& cancel);
  void onLoad();
  void onUnload();
  void rebuildHourlyFiles();
  [[nodiscard]] FileOps& fileOps();
  [[nodiscard]] std::string taskStem() const;

  void createSubTabs();
  void createCatalogueButtons();
  void applyControlLooks();
  // The frames around the drop-down lists (zone_page_list_frames.cpp).
  void createListFrames();
  void sizeListFrames();
  void showListFrame(std::string_view control, int index);
  void showListFrames();
  void createFieldGroups(bool covers);
  // A cover panel's face: the colour of the page it lies on, so what it covers is gone.
  static constexpr vbf::Color kPageFace{0xEFEFEF};
  void loadListMarks();
  void wireEnvelope();
  void wireSwitches();
  void wireCogeneration();
  // Renewables.
  void wireRenewables();
  void showRenewables();
  void showPvProductionFrame(bool on);
  void showCollectorProductionFrame(bool on);
  void showPvInBuildingGroup(bool on);
  void showCollectorUseGroup(bool on);
  void monthChanged(bool pv);
  [[nodiscard]] std::string hourlyFile() const;
  [[nodiscard]] bool cogenerationInUse();
  void showCogenerationDistribution(bool on);
  void countedGainChanged(vbf::CheckBox& box);
  void applyVapourChoice();
  void applyHumidityClass();
  void applyGainLimitState();
  void showSwitchStates();
  void updateAirTreatmentTab();
  // A system tab of SSTab3 (heating 2, air treatment 3, hot water 4, cooling 5) open or closed, with
  // the picture of its state.
  void openSystemTab(int tab, bool open);
  void applyHeatingState();
  void showModeChart(int box, bool on);
  void applyHumidityState(int mode);
  void applyCoolingState();
  [[nodiscard]] vbf::Label* captionOf(std::string_view control, int index);
  void enableWithCaption(std::string_view control, int index, bool on);
  void showWithCaption(std::string_view control, int index, bool on);
  vbf::Control* unitOf(std::string_view control, int index);
  void wireSubZones();
  void applyBridgeMode();
  void regenerateZoneHourlyData();
  bool openSubZonePage(int record, const std::array<int, 5>& presets);
  [[nodiscard]] std::string subZoneFile() const;
  [[nodiscard]] common::records::ZoneRecord gatheredRecord();
  // True when the shown zone's name (`r` gathered from the controls) is the name of another line of
  // the list, trimmed and without regard to letter case.
  [[nodiscard]] bool IsDuplicateZoneName(const common::records::ZoneRecord& r);
  [[nodiscard]] bool subZoneFileReady();
  void rewriteSubZoneFile(bool (*change)(const std::filesystem::path&, int), int record);
  [[nodiscard]] std::string zoneFile(char letter) const;
  void wireSystemChoices();
  void wireRequirementUpdate();
  void wireNumberChecks();
  void leaveNumber(int index);
  void applyNumberRule(int index, const NumberCheck& check);
  void completeSharesOfTwo(int index);
  void showLimitMarker(int index, bool on);
  void showMarker(std::string_view box, int index, bool on);
  void explainMarker(std::string_view box, int index);
  void leaveMonth(std::string_view box, int index);
  void writeFurtherGains();
  [[nodiscard]] bool limitsChecked() const;
  void hideLimitMarkers();
  void explainLimitMarker(int index);
  [[nodiscard]] std::optional<NumberCheck> numberCheck(int index);
  [[nodiscard]] vbf::TextBox& number(int index);
  [[nodiscard]] float numberValue(int index);
  void setNumber(int index, double value, std::string_view pattern);
  void deriveShares(const SystemKind& kind);
  void chooseSystemCount(const SystemKind& kind);
  // The annual share fields of systems 1 and 2: open only for more systems and without monthly shares.
  void applyShareStates(const SystemKind& kind);
  void chooseTankCount(const SystemKind& kind);
  [[nodiscard]] vbf::Control* containerOf(int tab);
  // Hourly operating data and its charts; the number keys of 6.107 C.
  void createHourlyTab();
  void wireHourlyTab();
  void wireNumberKeys();
  void summaryChanged(int index);
  void refreshHourlyTab();
  void lockForBuild(bool locked);
  void showBuildPass(int caption, int base);
  void showRaisedValues(bool cooling, bool humidity);
  void showOperatingValues(const common::records::ZoneRecord& record);
  [[nodiscard]] main_hourly::HourlyZoneTask pageHourlyTask() const;
  [[nodiscard]] bool chartGateOpen(ChartGate gate);
  [[nodiscard]] MonthValues gridRow(std::string_view grid, int row);

  ZonePageContext context_;
  std::map<int, std::unique_ptr<vbf::TabControl>> subTabs_;  // SSTab1(c), SSTab25, SSTab27
  std::vector<std::unique_ptr<vbf::Frame>> fieldGroups_;       // Frame7(0..2), Frame2, the cover panels
  std::vector<std::unique_ptr<vbf::Shape>> listFrames_;        // Shape5(0..39)
  std::unique_ptr<ZoneControlSet> controls_;
  std::unique_ptr<FileOps> ownOps_;
  bool loading_ = false;
  // A month of the further gains changed since the zone's hourly file last got them.
  bool furtherGainsUnwritten_ = false;
  int lastInsertPosition_ = 0;
  std::unique_ptr<vbf::Label> cogenerationNote_;  // Label1(311)
  std::unique_ptr<vbf::ImageBox> hotWaterExtraMarker_;  // Image1(3), beside cmdMesCirk
  // Label1(351), Label1(313): how the cogeneration's electricity counts in the primary energy.
  std::unique_ptr<vbf::Label> cogenerationPrimaryNote_, cogenerationExportNote_;
  // Headings and units of groups of fields: Frame7(5), Frame7(4), Frame2, Label1(44), Label1(46), Label1(53).
  std::vector<std::unique_ptr<vbf::Label>> groupLabels_;
  std::vector<int> subZoneRecords_;  // lstPodzony line -> record
  int subZoneEdited_ = 0;
  std::array<int, 5> subZonePresets_{2, 2, 2, 2, 2};
  bool subZoneAccepted_ = false;
  ZoneHourlyTab hourlyTab_;  // hourly operating data and its charts
  std::unique_ptr<ZoneSourceLists> sourceLists_;  // source lists
};

}  // namespace pages::zone
