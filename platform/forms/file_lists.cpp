// file_lists.cpp: drives, folders and files of the drive, folder and file lists.
#include "platform/forms/file_lists.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/forms/error.h"

namespace vbf {
namespace {

namespace fs = std::filesystem;

// Reads drives, folders and files from the file system and keeps the current choice of three list
// controls. Folder contents are read on first use and cached behind a flag; a new path, a new
// pattern or a refresh only resets the flag, and the next query reads again. The setters that take
// a path check it before they store anything, so a throw leaves the old state, and they raise
// their event last, when a handler can already query the new state. The helpers use the error_code
// forms of the file system calls, so a folder that cannot be read gives an empty list instead of
// an exception.
std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Compares without case first, so "byt.kal" comes before "Dum.KAL", which plain byte order would
// reverse. Names that differ only in case fall back to byte order, which keeps the result the same
// on every read.
void sortNames(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const std::string la = lower(a), lb = lower(b);
        return la != lb ? la < lb : a < b;
    });
}

// Being a folder is not enough: opening it for listing also finds one that exists but denies
// reading.
bool isReadableFolder(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_directory(p, ec)) return false;
    fs::directory_iterator it(p, ec);
    return !ec;
}

// The entries of a folder that are (or are not) folders, without hidden ones, sorted.
std::vector<std::string> entries(const std::string& folder, bool folders) {
    std::vector<std::string> names;
    std::error_code ec;
    // increment(ec) replaces ++, which could throw. An error midway ends the loop and keeps the
    // names found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name[0] == '.') continue;
        std::error_code typeError;
        // is_directory follows symbolic links, so a link to a folder is listed as a folder. An
        // entry whose type cannot be read counts as a file.
        if (it->is_directory(typeError) == folders) names.push_back(name);
    }
    sortNames(names);
    return names;
}

// Gives a folder one spelling, so the setters can detect a change by comparing strings: relative
// parts and links are resolved and a trailing slash is dropped, except for the root itself. The
// folder need not exist, so callers check that afterwards.
std::string normalFolder(std::string_view path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(fs::absolute(fs::path(path), ec), ec);
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s.empty() ? std::string("/") : s;
}

std::string workingFolder() {
    std::error_code ec;
    const fs::path p = fs::current_path(ec);
    return ec ? std::string("/") : p.string();
}

// Matches with a single fallback point, the last star seen. For "*.kal" and "a.b.kal" the star
// first takes "a"; the first dot matches but "k" fails on "b", so the star is widened to "a.b" and
// the rest fits. Letter case counts here, so the caller lowers both sides.
bool globMatch(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up; the match holds only if nothing but stars was left of the pattern.
    return p == pattern.size();
}

}  // namespace

bool fileNameMatches(std::string_view pattern, std::string_view name) {
    const std::string p = lower(pattern), n = lower(name);
    // "*.*" is answered here because the matcher would insist on a dot and refuse "README".
    if (p == "*.*" || p == "*") return true;
    return globMatch(p, n);
}

// --- DriveList ------------------------------------------------------------------------------

std::vector<std::string> DriveList::systemDrives() {
    // The root comes first, which makes it the drive selected by default.
    std::vector<std::string> drives{"/"};
    const char* home = std::getenv("HOME");
    if (home && *home && isReadableFolder(home)) drives.push_back(normalFolder(home));
    const char* user = std::getenv("USER");
    std::vector<std::string> mountParents{"/mnt"};
    if (user && *user) {
        mountParents.push_back(std::string("/media/") + user);
        mountParents.push_back(std::string("/run/media/") + user);
    }
    // A mount parent that does not exist yields no entries, so it needs no check of its own.
    for (const std::string& parent : mountParents)
        for (const std::string& name : entries(parent, true)) drives.push_back(parent + "/" + name);
    // unique drops only neighbouring duplicates, which is enough for a home folder of "/" right
    // after the root.
    drives.erase(std::unique(drives.begin(), drives.end()), drives.end());
    return drives;
}

const std::vector<std::string>& DriveList::drives() const {
    // A flag, not an empty list, marks the first use, so an empty list given to setDrives stays
    // empty.
    if (!known_) {
        drives_ = systemDrives();
        known_ = true;
    }
    return drives_;
}

void DriveList::setDrives(std::vector<std::string> drives) {
    drives_ = std::move(drives);
    known_ = true;
    changed("List");
}

std::string DriveList::list(int index) const {
    if (index < 0 || index >= listCount()) return {};
    return drives()[static_cast<std::size_t>(index)];
}

const std::string& DriveList::drive() const {
    // The default is fixed at the first query, so a list passed to setDrives before that decides
    // it.
    if (drive_.empty()) drive_ = drives().empty() ? std::string("/") : drives().front();
    return drive_;
}

int DriveList::listIndex() const {
    const auto& d = drives();
    const auto it = std::find(d.begin(), d.end(), drive());
    return it == d.end() ? -1 : static_cast<int>(it - d.begin());
}

