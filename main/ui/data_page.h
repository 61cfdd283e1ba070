// data_page.h: DataPage, the skeleton every data page shares. A page edits one file of fixed-length
// records, one record ("form") at a time; the framework owns the file, the current form, the block of
// forms and the record buffer, and implements every member of the skeleton once: storing, navigation,
// blocks, inserts, copies, moves, deletes, the Edit, Formulář and Rychlé posuny menus, the close
// question, field help and the topic list, and the width buttons. A page brings only its hooks (below),
// its traits (page_traits.h) and its own field handlers. docs/pages.md shows how a page is built.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/layout.h"
#include "main/ui/form_growth.h"
#include "main/ui/list_marks.h"
#include "main/ui/page_record_file.h"
#include "main/ui/page_services.h"
#include "main/ui/page_skeleton.h"
#include "main/ui/page_traits.h"
#include "main/ui/stored_value_domains.h"
#include "platform/forms/form.h"

namespace pages {

// Why a form is not stored while the calculation module runs on its task.
inline constexpr const char* kStoreDuringRunMessage =
    "Pro tuto úlohu právě probíhá výpočet. Změny nelze uložit, dokud výpočet neskončí: výpočet počítá s úlohou, "
    "jak byla při jeho spuštění, a změněný soubor by do jeho výsledků nezahrnul.\r\nPo skončení výpočtu zvolte "
    "„Opakovat“ a změny se uloží; „Storno“ je neuloží.";

// ShowFormRecord's flag: -1 after navigation and editing (the page may move the focus to its first
// fields), 0 while the page loads or re-reads a form (the focus stays).
inline constexpr int kShowAfterEdit = -1;
inline constexpr int kShowOnLoad = 0;

class DataPage : public vbf::Form {
 public:
  DataPage(vbf::Runtime& rt, std::string name, PageServices& services, PageTraits traits);
  ~DataPage() override;

  // ---- Hooks every page implements ----
  // Fills the controls from the record buffer, which the framework has just read for CurrentForm.
  virtual void ShowFormRecord(int flag) = 0;
  // Copies the controls into the record buffer.
  virtual void GatherFormControls() = 0;
  // Resets the controls to the blank form; `reset` is the flag some pages pass on (AppendEmptyForm -1).
  virtual void ClearFormControls(bool reset) = 0;
  // Refills the overview list from the file (ReadForm) and selects the current form.
  virtual void RefreshFormList() = 0;
  // True when the record buffer holds nothing the user entered.
  [[nodiscard]] virtual bool IsFormEmpty() const = 0;

  // ---- Optional hooks ----
  // True when a form of first..last may not be deleted (a type the envelope uses). Default: none is.
  [[nodiscard]] virtual bool IsBlockInUse(int32_t first, int32_t last);
  // Renames the copy in the record buffer for its new position (only when the copy is renamed).
  // Default: the name stays. CopyName() gives the shared rule.
  virtual void RenameCopy(int32_t position);
  // A blank form has just been gathered into the buffer, before it is written as a new form (the
  // windows page gives it a new opening id). Default: nothing.
  virtual void BlankFormMade();
  // The shown form has just been written to the page file (StoreCurrentForm). Default: nothing.
  virtual void FormStored();
  // Deleting the only form. Default: the form is cleared and stored as a blank form.
  virtual void ClearSingleForm();
  // True when the shown form may not be cleared (the page has told the user why). Default: a page with
  // formInUseTexts refuses a form in use with that text; any other page clears.
  [[nodiscard]] virtual bool RefuseClearForm();
  // The page's own steps of LayoutPageWindow after the framework's (panels, shapes). Default: none.
  virtual void LayoutPageControls();
  // The items of the page's Edit menu, which the field keys enable and disable. Default: the
  // skeleton's; a page without the skeleton returns its own menu (or nullptr for none).
  [[nodiscard]] virtual vbf::ControlArray<vbf::Menu>* EditMenuItems();
  // The unit the zone page shows beside its heat capacity (topic 13 offers its values only per m2);
  // "" on every other page.
  [[nodiscard]] virtual std::string HelpCapacityUnit() const { return ""; }
  // The boxes that show the page's record fields, by which a value the store refuses is named: the
  // caption (and unit) the page shows with the box. Default: none.
  [[nodiscard]] virtual std::vector<FieldBox> DomainBoxes() const;
  // The quantity the refusal of a stored value names for a record field, as the page shows it
  // ("položky „Objem podzóny [m³]“"); "" when the page shows the field in no box. Default: the caption
  // of its box among DomainBoxes(); a page whose own tables hold its captions names them itself.
  [[nodiscard]] virtual std::string DomainQuantityName(std::string_view field, std::size_t element) const;

