// main_window.h: MDIKalorin, the main window of the main program: the multiple-document frame of the
// task windows with the File, Catalogue and Help menus, the toolbar, the status bar, the date label
// and the hidden helpers other windows borrow (the common dialog, a scratch list view). Its load step
// runs the update check, sets the texts, reads the directories, recent files, geometry, user options
// and the decimal separator; its unload stores the geometry and ends the program. Closing it closes
// every task window first, and a task window that refuses keeps the program running.
#pragma once

#include <string>

#include "main/shell/shell_state.h"
#include "platform/forms/bars.h"
#include "platform/forms/common_dialog.h"
#include "platform/forms/control_array.h"
#include "platform/forms/image_list.h"
#include "platform/forms/list_view.h"
#include "platform/forms/mdi_form.h"
#include "platform/forms/menu.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/static_controls.h"

namespace shell {

// The checks the load step runs first; the program asks the web site, tests may answer themselves.
using UpdateCheckStep = std::function<void(vbf::StatusBar& status)>;

class MDIKalorin : public vbf::MdiForm {
public:
    MDIKalorin(vbf::Runtime& runtime, ShellState& state);

    // Replaces the update check of the load step (set before the window loads).
    void setUpdateCheck(UpdateCheckStep step) { updateCheck_ = std::move(step); }

    vbf::Menu mnuSoubor;
    vbf::ControlArray<vbf::Menu> mnuSouborItem;
    vbf::ControlArray<vbf::Menu> mnuRecentFile;
    vbf::Menu mnuKatalogy;
    vbf::ControlArray<vbf::Menu> mnuKatalItem;
    vbf::Menu mnuNapoveda;
    vbf::ControlArray<vbf::Menu> mnuNapovedaItem;
    vbf::PictureBox Picture1;
    vbf::Toolbar Toolbar1;
    vbf::ImageList ImageList1;  // the toolbar's pictures, by button key
    vbf::Label lblTime;
    vbf::StatusBar Status;
    vbf::ImageList ImageList2;  // the status bar's pictures: the update notice's is picture 5
    vbf::CommonDialog CMDialog1;
    vbf::ListView lstSeznam;

    // The menu and toolbar handlers (main_window_menus.cpp, catalogue_menu.cpp).
    void mnuSouborItem_Click(int index);
    void mnuKatalItem_Click(int index);
    void mnuNapovedaItem_Click(int index);
    void mnuNapoveda_Click();
    void mnuRecentFile_Click(int index);
    void Toolbar1_ButtonClick(vbf::ToolButton& button);
    // Window caption, menu captions and toolbar tool tips from the string table, the toolbar's
    // pictures from the program folder.
    void LoadResources();

    [[nodiscard]] ShellState& state() const { return state_; }

private:
    void buildMenus();
    void buildToolbar();
    void LoadToolbarImages();
    void buildStatusBar();
    void MDIForm_Load();
    void MDIForm_Resize();
    void MDIForm_Unload();
    void RestoreGeometry();
    void StoreGeometry();
    void UnloadCatalogueWindows();
    void ReadDirDat();
    void RunCatalogueCommand(int index);
    void RunExternalBridgeCatalogue();
    void OpenWebPage(std::string_view path, const SettingKey& site);
    void EvaluateActiveTask();

    ShellState& state_;
    UpdateCheckStep updateCheck_;
};

// True when the user's locale (LC_NUMERIC of the environment, "" = the user's) writes 1.5 as "1.5";
// a locale that cannot be loaded counts as the C locale.
[[nodiscard]] bool LocaleDecimalPointIsDot(const char* locale_name = "");

}  // namespace shell
