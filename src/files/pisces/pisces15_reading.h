#pragma once

// Small readers shared by the parts of the PISCES readers.
#include <cmath>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/model/investment/property.h"
#include "core/runtime/rounding.h"
#include "core/runtime/text_compare.h"
#include "core/runtime/text_conversions.h"
#include "core/xml/xml_helpers.h"
#include "files/pisces/pisces_element_names.h"
#include "files/pisces/pisces_names.h"

namespace brantor::pisces_reading {

// Days in an average month, by which day spans become whole months.
inline constexpr double kDaysPerMonth = 30.4375;

inline std::string_view Attr(pugi::xml_node node, const char* name) {
  return node.attribute(name).value();
}

inline std::string Text(pugi::xml_node node) {
  return std::string(TrimText(node.child_value()));
}

// The text of element's "Note", all of it, into notes; notes stay as they were without one.
inline void ReadNote(pugi::xml_node element, std::string& notes) {
  if (const pugi::xml_node note = element.child(pisces_names::Note))
    notes = GetJoinedNodeText(note);
}

inline bool IsNamed(pugi::xml_node node, const char* name) {
  return SameText(node.name(), name);
}

// The children met while walking, matched ignoring case.
template <typename F>
inline void ForEachChild(pugi::xml_node parent, const char* name, F&& visit) {
  for (pugi::xml_node child : parent.children()) {
    if (child.type() == pugi::node_element && IsNamed(child, name)) visit(child);
  }
}

// The named child of every "Custom" extension of system.
template <typename F>
inline void ForEachCustom(pugi::xml_node parent, const char* system, const char* name, F&& visit) {
  ForEachChild(parent, pisces_names::Custom, [&](pugi::xml_node custom) {
    if (!SameText(TrimText(Attr(custom, pisces_names::System)), system)) return;
    if (const pugi::xml_node child = custom.child(name)) visit(child);
  });
}

inline TDateTime Date(pugi::xml_node node, const char* name) {
  return TextToDate(Attr(node, name));
}

inline bool IsNoDate(std::string_view text) {
  return TrimText(text) == "-";
}

inline void ReadIdentity(pugi::xml_node element, VObject& object) {
  if (const pugi::xml_node id = element.child(pisces_names::ID)) {
    object.PISCESID = id.child_value();
    object.PISCESSystem = Attr(id, pisces_names::System);
  }
}

inline void ReadCategories(pugi::xml_node element, VCategoryList& categories) {
  ForEachChild(element, pisces_names::Category, [&](pugi::xml_node category) {
    if (TrimText(Attr(category, pisces_names::Class)).empty()) return;
    categories.SetValue(Attr(category, pisces_names::Type), Attr(category, pisces_names::Class));
  });
}

// Whether a property or unit counts in its owner's figures, as this system's extension says;
// left as it is without one.
inline void ReadInclusion(pugi::xml_node element, bool& include) {
  ForEachCustom(element, pisces_names::Orvane, pisces_names::OrvaneInclusion,
                [&include](pugi::xml_node inclusion) {
                  include = TextToBool(Attr(inclusion, pisces_names::Include));
                });
}

// The profile of list named name, or a new one of that name added to it.
template <typename List>
inline auto& FindOrAddNamed(List& list, std::string_view name) {
  auto* profile = list.FindByName(name);
  if (profile == nullptr) {
    profile = new std::remove_pointer_t<decltype(profile)>(&list);
    profile->Name = name;
    list.Add(profile);
  }
  return *profile;
}

inline int WholeMonths(TDateTime from, TDateTime to) {
  return static_cast<int>(RoundHalfUp(std::fabs(to - from) / kDaysPerMonth));
}

inline VUnit* UnitOfIndex(VProperty& property, int index) {
  return property.Units.FindByTag(index);
}

inline bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace brantor::pisces_reading
