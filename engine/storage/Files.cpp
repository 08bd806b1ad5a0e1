/*
 * Reads whole files and replaces them so that a reader sees either the old content or the new. A
 * write passes through create, write, sync and rename, and the hook can make any of these steps
 * fail. The target is not touched before the rename.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace engine::storage {

namespace {

WriteFaultHook faultHook = nullptr;

bool injected(WriteStep step) { return faultHook && faultHook(step); }

std::string directoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool writeAll(int fd, std::string_view bytes) {
  // write may accept only part of the bytes, so the rest is sent again until none is left.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// A rename is only durable once the directory entry itself reaches the disk.
void syncDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void setWriteFaultHook(WriteFaultHook hook) { faultHook = hook; }

bool atomicWrite(const std::string& path, std::string_view bytes) {
  if (path.empty() || path.back() == '/') return false;
  // Placed beside the target because rename cannot cross file systems; mkstemp replaces the X's in
  // this string with a unique suffix.
  std::string temp = path + ".tmpXXXXXX";
  const int fd = injected(WriteStep::Create) ? -1 : ::mkstemp(temp.data());
  if (fd < 0) return false;
  bool ok = !injected(WriteStep::Write) && writeAll(fd, bytes);
  // Syncing before the rename keeps a crash from leaving the new name on unwritten data.
  ok = ok && !injected(WriteStep::Sync) && ::fsync(fd) == 0;
  // close stands first so that it runs even after a failed step; its own failure counts too.
  ok = ::close(fd) == 0 && ok;
  ok = ok && !injected(WriteStep::Rename) && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  syncDirectory(directoryOf(path));
  return true;
}

bool readFile(const std::string& path, std::string& out, std::size_t maxBytes) {
  out.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  // The size test refuses an oversized file before any of it is read.
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && static_cast<std::size_t>(st.st_size) <= maxBytes;
  char buffer[16384];
  while (ok) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    out.append(buffer, static_cast<std::size_t>(n));
    ok = out.size() <= maxBytes;  // the file may grow while it is read
  }
  ::close(fd);
  if (!ok) out.clear();
  return ok;
}

bool makeDirs(const std::string& path) {
  if (path.empty()) return false;
  // For a/b/c this creates a, a/b, then a/b/c; searching from index 1 skips a leading slash, which
  // would give an empty prefix.
  for (std::size_t pos = path.find('/', 1);; pos = path.find('/', pos + 1)) {
    const std::string prefix = path.substr(0, pos);
    if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (pos == std::string::npos) break;
  }
  // EEXIST is also reported for a plain file, so the final path is checked to be a directory.
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace engine::storage
