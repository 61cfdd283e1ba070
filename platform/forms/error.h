// error.h: the runtime's typed errors. vbf::Error carries the number and (Czech) description the system
// compares with (380 "Neplatná hodnota vlastnosti" for an out-of-range list index, 32755 for a
// cancelled common dialog ...). UserActionError is a test's mistake: a user action on a control a
// user could not reach.
#pragma once

#include <stdexcept>
#include <string>

namespace vbf {

namespace err {
constexpr int InvalidCall = 5;
constexpr int SubscriptOutOfRange = 9;
constexpr int DeviceUnavailable = 68;
constexpr int PathNotFound = 76;
constexpr int ObjectNotSet = 91;
constexpr int ArrayElementMissing = 340;
constexpr int AlreadyLoaded = 360;
constexpr int InvalidPropertyValue = 380;
constexpr int InvalidPropertyIndex = 381;
constexpr int TextReadOnly = 383;
constexpr int CannotShowModal = 400;
constexpr int CancelSelected = 32755;
constexpr int IndexOutOfBounds = 35600;
constexpr int ElementNotFound = 35601;
constexpr int KeyNotUnique = 35602;
}  // namespace err

class Error : public std::runtime_error {
public:
    explicit Error(int number);
    Error(int number, const std::string& description);
    [[nodiscard]] int number() const { return number_; }
    [[nodiscard]] std::string description() const { return what(); }

private:
    int number_;
};

// The Czech description of a runtime error number, the one table of them.
[[nodiscard]] std::string ErrorDescription(int number);
// The error with its description followed by what it concerns: "Cesta nenalezena: /data/x".
[[nodiscard]] Error ErrorAbout(int number, const std::string& detail);

struct UserActionError : std::logic_error {
    using std::logic_error::logic_error;
};

}  // namespace vbf
