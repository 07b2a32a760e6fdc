#pragma once

#include <cstddef>
#include <memory_resource>

namespace brantor {

// The memory of a list of income flows: their layers, lines and deductions are carved from a
// few blocks, all freed with the list. A large valuation holds millions of such small pieces,
// and handing each back on its own cost more than making them.
class VFlowArena final : public std::pmr::memory_resource {
 public:
  VFlowArena() = default;
  VFlowArena(const VFlowArena&) = delete;
  VFlowArena& operator=(const VFlowArena&) = delete;
  ~VFlowArena() override;

 private:
  // Blocks double from the first to the largest, which stays small enough for the heap to
  // reuse rather than map afresh for every valuation.
  static constexpr std::size_t kFirstBlock = 4096;
  static constexpr std::size_t kLargestBlock = 16384;

  struct Block {
    Block* Next;
  };

  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  // Room given back is reused only once the whole arena goes.
  void do_deallocate(void*, std::size_t, std::size_t) override {}
  bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
    return this == &other;
  }
  void AddBlock(std::size_t bytes, std::size_t alignment);

  Block* blocks_ = nullptr;
  char* free_ = nullptr;
  char* end_ = nullptr;
  std::size_t nextBlock_ = kFirstBlock;
};

}  // namespace brantor
