// A PISCES import that is cancelled or fails part-way leaves the model, or the portfolio it was
// adding to, exactly as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/model/container/data.h"
#include "core/model/investment/property.h"
#include "core/model/units/unit.h"
#include "core/runtime/error.h"
#include "files/pisces/pisces15_reader.h"
#include "files/pisces/pisces16_reader.h"
#include "files/pisces/pisces_loader.h"
#include "files/pisces/pisces_readers.h"
#include "pisces_test_files.h"
#include "support/recording_progress.h"

namespace brantor {
namespace {

// A real reader that fails while reading the job of the second property, as when memory runs out.
template <typename Reader>
class FailingOnSecondJob : public Reader {
 public:
  using Reader::Reader;

 protected:
  void ReadJobDate(pugi::xml_node job, VProperty& property) override {
    // Counted before the real reader is called: the first job takes the count to 1 and is read as
    // usual, the second takes it to 2 and raises before its date is read.
    if (++jobs_ == 2) RaiseError("Out of memory");
    Reader::ReadJobDate(job, property);
  }

 private:
  int jobs_ = 0;
};

// Has the same signature as CreatePISCESReader, so the test can hand the loader either one. Any
// version but 1.6.1 gets the 1.5 reader.
std::unique_ptr<VPISCESReader> FailingReaders(const pugi::xml_document& document,
                                              const std::string& version, VProgress& progress) {
  if (version == "1.6.1") {
    return std::make_unique<FailingOnSecondJob<VPISCES16Reader>>(document, progress);
  }
  return std::make_unique<FailingOnSecondJob<VPISCES15Reader>>(document, progress);
}

// A portfolio holding one property of one unit.
void AddKept(VPortfolio& portfolio) {
  portfolio.Name = "Kept fund";
  VProperty& kept = portfolio.Properties.AddProperty();
  kept.Name = "Kept";
  kept.Ref = "K-1";
  std::unique_ptr<VUnit> unit = kept.Units.NewUnit();
  unit->Name = "Kept unit";
  kept.Units.Add(unit.release());
}

// The same property object, unchanged, and nothing else.
void ExpectKept(const VPortfolio& portfolio, const VProperty* kept) {
  EXPECT_EQ(portfolio.Name, "Kept fund");
  // A fatal failure here leaves only this helper, before GetItem(0) is asked of a list that may be
  // empty; the calling test goes on.
  ASSERT_EQ(portfolio.Properties.GetCount(), 1);
  const VProperty& property = *portfolio.Properties.GetItem(0);
  EXPECT_EQ(&property, kept);
  EXPECT_EQ(property.Name, "Kept");
  EXPECT_EQ(property.Ref, "K-1");
  ASSERT_EQ(property.Units.GetCount(), 1);
  EXPECT_EQ(property.Units.GetItem(0)->Name, "Kept unit");
}

// Runs eight cases: two versions, cancelled or failed, into the model or into a separate
// portfolio.
TEST(PISCESUnfinishedImport, CancelledOrFailedLeavesTheModelAndThePortfolioAsTheyWere) {
  struct Case {
    const char* what;
    bool fails;  // else cancelled after the first property
  };
  for (const char* fixture : {"estate_1_5.pie", "estate_1_6_1.pie"}) {
    for (const Case c : {Case{"cancelled", false}, Case{"failed", true}}) {
      for (const bool merging : {false, true}) {
        SCOPED_TRACE(std::string(fixture) + " " + c.what + (merging ? " merging" : ""));
        // The failing runs pass -1 so that the reader's exception, not a cancellation, ends the
        // load.
        testing::RecordingProgress progress(c.fails ? -1 : 1);
        std::vector<std::string> lines;
        VPISCESLoader loader(progress, "x.pie", c.fails ? FailingReaders : CreatePISCESReader,
                             std::make_unique<pisces_test::Lines>(lines));
        VData data;
        // Set before the load so the check afterwards covers the model's options as well as its
        // portfolio.
        data.Model.Options.RentFreeERV = true;
        AddKept(data.Model.Portfolio);
        VPortfolio target;
        AddKept(target);
        VPortfolio& into = merging ? target : data.Model.Portfolio;
        // The address is taken before the load, so ExpectKept also catches a property that was
        // replaced by an equal copy.
        const VProperty* kept = into.Properties.GetItem(0);

        std::istringstream stream(pisces_test::Fixture(fixture));
        // Wrapped so that both outcomes below run the same call: LoadPortfolio adds to target,
        // Load reads into data.
        const auto load = [&] {
          return merging ? loader.LoadPortfolio(stream, target) : loader.Load(stream, data);
        };
        if (c.fails) {
          // A failure reaches the caller as an exception, while a cancellation is an ordinary
          // return of false.
          EXPECT_THROW(load(), EVError);
        } else {
          EXPECT_FALSE(load());
          // One step shows that the load had begun work and then stopped, so the unchanged model
          // isn't just the result of nothing having been read.
          EXPECT_EQ(std::count(progress.calls.begin(), progress.calls.end(), "Step"), 1);
        }
        // Progress must be closed on both ways out, even when an exception passes through the
        // loader.
        EXPECT_EQ(progress.calls.back(), "Finish");
        ExpectKept(into, kept);
        EXPECT_TRUE(data.Model.Options.RentFreeERV);
        // When merging, ExpectKept looked at target, so the model's own portfolio is checked here
        // for properties that landed in the wrong place.
        if (merging) {
          EXPECT_EQ(data.Model.Portfolio.Properties.GetCount(), 1);
        }
      }
    }
  }
}

}  // namespace
}  // namespace brantor
