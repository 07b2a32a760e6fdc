#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brantor {

// The currency a new property is valued in.
inline constexpr std::string_view kHomeCurrencyCode = "GBP";

// A currency the installation knows, with the symbol shown beside its amounts.
class VCurrencyCode {
 public:
  VCurrencyCode() = default;
  VCurrencyCode(const VCurrencyCode&) = delete;
  VCurrencyCode& operator=(const VCurrencyCode&) = delete;

  void Assign(const VCurrencyCode& source);
  // Description + " (" + Code + ")".
  std::string GetDisplayText() const;
  // A code that is not blank.
  bool IsValid() const;

  std::string Code;
  std::string Symbol;
  bool Suffix = false;  // the symbol follows the amount
  std::string Description;
};

// The known currency codes, in file order, kept in "CurrencyCodes.ini" of the system folder.
// Codes match ignoring case.
class VCurrencyCodeList {
 public:
  explicit VCurrencyCodeList(std::string fileName) : FileName(std::move(fileName)) {}
  VCurrencyCodeList(const VCurrencyCodeList&) = delete;
  VCurrencyCodeList& operator=(const VCurrencyCodeList&) = delete;

  int Add(std::unique_ptr<VCurrencyCode> code);
  void Insert(int index, std::unique_ptr<VCurrencyCode> code);
  void Delete(int index);
  int GetCount() const { return static_cast<int>(codes_.size()); }
  VCurrencyCode& GetItem(int index) const;
  VCurrencyCode* Find(std::string_view code) const;
  int IndexOf(std::string_view code) const;
  // Copies source's valid codes in place of these (the currency dialog edits a copy).
  void Assign(const VCurrencyCodeList& source);

  // fmt with the code's symbol before or after it, "X;-X"; fmt itself for an unknown code.
  // The symbol is quoted, so that one such as "Fr." is not read as part of the pattern.
  std::string GetNumberFormat(std::string_view code, std::string_view fmt) const;
  // The spreadsheet form "X_);[Red](X)": negative amounts in red and in brackets.
  std::string GetExcelFormat(std::string_view code, std::string_view fmt) const;
  // value formatted with GetNumberFormat in the user's display settings.
  std::string FormatAmount(std::string_view code, std::string_view fmt, double value) const;

  // A missing file leaves the list as it is, and so does one that cannot be read, which is
  // reported through the notifier; both give false. Otherwise the list becomes the file's
  // sections.
  bool LoadFromFile();
  // The file afterwards holds exactly these codes. Raises EVError when it cannot be written.
  void SaveToFile() const;

  std::string FileName;

 private:
  // A pattern made for a code and base format, kept with the symbol it was made from: amounts
  // are formatted by the thousand, and a code's symbol may be edited in place.
  struct CachedFormat {
    std::string Code;
    std::string Fmt;
    const VCurrencyCode* Currency;
    std::string Symbol;
    bool Suffix;
    std::string Pattern;
  };
  // GetNumberFormat's pattern for a known code; null for an unknown one.
  const std::string* FindNumberFormat(std::string_view code, std::string_view fmt) const;
  void ForgetFormats() { formats_.clear(); }

  std::vector<std::unique_ptr<VCurrencyCode>> codes_;
  mutable std::vector<CachedFormat> formats_;
};

}  // namespace brantor
