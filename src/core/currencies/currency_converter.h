#pragma once

#include <string>
#include <string_view>

namespace brantor {

// Converts amounts between currency codes.
class VCurrencyConverter {
 public:
  VCurrencyConverter() = default;
  virtual ~VCurrencyConverter() = default;
  VCurrencyConverter(const VCurrencyConverter&) = delete;
  VCurrencyConverter& operator=(const VCurrencyConverter&) = delete;

  // (Re)loads the rates from where the converter keeps them.
  virtual void Load() = 0;
  // The stored rate, 0 when there is none.
  virtual double GetRate(std::string_view fromCode, std::string_view toCode) const = 0;
  // The factor that turns an amount in fromCode into toCode.
  virtual double GetConversionRate(std::string_view fromCode, std::string_view toCode) const = 0;

  double Convert(std::string_view fromCode, std::string_view toCode, double amount) const {
    return amount * GetConversionRate(fromCode, toCode);
  }
};

// For single-currency contexts: refuses to convert between two different codes.
class VSameCurrencyConverter : public VCurrencyConverter {
 public:
  void Load() override {}
  double GetRate(std::string_view, std::string_view) const override { return 1; }
  // 1 when either code is empty or both are equal ignoring case; otherwise raises EVError.
  double GetConversionRate(std::string_view fromCode, std::string_view toCode) const override;
};

// A currency and the converter (not owned) that expresses other amounts in it.
class VCurrency {
 public:
  VCurrency(std::string code, const VCurrencyConverter* converter)
      : Code(std::move(code)), Converter(converter) {}
  VCurrency(const VCurrency&) = delete;
  VCurrency& operator=(const VCurrency&) = delete;

  double Convert(std::string_view fromCode, double amount) const {
    return Converter->Convert(fromCode, Code, amount);
  }

  std::string Code;
  const VCurrencyConverter* Converter;
};

}  // namespace brantor
