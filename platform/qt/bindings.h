// bindings.h: the binding of each control kind (which stock widget shows it) and the factory
// that picks one for a control. The kinds live in bindings_*.cpp by family.
#pragma once

#include <memory>

class QWidget;

namespace vbf {
class Control;
}

namespace platform::qt {

class Binding;
class FormWindow;

// nullptr for controls that show nothing (common dialogs, timers).
[[nodiscard]] std::unique_ptr<Binding> makeBinding(vbf::Control& control, FormWindow& window, QWidget* parent);

// One factory per family; each returns nullptr when the control is not of its family.
[[nodiscard]] std::unique_ptr<Binding> makeEditBinding(vbf::Control& control, FormWindow& window, QWidget* parent);
[[nodiscard]] std::unique_ptr<Binding> makeButtonBinding(vbf::Control& control, FormWindow& window, QWidget* parent);
[[nodiscard]] std::unique_ptr<Binding> makeStaticBinding(vbf::Control& control, FormWindow& window, QWidget* parent);
[[nodiscard]] std::unique_ptr<Binding> makeViewBinding(vbf::Control& control, FormWindow& window, QWidget* parent);
[[nodiscard]] std::unique_ptr<Binding> makeBarBinding(vbf::Control& control, FormWindow& window, QWidget* parent);
[[nodiscard]] std::unique_ptr<Binding> makeDrawBinding(vbf::Control& control, FormWindow& window, QWidget* parent);
// Charts, data controls and the drive, folder and file lists.
[[nodiscard]] std::unique_ptr<Binding> makeDataBinding(vbf::Control& control, FormWindow& window, QWidget* parent);

}  // namespace platform::qt
