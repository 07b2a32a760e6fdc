#pragma once

#include <string>

namespace brantor {

// What the Reports view asks of the program's reports: run one by name, and the scope, property
// or portfolio, that the program shares between its menus and this view.
class VReportLauncher {
 public:
  virtual ~VReportLauncher() = default;
  virtual void RunReport(const std::string& name) = 0;
  virtual bool PortfolioScope() const = 0;
  // Every other place that shows the scope is told; the view that set it is not.
  virtual void SetPortfolioScope(bool portfolio) = 0;
};

}  // namespace brantor
