/*
 * Packs each line into one byte buffer as two texts, the description and the amount, each preceded
 * by its length. There is no index, so GetLine steps over the earlier lines, and the views it
 * returns point into the buffer.
 */
#include "core/model/lines/line_list.h"

#include <cstdint>
#include <cstring>

#include "core/options/currency_format.h"
#include "core/runtime/list_index.h"

namespace brantor {

namespace {

using Length = std::uint32_t;

// The text at offset, moving offset past it.
std::string_view Next(std::string_view data, std::size_t& offset) {
  Length length = 0;
  // Copied bytewise because a length can start at any offset, not only an aligned one.
  std::memcpy(&length, data.data() + offset, sizeof length);
  offset += sizeof length;
  const std::string_view text = data.substr(offset, length);
  offset += length;
  return text;
}

}  // namespace

VLine VLineList::GetLine(int index) const {
  CheckListIndex(index, GetCount());
  // Lists are short: a few lines a layer.
  std::size_t offset = 0;
  for (int i = 0; i < index; ++i) {
    Next(data_, offset);
    Next(data_, offset);
  }
  const std::string_view text = Next(data_, offset);
  return {text, Next(data_, offset)};
}

void VLineList::Append(std::string_view text) {
  // The length takes four bytes, so "ab" occupies six.
  const auto length = static_cast<Length>(text.size());
  data_.append(reinterpret_cast<const char*>(&length), sizeof length);
  data_ += text;
}

int VLineList::AddLine(std::string_view text, std::string_view amountText) {
  Append(text);
  Append(amountText);
  return count_++;
}

std::string VLineList::FormatAmount(double amount) const {
  return FormatCurrencyAmount(CurrencyCode, ",0", amount);
}

int VLineList::AddAmount(std::string_view text, double amount) {
  return AddLine(text, FormatAmount(amount));
}

void VLineList::TakeLines(VLineList& source) {
  // Without this test a list taken into itself would be doubled and then cleared.
  if (&source == this) return;
  // Lengths are relative, not positions, so the bytes join on unchanged.
  data_ += source.data_;
  count_ += source.count_;
  source.Clear();
}

void VLineList::Clear() {
  data_.clear();
  count_ = 0;
}

}  // namespace brantor
