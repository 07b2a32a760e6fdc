/*
 * Picks the amount a geared head rent is worked on, together with the caption its working line
 * shows.
 */
#include "engine/headrent/gearing_base.h"

#include "core/runtime/error.h"

namespace brantor {

VGearingBase SelectGearingBase(THeadRentGearedTo gearedTo, double passingRent, double rentalValue) {
  switch (gearedTo) {
    case THeadRentGearedTo::PassingRent:
      return {passingRent, "Passing Rent"};
    case THeadRentGearedTo::RentalValue:
      return {rentalValue, "Rental Value"};
  }
  // A value that matches no case raises rather than passing on a base of 0.
  RaiseError("Unknown VHeadLease.HeadRentGearedTo in VUnitValuation.CalcHeadRent");
}

}  // namespace brantor
