#pragma once

#include "files/container/file_loader.h"

namespace brantor {

class SortedTextList;

// Makes the model document's own reader over a parsed document: what opening a model file uses.
// A merge through it adds its cost groups to costGroups, the merged model's, when given.
TModelReaderFactory ModelDocumentReaders(SortedTextList* costGroups = nullptr);

}  // namespace brantor
