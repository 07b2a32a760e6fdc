/*
 * Defines the events and bases of rental-profile rows with their texts, and the set types that
 * select rows by either. Each EnumNames specialisation ties an enum to a table that lists one text
 * per enumerator in the same order, so a change to one needs the same change in the other.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/enums/enum_names.h"
#include "core/enums/enum_set.h"

namespace brantor {

// What happens to a rent on a rental-profile row.
enum class TRentEvent : std::uint8_t {
  InitialVoid,
  HoldingOver,
  RentFree,
  LeaseStart,
  LeaseExpiry,
  ExpiryVoid,
  Break,
  Relet,
  Review,
  Step,
  Indexation,
  Breakthrough,
  Catchup
};
inline constexpr std::array<std::string_view, 13> RentEventNames{
    "Initial Void", "Holding Over", "Rent Free", "Lease Start", "Lease Expiry",
    "Expiry Void",  "Break",        "Relet",     "Review",      "Step",
    "Indexation",   "Breakthrough", "Catchup"};
template <>
struct EnumNames<TRentEvent> {
  static constexpr const auto& Table = RentEventNames;
  // Catchup has ordinal 12, so 13 texts are required. The check relies on Catchup staying last: an
  // event added after it would not be counted, and swapped texts still compile.
  static_assert(Table.size() == static_cast<std::size_t>(TRentEvent::Catchup) + 1);
};

// How the rent of a rental-profile row was set.
enum class TRentBasis : std::uint8_t {
  Current,
  Anticipated,
  ERV,
  FullERV,
  Projected,
  Indexed,
  Amount,
  Geared
};
inline constexpr std::array<std::string_view, 8> RentBasisNames{
    "Current", "Anticipated", "ERV", "Full ERV", "Projected", "Indexed", "Amount", "Geared"};
template <>
struct EnumNames<TRentBasis> {
  static constexpr const auto& Table = RentBasisNames;
  static_assert(Table.size() == static_cast<std::size_t>(TRentBasis::Geared) + 1);
};

using TRentEventSet = TEnumSet<TRentEvent, std::uint16_t>;
using TRentBasisSet = TEnumSet<TRentBasis, std::uint8_t>;

}  // namespace brantor
