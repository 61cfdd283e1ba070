// db_value.h: field values and errors of the catalogue databases. A value is null, an integer, a
// real number, a text (UTF-8) or bytes. Errors carry the classic database engine's error numbers
// that the catalogue windows test for (3021 "no current record" above all).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform::db {

struct Blob {
  std::vector<unsigned char> bytes;
  bool operator==(const Blob&) const = default;
};

using Value = std::variant<std::monostate, std::int64_t, double, std::string, Blob>;

inline bool is_null(const Value& v) { return std::holds_alternative<std::monostate>(v); }
// Text of a value: "" for null, integers in decimal, reals in the shortest form that reads back
// exactly, with "." as the decimal point.
std::string to_text(const Value& v);
// Number of a value: integers and reals as they are, a text that is a number written with "." (as the
// database stores numbers as text); nullopt for null,
// other texts and bytes.
std::optional<double> to_number(const Value& v);

enum ErrorNumber : int {
  kSqlFailure = 3000,         // the database refused a statement (text in the description)
  kUpdateWithoutEdit = 3020,  // Update or a field write without AddNew or Edit
  kNoCurrentRecord = 3021,
  kCannotOpen = 3024,         // file missing or not openable
  kReadOnly = 3027,           // the record set or database cannot be updated
  kItemNotFound = 3265,       // no field of that name
  kUnrecognisedFormat = 3343  // the file is not a database of this format
};

struct Error {
  int number = 0;
  std::string description;
};

// Success, or the error of a failed operation.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error e) : error_(std::move(e)) {}
  bool ok() const { return !error_; }
  explicit operator bool() const { return ok(); }
  const Error& error() const { return *error_; }
  int number() const { return error_ ? error_->number : 0; }

 private:
  std::optional<Error> error_;
};

// A value, or the error that prevented it.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
  Result(Error e) : v_(std::in_place_index<1>, std::move(e)) {}
  bool ok() const { return v_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() & { return std::get<0>(v_); }
  const T& value() const& { return std::get<0>(v_); }
  T&& value() && { return std::get<0>(std::move(v_)); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  const Error& error() const { return std::get<1>(v_); }

 private:
  std::variant<T, Error> v_;
};

}  // namespace platform::db
