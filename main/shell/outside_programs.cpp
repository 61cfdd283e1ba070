/*
 * Runs an outside program to its end and turns bytes or a file's content into hexadecimal text.
 */
#include "main/shell/outside_programs.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace shell {

bool RunAndWait(const platform::process::Arguments& arguments) {
  return platform::process::run_and_wait(arguments);
}

std::string BytesToHex(std::span<const std::uint8_t> bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  // Sized in advance at two characters per byte, so the loop can write through a plain pointer.
  std::string hex(bytes.size() * 2, '\0');
  char* out = hex.data();
  for (std::uint8_t b : bytes) {
    *out++ = kDigits[b >> 4];
    *out++ = kDigits[b & 0x0F];
  }
  return hex;
}

std::string ReadFileAsHex(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) || std::filesystem::is_directory(path, ec)) return {};
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  const std::vector<char> content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A read error would leave the content cut short; empty text is returned instead of part of it.
  if (in.bad()) return {};
  return BytesToHex({reinterpret_cast<const std::uint8_t*>(content.data()), content.size()});
}

}  // namespace shell
