#pragma once

#include <string_view>

#include "core/enums/enum_names.h"
#include "core/identity/object.h"
#include "core/identity/object_list.h"
#include "core/profiles/sa_double.h"

namespace brantor {

// A named set of capitalisation rates, in percent, for one capitalisation method, with a second
// method and rates for exit valuations. The rates are adjustable so sensitivity runs can step them.
class VCapProfile : public VObject {
 public:
  VCapProfile() = default;
  explicit VCapProfile(VObjectList* ownerList) : VObject(ownerList) {}
  // Under id when it is free (see VObject).
  VCapProfile(VObjectList* ownerList, const TGUID& id) : VObject(ownerList, id) {}

  // The identity part as VObject::Assign, then the methods and every rate with its saved base.
  void Assign(const VCapProfile& source);

  // The label of rate 0, 1 or 2 (Rate1, Rate2, ExcessRate) under method; empty for any other
  // index or an unknown method.
  static std::string_view GetRateName(TCapMethod method, int rateIndex);

  TCapMethod Method = TCapMethod::TermReversion;
  TSADouble Rate1;
  TSADouble Rate2;
  TSADouble ExcessRate;
  TCapMethod ExitMethod = TCapMethod::TermReversion;
  TSADouble ExitRate1;
  TSADouble ExitRate2;
};

class VCapProfileList : public VObjectListOf<VCapProfile> {
 public:
  using VObjectListOf<VCapProfile>::VObjectListOf;

  VCapProfile* GetProfile(int index) const { return GetItem(index); }
};

}  // namespace brantor
