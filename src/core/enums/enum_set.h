#pragma once

#include <concepts>
#include <initializer_list>

namespace brantor {

// A set of values of enumeration E held as a bit mask M, bit n for ordinal n, as the model's
// sets of events and bases are kept.
template <typename E, std::unsigned_integral M>
class TEnumSet {
 public:
  constexpr TEnumSet() = default;
  constexpr TEnumSet(std::initializer_list<E> values) {
    for (E value : values) mask_ = static_cast<M>(mask_ | Bit(value));
  }

  constexpr bool IsEmpty() const { return mask_ == 0; }
  constexpr bool Contains(E value) const { return (mask_ & Bit(value)) != 0; }
  constexpr M Mask() const { return mask_; }
  constexpr void Include(E value) { mask_ = static_cast<M>(mask_ | Bit(value)); }

  constexpr bool operator==(const TEnumSet&) const = default;

 private:
  static constexpr M Bit(E value) { return static_cast<M>(M{1} << static_cast<unsigned>(value)); }

  M mask_ = 0;
};

}  // namespace brantor
