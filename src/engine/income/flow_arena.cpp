/*
 * Requests are carved one after another from the newest block of a linked chain, moving free_
 * towards end_; when one does not fit, a new block is put at the head. What was left of the older
 * block is then not used again. The destructor frees the whole chain.
 */
#include "engine/income/flow_arena.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

namespace brantor {

namespace {

char* AlignUp(char* pointer, std::size_t alignment) {
  const auto address = reinterpret_cast<std::uintptr_t>(pointer);
  // The outer remainder makes the step 0 for an aligned address: with alignment 8, address 13
  // moves by 3 and 16 stays.
  return pointer + ((alignment - address % alignment) % alignment);
}

}  // namespace

VFlowArena::~VFlowArena() {
  while (blocks_ != nullptr) {
    Block* next = blocks_->Next;
    ::operator delete(blocks_);
    blocks_ = next;
  }
}

void* VFlowArena::do_allocate(std::size_t bytes, std::size_t alignment) {
  char* start = free_ != nullptr ? AlignUp(free_, alignment) : nullptr;
  // Aligning can carry start past end_, which is tested first because the subtraction would then
  // wrap to a huge size.
  if (start == nullptr || start > end_ || bytes > static_cast<std::size_t>(end_ - start)) {
    AddBlock(bytes, alignment);
    start = AlignUp(free_, alignment);
  }
  free_ = start + bytes;
  return start;
}

void VFlowArena::AddBlock(std::size_t bytes, std::size_t alignment) {
  if (bytes > std::numeric_limits<std::size_t>::max() - alignment - sizeof(Block))
    throw std::bad_alloc();
  // The added alignment covers AlignUp's padding, so the request fits whatever the block's
  // address.
  const std::size_t room = std::max(nextBlock_, bytes + alignment);
  nextBlock_ = std::min(nextBlock_ * 2, kLargestBlock);
  auto* block = static_cast<Block*>(::operator new(sizeof(Block) + room));
  block->Next = blocks_;
  blocks_ = block;
  free_ = reinterpret_cast<char*>(block + 1);
  end_ = free_ + room;
}

}  // namespace brantor
