// before_after_choice.cpp: the controls, texts and buttons of a two-option question window.
#include "main/dialogs/before_after_choice.h"

#include <string_view>

#include "common/string_table.h"

namespace dialogs {
namespace {

// The OK handler writes this constant and ChoiceConfirmed compares with it, so the two cannot
// drift apart. Whatever else the box holds, "NE" or nothing, counts as not confirmed.
constexpr std::string_view kConfirmed = "ANO";

}  // namespace

BeforeAfterChoice::BeforeAfterChoice(vbf::Runtime& rt, std::string name, const vbf::FormLayout& layout,
                                     BeforeAfterTexts texts, bool second_chosen)
    : vbf::Form(rt, std::move(name)),
      Frame3D1(*this, "Frame3D1"),
      optPred(*this, "optPred", &Frame3D1), optZa(*this, "optZa", &Frame3D1),
      cmdOK(*this, "cmdOK"), cmdZrus(*this, "cmdZrus"), Pouzit(*this, "Pouzit") {
  vbf::applyLayout(*this, layout);
  Pouzit.setVisible(false);
  (second_chosen ? optZa : optPred).setValue(true);
  cmdOK.setDefault(true);
  cmdZrus.setCancel(true);
  // texts is captured by value because the constructor's argument is gone by the time Load runs.
  Load += [this, texts] {
    using common::str;
    setCaption(str(texts.caption));
    Frame3D1.setCaption(str(texts.frame));
    optPred.setCaption(str(texts.first));
    optZa.setCaption(str(texts.second));
    cmdOK.setCaption(str(24));
    cmdZrus.setCaption(str(25));
  };
  // Both buttons hide the window instead of unloading it, so the caller can still read Pouzit and
  // the chosen option afterwards.
  cmdOK.Click += [this] {
    Pouzit.setText(kConfirmed);
    hide();
  };
  cmdZrus.Click += [this] {
    Pouzit.setText("NE");
    hide();
  };
}

bool ChoiceConfirmed(const BeforeAfterChoice& window) { return window.Pouzit.text() == kConfirmed; }

}  // namespace dialogs
