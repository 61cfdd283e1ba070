// scripted_host.h: the Host for tests and headless runs. It answers message boxes and dialogs
// from a queue of expectations, hands modal forms and pop-up menus to handlers registered by name,
// fakes started programs, runs posted work on idle(), and records everything shown. Anything the
// script did not expect, and any expectation left over at verifyDone(), is reported through the
// failure sink (a GoogleTest failure in tests: testsupport/headless_host.h).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/host.h"

namespace vbf {

// Matchers for expectMsgBox; any of them may be left out.
struct Title { std::string text; };     // the title, exactly
struct Text { std::string text; };      // the message, exactly
struct Contains { std::string text; };  // the message contains this
struct Buttons { MsgButtons value; };
struct Icon { MsgIcon value; };

// Raised by the default failure sink.
struct ScriptFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Raised by exitProcess so that the program's End stops the handler that called it.
struct ProgramEnded : std::runtime_error {
    explicit ProgramEnded(int code) : std::runtime_error("program ended"), code(code) {}
    int code;
};

struct MsgBoxCall {
    std::string text;
    std::string title;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    MsgResult answer = MsgResult::OK;
};

struct ProcessCall {
    enum class Kind { RunAndWait, Start, ShellOpen } kind = Kind::RunAndWait;
    std::vector<std::string> argv;  // ShellOpen: the target alone
};

struct HelpCall {
    HelpCommand command = HelpCommand::Contents;
    int contextId = 0;
};

class ScriptedHost : public Host {
public:
    using FailureSink = std::function<void(const std::string&)>;
    using ModalHandler = std::function<void(Form&)>;
    using PopupHandler = std::function<void(Menu&)>;
    // Gets the argument vector (ShellOpen: the target); returns whether the program started.
    using ProcessHandler = std::function<bool(const std::vector<std::string>&)>;

    // Without a sink, failures throw ScriptFailure.
    explicit ScriptedHost(FailureSink onFailure = {});

    // The next message box must match every given matcher and gets the given answer:
    // expectMsgBox(Title("Upozornění"), Contains("odstranit"), MsgResult::Yes).
    template <class... M>
    void expectMsgBox(const M&... parts) {
        Expectation e{Expectation::Kind::MsgBox};
        (apply(e, parts), ...);
        expected_.push_back(std::move(e));
    }
    // The next input box (prompt containing promptPart) gets answer; nullopt = Cancel.
    void expectInputBox(std::string promptPart, std::optional<std::string> answer);
    // The next common dialog of that kind gets answer; nullopt = Cancel.
    void expectFileDialog(std::optional<std::string> answer);
    void expectFontDialog(std::optional<FontSpec> answer);
    void expectColorDialog(std::optional<Color> answer);
    void expectPrintDialog(std::optional<PrintSpec> answer);
    // From now on every document the printer ends fails, as a printer error or an unwritable file
    // would (the document is still kept in documents()).
    void failPrinting(bool on = true) { printer_.failing = on; }
    // The next folder dialog gets answer (a folder); nullopt = Cancel.
    void expectFolderDialog(std::optional<std::string> answer);

    // A modal form of that name goes to the handler, which must close it (hide or unload).
    void onModal(std::string formName, ModalHandler handler);
    // A pop-up menu of that name goes to the handler, which may choose an item (ui::menu).
    void onPopup(std::string menuName, PopupHandler handler);
    // Programs and documents whose command line matches the pattern ("*" and "?" wildcards, on
    // the whole line or with the program's folder left out) go to the handler.
    void onProcess(std::string pattern, ProcessHandler handler);

    // Runs posted work until none is left.
    void idle();
    // Reports every expectation not yet used.
    void verifyDone();

    [[nodiscard]] const std::vector<MsgBoxCall>& messages() const { return messages_; }
    [[nodiscard]] int beeps() const { return beeps_; }
    [[nodiscard]] const std::vector<ProcessCall>& processes() const { return processes_; }
    [[nodiscard]] const std::vector<HelpCall>& helpCalls() const { return helpCalls_; }
    [[nodiscard]] const std::vector<std::string>& modalForms() const { return modalForms_; }
    // The file dialogs asked for, in order.
    [[nodiscard]] const std::vector<FileDialogSpec>& fileDialogs() const { return fileDialogs_; }
    // The titles of the font dialogs asked for, in order.
    [[nodiscard]] const std::vector<std::string>& fontDialogTitles() const { return fontDialogTitles_; }
    // What each font dialog was preset to, and whether it offered the effects, in order.
    [[nodiscard]] const std::vector<std::pair<FontSpec, bool>>& fontDialogPresets() const { return fontDialogPresets_; }
    // The colour each colour dialog opened with, in order.
    [[nodiscard]] const std::vector<Color>& colorDialogPresets() const { return colorDialogPresets_; }
    [[nodiscard]] const std::vector<std::string>& printDialogTitles() const { return printDialogTitles_; }
    // The PDF file each print dialog proposed for printing into a file, in order.
    [[nodiscard]] const std::vector<std::string>& printDialogFiles() const { return printDialogFiles_; }
    [[nodiscard]] std::optional<int> exitCode() const { return exitCode_; }
    [[nodiscard]] int doEventsCount() const { return doEventsCount_; }
    ScreenInfo& screenInfo() { return screen_; }

