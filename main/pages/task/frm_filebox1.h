// frm_filebox1.h: frmFilebox1, the task page: the single record of the task file base + "DT1" (the
// task's general data, evaluation type and requirements, climate data set and boundary conditions,
// building, address, certificate and project data, recommended measures, energy specialist), the
// year charts of the chosen climate data, and the buttons that open every task-wide data page with
// its working copy. Hidden hand-over controls let the task window use the page as an invisible
// launcher of the zone page or a type page.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/records/task_record.h"
#include "main/ui/data_page.h"
#include "main/ui/page_openers.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_controls.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"
#include "platform/forms/tab_control.h"
#include "platform/forms/text_box.h"

namespace pages {

// What the task page needs of the program around it besides the page services.
struct TaskPageContext {
  std::string taskBase;        // the task path without its extension, ending with the dot
  std::string zoneCountText;   // the task window's "PZ" caption
  std::string openingIdText;   // the task window's "constrID" caption
  // The pages the buttons open; a page that is not registered opens nothing.
  const PageOpeners* openers = nullptr;
  // The hourly climate catalogue in use mode: the chosen set's name, nullopt when nothing was chosen.
  std::function<std::optional<std::string>()> pickClimateSet;
  // The design outdoor temperature by district: the result text, "-100" when cancelled.
  std::function<std::string()> pickDesignTemperature;
  // The program's uniform climate data; empty: GenClimData_Czechia.csv in the program folder.
  std::string standardClimateFile;
  // Today (year, and the "short date" text); tests fix it.
  std::function<int()> currentYear;
  std::function<std::string()> today;
};

class frmFilebox1 : public DataPage {
 public:
  frmFilebox1(vbf::Runtime& rt, PageServices& services, TaskPageContext context);

  static PageTraits Traits();

  // ---- Menus ----
  vbf::Menu mnuUpravy, mnuPomucky, mnuKonec;
  vbf::ControlArray<vbf::Menu> mnuUpravyItem, mnuPomuckyItem;

  // ---- Top: general data, evaluation, requirements, the page buttons ----
  vbf::Frame Frame1, Frame3, Frame5;
  vbf::ControlArray<vbf::TextBox> txtString;
  vbf::ComboBox cmbTypVypoctu, cmbTypBudovy, cmbPrvniDen, cmbUroven, cmbPozadavek;
  vbf::CommandButton cmdZony, cmdSpoje, cmdGaraze, cmdKce, cmdOkna, cmdLOP, cmdZdroje, cmdProvozy;
  vbf::ControlArray<vbf::Label> Label1, Label2, Label3, Label4, Label5, LT, LJ, LMJ;
  vbf::ControlArray<vbf::Shape> Shape5, Shape3;

  // ---- Tabs ----
  vbf::TabControl SSTab2, SSTab1, SSTab3, SSTab4;
  // Climate tab
  vbf::ComboBox cmbKlimaData, cmbTeren, cmbKryti;
  vbf::CommandButton cmdClimData;
  vbf::PictureBox pctTeplota, pctGlobZareni, pctRH, pctVitr;
  vbf::ControlArray<vbf::TextBox> txtNumber, txtTe, txtRH, txtSol;
  // Building, certificate and project tab
  vbf::Frame Frame2;
  vbf::CheckBox chkDatum, chkProjekt;
  vbf::ComboBox cmbUcelPENB, cmbTypVyuziti, cmbOchranaBudovy, cmbOchranaUzemi;
  vbf::TextBox txtPopis;
  vbf::Label lblZnak, lblZnak_1;
  vbf::ControlArray<vbf::CommandButton> cmdInText;
  // Recommendations tab
  vbf::ComboBox cmbTypDat;
  vbf::ControlArray<vbf::TextBox> txtPopisSnizeni, txtPopisAlt;
  vbf::TextBox txtPopisSouboru;
  vbf::ControlArray<vbf::ComboBox> cmbTP, cmbEP, cmbEko;
  vbf::ControlArray<vbf::ImageBox> Image1;
  // Energy specialist tab
  vbf::ComboBox cmbSpecialista;
  vbf::Frame Frame8, Frame9;

