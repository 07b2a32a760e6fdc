/*
 * Builds the two money formats from the currency code; the other two formats are fixed defaults.
 */
#include "sheets/reports/analysis_formats.h"

#include "core/options/currency_format.h"

namespace brantor {

AnalysisFormats::AnalysisFormats(std::string_view currencyCode)
    : Money0(GetCurrencyExcelFormat(currencyCode, "#,##0")),
      Money2(GetCurrencyExcelFormat(currencyCode, "#,##0.00")) {}

}  // namespace brantor
