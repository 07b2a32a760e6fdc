#include "core/model/investment/investment.h"

#include "core/runtime/clock.h"

namespace brantor {

VInvestment::VInvestment() : Date(Today()) {}

VInvestment::VInvestment(VObjectList* ownerList) : VObject(ownerList), Date(Today()) {}

void VInvestment::Clear() {
  Name.clear();
  VATRate = 0;
  VATElected = false;
  Date = Today();
}

}  // namespace brantor