  // ---- Hidden hand-over controls (the task window and the launched pages) ----
  vbf::CheckBox chkOpenFB2, chkOpenDT5, chkOpenDT6, chkOpenDT7, chkOpenDT8, chkOpenDT9;
  vbf::CheckBox chkQueryNot, chkTestFB2, chkAutoClose, chkPouzitCisloTypu;
  vbf::TextBox txtCZony, txtTypFB;
  vbf::Label lblCisloTypu;

  // ---- Hooks ----
  void ShowFormRecord(int flag) override;
  void GatherFormControls() override;
  [[nodiscard]] std::vector<FieldBox> DomainBoxes() const override;
  void ClearFormControls(bool reset) override;
  void RefreshFormList() override {}
  [[nodiscard]] bool IsFormEmpty() const override { return false; }
  [[nodiscard]] vbf::ControlArray<vbf::Menu>* EditMenuItems() override { return &mnuUpravyItem; }

  // ---- Members other parts use ----
  void LoadTaskPageTexts();
  void InitTaskFile();
  // The chart set of a climate file, and of the program's uniform data.
  void ChartClimateFile(const std::string& path);
  bool ChartStandardClimateData();  // false: the file is missing (warned, locality chosen)
  void PickDesignOutdoorTemperature();
  // Opens the task-wide page of a button (the opening protocol of the table of pages).
  void OpenTaskWidePage(std::string_view page);

  [[nodiscard]] bool TaskFileWasEmpty() const { return taskFileWasEmpty_; }
  [[nodiscard]] bool TaskPageLoading() const { return loading_; }
  [[nodiscard]] int16_t ZoneCount() const { return zoneCount_; }
  [[nodiscard]] float LastOpeningId() const { return lastOpeningId_; }
  [[nodiscard]] const TaskPageContext& context() const { return context_; }
  // The task stem: the base without its dot.
  [[nodiscard]] std::string taskStem() const;

 private:
  // A description field: its recall key, hard limit, recommended length and warning picture (-1 none).
  struct Description {
    vbf::TextBox* box;
    const char* key;
    std::size_t hardLimit;
    std::size_t recommended;
    int warning;
  };
  std::vector<Description> descriptions();
  void wireDescription(const Description& d, int button);
  void wireNumber(int element);
  void saveLastDescriptions();
  void wireChoices();
  void wireClimate();
  void wireSpecialist();
  void wireTextFields();
  void wireButtons();
  void wireLifecycle();
  void setHelpTags();
  void onLoad();
  void onActivate();
  void onQueryUnload(bool& cancel);
  void onUnload();
  void onTypVypoctu();
  void onRequirement();
  void onTypBudovy();
  void onTypDat();
  void onKlimaData();
  void onClimData();
  void onSpecialista();
  void onToolsMenu(int index);
  void onDatum();
  void onProjekt();
  void lockFirstDay();
  void showRecordClimate();
  void clearCharts(uint32_t colour);
  void showSpecialist(const common::records::TaskRecord& r);
  void fillDesigners();
  void setComboBorder(int shape, vbf::ComboBox& combo, vbf::Control& caption, bool on);
  void setNumber(int element, double value, const char* pattern);
  [[nodiscard]] std::string setting(std::string_view key) const;
  [[nodiscard]] char separator() const { return services().decimalSeparator(); }

  TaskPageContext context_;
  bool taskFileWasEmpty_ = false;
  bool loading_ = false;
  bool firstDayLocked_ = false;
  // The closing's store was refused (the user was told why, e.g. a run holds the task): the unload
  // does not try again, which would only tell it twice.
  bool closingStoreRefused_ = false;
  int16_t zoneCount_ = 0;
  float lastOpeningId_ = 0;
};

}  // namespace pages
