#pragma once

#include <memory>
#include <string>

#include "ui/progress/progress_factory.h"

namespace brantor {

// The settings that hold for the whole process, fixed once at start-up, and the factory of the
// progress windows every long operation runs under.
class TAppData : public VProgressFactory {
 public:
  TAppData();
  ~TAppData() override = default;
  TAppData(const TAppData&) = delete;
  TAppData& operator=(const TAppData&) = delete;

  // A new progress window for one operation; the caller owns it and frees it on every path out.
  std::unique_ptr<VProgress> CreateProgress() const override;

  // The program's version, "Version " + it in the about box and the file-version dialog.
  std::string Version;

 private:
  void InitSettings();
};

}  // namespace brantor
