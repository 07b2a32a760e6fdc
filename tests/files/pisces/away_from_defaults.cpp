#include "away_from_defaults.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "core/enums/enum_names.h"
#include "core/runtime/date_time.h"
#include "core/runtime/number_format.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "model_document_figures.h"

namespace brantor::pisces_test {

namespace {

// The word lists the model document's listed fields take their words from.
const std::span<const std::string_view> kWordLists[] = {
    AreaUnitNames,         DataFileStatusNames,    CapMethodNames,
    YPMethodNames,         WeekDayNames,           PurchCostsPositionNames,
    HardcoreMethodNames,   ReversionEventNames,    RunningYieldsBasisNames,
    AreaTypeNames,         BreakRuleNames,         CostBasisNames,
    CostTypeNames,         CostScheduleNames,      TriggerEventNames,
    ManualAutoNames,       OverageEventNames,      LeaseTypeNames,
    BreakTypeNames,        RecurrenceTypeNames,    RecurrenceAmountNames,
    GrossNetNames,         RentRecurrenceNames,    HeadRentMethodNames,
    HeadRentGearedToNames, HeadRentValuationNames, HeadRentDeductionNames,
    AmountTypeNames,       ApportionMethodNames,   ApportionRentMethodNames,
    LoanTypeNames,         LoanValueNames,         CompoundingNames};

bool AllDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return std::isdigit(c) != 0; });
}

bool IsDate(std::string_view text) {
  return text.size() == 10 && text[4] == '-' && text[7] == '-' && AllDigits(text.substr(0, 4)) &&
         AllDigits(text.substr(5, 2)) && AllDigits(text.substr(8, 2));
}

bool IsNumber(std::string_view text) {
  const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
  const std::size_t point = digits.find('.');
  if (point == std::string_view::npos) return AllDigits(digits);
  return AllDigits(digits.substr(0, point)) && AllDigits(digits.substr(point + 1));
}

std::optional<std::string> NextWord(std::string_view text) {
  for (const std::span<const std::string_view> words : kWordLists) {
    const auto found =
        std::ranges::find_if(words, [text](std::string_view word) { return SameText(word, text); });
    if (found == words.end()) continue;
    const std::size_t next = static_cast<std::size_t>(found - words.begin()) + 1;
    // The first word is what a reader makes of no word: never the one chosen.
    if (next < words.size()) return std::string(words[next]);
    if (words.size() > 2) return std::string(words[1]);
    return std::nullopt;
  }
  return std::nullopt;
}

// Another value of the attribute's kind, as the walk gives it; none for a text of no kind.
std::optional<std::string> AwayFrom(std::string_view text) {
  // Switched on in the case it is written in.
  if (text == "FALSE") return "TRUE";
  if (text == "False") return "True";
  if (text == "false") return "true";
  if (IsDate(text)) return DateToXMLText(XMLTextToDate(text) + 31);
  if (IsNumber(text)) {
    if (text.find('.') == std::string_view::npos) {
      return std::to_string(std::stoi(std::string(text)) + 1);
    }
    const double value = TextToFloat(text);
    return FloatToStr(value == 0 ? 1.5 : value * 0.9);
  }
  return NextWord(text);
}

bool AnyNewFailure(const std::vector<VModelFigure>& before,
                   const std::vector<VModelFigure>& after) {
  // after may hold the properties' figures alone.
  if (after.empty() || before.size() < after.size()) return true;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (std::isnan(after[i].Value) && !std::isnan(before[i].Value)) return true;
  }
  return false;
}

// "Model/Portfolio/Property/Unit@Include": the attribute's kind, wherever it is.
std::string KindOf(pugi::xml_node element, const char* attribute) {
  std::string kind = std::string("@") + attribute;
  for (pugi::xml_node node = element; node && node.type() == pugi::node_element;
       node = node.parent()) {
    kind.insert(0, std::string("/") + node.name());
  }
  return kind;
}

struct VChange {
  pugi::xml_attribute Attribute;
  std::string Away;
  std::string Kind;
  // Whether it lies within a property, where the property's figures show what it moves.
  bool InProperty = false;
};

class VWalker {
 public:
  explicit VWalker(pugi::xml_document& document)
      : document_(document), figures_(ValueModelDocument(document)) {}

  // The changes of element and all within it, in document order.
  void Collect(pugi::xml_node element) {
    for (pugi::xml_attribute attribute : element.attributes()) {
      if (std::optional<std::string> away = AwayFrom(attribute.value())) {
        const std::string kind = KindOf(element, attribute.name());
        const bool inProperty = kind.find("/Property/") != std::string::npos;
        changes_.push_back({attribute, std::move(*away), kind, inProperty});
      }
    }
    for (pugi::xml_node child : element.children()) {
      if (child.type() == pugi::node_element) Collect(child);
    }
  }

  VWalk Walk() {
    walk_.Walked = static_cast<int>(changes_.size());
    Keep(changes_);
    return walk_;
  }

 private:
  // Keeps each change of changes that moves a figure, in order, halving them until one is
  // left: most attributes are read by no figure, and a half that moves none is done with at
  // the cost of one valuation. A change of a kind already set away elsewhere is left out.
  void Keep(std::span<const VChange> all) {
    std::vector<VChange> changes;
    std::ranges::copy_if(all, std::back_inserter(changes),
                         [this](const VChange& change) { return !setAway_.contains(change.Kind); });
    if (changes.empty()) return;
    std::vector<VModelFigure> moved = Apply(changes);
    const bool fails = AnyNewFailure(figures_, moved);
    if (!fails && FirstMovedFigure(figures_, moved) == nullptr) return;
    if (changes.size() > 1) {
      const std::span<const VChange> both(changes);
      Keep(both.first(changes.size() / 2));
      Keep(both.subspan(changes.size() / 2));
      return;
    }
    if (fails) return;
    pugi::xml_attribute attribute = changes.front().Attribute;
    attribute.set_value(changes.front().Away.c_str());
    figures_ = ValueModelDocument(document_);
    setAway_.insert(changes.front().Kind);
    ++walk_.Kept;
  }

  // The figures with the changes made, the properties' alone where every change lies within one
  // (the portfolio's take as long again); the attributes keep their values.
  std::vector<VModelFigure> Apply(std::span<const VChange> changes) {
    const bool propertiesOnly = std::ranges::all_of(changes, &VChange::InProperty);
    std::vector<std::string> were;
    for (const VChange& change : changes) {
      pugi::xml_attribute attribute = change.Attribute;
      were.emplace_back(attribute.value());
      attribute.set_value(change.Away.c_str());
    }
    std::vector<VModelFigure> moved = ValueModelDocument(document_, propertiesOnly);
    for (std::size_t i = 0; i < changes.size(); ++i) {
      pugi::xml_attribute attribute = changes[i].Attribute;
      attribute.set_value(were[i].c_str());
    }
    return moved;
  }

  pugi::xml_document& document_;
  std::vector<VModelFigure> figures_;
  std::vector<VChange> changes_;
  std::set<std::string> setAway_;
  VWalk walk_;
};

}  // namespace

VWalk SetAwayFromDefaults(pugi::xml_document& document) {
  VWalker walker(document);
  // The document element's own attributes say which version it is, not what the model holds.
  for (pugi::xml_node child : document.document_element().children()) {
    if (child.type() == pugi::node_element) walker.Collect(child);
  }
  return walker.Walk();
}

}  // namespace brantor::pisces_test
