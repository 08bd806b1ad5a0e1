#pragma once
// Whole-file reads and crash-safe whole-file writes, shared by the INI save and the
// protected store.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine::storage {

/// Files larger than this are not parsed as save data (a sane save is a few kilobytes).
inline constexpr std::size_t kMaxDataFileBytes = 4u << 20;

/// Writes `bytes` to `path` atomically: a temporary file in the same directory, flushed
/// to disk, then renamed over the target, then the directory flushed. False (target
/// untouched, temporary file removed) on any failure.
bool atomicWrite(const std::string& path, std::string_view bytes);
/// Reads a whole regular file; false when it cannot be opened or is larger than `maxBytes`.
bool readFile(const std::string& path, std::string& out, std::size_t maxBytes = kMaxDataFileBytes);
/// Creates a directory and its parents (mode 0700); true when it exists afterwards.
bool makeDirs(const std::string& path);

/// The steps of atomicWrite that can fail, for fault injection in tests.
enum class WriteStep { Create, Write, Sync, Rename };
/// A test hook called before each step; returning true makes that step fail. Null: no faults.
using WriteFaultHook = bool (*)(WriteStep step);
void setWriteFaultHook(WriteFaultHook hook);

}  // namespace engine::storage
