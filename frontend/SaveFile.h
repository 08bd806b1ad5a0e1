#pragma once
// game.sav in the data directory. Every use opens the file, reads or writes, and closes it
// before the caller goes on; writes replace the file atomically, so a crash mid-write
// leaves the previous save whole. Nothing is cached between uses.
#include <string>
#include <string_view>

#include "engine/storage/IniFile.h"
#include "frontend/SaveKeys.h"

namespace frontend::save {

/// Full path of game.sav.
std::string path();
bool exists();
/// Deletes game.sav (nothing happens when there is none).
void remove();

/// One use of the save for a group of reads or writes; writes reach the disk on commit().
class Use {
 public:
  Use();
  double get(const NumberKey& k) const;
  std::string get(const TextKey& k) const;
  void set(const NumberKey& k, double value);
  void set(const TextKey& k, std::string_view value);
  /// Writes the file atomically; false when it could not be written (the old file stays).
  bool commit();

 private:
  engine::storage::IniFile ini_;
};

// Single-key uses.
double read(const NumberKey& k);
std::string read(const TextKey& k);
bool write(const NumberKey& k, double value);
bool write(const TextKey& k, std::string_view value);

/// A stored number as a whole count: truncated, and held within the range of int so an
/// absurd value in the file cannot overflow.
int toCount(double value);

}  // namespace frontend::save
