#pragma once

// The let shop both PISCES writer fixtures export, how a unit or head lease read back is held
// against the one written, and a model's way out to a file and back.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/runtime/clock.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"
#include "core/runtime/progress.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_readers.h"
#include "files/pisces/pisces_saver.h"
#include "files/pisces/pisces_writers.h"
#include "pisces_writer_fakes.h"

namespace brantor::pisces_test {

// "Shop 1" let to Baker Ltd from 2008 for fifteen years, reviewed every five, with a rent free
// and a final void.
inline void LetToBaker(VUnit& unit) {
  unit.Name = "Shop 1";
  unit.Tenant = "Baker Ltd";
  unit.Ref = "U-1";
  unit.CurrentRent = Money::FromDouble(25000);
  unit.ERV.Value = 27500;
  unit.Lease.StartDate = EncodeDate(2008, 6, 24);
  unit.Lease.ExpiryDate = EncodeDate(2023, 6, 23);
  unit.Lease.ReviewFrequency = 5;
  unit.NextReviewDate = EncodeDate(2013, 6, 24);
  unit.RentFreePeriod = 6;
  unit.FinalVoidPeriod = 3;
}

// What every PISCES version carries of a unit there and back: its names, rent, ERV, lease, next
// review and each area's description, size and rate. Each version's round trip checks its others.
inline void ExpectSameUnit(const VUnit& written, const VUnit& read) {
  SCOPED_TRACE(written.Name);
  EXPECT_EQ(read.Name, written.Name);
  EXPECT_EQ(read.Ref, written.Ref);
  EXPECT_EQ(read.Tenant, written.Tenant);
  EXPECT_EQ(read.CurrentRent, written.CurrentRent);
  EXPECT_EQ(read.ERV.Value, written.ERV.Value);
  EXPECT_EQ(read.Lease.StartDate, written.Lease.StartDate);
  EXPECT_EQ(read.Lease.ExpiryDate, written.Lease.ExpiryDate);
  EXPECT_EQ(read.Lease.ReviewFrequency, written.Lease.ReviewFrequency);
  EXPECT_EQ(read.NextReviewDate, written.NextReviewDate);
  ASSERT_EQ(read.Areas.GetCount(), written.Areas.GetCount());
  for (int line = 0; line < written.Areas.GetCount(); ++line) {
    EXPECT_EQ(read.Areas.GetArea(line).Description, written.Areas.GetArea(line).Description);
    EXPECT_EQ(read.Areas.GetArea(line).Area, written.Areas.GetArea(line).Area);
    EXPECT_EQ(read.Areas.GetArea(line).Rate, written.Areas.GetArea(line).Rate);
  }
}

// A shared capitalisation profile of the property.
inline VCapProfile& AddCapProfile(VProperty& property, const std::string& name, TCapMethod method,
                                  double rate1, double rate2) {
  auto* profile = new VCapProfile(&property.CapProfiles);
  profile->Name = name;
  profile->Method = method;
  profile->Rate1.Value = rate1;
  profile->Rate2.Value = rate2;
  property.CapProfiles.Add(profile);
  return *profile;
}

// data exported as version to fileName and imported into read; what the export says it could not
// carry into losses, when given.
inline void ExportAndImport(const std::string& version, VData& data, VData& read,
                            const std::string& fileName, VPISCESFigures& figures,
                            const Clock& clock, std::vector<std::string>* losses = nullptr) {
  VSilentProgress progress;
  CountedIdentities identities;
  VPISCESSaver saver(progress, clock);
  const std::unique_ptr<VPISCESWriterBase> writer =
      CreatePISCESWriter(version, saver.Document, progress, figures, identities);
  ASSERT_TRUE(saver.Save(fileName, data, "", *writer));
  if (losses != nullptr) *losses = writer->GetLosses();
  VPISCESLoader loader(progress, fileName, CreatePISCESReader);
  std::ifstream stream(fileName, std::ios::binary);
  ASSERT_TRUE(loader.Load(stream, read));
}

// The name of a test of each version, "V15" or "V161".
inline std::string VersionName(const ::testing::TestParamInfo<const char*>& version) {
  return std::string(version.param) == "1.5" ? "V15" : "V161";
}

// What every PISCES version carries of a tenure held on a head lease: its name, the landlord, the
// head rent and the lease's dates.
inline void ExpectSameHeadLease(const VTenure& written, const VTenure& read) {
  EXPECT_EQ(read.Name, written.Name);
  ASSERT_TRUE(read.HasHeadLease());
  const VHeadLease& a = written.RequireHeadLease();
  const VHeadLease& b = read.RequireHeadLease();
  EXPECT_EQ(b.Landlord, a.Landlord);
  EXPECT_EQ(b.CurrentRent, a.CurrentRent);
  EXPECT_EQ(b.Lease.StartDate, a.Lease.StartDate);
  EXPECT_EQ(b.Lease.ExpiryDate, a.Lease.ExpiryDate);
}

}  // namespace brantor::pisces_test
