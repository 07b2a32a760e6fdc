#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/runtime/progress.h"
#include "ui/progress/progress_factory.h"
#include "ui/prompts/document_opener.h"

namespace brantor::testing {

// Progress that shows nothing, for every long step a test runs.
class SilentProgressFactory : public VProgressFactory {
 public:
  std::unique_ptr<VProgress> CreateProgress() const override {
    return std::make_unique<VSilentProgress>();
  }
};

// The desktop's opener, remembering what it was asked to open instead.
class RecordingOpener : public VDocumentOpener {
 public:
  void Open(const std::string& file) override { opened.push_back(file); }
  std::vector<std::string> opened;
};

}  // namespace brantor::testing
