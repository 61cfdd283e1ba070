// free_labels.cpp: the user's free labels on the chart boxes: up to fifteen per box, inserted empty
// at the box's corner, typed in place, moved with the left mouse button (or dropped on a box, centred
// on the drop point) and deleted through the menu "Popisky". Nothing about them is stored.
#include <exception>

#include "graphics/graphics_strings.h"
#include "graphics/window/graphics_window.h"
#include "platform/forms/keys.h"
#include "platform/forms/runtime.h"
#include "platform/forms/ui.h"
#include "platform/host/host.h"

namespace graphics {
namespace {

constexpr int kLastLabelIndex = 14;

// Whether a point in the units of a label's box lies within the box.
bool PointInBox(const vbf::Control& label, vbf::Twips x, vbf::Twips y) {
  const vbf::Control* box = label.container();
  return box == nullptr || (x >= 0 && y >= 0 && x < box->width() && y < box->height());
}

}  // namespace

vbf::ControlArray<vbf::TextBox>& frmGrafika::LabelsInView() {
  if (SSTab1.tab() == 0) return Picture1.visible() ? Popis : Popis2;
  return Picture5.visible() ? PopisRef : Popis2Ref;
}

int& frmGrafika::LabelsLastIndex(vbf::ControlArray<vbf::TextBox>& labels) {
  if (&labels == &Popis) return popisLast_;
  if (&labels == &Popis2) return popis2Last_;
  if (&labels == &PopisRef) return popisRefLast_;
  return popis2RefLast_;
}

void frmGrafika::wireLabels() {
  for (auto* labels : {&Popis, &Popis2, &PopisRef, &Popis2Ref}) {
    labels->wire([this](vbf::TextBox& label) {
      vbf::TextBox* self = &label;
      label.GotFocus += [this, self] {
        focusedLabel_ = self;
        self->setSelStart(0);
        self->setSelLength(static_cast<int>(self->text().size()));
        LabelGotFocus();
      };
      label.LostFocus += [this] { LabelLostFocus(); };
      label.MouseDown += [this, self](int button, int, vbf::Twips x, vbf::Twips y) {
        if (button == 1) dragging_ = {self, x, y, self->left(), self->top(), self->selStart(), self->selLength()};
      };
      label.MouseMove += [this, self](int button, int, vbf::Twips x, vbf::Twips y) {
        if (button != 1 || dragging_.label != self) return;
        self->move(self->left() + x - dragging_.x, self->top() + y - dragging_.y, self->width(), self->height());
      };
      label.MouseUp += [this, self](int button, int, vbf::Twips x, vbf::Twips y) {
        if (button != 1) return;
        // The label moved as a whole: what the pointer swept over its text on the way is no selection,
        // the label keeps the one it had (its whole text after it got the focus), so typing replaces it.
        if (dragging_.label == self) {
          self->setSelStart(dragging_.selStart);
          self->setSelLength(dragging_.selLength);
          // Let go outside its box (over the side panel, outside the window), the label goes back where
          // it stood: beyond the box's edge it could be neither seen nor taken again.
          if (!PointInBox(*self, self->left() + x, self->top() + y))
            self->move(dragging_.left, dragging_.top, self->width(), self->height());
        }
        dragging_ = {};
      };
    });
  }
  for (vbf::PictureBox* box : {&Picture1, &Picture2, &Picture5, &Picture6})
    box->DragDrop += [this, box](vbf::Control& source, vbf::Twips x, vbf::Twips y) { DropLabel(*box, source, x, y); };
}

void frmGrafika::LabelGotFocus() {
  for (int i : {1, 4, 5, 6}) mnuPopisItem[i].setEnabled(true);
}

void frmGrafika::LabelLostFocus() {
  for (int i : {1, 4, 5, 6}) mnuPopisItem[i].setEnabled(false);
}

void frmGrafika::InsertLabel() {
  vbf::ControlArray<vbf::TextBox>& labels = LabelsInView();
  int& last = LabelsLastIndex(labels);
  for (int i = last; i >= 0; --i) {
    if (labels.exists(i) && !labels[i].visible()) {
      vbf::TextBox& label = labels[i];
      label.setText("");
      label.move(0, 0, label.width(), label.height());
      label.setVisible(true);
      (void)label.setFocus();
      return;
    }
  }
  if (last >= kLastLabelIndex) {
    host().beep();
    host().msgBox("Maximální počet popisek je 15!", vbf::MsgButtons::OK, vbf::MsgIcon::Exclamation, gs(kTitleWarning));
    return;
  }
  ++last;
  vbf::TextBox& label = labels.load(last);
  label.move(0, 0, label.width(), label.height());
  label.setText("");
  label.setVisible(true);
  (void)label.setFocus();
  label.zOrderFront();
}

// The focus leaves a label that was just hidden for the chart-set button of the tab, which starts no
// chart set; its LostFocus closes the label commands of the menu.
void frmGrafika::FocusAwayFromHiddenLabel() {
  focusedLabel_ = nullptr;
  (void)(SSTab1.tab() == 0 ? cmdKolac.setFocus() : cmdMesicRef.setFocus());
}

void frmGrafika::DeleteFocusedLabel() {
  vbf::TextBox* label = dynamic_cast<vbf::TextBox*>(activeControl());
  if (!label || label != focusedLabel_) return;
  label->setVisible(false);
  FocusAwayFromHiddenLabel();
}

void frmGrafika::DeleteAllLabels() {
  vbf::ControlArray<vbf::TextBox>& labels = LabelsInView();
  bool hidFocused = false;
  for (int i = 0; i <= LabelsLastIndex(labels); ++i) {
    if (!labels.exists(i)) continue;
    labels[i].setVisible(false);
    hidFocused = hidFocused || (&labels[i] == focusedLabel_ && activeControl() == focusedLabel_);
  }
  // A hidden label cannot be typed into: the cut, copy and paste items must not act on it.
  if (hidFocused) FocusAwayFromHiddenLabel();
}

void frmGrafika::LabelEditKey(int keyCode, int shift) {
  vbf::TextBox* label = dynamic_cast<vbf::TextBox*>(activeControl());
  if (!label || label != focusedLabel_) return;
  try {
    vbf::ui::keyToActiveControl(*this, keyCode, shift);
  } catch (const std::exception&) {
    // A keystroke the label cannot take is lost; the label keeps what it has.
  }
}

void frmGrafika::DropLabel(vbf::PictureBox& box, vbf::Control& label, double x, double y) {
  if (!dynamic_cast<vbf::TextBox*>(&label)) return;
  label.move(x - label.width() / 2, y - label.height() / 2, label.width(), label.height());
  if (&box == &Picture1) Graph1.setVisible(true);
  if (&box == &Picture5) Graph2.setVisible(true);
}

}  // namespace graphics