    // Host
    MsgResult msgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                     std::string_view title) override;
    std::optional<std::string> inputBox(std::string_view prompt, std::string_view title,
                                        std::string_view defaultText) override;
    void beep() override { ++beeps_; }
    std::optional<std::string> fileDialog(const FileDialogSpec& spec) override;
    std::optional<FontSpec> fontDialog(const FontSpec& current, const std::string& title = {},
                                       bool effects = false) override;
    std::optional<Color> colorDialog(Color current, const std::string& title = {}) override;
    std::optional<PrintSpec> printDialog(const PrintSpec& current, bool setupOnly) override;
    std::optional<std::string> folderDialog(std::string_view title, std::string_view initialFolder) override;
    void runModal(Form& form) override;
    void popupMenu(Form& form, Menu& menu) override;
    void doEvents() override;
    void post(std::function<void()> work) override { posted_.push_back(std::move(work)); }
    ScreenInfo screen() override { return screen_; }
    void runAndWait(const std::vector<std::string>& argv) override;
    [[nodiscard]] bool startProcess(const std::vector<std::string>& argv) override;
    [[nodiscard]] bool shellOpen(std::string_view target) override;
    void help(HelpCommand command, int contextId) override { helpCalls_.push_back({command, contextId}); }
    Clipboard& clipboard() override { return clipboard_; }
    Printer& printer() override { return printer_; }
    [[noreturn]] void exitProcess(int code) override;
    void invokeOnUi(std::function<void()> work) override;

private:
    struct Expectation {
        enum class Kind { MsgBox, InputBox, FileDialog, FontDialog, ColorDialog, PrintDialog, FolderDialog };
        explicit Expectation(Kind k) : kind(k) {}
        Kind kind;
        // A text to compare with; on = false leaves it unchecked. (Not std::optional: GCC 12 warns
        // falsely about optional strings here.)
        struct Wanted {
            bool on = false;
            std::string value;
            void set(std::string v) { on = true; value = std::move(v); }
        };
        Wanted title, text, contains;
        std::vector<std::string> alsoContains;  // further parts the message must contain
        std::optional<MsgButtons> buttons;
        std::optional<MsgIcon> icon;
        MsgResult answer = MsgResult::OK;
        bool cancel = false;
        std::string textAnswer;
        FontSpec font;
        Color color;
        PrintSpec print;
    };
    static void apply(Expectation& e, const Title& m) { e.title.set(m.text); }
    static void apply(Expectation& e, const Text& m) { e.text.set(m.text); }
    // Several Contains matchers all have to hold.
    static void apply(Expectation& e, const Contains& m) {
        if (e.contains.on) e.alsoContains.push_back(m.text);
        else e.contains.set(m.text);
    }
    static void apply(Expectation& e, const Buttons& m) { e.buttons = m.value; }
    static void apply(Expectation& e, const Icon& m) { e.icon = m.value; }
    static void apply(Expectation& e, MsgResult r) { e.answer = r; }

    // The next expectation when it is of that kind; else reports what came instead.
    std::optional<Expectation> take(Expectation::Kind kind, const std::string& what);
    void fail(const std::string& message);
    ProcessHandler* findProcessHandler(const std::vector<std::string>& argv);
    bool process(ProcessCall::Kind kind, const std::vector<std::string>& argv);

    FailureSink onFailure_;
    std::deque<Expectation> expected_;
    std::map<std::string, ModalHandler> modal_;
    std::map<std::string, PopupHandler> popups_;
    std::vector<std::pair<std::string, ProcessHandler>> processHandlers_;
    std::deque<std::function<void()>> posted_;
    std::vector<MsgBoxCall> messages_;
    std::vector<ProcessCall> processes_;
    std::vector<HelpCall> helpCalls_;
    std::vector<std::string> modalForms_;
    std::vector<std::string> fontDialogTitles_;
    std::vector<std::pair<FontSpec, bool>> fontDialogPresets_;
    std::vector<Color> colorDialogPresets_;
    std::vector<std::string> printDialogTitles_;
    std::vector<std::string> printDialogFiles_;
    std::vector<FileDialogSpec> fileDialogs_;
    std::optional<int> exitCode_;
    int beeps_ = 0;
    int doEventsCount_ = 0;
    ScreenInfo screen_;
    Clipboard clipboard_;
    // The printer of a test: it keeps its documents like the model, and fails them when told to.
    class ScriptedPrinter : public Printer {
    public:
        bool failing = false;
        bool endDoc() override { return Printer::endDoc() && !failing; }
    };
    ScriptedPrinter printer_;
    std::recursive_mutex uiMutex_;
};

// The same host under the name the architecture gives it.
using HeadlessHost = ScriptedHost;

// True when text matches pattern; "*" stands for any run of characters, "?" for one byte.
[[nodiscard]] bool wildcardMatch(std::string_view pattern, std::string_view text);

}  // namespace vbf
