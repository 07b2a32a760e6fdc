#pragma once

namespace brantor {

class VData;
class VPortfolio;

// Fills a model, or one portfolio, from a document a loader parsed.
class VReader {
 public:
  virtual ~VReader() = default;

  // Replaces the whole model of data with the document's: begins with VData::Clear and steps
  // the loader's progress once per property.
  virtual void Read(VData& data) = 0;
  // Adds the document's properties to portfolio, as when a file is read beside the model.
  virtual void ReadPortfolio(VPortfolio& portfolio) = 0;
  // The properties in the document: the progress maximum.
  virtual int GetPropertyCount() = 0;
  // True when a cancelled or failed read leaves the model as it was, so the loader need not
  // discard it; a reader that reads straight into the model leaves it half read.
  virtual bool LeavesModelOnFailure() const { return false; }
  // The same for ReadPortfolio: true when a merge that fails adds nothing.
  virtual bool LeavesPortfolioOnFailure() const { return LeavesModelOnFailure(); }
};

}  // namespace brantor
