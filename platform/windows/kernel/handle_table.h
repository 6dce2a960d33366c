// A registry of objects named by 16-bit handles: look-up is an array index,
// and new handles go round-robin over the whole space so that a freed handle
// is not handed out again soon (a stale handle then finds nothing). The table
// has a slot for every 16-bit value, so a look-up needs no bounds check, and
// it is constant-initialised (zero pages until used), so a registry can be a
// plain global that every look-up reaches without a call.
// A slot owns its object through a pointer, or holds it in place (InPlace)
// where a heap block per object would cost more than the object.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace win16 {

// A slot keeping a small record in place; the record says whether it is live.
template <class T> struct InPlace {
  T value{};
  explicit operator bool() const { return value.live(); }
  T *get() { return value.live() ? &value : nullptr; }
  const T *get() const { return value.live() ? &value : nullptr; }
  T &operator*() { return value; }
  const T &operator*() const { return value; }
};

// Handles start at `First` (module handles stay clear of the error codes
// below 32). Every member starts as zero, so a table takes no space in the
// library's file.
template <class T, class Slot = std::unique_ptr<T>, uint32_t First = 1> class HandleTable {
public:
  static constexpr uint32_t kFirst = First;
  static constexpr uint32_t kLast = 0xFFFE; // 0 and 0xFFFF are never live

  // Takes the object and answers its new handle, or 0 when the space is full.
  uint16_t add(Slot &&object) {
    uint32_t h = kFirst + cursor_;
    for (uint32_t tried = 0; tried < kLast; ++tried) {
      const uint32_t here = h;
      h = here == kLast ? kFirst : here + 1;
      if (!slots_[here]) {
        slots_[here] = std::move(object);
        cursor_ = h - kFirst;
        ++live_;
        return static_cast<uint16_t>(here);
      }
    }
    return 0;
  }

  T *find(uint16_t h) const { return const_cast<T *>(slots_[h].get()); }

  // Takes the object out; an empty slot for a handle that names none.
  Slot remove(uint16_t h) {
    if (!slots_[h])
      return Slot{};
    --live_;
    Slot out = std::move(slots_[h]);
    slots_[h] = Slot{};
    return out;
  }

  size_t live() const { return live_; }

  // Visits the live objects in handle order, stopping after the last one.
  template <class F> void forEach(F &&f) const {
    size_t left = live_;
    for (uint32_t h = kFirst; h <= kLast && left > 0; ++h)
      if (slots_[h]) {
        --left;
        f(static_cast<uint16_t>(h), *slots_[h]);
      }
  }

private:
  std::array<Slot, 0x10000> slots_{};
  uint32_t cursor_ = 0; // the next handle to try, less kFirst
  size_t live_ = 0;
};

} // namespace win16
