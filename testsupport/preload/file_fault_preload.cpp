// file_fault_preload.cpp: a library preloaded into a program under test (LD_PRELOAD) that makes the
// system refuse one kind of file operation on paths containing a given text, with a given errno: a
// full disk, a read-only file system or a missing right, where the tests (run as root) cannot make
// the disk refuse. Set by the environment:
//   KALORIN_FAULT_CALL   "write" (opening a file for writing, or naming a written unnamed file with
//                        linkat), "rename" or "mkdir"
//   KALORIN_FAULT_PATH   the text the path (either path of a rename) contains
//   KALORIN_FAULT_ERRNO  the error number, e.g. 28 for ENOSPC
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool Faulted(const char* call, const char* path, const char* second_path = nullptr) {
  const char* wanted_call = std::getenv("KALORIN_FAULT_CALL");
  const char* text = std::getenv("KALORIN_FAULT_PATH");
  const char* number = std::getenv("KALORIN_FAULT_ERRNO");
  if (wanted_call == nullptr || text == nullptr || number == nullptr || std::strcmp(wanted_call, call) != 0)
    return false;
  const bool matches = (path != nullptr && std::strstr(path, text) != nullptr) ||
                       (second_path != nullptr && std::strstr(second_path, text) != nullptr);
  if (matches) errno = std::atoi(number);
  return matches;
}

bool Writes(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }

bool WritesMode(const char* mode) { return mode != nullptr && (mode[0] != 'r' || std::strchr(mode, '+') != nullptr); }

template <class F>
F Next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

mode_t ModeOf(int flags, va_list& args) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

// The open of `real` ("open" or "open64"), unless the fault is set for it.
int OpenUnlessFaulted(const char* real, const char* path, int flags, mode_t mode) {
  if (Writes(flags) && Faulted("write", path)) return -1;
  return Next<int (*)(const char*, int, ...)>(real)(path, flags, mode);
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenUnlessFaulted("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  return OpenUnlessFaulted("open64", path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  if (Writes(flags) && Faulted("write", path)) return -1;
  return Next<int (*)(int, const char*, int, ...)>("openat")(dir, path, flags, mode);
}

FILE* fopen(const char* path, const char* mode) {
  if (WritesMode(mode) && Faulted("write", path)) return nullptr;
  return Next<FILE* (*)(const char*, const char*)>("fopen")(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
  if (WritesMode(mode) && Faulted("write", path)) return nullptr;
  return Next<FILE* (*)(const char*, const char*)>("fopen64")(path, mode);
}

int rename(const char* from, const char* to) {
  if (Faulted("rename", from, to)) return -1;
  return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

int linkat(int from_dir, const char* from, int to_dir, const char* to, int flags) {
  if (Faulted("write", to)) return -1;
  return Next<int (*)(int, const char*, int, const char*, int)>("linkat")(from_dir, from, to_dir, to, flags);
}

int mkdir(const char* path, mode_t mode) {
  if (Faulted("mkdir", path)) return -1;
  return Next<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

}  // extern "C"