  // ---- State ----
  [[nodiscard]] int32_t CurrentForm() const { return current_; }
  [[nodiscard]] int32_t FormCount() const { return count_; }
  [[nodiscard]] int32_t BlockStart() const { return blockStart_; }
  [[nodiscard]] int32_t BlockEnd() const { return blockEnd_; }
  void SetBlock(int32_t start, int32_t end);
  [[nodiscard]] const PageTraits& traits() const { return traits_; }
  [[nodiscard]] PageServices& services() const { return services_; }
  [[nodiscard]] PageSkeleton& skeleton() const { return *skeleton_; }
  [[nodiscard]] bool hasSkeleton() const { return skeleton_ != nullptr; }
  [[nodiscard]] PageRecordFile* pageFile() { return file_ ? &*file_ : nullptr; }
  // True while ClearFormControls runs for a new form (appended or inserted empty), which some pages
  // start with the user's last entries rather than with the fixed defaults.
  [[nodiscard]] bool ClearingNewForm() const { return clearingNewForm_; }

  // The record buffer, and typed access for a page's record type.
  [[nodiscard]] std::span<const char> buffer() const { return buffer_; }
  [[nodiscard]] std::span<char> mutableBuffer() { return buffer_; }
  template <class R>
  [[nodiscard]] R bufferAs() const { return R::from_bytes(buffer_); }
  template <class R>
  void setBuffer(const R& record) { buffer_.assign(record.bytes().begin(), record.bytes().end()); }
  // Record n of the page file (RefreshFormList, checks); nullopt when it cannot be read.
  [[nodiscard]] std::optional<std::vector<char>> ReadForm(int32_t n) const;

  // ---- File ----
  // Opens the page file (OpenRandomFile with the page's record length); false when the user gave up.
  bool OpenPageFile(const std::filesystem::path& path);
  // Closes the page file. With the trait dropsUntouchedBlankForm, a file that was empty when the page
  // opened and still holds only the blank form it was given is left empty again.
  void ClosePageFile();
  // Counts the forms, shows form `start` (1 when below 1) or appends a blank one to an empty file,
  // sets the block to 1..1 and refreshes the list. Called again while the file still holds only the
  // blank it was given, the blank stays the one left out on closing.
  void InitFormFile(int32_t start = 1);
  // The page has given the blank form of an empty file what it shows on every opening (the default
  // name): the blank is kept as it is shown now, so that only the user's edits keep it.
  void KeepBlankAsShown();
  // The file holds only the blank form it was given, stored as it was shown (the user changed nothing):
  // the closing leaves the file empty, and has nothing of the blank to check.
  [[nodiscard]] bool HoldsOnlyUntouchedBlank() const;
  // Gathers the controls into the buffer and writes it as the current record. False when the write
  // failed: the user has been told (text 306, the file and the reason) and the form is not stored;
  // false too when a value lies outside the domain the calculation accepts for its field: the user
  // has been warned with the field's limits and the form is not stored.
  // While the calculation module runs on the task the form is not stored either (kStoreDuringRunMessage).
  bool StoreCurrentForm();
  // The store of a closing page: true when the form was stored or the user, told that it could not be,
  // still wants to close (text 15664); the unload then does not try again.
  bool StoreBeforeClosing();
  [[nodiscard]] bool closingUnstored() const { return closingUnstored_; }
  // A closing step that rewrote forms in the file shows the current form again, unless the user ends
  // the entry without storing the form shown: a later step may still keep the page open, and what was
  // typed on the form must then still be there.
  void ShowCurrentFormAfterClosingStep(int flag);
  // Reads record CurrentForm into the buffer, runs ShowFormRecord and ShowFormPosition.
  void ShowCurrentForm(int flag);
  void ShowFormPosition();

  // ---- Navigation ----
  void GoToPreviousForm();
  void GoToNextForm();
  void GoToFirstForm();
  void GoToLastForm();
  void GoToFormNumber();
  // `index` is the 1-based line of the overview list, 0 for none.
  void SelectFormFromList(int index);
  void MoveMenuCommand(int index);

