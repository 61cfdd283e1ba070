// page_traits.h: what differs between the data pages for the page framework, as data: the settings
// key "FBn", the record length, the fixed window height, the saved list columns, the texts and
// pictures of the position labels, the texts of the refusals and the naming of unnamed copies.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/host/host_types.h"

namespace pages {

// The header labels and the add button (ShowFormPosition).
struct PositionTexts {
  int blockPrefix = 836;              // "Blok " (zone page 8519 "Výběr ")
  std::string_view separator = "- ";  // between block start and end (zone page " - ")
  int lastFormTip = 19033;            // tlbAdd on the last form (zone page 19034)
  int nextFormTip = 19032;            // tlbAdd on any other form (zone page 19035)
  std::string_view lastFormPicture;   // image of tlbAdd button 1 on the last form
  std::string_view nextFormPicture;   // and on any other form
};

struct PageTraits {
  std::string_view key;                 // "FB22": settings FB22Width, FB22OrigWidth, FB22_Left ...
  std::size_t recordLength = 0;
  vbf::Twips height = 0;                // the page's fixed height
  std::vector<vbf::Twips> listColumns;  // defaults of FBn_CH_1.. (empty: no saved columns)
  std::string_view listName = "lstSeznam";
  PositionTexts position;
  int invalidBlockText = 815;           // InsertBlockAsk's refusal (zone page 8525)
  int maxForms = 0;                     // 0: no limit; the zone page: 99 with maxFormsText 8515
  int maxFormsText = 0;
  std::vector<int> blockInUseTexts;     // DeleteBlockAsk's refusal when IsBlockInUse (joined by CR LF)
  // DeleteCurrentFormAsk's and ClearFormAsk's refusal when the current form is in use: text 0, the form
  // number, text 1, a line break, text 2. Empty: the page deletes and clears without a use check.
  std::vector<int> formInUseTexts;
  int emptyCopyNameText = 0;            // name of an unnamed copy: position + emptyCopyNameJoin + text
  std::string_view emptyCopyNameJoin;   // ". " before 15990 "konstrukce"; "" before 19274 ". zóna"
  bool resetsCurrentRow = true;         // InitFormFile sets CurrentRowNumber to 0
  bool hasSkeleton = true;              // false: a page without navigation controls (the task page)
  // A page whose empty file got a blank form on opening empties the file again when it closes with
  // that form untouched (lists of the task's types and spaces). Off for the pages of a zone, whose
  // file the zone page links and reads with its one record.
  bool dropsUntouchedBlankForm = false;
  // The list is brought up to date before the form is shown after the forms moved (a deletion, an
  // insertion, a copy): the shown form checks its name against the listed ones (lists of types).
  bool refreshesListBeforeShowing = false;
  // ShowFieldHelp refuses to write a picked value into a locked field (the windows' variant of the
  // field help, which the curtain-wall and new-opening pages share).
  bool refusesLockedHelpValue = false;
};

}  // namespace pages