void DriveList::setDrive(std::string_view pathOnDrive) {
    // The drive holding the path: the longest drive that is a prefix of it.
    const std::string path = pathOnDrive.empty() ? std::string("/") : std::string(pathOnDrive);
    std::string chosen;
    for (const std::string& d : drives()) {
        // The slash after the prefix keeps "/media/x" from claiming "/media/xy/a". The root is
        // tested apart, since the character after it in "/home" is "h" and not a slash.
        const bool holds = d == "/" || path == d || (path.size() > d.size() && path.compare(0, d.size(), d) == 0 &&
                                                     path[d.size()] == '/');
        if (holds && d.size() >= chosen.size()) chosen = d;
    }
    // A path that no listed drive holds is tried as a drive itself; listIndex then gives -1.
    if (chosen.empty()) chosen = path;
    if (!isReadableFolder(chosen))
        throw ErrorAbout(fileErr::DeviceUnavailable, chosen);
    if (chosen == drive()) return;
    drive_ = chosen;
    changed("Drive");
    Change();
}

void DriveList::setListIndex(int index) {
    if (index < 0 || index >= listCount()) throw ErrorAbout(err::InvalidPropertyValue, "index seznamu jednotek mimo rozsah");
    // Going through setDrive gives a choice by index the same readability check and the same
    // single Change.
    setDrive(list(index));
}

// --- DirList --------------------------------------------------------------------------------

const std::string& DirList::path() const {
    if (path_.empty()) path_ = workingFolder();
    return path_;
}

void DirList::setPath(std::string_view path) {
    const std::string folder = normalFolder(path);
    // The error names the path as the caller wrote it, not the normalised one.
    if (!isReadableFolder(folder)) throw ErrorAbout(fileErr::PathNotFound, std::string(path));
    if (folder == this->path()) return;
    path_ = folder;
    // The cache must be dropped before the events, or a handler would list the old folder's
    // sub-folders.
    read_ = false;
    changed("Path");
    Change();
}

const std::vector<std::string>& DirList::subfolders() const {
    if (!read_) {
        subfolders_ = entries(path(), true);
        read_ = true;
    }
    return subfolders_;
}

std::string DirList::list(int index) const {
    if (index >= 0) {
        if (index >= listCount()) return {};
        const std::string& p = path();
        // The root already ends in a slash; adding another would give "//home".
        return (p == "/" ? p : p + "/") + subfolders()[static_cast<std::size_t>(index)];
    }
    fs::path p(path());
    // Each step below -1 goes up one folder. From "/a/b", -2 gives "/a", -3 gives "/", and -4
    // gives an empty string because the root has no parent to go to.
    for (int up = -1; up > index; --up) {
        if (p == p.root_path()) return {};
        p = p.parent_path();
    }
    return p.string();
}

void DirList::refresh() {
    read_ = false;
    changed("List");
}

// --- FileList -------------------------------------------------------------------------------

const std::string& FileList::path() const {
    if (path_.empty()) path_ = workingFolder();
    return path_;
}

void FileList::setPath(std::string_view path) {
    const std::string folder = normalFolder(path);
    if (!isReadableFolder(folder)) throw ErrorAbout(fileErr::PathNotFound, std::string(path));
    if (folder == this->path()) return;
    path_ = folder;
    // Runs before PathChange so that a handler already sees the new folder's files and no
    // selection.
    refresh();
    PathChange();
}

void FileList::setPattern(std::string_view pattern) {
    if (pattern == pattern_) return;
    pattern_ = std::string(pattern);
    refresh();
    PatternChange();
}

const std::vector<std::string>& FileList::files() const {
    if (!read_) {
        files_.clear();
        for (const std::string& name : entries(path(), false)) {
            std::string_view rest = pattern_;
            while (true) {
                const std::size_t semicolon = rest.find(';');
                // For the last pattern semicolon is npos, and substr then takes all that is left.
                // Spaces around a semicolon are not trimmed and count as part of the pattern.
                if (fileNameMatches(rest.substr(0, semicolon), name)) {
                    files_.push_back(name);
                    // Stops at the first pattern that fits, so a name matching several patterns is
                    // listed once.
                    break;
                }
                if (semicolon == std::string_view::npos) break;
                rest.remove_prefix(semicolon + 1);
            }
        }
        read_ = true;
    }
    return files_;
}

std::string FileList::list(int index) const {
    if (index < 0 || index >= listCount()) return {};
    return files()[static_cast<std::size_t>(index)];
}

void FileList::setListIndex(int index) {
    // -1 is accepted here, unlike in the drive list: it removes the selection, and raises Click if
    // there was one.
    if (index < -1 || index >= listCount()) throw ErrorAbout(err::InvalidPropertyValue, "index seznamu souborů mimo rozsah");
    if (index == listIndex_) return;
    listIndex_ = index;
    changed("ListIndex");
    Click();
}

std::string FileList::fileName() const { return list(listIndex_); }

void FileList::refresh() {
    read_ = false;
    // The old index could point at a different file after reading again, so the selection is
    // dropped, without a Click.
    listIndex_ = -1;
    changed("List");
}

}  // namespace vbf
