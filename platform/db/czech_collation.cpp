// czech_collation.cpp: the CS_CZ collation over ICU's Czech collator and the FOLD function.
#include "platform/db/czech_collation.h"

#include <memory>
#include <string>

#include <unicode/ucol.h>

#include "platform/db/criterion.h"

namespace platform::db {
namespace {

// One collator per connection: ICU collators are not to be shared between threads.
UCollator* open_czech_collator() {
  // U_FAILURE is false for ICU's warnings, so a collator found by locale fallback is accepted;
  // nullptr means ICU could give none.
  UErrorCode status = U_ZERO_ERROR;
  UCollator* collator = ucol_open("cs_CZ", &status);
  if (U_FAILURE(status)) return nullptr;
  return collator;
}

// Lengths are in bytes and the texts need no terminating NUL, which suits both SQLite's buffers
// and string_view data.
int collate(UCollator* collator, int a_len, const void* a, int b_len, const void* b) {
  UErrorCode status = U_ZERO_ERROR;
  const UCollationResult r = ucol_strcollUTF8(collator, static_cast<const char*>(a), a_len,
                                              static_cast<const char*>(b), b_len, &status);
  if (U_FAILURE(status)) {
    // Not valid UTF-8: bytes in order, so the sort stays a total order.
    const std::string_view x(static_cast<const char*>(a), static_cast<std::size_t>(a_len));
    const std::string_view y(static_cast<const char*>(b), static_cast<std::size_t>(b_len));
    return x.compare(y);
  }
  return r == UCOL_LESS ? -1 : (r == UCOL_EQUAL ? 0 : 1);
}

// SQLite hands back as the first argument the collator given at registration.
int collation_callback(void* collator, int a_len, const void* a, int b_len, const void* b) {
  return collate(static_cast<UCollator*>(collator), a_len, a, b_len, b);
}

// SQLite calls this for a registered collation when the connection closes or the collation is
// replaced, so nothing else may close that collator.
void close_collator(void* collator) { ucol_close(static_cast<UCollator*>(collator)); }

// Null stays null, so FOLD(x) = FOLD(?) is not true for a null field, just as satisfies rejects
// null.
void fold_function(sqlite3_context* context, int, sqlite3_value** argv) {
  if (sqlite3_value_type(argv[0]) == SQLITE_NULL) {
    sqlite3_result_null(context);
    return;
  }
  const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
  const std::string folded = fold_case(text ? std::string(text) : std::string());
  // SQLITE_TRANSIENT makes SQLite copy the bytes; folded is gone as soon as this function returns.
  sqlite3_result_text(context, folded.c_str(), static_cast<int>(folded.size()), SQLITE_TRANSIENT);
}

}  // namespace

namespace detail {

// The collator is opened first, so an ICU failure leaves the connection unchanged. Once the
// collation is registered, the collator belongs to the connection.
bool register_catalogue_sql(sqlite3* handle) {
  UCollator* collator = open_czech_collator();
  if (!collator) return false;
  const std::string collation(kCzechCollation);
  // SQLite calls close_collator also when the registration fails.
  if (sqlite3_create_collation_v2(handle, collation.c_str(), SQLITE_UTF8, collator, collation_callback,
                                  close_collator) != SQLITE_OK)
    return false;
  const std::string fold(kFoldFunction);
  // SQLITE_DETERMINISTIC promises the same result for the same argument, so fold_case must not
  // come to depend on changing state.
  return sqlite3_create_function_v2(handle, fold.c_str(), 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                    fold_function, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace detail

int czech_compare(std::string_view a, std::string_view b) {
  // Each thread opens its collator at its first call and closes it when the thread ends, which
  // keeps collators unshared without a lock.
  static thread_local std::unique_ptr<UCollator, void (*)(UCollator*)> collator(open_czech_collator(),
                                                                                [](UCollator* c) { ucol_close(c); });
  // Without a collator the order is by bytes: "chrám" then comes before "hrad", where the Czech
  // order puts it after.
  if (!collator) return a.compare(b);
  return collate(collator.get(), static_cast<int>(a.size()), a.data(), static_cast<int>(b.size()), b.data());
}

}  // namespace platform::db
