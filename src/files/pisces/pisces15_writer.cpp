#include "files/pisces/pisces15_writer.h"

#include <algorithm>

#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "core/runtime/date_arithmetic.h"
#include "core/runtime/number_format.h"
#include "core/runtime/period.h"
#include "core/runtime/progress.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "core/xml/xml_helpers.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/valuation.h"
#include "files/pisces/pisces_element_names.h"
#include "files/pisces/pisces_names.h"

namespace brantor {

namespace n = pisces_names;

bool VPISCES15Writer::Write(VData& data) {
  Model = &data.Model;
  VPortfolio& master = Model->Portfolio;
  pugi::xml_node container = Document.document_element();
  if (master.Properties.GetCount() >= 2) {
    container = container.append_child(n::Group);
    WriteGroup(container, *Model);
  }
  pugi::xml_node custom = container.append_child(n::Custom);
  custom.append_attribute(n::System) = n::Orvane;
  custom.append_child(n::OrvaneCompatibility).append_attribute(n::RentFreeERV) =
      BoolToText(Model->Options.RentFreeERV).c_str();
  for (VProperty* property : master.Properties.Items()) {
    pugi::xml_node element = container.append_child(n::Property);
    Progress.SetMessage("Saving " + property->Name + "...");
    WriteProperty(element, *property);
    Progress.Step();
    if (Progress.Cancelled()) return false;
  }
  Checksum.WriteTo(Document.document_element());
  return true;
}

void VPISCES15Writer::WriteProperty(pugi::xml_node element, VProperty& property) {
  UpdateFigures(property);
  Checksum.Add(n::Property);
  WriteID(element);
  element.append_attribute(n::Currency) = property.CurrencyCode.c_str();
  element.append_attribute(n::Reference) = property.Ref.c_str();
  const VValuation& valuation = GetValuation(property);
  pugi::xml_node custom = element.append_child(n::Custom);
  custom.append_attribute(n::System) = n::Vardel;
  pugi::xml_node say = custom.append_child(n::VardelProperty);
  say.append_attribute(n::SayValue) = FloatToText0(valuation.NetSay).c_str();
  say.append_attribute(n::SayValueLocked) = BoolToText(valuation.Locked).c_str();
  WriteAddress(element.append_child(n::Address), property);
  WriteFloors(element, property);
  WriteCategories(element, property.Categories);
  pugi::xml_node equity = element.append_child(n::EquityShare);
  WriteID(equity);
  equity.append_attribute(n::Percentage) = FloatToText3(property.EquityShare).c_str();
  pugi::xml_node note = element.append_child(n::Note);
  WriteID(note);
  note.append_child(pugi::node_pcdata).set_value(property.Notes.c_str());
  pugi::xml_node purchase = element.append_child(n::Purchase);
  WriteID(purchase);
  SetDateAttribute(purchase, n::Date, property.Purchase.Date);
  purchase.append_attribute(n::GrossPurchasePrice) =
      FloatToText3(property.Purchase.Gross.ToDouble()).c_str();
  purchase.append_attribute(n::NetPurchasePrice) =
      FloatToText3(property.Purchase.Net.ToDouble()).c_str();
  pugi::xml_node sale = element.append_child(n::Sale);
  WriteID(sale);
  SetDateAttribute(sale, n::Date, property.Sale.Date);
  sale.append_attribute(n::GrossSalePrice) = FloatToText3(property.Sale.Gross.ToDouble()).c_str();
  WriteJob(element.append_child(n::Job), property);
}

void VPISCES15Writer::WriteFloors(pugi::xml_node element, const VProperty& property) {
  floors_.clear();
  for (const VUnit* unit : property.Units.Items()) {
    for (int i = 0; i < unit->Areas.GetCount(); ++i) {
      std::string floor(TrimText(unit->Areas.GetArea(i).Floor));
      if (floor.empty()) continue;
      const auto at = std::ranges::lower_bound(
          floors_, floor, [](const auto& a, const auto& b) { return CompareText(a, b) < 0; });
      if (at == floors_.end() || !SameText(*at, floor)) floors_.insert(at, std::move(floor));
    }
  }
  for (size_t level = 0; level < floors_.size(); ++level) {
    pugi::xml_node floor = element.append_child(n::Floor);
    floor.text() = floors_[level].c_str();
    floor.append_attribute(n::Level) = std::to_string(level).c_str();
  }
}

void VPISCES15Writer::WriteJob(pugi::xml_node job, VProperty& property) {
  WriteID(job);
  SetDateAttribute(job, n::Date, property.Date);
  const VDCFSettings& settings = GetDCF(property).Settings;
  pugi::xml_node dcf = job.append_child(n::DCFValuationMethod);
  Checksum.Add(n::DCFValuationMethod);
  WriteID(dcf);
  dcf.append_attribute(n::AnalysisPeriod) =
      AnalysisPeriodText(property.Date, settings.ExitDate).c_str();
  dcf.append_attribute(n::DiscountRate) = FloatToStr(settings.DiscountRate).c_str();
  dcf.append_attribute(n::IRR) = FloatToStr(settings.IRR).c_str();
  Checksum.Add(n::Job);
}

std::string VPISCES15Writer::AnalysisPeriodText(TDateTime valuationDate, TDateTime exitDate) {
  const TDateTime start = std::min(valuationDate, exitDate);
  const TDateTime end = std::max(valuationDate, exitDate);
  // The most whole months that do not pass the end, then the days left.
  int months = MonthsBetween(start, end) + 1;
  while (months > 0 && IncMonth(start, months) > end) --months;
  const int days = static_cast<int>(end - IncMonth(start, months));
  return PeriodToDMYText(months / 12, months % 12, days);
}

std::vector<std::string> VPISCES15Writer::GetHeaderLines() const {
  return {
      R"(<!DOCTYPE Pisces SYSTEM "Pisces.dtd")",
      R"([<!ELEMENT VardelCapRate (#PCDATA | Custom)*>)",
      R"(<!ATTLIST VardelCapRate Method CDATA "0">)",
      R"(<!ELEMENT VardelRunYieldRent (#PCDATA | Custom)*>)",
      R"(<!ATTLIST VardelRunYieldRent GrossRent CDATA "0">)",
      R"(<!ATTLIST VardelRunYieldRent NetRent CDATA "0">)",
      R"(<!ELEMENT VardelTenantCategory (#PCDATA | Custom)*>)",
      R"(<!ATTLIST VardelTenantCategory Type CDATA #IMPLIED>)",
      R"(<!ATTLIST VardelTenantCategory Class CDATA #IMPLIED>)",
      R"(<!ELEMENT VardelProperty (#PCDATA | Custom)*>)",
      R"(<!ATTLIST VardelProperty SayValue CDATA "0">)",
      R"(<!ATTLIST VardelProperty SayValueLocked (TRUE | FALSE) "FALSE">)",
      R"(<!ELEMENT OrvaneCompatibility (#PCDATA | Custom)*>)",
      R"(<!ATTLIST OrvaneCompatibility RentFreeERV (TRUE | FALSE) "FALSE">]>)",
  };
}

std::string VPISCES15Writer::GetVersion() const {
  return n::Version15;
}

}  // namespace brantor
