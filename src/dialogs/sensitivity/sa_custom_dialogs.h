#pragma once

namespace brantor {

class TSAModel;
class TSAPage;

// Where the sensitivity window sends a matrix to be reported.
class TSACustomDialogs {
 public:
  virtual ~TSACustomDialogs() = default;
  virtual void ShowReport(const TSAModel& model, const TSAPage& page) = 0;
};

}  // namespace brantor
