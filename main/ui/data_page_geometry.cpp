// data_page_geometry.cpp: the page's width, position and list columns kept in the settings under
// "FBn" keys, its layout at a fixed height and never below its design width, and the width buttons.
// Widths are twips throughout, so a width saved at one resolution comes back unchanged at another.
#include "main/ui/data_page.h"

#include <algorithm>
#include <cmath>

#include "common/file_number.h"
#include "common/number_text.h"
#include "main/ui/page_geometry.h"
#include "platform/forms/runtime.h"

namespace pages {
namespace {

constexpr vbf::Twips kRightMargin = 360;
constexpr vbf::Twips kTipGap = 60;  // as the header row's gaps

constexpr int kMaximised = 2;

// Whether the control stands in `container` (nullptr or the form: on the form itself).
bool StandsIn(const vbf::Control& control, const vbf::Control* container, const vbf::Form& form) {
  const vbf::Control* own = control.container() == &form ? nullptr : control.container();
  return own == (container == &form ? nullptr : container);
}

// "FBn" + suffix; the values are numbers in the default number-to-text form of the locale.
std::string keyOf(const PageTraits& traits, std::string_view suffix) {
  return std::string(traits.key) + std::string(suffix);
}

}  // namespace

void DataPage::LoadPageWidth() {
  auto& store = services_.shell.store;
  const char separator = services_.decimalSeparator();
  const float saved = common::TextToNumber(
      store.get(shell::kAppKey, shell::kSettingsSection, keyOf(traits_, "Width"), "0"), separator);
  if (saved != 0) {
    setWidth(static_cast<vbf::Twips>(std::lround(saved)));
  } else {
    (void)store.save(shell::kAppKey, shell::kSettingsSection, keyOf(traits_, "OrigWidth"),
                     common::PlainNumberText(width(), separator));
  }
}

void DataPage::LoadPageGeometry() {
  auto& store = services_.shell.store;
  const char separator = services_.decimalSeparator();
  // A stored text that is no number reads as missing: a column of width 0 would be lost from sight.
  const auto number = [&](std::string_view key, vbf::Twips fallback) {
    const std::string stored = store.get(shell::kAppKey, shell::kSettingsSection, key, "");
    if (!common::FileNumber(stored)) return fallback;
    return static_cast<vbf::Twips>(std::lround(common::TextToNumber(stored, separator)));
  };
  designWidth_ = number(keyOf(traits_, "OrigWidth"), width());
  if (!skeleton_) return;
  vbf::ListView& list = skeleton_->list;
  for (std::size_t k = 0; k < traits_.listColumns.size(); ++k) {
    const int column = static_cast<int>(k) + 1;
    if (column > list.columnCount()) break;
    list.column(column).width = number(keyOf(traits_, "_CH_" + std::to_string(column)), traits_.listColumns[k]);
  }
}

void DataPage::SavePageGeometry() {
  auto& store = services_.shell.store;
  const char separator = services_.decimalSeparator();
  const auto save = [&](const std::string& key, double value) {
    (void)store.save(shell::kAppKey, shell::kSettingsSection, key, common::PlainNumberText(value, separator));
  };
  save(keyOf(traits_, "Width"), width());
  save(keyOf(traits_, "_Left"), left());
  save(keyOf(traits_, "_Top"), top());
  if (!skeleton_) return;
  vbf::ListView& list = skeleton_->list;
  for (std::size_t k = 0; k < traits_.listColumns.size(); ++k) {
    const int column = static_cast<int>(k) + 1;
    if (column > list.columnCount()) break;
    save(keyOf(traits_, "_CH_" + std::to_string(column)), list.column(column).width);
  }
}

// A maximised page's window is taller than the page's fixed height: the overview list (and the frame
// it stands in) takes the extra height, what stands under it moves down with its foot. Back in a
// normal window all is at its designed place again.
void DataPage::growListWithMaximisedWindow() {
  if (!skeleton_) return;
  vbf::ListView& list = skeleton_->list;
  if (!listGrowth_) {
    if (windowState() == kMaximised) return;  // noted first at the fixed height
    vbf::Control* frame = list.container() == this ? nullptr : list.container();
    std::vector<Growth> growths{{&list, 0, 1, 0, 0}};
    if (frame != nullptr) growths.push_back({frame, 0, 1, 0, 0});
    const auto under = [this](const vbf::Control& above, vbf::Control* in, std::vector<Growth>& out) {
      for (vbf::Control* c : controls())
        if (c != &above && StandsIn(*c, in, *this) && c->top() >= above.top() + above.height())
          out.push_back({c, 1, 0, 0, 0});
    };
    under(list, frame, growths);
    if (frame != nullptr) under(*frame, nullptr, growths);
    listGrowth_ = FormGrowth(*this, growths);
  }
  listGrowth_->apply(*this);
}

// The tip line the page made in its header row ends where the add toolbar begins, so a wider window
// gives the tips more room; a control standing between them keeps the line's end where it is.
void DataPage::stretchTipPanel(PageSkeleton& s) {
  if (!s.tipPanel) return;
  vbf::Label& tip = *s.tipPanel;
  const vbf::Twips end = s.tlbAdd.left() - 2 * kTipGap;
  for (const vbf::Control* c : controls()) {
    if (c == &tip || c == &s.tlbAdd || c == s.tipCaption.get() || c->container() != nullptr) continue;
    if (c->top() >= tip.top() + tip.height() || c->top() + c->height() <= tip.top()) continue;
    if (c->left() + c->width() > tip.left() && c->left() < end) return;
  }
  tip.setWidth(std::max<vbf::Twips>(0, end - tip.left()));
}

void DataPage::LayoutPageWindow() {
  const bool maximised = windowState() == kMaximised;
  if (!maximised && maximised_) {
    // Restored: the form still has the maximised window's size; it gets its normal window's back at
    // once, as the window shows it.
    maximised_ = false;
    move(left(), top(), std::max(normalWidth_, designWidth_), traits_.height > 0 ? traits_.height : height());
  }
  maximised_ = maximised;
  if (!maximised) {
    if (traits_.height > 0 && height() != traits_.height) setHeight(traits_.height);
    if (width() < designWidth_) setWidth(designWidth_);
    normalWidth_ = width();
  }
  growListWithMaximisedWindow();
  if (skeleton_) {
    PageSkeleton& s = *skeleton_;
    vbf::Control* frame = s.list.container();
    if (frame != nullptr && frame != this) {
      frame->setWidth(width() - frame->left() - kRightMargin);
      s.list.setWidth(frame->width() - 2 * s.list.left());
    } else {
      s.list.setWidth(width() - s.list.left() - kRightMargin);
    }
    const vbf::Twips right = s.list.left() + s.list.width();
    s.tlbAdd.setLeft(right - s.tlbAdd.width());
    s.cmdReduce.setLeft(right - s.cmdReduce.width());
    stretchTipPanel(s);
  }
  LayoutPageControls();
}

void DataPage::EnlargeWindow() {
  setLeft(0);
  setWidth(FullScreenWidth(host().screen()));
}

void DataPage::RestoreWindowWidth() {
  setWidth(designWidth_);
  setLeft((host().screen().width - width()) / 2);
}

void DataPage::LoadOverviewListMarks(std::span<const ListMarkPicture> marks) {
  LoadListMarks(skeleton().list, listMarks_, marks);
}

}  // namespace pages
