// type_page.h: TypePage, the data page of a type file (construction, window and curtain-wall types):
// what their closings and renames share on top of the framework.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "main/ui/data_page.h"
#include "main/ui/type_page_support.h"
#include "main/ui/type_references.h"
#include "platform/forms/control.h"
#include "platform/forms/text_box.h"

namespace pages {

class TypePage : public DataPage {
 public:
  // A list of the task's types: a blank type only looked at is not kept, unless the page keeps the
  // one blank form an empty file opens with (`keepsBlankForm`); a form shown is checked against the
  // names the list holds after the forms moved.
  TypePage(vbf::Runtime& rt, std::string name, PageServices& services, PageTraits traits, bool keepsBlankForm = false)
      : DataPage(rt, std::move(name), services, TypePageTraits(std::move(traits), keepsBlankForm)) {}

 protected:
  static PageTraits TypePageTraits(PageTraits traits, bool keepsBlankForm) {
    traits.dropsUntouchedBlankForm = !keepsBlankForm;
    traits.refreshesListBeforeShowing = true;
    return traits;
  }
  // The life of a type page: loading opens `file`, reads the page's defaults, marks the types in use
  // and shows `startForm` (an empty name gets the form number and `unnamedText`); the closing runs
  // `closeChecks`; unloading saves the defaults, stores the form and the geometry and closes the file.
  struct TypePageLife {
    std::filesystem::path file;
    int32_t startForm = 1;
    vbf::TextBox* nameBox = nullptr;
    int unnamedText = 0;
    std::function<void()> loadDefaults, saveDefaults, markTypesInUse;
    std::function<bool()> closeChecks;
  };
  void WireTypePageLife(TypePageLife life);

  // Every form of the page file as a record of layout R.
  template <class R>
  [[nodiscard]] std::vector<R> ReadAllForms() const {
    std::vector<R> forms;
    for (int32_t n = 1; n <= FormCount(); ++n)
      if (const auto bytes = ReadForm(n)) forms.push_back(R::from_bytes(*bytes));
    return forms;
  }

  // The names of every form but the current one (what a new name must not repeat).
  template <class R, class NameOf>
  [[nodiscard]] std::vector<std::string> OtherFormNames(NameOf nameOf) const {
    std::vector<std::string> names;
    const std::vector<R> forms = ReadAllForms<R>();
    for (std::size_t i = 0; i < forms.size(); ++i)
      if (static_cast<int32_t>(i + 1) != CurrentForm()) names.push_back(nameOf(forms[i]));
    return names;
  }

  // The block deletion's use test: the current form stored, then true when `used` holds for a form of
  // the range (in any order of its bounds).
  template <class R, class Used>
  [[nodiscard]] bool AnyFormUsed(int32_t first, int32_t last, Used used) {
    StoreCurrentForm();
    for (int32_t n = std::min(first, last); n <= std::max(first, last); ++n) {
      // A long block is read form by form from the disk: the pointer says the page is busy meanwhile.
      setHourglass(true);
      const auto bytes = ReadForm(n);
      setHourglass(false);
      if (bytes && used(R::from_bytes(*bytes))) return true;
    }
    return false;
  }

  // The name clash warning while a name is edited: an unused type whose name another entry of the
  // overview list has (trimmed, any case) gets the red back colour and `warning` shown.
  void CheckNameClash(vbf::TextBox& nameBox, vbf::Control& warning, bool used);

  // The closing's name step: when an unused type's name clashes the user is asked (`questionText`,
  // 16967, 16968); the clashing names are cut to `maxKept` and renamed in passes, and each renamed type
  // is stored through `store` (index, new name); the current form is shown again. When the passes do
  // not settle the page says so with `unsettledTexts` and stays open. False keeps the page open.
  bool MakeTypeNamesUnique(const std::vector<std::string>& names, const std::vector<bool>& used,
                           NameSuffixSource& source, const std::function<void(std::size_t, const std::string&)>& store,
                           std::pair<int, int> unsettledTexts, std::size_t maxKept = kTypeNameKept,
                           int questionText = 16966);

  // The closing's name step over the page file: the names of field `nameField` made unique by
  // MakeTypeNamesUnique, `usedOf(record)` telling a type in use; a renamed form is written back.
  // `suffixes` nullptr: the program's source of name suffixes.
  template <class R, class UsedOf>
  bool MakeFormNamesUnique(typename R::Txt nameField, UsedOf usedOf, NameSuffixSource* suffixes,
                           std::pair<int, int> unsettledTexts, std::size_t maxKept = kTypeNameKept,
                           int questionText = 16966) {
    std::vector<R> types = ReadAllForms<R>();
    std::vector<std::string> names;
    std::vector<bool> used;
    for (const R& r : types) {
      names.emplace_back(r.text(nameField));
      used.push_back(usedOf(r));
    }
    const auto store = [&](std::size_t i, const std::string& name) {
      types[i].set_text(nameField, name);
      (void)pageFile()->write(static_cast<int32_t>(i + 1), types[i].bytes());
    };
    NameSuffixSource& source = suffixes != nullptr ? *suffixes : ProgramNameSuffixSource();
    return MakeTypeNamesUnique(names, used, source, store, unsettledTexts, maxKept, questionText);
  }

  // The in-use marks at loading: each form's `usedOf`/`markUsed` flag follows whether the task's files
  // of `table` name it (field `nameField`); only forms whose mark changes are written.
  template <class R, class UsedOf, class MarkUsed>
  void MarkFormsInUse(const std::filesystem::path& taskBase, std::span<const TypeReferenceField> table,
                      typename R::Txt nameField, UsedOf usedOf, MarkUsed markUsed) {
    setHourglass(true);
    const ReferencedNames referenced = ReadReferencedNames(taskBase, table);
    std::vector<R> types = ReadAllForms<R>();
    UpdateInUseMarks(
        types, referenced, [nameField](const R& r) { return r.text(nameField); }, usedOf, markUsed,
        [this](std::size_t i, const R& r) { (void)pageFile()->write(static_cast<int32_t>(i + 1), r.bytes()); });
    setHourglass(false);
  }

  // Renames a used type in every record of the task that names it, then in the name box, and stores
  // the form.
  void RenameUsedType(const std::filesystem::path& taskBase, std::span<const TypeReferenceField> table,
                      vbf::TextBox& nameBox, const std::string& newName);

  // The tools menu's options: frmVolby with its task-related settings unusable.
  void ShowRestrictedOptions();

  // One error message listing the task's files that could not be read or written (text 6505, as every
  // other failure to open a task file says it).
  void ReportUnreadableFiles(const std::vector<std::filesystem::path>& files, bool alsoWithoutFiles = false);
};

}  // namespace pages
