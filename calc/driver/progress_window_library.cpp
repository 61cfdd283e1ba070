/*
 * Loads the progress window's shared library at run time and passes its entry function a host
 * object, through which the window side can run the calculation and forward cancel requests. The
 * entry function's return value becomes the exit code.
 */
#include "calc/driver/progress_window_library.h"

#include <dlfcn.h>

#include <system_error>

namespace calc {
namespace {

class ModuleHost final : public WindowRunHost {
 public:
  ModuleHost(const CommandLine& line, const Calculation& calculation, StornoRelay& storno)
      : line_(line), calculation_(calculation), storno_(storno) {}

  int RunModule(ProgressView& window) override {
    CalculationModule module(line_, window);
    storno_.Attach(module);
    const int exit_code = module.Run(calculation_);
    // Detach comes before the return because `module` is a local that is destroyed there.
    storno_.Detach();
    return exit_code;
  }
  void RequestStorno() override { storno_.Request(); }
  void AttachWindow(std::function<void()> answer_waits) override { storno_.AttachWindow(std::move(answer_waits)); }
  void DetachWindow() override { storno_.DetachWindow(); }

 private:
  const CommandLine& line_;
  const Calculation& calculation_;
  StornoRelay& storno_;
};

}  // namespace

std::filesystem::path ProgressWindowLibraryPath() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return {};
  // Normalising cancels the leading ".." by text alone: /opt/k/bin/m gives /opt/k/lib/kalorin2023/
  // plus the library name.
  return (exe.parent_path() / kProgressWindowLibraryFolder / kProgressWindowLibraryName).lexically_normal();
}

std::optional<int> RunInProgressWindowLibrary(int& argc, char** argv, const CommandLine& line,
                                              const Calculation& calculation, StornoRelay& storno) {
  const std::filesystem::path path = ProgressWindowLibraryPath();
  if (path.empty()) return std::nullopt;
  // Never closed: Qt leaves handlers behind that run when the process ends.
  void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return std::nullopt;
  const auto entry = reinterpret_cast<RunInWindowEntry>(::dlsym(library, kRunInWindowEntryName));
  // Every empty result is returned before the module has run, so the caller can still run it
  // another way.
  if (entry == nullptr) return std::nullopt;
  // The host lives on this stack frame and holds only references, so it is valid just until the
  // entry function returns.
  ModuleHost host(line, calculation, storno);
  return entry(&argc, argv, &host);
}

}  // namespace calc
