#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>
#include <vector>

namespace brantor {

// A sequence of plain values that keeps up to N of them in place and only a longer one on the
// heap: the many short lists of a model (each profile's yearly rates) then take no block each.
template <typename T, std::size_t N>
class TInlineVector {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  TInlineVector() = default;
  TInlineVector(std::size_t count, const T& value) { Resize(count, value); }

  std::size_t Size() const { return size_; }
  // The values in order, wherever they are kept.
  T* Data() { return size_ > N ? spilled_.data() : local_.data(); }
  const T* Data() const { return size_ > N ? spilled_.data() : local_.data(); }
  T& operator[](std::size_t index) { return Data()[index]; }
  const T& operator[](std::size_t index) const { return Data()[index]; }

  // Values added are value.
  void Resize(std::size_t count, const T& value) {
    if (count > N) {
      if (size_ <= N) spilled_.assign(local_.begin(), local_.begin() + size_);
      spilled_.resize(count, value);
    } else if (size_ > N) {
      std::copy_n(spilled_.begin(), count, local_.begin());
      spilled_.clear();
    } else if (count > size_) {
      std::fill(local_.begin() + size_, local_.begin() + count, value);
    }
    size_ = count;
  }

 private:
  std::size_t size_ = 0;
  std::array<T, N> local_{};
  // Every value while there are more than N; empty otherwise.
  std::vector<T> spilled_;
};

}  // namespace brantor
