#pragma once

#include <string>

#include "engine/dcf/row.h"

namespace brantor {

class VCurrencyConverter;

// A payment row in one currency that takes in rows of other currencies, converting each amount.
class VMultiCurrencyRow : public VRow {
 public:
  // The converter is not owned and must outlive the row.
  VMultiCurrencyRow(std::string currencyCode, const VCurrencyConverter& converter);

  const VCurrencyConverter& Converter;

 protected:
  // The rate depends on the two codes alone, so it is looked up once for a whole row.
  double RateFrom(const VRow& row) const override;
};

}  // namespace brantor
