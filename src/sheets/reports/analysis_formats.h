#pragma once

#include <string>
#include <string_view>

namespace brantor {

// The number formats of the analysis tables, amounts in one currency.
struct AnalysisFormats {
  explicit AnalysisFormats(std::string_view currencyCode);

  std::string Money0;
  std::string Money2;
  std::string Plain2 = "#,##0.00";
  std::string Percent = "0.000%";
};

}  // namespace brantor
