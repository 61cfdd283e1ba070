// scripted_host.cpp: the scripted host's queue of expectations, its handlers and its records.
#include "platform/host/scripted_host.h"

#include "platform/forms/form.h"
#include "platform/forms/menu.h"

namespace vbf {
namespace {

// Answers what a program asks of its host from a script set up beforehand, and records what was
// asked. Boxes and dialogs of all kinds share one first-in, first-out queue, filled by the expect
// methods and emptied through take, so they must come in the order they were scripted. Modal
// forms, pop-up menus and programs go to registered handlers instead, which stay in force for
// repeated use. Problems go through fail, which throws without a sink but returns with one, so the
// code after it still has to give the program a usable answer.
constexpr int kMaxIdleRounds = 100000;

// The names stand in the order of Expectation::Kind, and the index is not checked: a kind added to
// the enum needs its name at the same position here. Kind 4, ColorDialog, gives "colour dialog".
const char* kindName(int kind) {
    static constexpr const char* names[] = {"message box", "input box",    "file dialog",
                                            "font dialog", "colour dialog", "print dialog",
                                            "folder dialog"};
    return names[kind];
}

// Arguments are joined without quotes, so {"a b"} and {"a", "b"} look the same to a pattern. When
// from is at or past the end the result is empty.
std::string joined(const std::vector<std::string>& argv, std::size_t from) {
    std::string line;
    for (std::size_t i = from; i < argv.size(); ++i) {
        if (!line.empty()) line += ' ';
        line += argv[i];
    }
    return line;
}

// Cuts after the last slash of either kind, so Windows and Unix paths both work on either
// platform; a name without a slash comes back whole.
std::string withoutFolder(const std::string& program) {
    const auto cut = program.find_last_of("/\\");
    return cut == std::string::npos ? program : program.substr(cut + 1);
}

// The answer a user closing an unexpected box with Esc would give.
MsgResult escapeAnswer(MsgButtons buttons) {
    // A Yes/No box has no Cancel to give back, so it answers No; the button sets not named here
    // answer Cancel.
    switch (buttons) {
        case MsgButtons::OK: return MsgResult::OK;
        case MsgButtons::YesNo: return MsgResult::No;
        default: return MsgResult::Cancel;
    }
}

}  // namespace

// Walks the text once and goes back only to the latest star. For "a*c" and "abbc" the star first
// takes nothing; "b" is not "c", so it is widened twice, to "bb", and then "c" fits. Comparison is
// by bytes and case-sensitive.
bool wildcardMatch(std::string_view pattern, std::string_view text) {
    std::size_t p = 0, t = 0, starP = std::string_view::npos, starT = 0;
    while (t < text.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
            ++p;
            ++t;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starT = t;
        } else if (starP != std::string_view::npos) {
            // The latest star takes one more byte and the rest of the pattern is tried again from
            // there. Earlier stars need no second try, as the latest one can take up the
            // difference.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The text is used up here, so a rest of the pattern means no match: in "a?c" against "ac" the
    // "?" has taken the "c" and the pattern's own "c" is left over.
    return p == pattern.size();
}

ScriptedHost::ScriptedHost(FailureSink onFailure) : onFailure_(std::move(onFailure)) {}

void ScriptedHost::fail(const std::string& message) {
    if (onFailure_) {
        onFailure_(message);
        return;
    }
    throw ScriptFailure(message);
}

// An expectation of another kind stays at the front of the queue, where a later call of its kind
// can still use it or verifyDone reports it. One of the right kind is removed before the caller
// compares texts, so a mismatch uses it up too.
std::optional<ScriptedHost::Expectation> ScriptedHost::take(Expectation::Kind kind,
                                                            const std::string& what) {
    if (expected_.empty()) {
        fail("unexpected " + what);
        return std::nullopt;
    }
    if (expected_.front().kind != kind) {
        fail("expected a " + std::string(kindName(static_cast<int>(expected_.front().kind))) +
             ", got " + what);
        return std::nullopt;
    }
    // Moved out first, because pop_front destroys the element.
    Expectation e = std::move(expected_.front());
    expected_.pop_front();
    return e;
}

MsgResult ScriptedHost::msgBox(std::string_view text, MsgButtons buttons, MsgIcon icon,
                               std::string_view title) {
    // The record starts with the Esc answer; the scripted one replaces it only when no matcher
    // objects.
    MsgBoxCall call{std::string(text), std::string(title), buttons, icon, escapeAnswer(buttons)};
    const std::string what = "message box \"" + call.title + "\": \"" + call.text + "\"";
    if (auto e = take(Expectation::Kind::MsgBox, what)) {
        // Differences are collected rather than reported one by one, so a single failure names
        // them all.
        std::string mismatch;
        if (e->title.on && e->title.value != call.title)
            mismatch += " title should be \"" + e->title.value + "\";";
        if (e->text.on && e->text.value != call.text)
            mismatch += " text should be \"" + e->text.value + "\";";
        if (e->contains.on && call.text.find(e->contains.value) == std::string::npos)
            mismatch += " text should contain \"" + e->contains.value + "\";";
        for (const std::string& part : e->alsoContains)
            if (call.text.find(part) == std::string::npos) mismatch += " text should contain \"" + part + "\";";
        if (e->buttons && *e->buttons != buttons) mismatch += " other buttons;";
        if (e->icon && *e->icon != icon) mismatch += " other icon;";
        if (mismatch.empty())
            call.answer = e->answer;
        else
            fail("unexpected " + what + ":" + mismatch);
    }
    // Recorded last, with the answer given. When fail throws, this line is not reached and the box
    // is missing from messages().
    messages_.push_back(call);
    return call.answer;
}

// The title appears only in failure texts, and the default text is ignored. A prompt that does not
// fit is reported and then looks like Cancel to the program.
std::optional<std::string> ScriptedHost::inputBox(std::string_view prompt, std::string_view title,
                                                  std::string_view) {
    const std::string what =
        "input box \"" + std::string(title) + "\": \"" + std::string(prompt) + "\"";
    auto e = take(Expectation::Kind::InputBox, what);
    if (!e) return std::nullopt;
    if (e->contains.on && std::string_view(prompt).find(e->contains.value) == std::string_view::npos) {
        fail("unexpected " + what + ": prompt should contain \"" + e->contains.value + "\"");
        return std::nullopt;
    }
    if (e->cancel) return std::nullopt;
    return e->textAnswer;
}

void ScriptedHost::expectInputBox(std::string promptPart, std::optional<std::string> answer) {
    Expectation e{Expectation::Kind::InputBox};
    e.contains.set(std::move(promptPart));
    // Kept apart from the text, since Cancel and an empty answer both store "" in textAnswer.
    e.cancel = !answer;
    e.textAnswer = answer.value_or("");
    expected_.push_back(std::move(e));
}

void ScriptedHost::expectFileDialog(std::optional<std::string> answer) {
    Expectation e{Expectation::Kind::FileDialog};
    e.cancel = !answer;
    e.textAnswer = answer.value_or("");
    expected_.push_back(std::move(e));
}

void ScriptedHost::expectFolderDialog(std::optional<std::string> answer) {
    Expectation e{Expectation::Kind::FolderDialog};
    e.cancel = !answer;
    e.textAnswer = answer.value_or("");
    expected_.push_back(std::move(e));
}

void ScriptedHost::expectFontDialog(std::optional<FontSpec> answer) {
    Expectation e{Expectation::Kind::FontDialog};
    e.cancel = !answer;
    // The default value only fills the field; fontDialog returns before reading it when cancel is
    // set.
    e.font = answer.value_or(FontSpec{});
    expected_.push_back(std::move(e));
}

void ScriptedHost::expectColorDialog(std::optional<Color> answer) {
    Expectation e{Expectation::Kind::ColorDialog};
    e.cancel = !answer;
    e.color = answer.value_or(Color{});
    expected_.push_back(std::move(e));
}

void ScriptedHost::expectPrintDialog(std::optional<PrintSpec> answer) {
    Expectation e{Expectation::Kind::PrintDialog};
    e.cancel = !answer;
    e.print = answer.value_or(PrintSpec{});
    expected_.push_back(std::move(e));
}

std::optional<std::string> ScriptedHost::fileDialog(const FileDialogSpec& spec) {
    // Recorded before take, so the request is kept even if the dialog was unexpected and fail
    // throws.
    fileDialogs_.push_back(spec);
    auto e = take(Expectation::Kind::FileDialog, "file dialog \"" + spec.title + "\"");
    if (!e || e->cancel) return std::nullopt;
    return e->textAnswer;
}

std::optional<std::string> ScriptedHost::folderDialog(std::string_view title, std::string_view) {
    auto e = take(Expectation::Kind::FolderDialog, "folder dialog \"" + std::string(title) + "\"");
    if (!e || e->cancel) return std::nullopt;
    return e->textAnswer;
}

std::optional<FontSpec> ScriptedHost::fontDialog(const FontSpec& current, const std::string& title, bool effects) {
    fontDialogTitles_.push_back(title);
    fontDialogPresets_.emplace_back(current, effects);
    auto e = take(Expectation::Kind::FontDialog, "font dialog");
    if (!e || e->cancel) return std::nullopt;
    return e->font;
}

std::optional<Color> ScriptedHost::colorDialog(Color current, const std::string&) {
    colorDialogPresets_.push_back(current);
    auto e = take(Expectation::Kind::ColorDialog, "colour dialog");
    if (!e || e->cancel) return std::nullopt;
    return e->color;
}

// Setup and full print dialogs use the same kind of expectation; setupOnly changes just the
// wording of a failure.
std::optional<PrintSpec> ScriptedHost::printDialog(const PrintSpec& current, bool setupOnly) {
    printDialogTitles_.push_back(current.title);
    printDialogFiles_.push_back(current.outputFile);
    auto e = take(Expectation::Kind::PrintDialog, setupOnly ? "print setup dialog" : "print dialog");
    if (!e || e->cancel) return std::nullopt;
    // The printer has the new settings before the caller sees the answer. Cancel returns earlier
    // and leaves it as it was.
    printer_.applyChoice(e->print);
    return e->print;
}

// A second handler for the same name replaces the first.
void ScriptedHost::onModal(std::string formName, ModalHandler handler) {
    modal_[std::move(formName)] = std::move(handler);
}

void ScriptedHost::onPopup(std::string menuName, PopupHandler handler) {
    popups_[std::move(menuName)] = std::move(handler);
}

void ScriptedHost::onProcess(std::string pattern, ProcessHandler handler) {
    // Handlers are searched in the order they were added and the first match wins, so a narrow
    // pattern must be registered before a wide one such as "*".
    processHandlers_.emplace_back(std::move(pattern), std::move(handler));
}

void ScriptedHost::runModal(Form& form) {
    modalForms_.push_back(form.name());
    const auto it = modal_.find(form.name());
    if (it == modal_.end()) {
        fail("unexpected modal form " + form.name());
        form.hide();  // a loop without a user would never end
        return;
    }
    // Registering again under the same name assigns over the stored function; the copy keeps the
    // running one alive.
    auto handler = it->second;  // the handler may register others
    handler(form);
    if (form.shown()) {
        fail("modal form " + form.name() + " is still open after its handler");
        form.hide();
    }
}

void ScriptedHost::popupMenu(Form&, Menu& menu) {
    const auto it = popups_.find(menu.name());
    if (it == popups_.end()) {
        fail("unexpected pop-up menu " + menu.name());
        return;
    }
    auto handler = it->second;
    handler(menu);
}

// A round is one piece of work. The limit lets 100000 pieces run and reports a failure if the
// queue is still not empty after them.
void ScriptedHost::idle() {
    for (int round = 0; !posted_.empty(); ++round) {
        if (round == kMaxIdleRounds) {
            fail("posted work keeps posting more work");
            posted_.clear();
            return;
        }
        // Taken off the queue before it runs: the work may call doEvents, and a nested idle would
        // otherwise start the same piece again.
        auto work = std::move(posted_.front());
        posted_.pop_front();
        work();
    }
}

void ScriptedHost::doEvents() {
    ++doEventsCount_;
    idle();
}

// The pointer leads into processHandlers_ and holds only until the next onProcess, which may move
// the elements.
ScriptedHost::ProcessHandler* ScriptedHost::findProcessHandler(const std::vector<std::string>& argv) {
    if (argv.empty()) return nullptr;
    const std::string full = joined(argv, 0);
    // {"/opt/x/prog", "a", "2"} gives "prog a 2", so a pattern need not know where the program is
    // installed.
    std::string shortLine = withoutFolder(argv[0]);
    if (argv.size() > 1) shortLine += ' ' + joined(argv, 1);
    for (auto& [pattern, handler] : processHandlers_)
        if (wildcardMatch(pattern, full) || wildcardMatch(pattern, shortLine)) return &handler;
    return nullptr;
}

bool ScriptedHost::process(ProcessCall::Kind kind, const std::vector<std::string>& argv) {
    // Recorded before the search, so a start that no handler takes is listed as well.
    processes_.push_back({kind, argv});
    ProcessHandler* handler = findProcessHandler(argv);
    if (!handler) {
        fail("unexpected program start: " + joined(argv, 0));
        return false;
    }
    // The handler may call onProcess, which can reallocate the vector it is stored in; the copy is
    // not affected.
    auto copy = *handler;
    return copy(argv);
}

void ScriptedHost::runAndWait(const std::vector<std::string>& argv) {
    (void)process(ProcessCall::Kind::RunAndWait, argv);
}

bool ScriptedHost::startProcess(const std::vector<std::string>& argv) {
    return process(ProcessCall::Kind::Start, argv);
}

bool ScriptedHost::shellOpen(std::string_view target) {
    // The target becomes the single argument, so a pattern can match a document by its file name
    // without the folder.
    return process(ProcessCall::Kind::ShellOpen, {std::string(target)});
}

void ScriptedHost::exitProcess(int code) {
    // Stored before the throw, so exitCode() can be read once ProgramEnded has been caught.
    exitCode_ = code;
    throw ProgramEnded(code);
}

void ScriptedHost::invokeOnUi(std::function<void()> work) {
    // Headless there is no UI thread: the caller runs the work itself, one caller at a time.
    std::lock_guard lock(uiMutex_);
    // Runs on the calling thread and is finished on return. The mutex is recursive, so work may
    // call invokeOnUi again without blocking itself.
    work();
}

void ScriptedHost::verifyDone() {
    while (!expected_.empty()) {
        const Expectation& e = expected_.front();
        std::string what = kindName(static_cast<int>(e.kind));
        if (e.title.on) what += " titled \"" + e.title.value + "\"";
        if (e.text.on) what += " \"" + e.text.value + "\"";
        if (e.contains.on) what += " containing \"" + e.contains.value + "\"";
        // e refers to the front element and dangles from here on, so the text is complete by now.
        // Removing it before fail also means that a throwing fail does not leave the same
        // expectation to be reported again.
        expected_.pop_front();
        fail("expected " + what + " was not shown");
    }
}

}  // namespace vbf
