#pragma once

#include "files/container/file_loader.h"

namespace brantor {

// Makes the model document's own reader over a parsed document: what opening a model file uses.
TModelReaderFactory ModelDocumentReaders();

}  // namespace brantor
