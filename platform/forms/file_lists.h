// file_lists.h: DriveList, DirList and FileList, the lists the system's own folder and file
// dialogs are built from. On Linux the "drives" are the file system root, the user's home folder
// and the mount points of removable media (/media/<user>/*, /run/media/<user>/*, /mnt/*); a drive
// is named by its path. Setting Drive to one that cannot be read throws Error 68 ("Device
// unavailable") and keeps the previous drive, so the choice is reverted. Setting a DirList's Path
// to a folder that does not exist throws Error 76 ("Path not found"). Folders and files whose names
// start with "." are hidden, as hidden files are on the platform the system was written for;
// names are listed sorted without regard to case, and patterns match without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/error.h"

namespace vbf {

namespace fileErr {
constexpr int PathNotFound = err::PathNotFound, DeviceUnavailable = err::DeviceUnavailable;
}

class DriveList : public Control {
public:
    using Control::Control;

    // The drives of this machine, found on first use; setDrives replaces them (tests, kiosks).
    [[nodiscard]] const std::vector<std::string>& drives() const;
    void setDrives(std::vector<std::string> drives);
    [[nodiscard]] int listCount() const { return static_cast<int>(drives().size()); }
    [[nodiscard]] std::string list(int index) const;
    [[nodiscard]] int listIndex() const;

    // The current drive ("/" at first). Setting a path selects the drive that holds it; a change
    // raises Change.
    [[nodiscard]] const std::string& drive() const;
    void setDrive(std::string_view pathOnDrive);
    void setListIndex(int index);

    bool canFocus() const override { return true; }
    Event<> Change;

    // The drives found on this machine: root, home, removable media mount points.
    [[nodiscard]] static std::vector<std::string> systemDrives();

private:
    mutable std::vector<std::string> drives_;
    mutable bool known_ = false;
    mutable std::string drive_;
};

class DirList : public Control {
public:
    using Control::Control;

    // The current folder (the process's working folder at first); a change raises Change.
    [[nodiscard]] const std::string& path() const;
    void setPath(std::string_view path);
    // The sub-folders of Path; list(-1) is Path itself, list(-2) its parent and so on up.
    [[nodiscard]] int listCount() const { return static_cast<int>(subfolders().size()); }
    [[nodiscard]] std::string list(int index) const;
    // Reads the folder again.
    void refresh();

    bool canFocus() const override { return true; }
    Event<> Change;

private:
    [[nodiscard]] const std::vector<std::string>& subfolders() const;
    mutable std::string path_;
    mutable std::vector<std::string> subfolders_;
    mutable bool read_ = false;
};

class FileList : public Control {
public:
    using Control::Control;

    [[nodiscard]] const std::string& path() const;
    // Error 76 when the folder does not exist; raises PathChange on a change.
    void setPath(std::string_view path);
    // "*.*" at first; several patterns separated by ";". Raises PatternChange on a change.
    [[nodiscard]] const std::string& pattern() const { return pattern_; }
    void setPattern(std::string_view pattern);
    [[nodiscard]] int listCount() const { return static_cast<int>(files().size()); }
    [[nodiscard]] std::string list(int index) const;  // the file's name
    [[nodiscard]] int listIndex() const { return listIndex_; }
    // Raises Click; out of range throws Error 380.
    void setListIndex(int index);
    // The chosen file's name, "" when none.
    [[nodiscard]] std::string fileName() const;
    void refresh();

    bool canFocus() const override { return true; }
    Event<> PathChange, PatternChange;

private:
    [[nodiscard]] const std::vector<std::string>& files() const;
    mutable std::string path_;
    std::string pattern_ = "*.*";
    mutable std::vector<std::string> files_;
    mutable bool read_ = false;
    int listIndex_ = -1;
};

// Does a file name match a pattern ("*", "?"; "*.*" matches names without an extension too)?
// Letter case is not compared.
[[nodiscard]] bool fileNameMatches(std::string_view pattern, std::string_view name);

}  // namespace vbf
