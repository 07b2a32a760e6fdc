#include "engine/income/flow_arena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <new>
#include <utility>
#include <vector>

namespace brantor {
namespace {

struct Piece {
  std::byte* Start;
  std::size_t Bytes;
};

// Pieces of every size and alignment, one larger than any block, must each be aligned, and
// none may overlap another: each is filled with its own mark and read back after all are made.
TEST(VFlowArenaTest, HandsOutAlignedPiecesThatNeverOverlap) {
  VFlowArena arena;
  struct Request {
    std::size_t Bytes;
    std::size_t Alignment;
  };
  std::vector<Request> requests;
  for (int round = 0; round < 300; ++round) {
    requests.push_back({1 + static_cast<std::size_t>(round % 37), 1});
    requests.push_back({24 * static_cast<std::size_t>(1 + round % 9), 8});
    requests.push_back({3, 16});
    requests.push_back({424 * static_cast<std::size_t>(1 + round % 5), 8});
  }
  requests.push_back({200000, 64});
  requests.push_back({5, 8});

  std::vector<Piece> pieces;
  for (const Request& request : requests) {
    auto* start = static_cast<std::byte*>(arena.allocate(request.Bytes, request.Alignment));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(start) % request.Alignment, 0u);
    std::memset(start, static_cast<int>(pieces.size() % 251), request.Bytes);
    pieces.push_back({start, request.Bytes});
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    EXPECT_TRUE(
        std::all_of(piece.Start, piece.Start + piece.Bytes,
                    [&](std::byte value) { return value == static_cast<std::byte>(i % 251); }))
        << "piece " << i;
  }
  std::sort(pieces.begin(), pieces.end(),
            [](const Piece& a, const Piece& b) { return a.Start < b.Start; });
  for (std::size_t i = 1; i < pieces.size(); ++i)
    EXPECT_LE(pieces[i - 1].Start + pieces[i - 1].Bytes, pieces[i].Start);
}

// A request no block could hold fails as running out of memory would, rather than handing out
// a piece smaller than asked for.
TEST(VFlowArenaTest, ARequestBeyondAnyBlockFails) {
  VFlowArena arena;
  EXPECT_NE(arena.allocate(100, 8), nullptr);
  EXPECT_THROW(static_cast<void>(arena.allocate(std::numeric_limits<std::size_t>::max() - 4, 8)),
               std::bad_alloc);
  EXPECT_NE(arena.allocate(100, 8), nullptr);
}

TEST(VFlowArenaTest, IsEqualOnlyToItself) {
  VFlowArena one;
  VFlowArena other;
  EXPECT_TRUE(one.is_equal(one));
  EXPECT_FALSE(one.is_equal(other));
}

}  // namespace
}  // namespace brantor
