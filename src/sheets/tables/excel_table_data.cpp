/*
 * Turns dates, numbers and quotients into the text for table cells, leaving it empty for a zero
 * number, a zero divisor or a date not above zero.
 */
#include "sheets/tables/excel_table_data.h"

#include "core/runtime/number_format.h"
#include "core/runtime/text_conversions.h"

namespace brantor {

std::string ExcelTableData::FormatDate(TDateTime value) {
  return value > 0 ? DateToISOText(value) : std::string();
}

std::string ExcelTableData::FormatNumber(double value) {
  return value != 0 ? FloatToStr(value) : std::string();
}

std::string ExcelTableData::FormatRatio(double value, double divisor) {
  return divisor != 0 ? FormatNumber(value / divisor) : std::string();
}

}  // namespace brantor
