#pragma once

#include <functional>
#include <istream>
#include <memory>

#include "core/model/persistence/reader.h"
#include "core/runtime/progress.h"

namespace brantor {

class VData;
class VPortfolio;

// Loads a file format into a model through that format's reader, reporting to a progress sink.
// A load that is cancelled or fails leaves nothing half read behind.
class VLoader {
 public:
  // progress is not owned.
  explicit VLoader(VProgress& progress) : Progress(progress) {}
  virtual ~VLoader() = default;
  VLoader(const VLoader&) = delete;
  VLoader& operator=(const VLoader&) = delete;

  // Replaces the whole model of data. False when the stream is not a document of a supported
  // kind (the loader has told the user why) or when the user cancelled; the model is then
  // empty, unless the reader leaves it as it was on failure. An error while reading does the
  // same and reaches the caller.
  bool Load(std::istream& stream, VData& data);
  // As Load, adding the document's properties to portfolio; on cancel or error the properties
  // the reader added are removed again, unless it leaves the portfolio as it was.
  bool LoadPortfolio(std::istream& stream, VPortfolio& portfolio);

  VProgress& Progress;

 protected:
  // Parses stream into the loader's document; false after telling the user why it cannot.
  virtual bool LoadDocument(std::istream& stream) = 0;
  // A reader over the parsed document, or nullptr when its kind or version is not supported.
  virtual std::unique_ptr<VReader> CreateReader() = 0;

 private:
  enum class TStartOrder { StartThenCaption, CaptionThenStart };

  // leavesOnFailure says whether read leaves its target as it was when it fails; else discard
  // empties the target.
  bool LoadWith(std::istream& stream, TStartOrder order, const std::function<void(VReader&)>& read,
                bool (VReader::*leavesOnFailure)() const, const std::function<void()>& discard);
};

}  // namespace brantor