  // ---- Blocks, inserts, copies, moves, deletes ----
  void MarkBlockStart();
  void MarkBlockEnd();
  void EditBlockBounds();
  [[nodiscard]] bool IsBlockValid() const;
  // 0 nothing inserted, 1 the copies went before the current form, 2 after it.
  int InsertBlockAsk(bool ask = true, bool rename = true);
  bool InsertBlockAfter(bool rename);
  bool InsertBlockBefore(bool rename);
  void InsertEmptyFormBefore();
  void InsertEmptyFormAfter();
  // `storeFirst` false leaves the shown form unwritten (a page that only shows it before adding).
  void AppendEmptyForm(int flag, bool storeFirst = true);
  bool CompactFormFile();
  void AddFormFromToolbar(std::string_view key, bool rename = true);
  void DeleteCurrentFormAsk();
  void DeleteCurrentForm();
  void DeleteBlockAsk();
  void DeleteBlock();
  void ClearFormAsk();
  void MoveFormToStart();
  void MoveFormToEnd();
  void MoveFormToNumber();
  void FormMenuCommand(int index);
  // The name of a copy at `position`: "name (kopie)" or the traits' name of an unnamed copy, cut to
  // `field_length` characters.
  [[nodiscard]] std::string CopyName(std::string_view name, int32_t position, std::size_t field_length) const;

  // ---- Menus, help, width ----
  void EditMenuCommand(int index);
  void CloseFormAsk();
  // The page's "Zavřít" command: the menu item and the window's close box ask the same question.
  void WireCloseCommand(vbf::Menu& close);
  [[nodiscard]] bool CloseConfirmed();
  void ShowFieldHelp();
  void ShowHelpTopics();
  void EnlargeWindow();
  void RestoreWindowWidth();

  // ---- Geometry (settings FBnWidth, FBnOrigWidth, FBn_Left, FBn_Top, FBn_CH_k) ----
  void LoadPageWidth();        // Form_Load step: the saved width, or the design width remembered
  void LoadPageGeometry();     // the design width and the list columns
  void SavePageGeometry();
  // Resize: fixed height (a maximised page takes the window's, its overview list growing into it),
  // width >= design width, the skeleton's places.
  void LayoutPageWindow();
  [[nodiscard]] vbf::Twips designWidth() const { return designWidth_; }

  // The overview list shows the pictures of its lines' marks by the keys the page gives its lines.
  void LoadOverviewListMarks(std::span<const ListMarkPicture> marks);

 protected:
  void setHourglass(bool on);
  vbf::Host& host() const;
  std::string text(int id) const;

 private:
  void wireSkeleton();
  void growListWithMaximisedWindow();
  void stretchTipPanel(PageSkeleton& s);
  bool rebuildWith(const std::function<bool(const PageRecordFile::RecordSink&)>& fill);
  bool copyRecords(const PageRecordFile::RecordSink& sink, int32_t first, int32_t last);
  bool insertCopies(bool rename, bool before);
  void insertBlank(bool after);
  bool removeForms(int32_t first, int32_t last);
  void moveCurrentFormTo(int32_t target);
  void showAndRefresh(int flag);
  [[nodiscard]] std::filesystem::path scratchFolder() const;
  [[nodiscard]] std::optional<std::filesystem::path> helpDatabase() const;
  bool helpDatabaseMissing();
  [[nodiscard]] bool confirm(const std::string& message, vbf::MsgIcon icon = vbf::MsgIcon::Question);
  void warn(const std::string& message, vbf::MsgIcon icon = vbf::MsgIcon::Exclamation);
  void reportWriteFailure(const std::filesystem::path& file, int sys_errno);

  PageServices& services_;
  PageTraits traits_;
  vbf::ImageList listMarks_;  // the pictures of the overview list's marks
  std::unique_ptr<PageSkeleton> skeleton_;
  std::optional<PageRecordFile> file_;
  std::optional<common::records::LayoutView> layout_;  // of the page file, when it is a task file
  std::vector<char> buffer_;
  int32_t current_ = 1;
  int32_t count_ = 0;
  int32_t blockStart_ = 1;
  int32_t blockEnd_ = 1;
  vbf::Twips designWidth_ = 0;
  std::optional<FormGrowth> listGrowth_;  // noted at the page's fixed height
  // The width of the page's normal window, which a restore from maximised gives back.
  vbf::Twips normalWidth_ = 0;
  bool maximised_ = false;
  bool clearingNewForm_ = false;
  bool closingUnstored_ = false;
  // The record of the blank form an empty file was given when the page opened (see ClosePageFile).
  std::optional<std::vector<char>> blankOfEmptyFile_;
};

}  // namespace pages
