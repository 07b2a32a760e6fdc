/*
 * Keeps caption and command pairs in the order they were added, passing each index to
 * CheckListIndex before reading an entry.
 */
#include "core/runtime/command_list.h"

#include "core/runtime/error.h"
#include "core/runtime/list_index.h"

namespace brantor {

void TgxCommandList::Add(std::string caption, std::unique_ptr<TgxCommand> command) {
  // Refusing null here lets GetCommand dereference its entry unchecked.
  Require(command != nullptr, "Invalid class typecast");
  entries_.emplace_back(std::move(caption), std::move(command));
}

const std::string& TgxCommandList::GetName(int index) const {
  CheckListIndex(index, GetCount());
  return entries_[index].first;
}

TgxCommand& TgxCommandList::GetCommand(int index) const {
  CheckListIndex(index, GetCount());
  return *entries_[index].second;
}

}  // namespace brantor
