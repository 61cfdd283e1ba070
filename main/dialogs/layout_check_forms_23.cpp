/*
 * Lists dialogs together with functions that create each one on demand in the runtime passed to
 * them. Whatever a constructor needs besides the runtime comes from function-local statics, which
 * are created at first use and live until the program ends. The creating functions hold references
 * to these objects, which therefore stay valid after the list has been returned, and dialogs that
 * take the same object share it. The category dialogs differ: each one made gets a new catalogue
 * window in its own runtime.
 */
#include "main/dialogs/layout_check_forms_23.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/forms/tree_view.h"

#include "main/dialogs/category_dialogs.h"
#include "main/dialogs/frm_add_fix_shad.h"
#include "main/dialogs/frm_delete.h"
#include "main/dialogs/frm_help.h"
#include "main/dialogs/frm_import_kalorin.h"
#include "main/dialogs/frm_import_zorodor.h"
#include "main/dialogs/frm_info_zorodor.h"
#include "main/dialogs/frm_novy_adresar.h"
#include "main/dialogs/frm_reimport_zorodor.h"
#include "main/dialogs/insertion_dialogs.h"
#include "main/dialogs/frm_show.h"
#include "main/shell/shell_state.h"
#include "main/taskstore/fake_task_windows_test_support.h"

namespace dialogs {
namespace {

// The settings the dialogs read while they are built: a store of their own under the temporary folder.
shell::ShellState& checkState() {
  static shell::ShellState state(
      shell::SettingsStore(std::filesystem::temp_directory_path() / "kalorin-layout-check" / "settings"),
      std::filesystem::temp_directory_path().string());
  return state;
}

taskstore::testing::FakeTaskWindows& checkWindows() {
  static taskstore::testing::FakeTaskWindows windows;
  return windows;
}

std::string& checkSourcePath() {
  static std::string path;
  return path;
}

// frmVlozRadku keeps this reference and writes to it on loading and from both buttons, so the
// variable must outlive every form made with it.
InsertRowPosition& checkRowPosition() {
  static InsertRowPosition position = InsertRowPosition::Cancelled;
  return position;
}

taskstore::TaskSession& checkSession() {
  static taskstore::TaskSession session;
  return session;
}

// The catalogue window whose tree the category dialogs list: one per dialog made, never destroyed
// (a window must not outlive its runtime's teardown, and the check's runtimes come and go).
struct FakeCatalogueWindow : vbf::Form {
  // Fills a tree of two levels, "Karlov" beneath "Praha". The parent "A" is added first because
  // the second node names it. TreeView1 already exists here, since member initialisers run before
  // the constructor body.
  explicit FakeCatalogueWindow(vbf::Runtime& rt) : vbf::Form(rt, "frmKatPodm") {
    TreeView1.add("", "A", "Praha");
    TreeView1.add("A", "A1", "Karlov");
  }
  vbf::TreeView TreeView1{*this, "TreeView1"};
};

vbf::TreeView& checkTree(vbf::Runtime& rt) {
  auto* window = new FakeCatalogueWindow(rt);  // deliberately kept
  return window->TreeView1;
}

template <class F>
vbf::LayoutCheckEntry categoryEntry(const char* form) {
  // The tree is made inside the function, not when the list is built, because it needs the same
  // runtime as the dialog.
  return {"Kalorin2023", form, [](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
            return std::make_unique<F>(rt, checkTree(rt));
          }};
}

// The arguments are taken as non-const references, so passing an ordinary temporary does not
// compile; it would be gone before the entry is used.
template <class F, class... Args>
vbf::LayoutCheckEntry entry(const char* form, Args&... args) {
  // Capturing by reference here refers to the caller's objects themselves, so they must live as
  // long as the entry. The statics above do.
  return {"Kalorin2023", form, [&args...](vbf::Runtime& rt) -> std::unique_ptr<vbf::Form> {
            return std::make_unique<F>(rt, args...);
          }};
}

}  // namespace

std::vector<vbf::LayoutCheckEntry> TaskDialogLayoutCheckForms() {
  shell::ShellState& state = checkState();
  // Declared with the interface type, so that entry deduces TaskWindowHost and hands the dialogs
  // that, not the fake's own type.
  taskstore::TaskWindowHost& windows = checkWindows();
  taskstore::TaskSession& session = checkSession();
  return {
      entry<frmAddFixShad>("frmAddFixShad", state),
      entry<frmDelete>("frmDelete"),
      categoryEntry<frmVyberOkr>("frmVyberOkr"),
      categoryEntry<frmVyberFV>("frmVyberFV"),
      entry<frmImportKalorin>("frmImportKalorin", state, windows, session),
      entry<frmHELP>("frmHELP", state),
      entry<frmImportZorodor>("frmImportZorodor", state, windows, session),
      entry<frmReImportZorodor>("frmReImportZorodor", state, checkSourcePath()),
      entry<frmInfoZorodor2>("frmInfoZorodor2"),
      entry<frmInfoZorodor>("frmInfoZorodor"),
      entry<frmNovyAdresar>("frmNovyAdresar"),
      entry<frmShow>("frmShow"),
      entry<frmVlozZonu>("frmVlozZonu"),
      entry<frmVlozRadku>("frmVlozRadku", checkRowPosition()),
      entry<frmShow2>("frmShow2"),
  };
}

}  // namespace dialogs
