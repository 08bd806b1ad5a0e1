#pragma once
// Small integer handles for engine-owned pointers. A handle carries its slot and the
// slot's generation, so a handle kept after its object is gone never reaches the
// slot's next occupant.
#include <cstdint>
#include <vector>

namespace engine::physics {

template <typename T>
class HandleTable {
 public:
  /// Stores p and returns its handle, or -1 when every slot is taken.
  std::int32_t insert(T* p) {
    std::uint32_t index;
    if (free_.empty()) {
      if (slots_.size() > kSlotMask) return -1;
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.push_back({});
    } else {
      index = free_.back();
      free_.pop_back();
    }
    slots_[index].ptr = p;
    ++count_;
    return static_cast<std::int32_t>((slots_[index].generation << kSlotBits) | index);
  }

  /// The pointer behind a live handle, else nullptr.
  T* get(std::int32_t handle) const {
    if (handle < 0) return nullptr;
    const auto h = static_cast<std::uint32_t>(handle);
    const std::uint32_t index = h & kSlotMask;
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    return s.generation == (h >> kSlotBits) ? s.ptr : nullptr;
  }

  /// Forgets a live handle; an unknown or stale handle is ignored.
  void erase(std::int32_t handle) {
    if (!get(handle)) return;
    const std::uint32_t index = static_cast<std::uint32_t>(handle) & kSlotMask;
    Slot& s = slots_[index];
    s.ptr = nullptr;
    s.generation = (s.generation + 1) & kGenerationMask;
    free_.push_back(index);
    --count_;
  }

  /// Number of live handles.
  int size() const { return count_; }

 private:
  static constexpr std::uint32_t kSlotBits = 20;  // a million live objects at once
  static constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1;
  static constexpr std::uint32_t kGenerationMask = (1u << (31 - kSlotBits)) - 1;  // keeps handles positive

  struct Slot {
    T* ptr = nullptr;
    std::uint32_t generation = 0;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  int count_ = 0;
};

}  // namespace engine::physics
