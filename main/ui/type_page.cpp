/*
 * Drives a type page from opening to closing and keeps its type names distinct. WireTypePageLife
 * ties one shared set of settings to the load, query, resize and unload events; both closing
 * handlers do nothing when no page file is open. Names are guarded twice: CheckNameClash warns
 * during editing, MakeTypeNamesUnique renames at closing. Renames are stored first and the list
 * refreshed after, because the warning compares with the list.
 */
#include "main/ui/type_page.h"

#include <memory>

#include "main/shell/page_options.h"
#include "platform/text/fixed_text.h"
#include "platform/text/utf8.h"

namespace pages {

void TypePage::CheckNameClash(vbf::TextBox& nameBox, vbf::Control& warning, bool used) {
  nameBox.setBackColor(vbf::Color{used ? 0x80000016u : 0x80000005u});
  warning.setVisible(false);
  if (used) return;
  const std::string own = TypeNameKey(nameBox.text());
  vbf::ListView& list = skeleton().list;
  for (int n = 1; n <= list.itemCount(); ++n) {
    // List items count from 1 as forms do, so the item numbered CurrentForm() is the type being
    // edited; without the skip it would clash with itself.
    if (n == CurrentForm() || TypeNameKey(list.item(n).text) != own) continue;
    nameBox.setBackColor(vbf::Color{0xC0C0FF});
    warning.setVisible(true);
    return;
  }
}

void TypePage::WireTypePageLife(TypePageLife life) {
  // The handlers run long after this call has returned, so they share ownership of the settings.
  auto shared = std::make_shared<TypePageLife>(std::move(life));
  Load += [this, shared] {
    LoadPageWidth();
    if (!OpenPageFile(shared->file)) return;
    if (shared->loadDefaults) shared->loadDefaults();
    InitFormFile();
    // The marks go to the file before the call that is given startForm, so they are already in
    // place when that form comes up.
    if (shared->markTypesInUse) shared->markTypesInUse();
    InitFormFile(shared->startForm);
    if (shared->nameBox != nullptr && platform::text::trim_blanks(shared->nameBox->text()).empty())
      shared->nameBox->setText(std::to_string(CurrentForm()) + text(shared->unnamedText));
    KeepBlankAsShown();
    LoadPageGeometry();
  };
  QueryUnload += [this, shared](bool& cancel) {
    if (pageFile() == nullptr) return;
    // A form the store refuses keeps the page open on it, unless the user ends the entry anyway.
    if (!StoreBeforeClosing()) {
      cancel = true;
      return;
    }
    // cancel is set but never cleared here, so a refusal from another handler stands.
    if (shared->closeChecks && !shared->closeChecks()) cancel = true;
  };
  Resize += [this] { LayoutPageWindow(); };
  Unload += [this, shared] {
    if (pageFile() == nullptr) return;
    if (shared->saveDefaults) shared->saveDefaults();
    // A form the user chose to abandon after a refusal is not stored again. Closing the file comes
    // last because storing needs it open.
    if (!closingUnstored()) StoreCurrentForm();
    SavePageGeometry();
    ClosePageFile();
  };
}

void TypePage::ShowRestrictedOptions() {
  shell::ShowPageOptions(runtime(), services().shell);
}

bool TypePage::MakeTypeNamesUnique(const std::vector<std::string>& names, const std::vector<bool>& used,
                                   NameSuffixSource& source,
                                   const std::function<void(std::size_t, const std::string&)>& store,
                                   std::pair<int, int> unsettledTexts, std::size_t maxKept, int questionText) {
  constexpr int kMaxRenamePasses = 100;
  // The new names are worked out in memory before the question, so answering No leaves the file
  // untouched.
  const ClashingNames result = RenameClashingTypes(names, used, maxKept, source, kMaxRenamePasses);
  if (result.clashed) {
    host().beep();
    const std::string question = text(questionText) + "\r\n\r\n" + text(16967) + "\r\n\r\n" + text(16968);
    if (host().msgBox(question, vbf::MsgButtons::YesNo, vbf::MsgIcon::Exclamation, text(28)) != vbf::MsgResult::Yes)
      return false;
  }
  // Without a clash renamed is empty and nothing is stored, yet the list and the form are still
  // refreshed.
  for (const std::size_t i : result.renamed) store(i, result.names[i]);
  // The list first: the form shown checks its name against the listed ones, which must be the new.
  RefreshFormList();
  ShowCurrentFormAfterClosingStep(kShowOnLoad);
  if (!result.settled) {
    host().beep();
    host().msgBox(text(unsettledTexts.first) + "\r\n\r\n" + text(unsettledTexts.second), vbf::MsgButtons::OK,
                  vbf::MsgIcon::Exclamation, text(28));
    return false;
  }
  return true;
}

void TypePage::RenameUsedType(const std::filesystem::path& taskBase, std::span<const TypeReferenceField> table,
                              vbf::TextBox& nameBox, const std::string& newName) {
  setHourglass(true);
  // The old name is read from the box, so the references must be renamed before the box gets
  // newName.
  const auto failed = RenameTypeReferences(taskBase, table, nameBox.text(), newName);
  setHourglass(false);
  nameBox.setText(newName);
  StoreCurrentForm();
  RefreshFormList();
  ReportUnreadableFiles(failed);
}

void TypePage::ReportUnreadableFiles(const std::vector<std::filesystem::path>& files, bool alsoWithoutFiles) {
  if (files.empty() && !alsoWithoutFiles) return;
  std::string list;
  for (const auto& f : files) list += "\r\n" + f.filename().string();
  host().beep();
  host().msgBox(text(6505) + list, vbf::MsgButtons::OK, vbf::MsgIcon::Critical, text(28));
}

}  // namespace pages
