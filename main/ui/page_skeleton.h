// page_skeleton.h: the controls every data page with the full skeleton has under the same names: the
// position labels, the add toolbar, the overview list, the tool buttons, the width buttons and the
// menus Úpravy, Formulář, Rychlé posuny, Pomůcky (its item 0, the field help) and Zavřít. The
// framework creates, captions and wires them; a page places them in its layout table, adds items to
// the menus of its own and hides what it does not offer.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/forms/bars.h"
#include "platform/forms/buttons.h"
#include "platform/forms/control_array.h"
#include "platform/forms/list_view.h"
#include "platform/forms/menu.h"
#include "platform/forms/static_controls.h"

namespace pages {

struct PageSkeleton {
  PageSkeleton(vbf::Form& page, std::string_view list_name);

  // The menu bar from the left: Úpravy, Formulář, Pomůcky, Rychlé posuny, Zavřít (made in that order).
  vbf::Menu mnuUpravy, mnuFormular, mnuPomucky, mnuPosuny, mnuKonec;
  vbf::ControlArray<vbf::Menu> mnuUpravyItem;
  // The Formulář menu opens with the clearing and a separator line above the form items.
  vbf::Menu mnuClearForm, mnuSep;
  vbf::ControlArray<vbf::Menu> mnuFormularItem, mnuPosunyItem, mnuPomuckyItem;
  vbf::Label lblFormular, lblBlok;
  vbf::Toolbar tlbAdd;
  vbf::ListView list;  // lstSeznam (the zone page: lstList)
  vbf::CommandButton ToolBack, ToolNext, ToolFirst, ToolLast, ToolMove, ToolBegin, ToolEnd, ToolPaste, ToolCut,
      ToolDelete, ToolHelp, cmdEnlarge, cmdReduce;
  // The tip line "Akt. pomůcky:" with the panel that names what the focused field offers, made by the
  // framework on a page that places none of its own (ProvideTipPanel).
  std::unique_ptr<vbf::Label> tipCaption, tipPanel;
  // Where the page draws its tool buttons with glyphs: the add button's glyph on the last form (a new
  // blank form) and on any other (the next form), in place of its two pictures. Empty: pictures only.
  std::string lastFormGlyph, nextFormGlyph;

  // A page's own item of the Pomůcky menu: loaded at `index` (unless it is already), captioned, given
  // its shortcut, shown.
  vbf::Menu& addToolsItem(int index, std::string_view caption, std::string_view shortcut = {});
  // The separator lines of the Pomůcky menu at these indexes.
  void addToolsSeparators(std::initializer_list<int> indexes);
};

// Every page shows what the focused field offers: the page's own pnlTip gets its tooltip and, where
// the page has no Label7, the caption at its left end; a page without a tip panel gets both in the
// free part of the header row between the block label and the add toolbar (none when nothing is free).
void ProvideTipPanel(vbf::Form& page, PageSkeleton& s);

// The tool buttons' glyphs and the add button's caption, where a page has no image list; the tool and
// width buttons get the thin flat edge every data page gives them.
void SetToolGlyphs(PageSkeleton& s);

}  // namespace pages
