#pragma once

#include "core/model/container/model.h"
#include "core/model/data_source/data_source.h"

namespace brantor {

// A model with the data source that refreshes it. One global object holds the model the user
// works on from start-up to shutdown; loading a file clears and refills it, so views may keep
// references into it. The application's template is another object of its own.
class VData {
 public:
  // The global object, made on first use.
  static VData& Instance();

  VData();
  VData(const VData&) = delete;
  VData& operator=(const VData&) = delete;

  // The data files, then the model: what a reader does before it reads a whole model.
  void Clear();
  // The master portfolio's valuation settings from the user's defaults, for a new model.
  void ResetValuationSettings();
  // Gives every live model object a new identity, so that a copy saved under another file
  // name does not share identities with the file it was read from.
  static void RenewAllIDs();

  VModel Model;
  VDataSource Source{Model};
};

}  // namespace brantor
