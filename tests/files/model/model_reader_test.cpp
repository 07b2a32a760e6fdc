/*
 * Checks that a model document can be read into a fresh model or merged into an existing one
 * without losing values or mixing up references. Many tests start from the full model's text, read
 * it with ReadText or MergeText, and then compare the text written again or the addresses of the
 * objects found. Others use short hand-written documents for malformed or repeated identities,
 * rates and dates. Identities link the steps: an object read under one that is already held does
 * not simply take it over, so which models are alive during a read matters. A RecordingNotifier,
 * where used, stands ready before the read to collect its reports.
 */
#include "files/model/model_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/model/container/data.h"
#include "core/model/costs/cost.h"
#include "core/model/tenures/head_lease.h"
#include "core/model/tenures/tenure.h"
#include "core/model/units/unit.h"
#include "core/runtime/clock.h"
#include "core/runtime/guid.h"
#include "core/runtime/progress.h"
#include "core/runtime/text_compare.h"
#include "core/xml/xml_document.h"
#include "files/model/full_model.h"
#include "files/model/model_versions.h"
#include "files/model/model_vocabulary.h"
#include "support/recording_notifier.h"

namespace brantor {
namespace {

// The XML document lives only until this returns, so the tests look at what the model itself holds
// and not at nodes of the parsed text. The version passed is the current one, whatever the root
// element says.
void ReadText(const std::string& text, VData& data) {
  pugi::xml_document doc;
  ParseXMLDocument(doc, text, "model");
  VSilentProgress progress;
  VModelReader(doc.document_element(), model_versions::kCurrent, progress).Read(data);
}

// Adds to the portfolio given and leaves what it holds, which is why merging one file again makes
// the number of properties grow. The optional list of cost groups is not passed here; the test on
// cost groups calls the reader itself for that.
void MergeText(const std::string& text, VPortfolio& portfolio) {
  pugi::xml_document doc;
  ParseXMLDocument(doc, text, "model");
  VSilentProgress progress;
  VModelReader(doc.document_element(), model_versions::kCurrent, progress).ReadPortfolio(portfolio);
}

// The model is local and destroyed on return, so its objects no longer hold their identities when
// a test reads the text. Tests that compare texts or read one twice keep the string, so that both
// sides carry the same identities.
std::string FullModelText() {
  VData data;
  testing::BuildFullModel(data);
  return testing::ModelDocumentText(data);
}

// The index counts from 0 and must lie within the list, as the item is dereferenced unchecked.
VProperty& PropertyAt(VPortfolio& portfolio, int index) {
  return *portfolio.Properties.GetItem(index);
}

// Comparing whole texts covers whatever the writer puts out, without listing fields: a value
// dropped, altered or moved on reading shows up as a difference. Identities are part of the text,
// so new ones would fail it too.
TEST(ModelDocumentReader, WritesBackTheDocumentItReadByteForByte) {
  // The first model is gone before reading, so that the read objects take their identities.
  const std::string first = FullModelText();
  VData data;
  ReadText(first, data);
  EXPECT_EQ(testing::ModelDocumentText(data), first);
}

// Changes to every element of a document that a reader must see through: it finds each attribute
// and child by its whole name, exactly as written, wherever it stands.
using DocumentChange = void (*)(pugi::xml_node element);

void ReverseAttributes(pugi::xml_node element) {
  // Names and values are copied into strings first, because remove_attributes frees the storage
  // that the attribute handles point to.
  std::vector<std::pair<std::string, std::string>> attributes;
  for (pugi::xml_attribute attribute : element.attributes()) {
    attributes.emplace_back(attribute.name(), attribute.value());
  }
  element.remove_attributes();
  for (auto it = attributes.rbegin(); it != attributes.rend(); ++it) {
    element.append_attribute(it->first.c_str()).set_value(it->second.c_str());
  }
}

// Names a reader could mistake for name: its beginning, and name lengthened.
std::vector<std::string> NearNames(const std::string& name) {
  // Rate, for example, gives RateX and Rat, which catch a reader that compares only a beginning or
  // only the shorter length. A name of one letter gets just the longer form, since its beginning
  // would be empty.
  std::vector<std::string> near = {name + "X"};
  if (name.size() > 1) near.push_back(name.substr(0, name.size() - 1));
  return near;
}

// Before each attribute, unknown ones with other values, named near it or as it in lower case.
void AddNearAttributes(pugi::xml_node element) {
  // The original attributes are listed before the first insertion, so that the walk does not run
  // over a list that is being changed.
  std::vector<pugi::xml_attribute> attributes(element.attributes_begin(), element.attributes_end());
  for (pugi::xml_attribute attribute : attributes) {
    std::vector<std::string> near = NearNames(attribute.name());
    near.push_back(LowerCaseText(attribute.name()));
    for (const std::string& name : near) {
      // A name already in lower case must not be inserted again: the copy would stand before the
      // real attribute under the same name, and its 7 would be found first. The 7 itself reads as
      // a number, so a reader that mistakes a name is likely to show it in the result.
      if (name == attribute.name()) continue;
      element.insert_attribute_before(name.c_str(), attribute).set_value("7");
    }
  }
}

// Before each child element, empty unknown ones named near it; not among exchange rates, whose
// children are named by their currencies, any name being one.
void AddNearElements(pugi::xml_node element) {
  // Here an inserted element would be taken for one more currency, and the text written back would
  // rightly differ from the original.
  if (std::string_view(element.name()) == model_names::LocalExchangeRates) return;
  std::vector<pugi::xml_node> children;
  for (pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) children.push_back(child);
  }
  for (pugi::xml_node child : children) {
    for (const std::string& name : NearNames(child.name())) {
      element.insert_child_before(name.c_str(), child);
    }
  }
}

// Before each child element, a text: a node without a name.
void AddTexts(pugi::xml_node element) {
  // Only elements are gathered, so a text node already present gets no neighbour of its own.
  std::vector<pugi::xml_node> children;
  for (pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) children.push_back(child);
  }
  for (pugi::xml_node child : children) {
    element.insert_child_before(pugi::node_pcdata, child).set_value("text");
  }
}

// Applies the change to a node and then to the elements below it. The children are gathered before
// the change runs, so elements that the change inserts are not visited: an unknown PropertyX does
// not itself get a PropertyXX put beside it on the way down. The gathered handles stay valid,
// since none of the changes removes an element.
void ChangeEveryElement(pugi::xml_node node, DocumentChange change) {
  std::vector<pugi::xml_node> elements;
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element) elements.push_back(child);
  }
  change(node);
  for (pugi::xml_node element : elements) ChangeEveryElement(element, change);
}

// Each case parses the original text anew, applies its changes to the whole document one after
// another, and reads the result through text again. The expected output is always the unchanged
// text, as nothing inserted may leave a trace in the model. In the last case the attributes are
// reversed before the near names go in, so those stand before the reversed ones, and the unknown
// elements come later and stay without attributes.
TEST(ModelDocumentReader, ReadsEachNameWhateverStandsBeforeItOrAroundIt) {
  const std::string written = FullModelText();
  const struct {
    const char* what;
    std::vector<DocumentChange> changes;
  } cases[] = {
      {"attributes in reverse order", {ReverseAttributes}},
      {"unknown attributes named near each", {AddNearAttributes}},
      {"unknown elements named near each child", {AddNearElements}},
      {"a text before each child", {AddTexts}},
      {"all of these", {ReverseAttributes, AddNearAttributes, AddNearElements, AddTexts}},
  };
  for (const auto& c : cases) {
    pugi::xml_document doc;
    ParseXMLDocument(doc, written, "model");
    for (DocumentChange change : c.changes) ChangeEveryElement(doc.document_element(), change);
    std::ostringstream changed;
    doc.save(changed);
    VData data;
    ReadText(changed.str(), data);
    EXPECT_EQ(testing::ModelDocumentText(data), written) << c.what;
  }
}

// Compares addresses, not values: a profile copied with equal rates would pass a comparison by
// value but would no longer follow changes to the shared one. Unit 0 must end at its own local
// profiles, unit 1 at the property's cap profile and the portfolio's growth profile, just as
// BuildProperty set them.
TEST(ModelDocumentReader, ResolvesEveryReferenceToTheObjectsItRead) {
  VData data;
  ReadText(FullModelText(), data);
  VPortfolio& portfolio = data.Model.Portfolio;
  ASSERT_EQ(portfolio.Properties.GetCount(), 2);
  for (VProperty* property : portfolio.Properties.Items()) {
    VUnit& let = *property->Units.GetItem(0);
    VUnit& shared = *property->Units.GetItem(1);
    VTenure& freehold = *property->Tenures.GetItem(0);
    VTenure& leasehold = *property->Tenures.GetItem(1);
    EXPECT_EQ(let.GetTenure(), &freehold);
    EXPECT_EQ(shared.GetTenure(), &leasehold);
    EXPECT_TRUE(leasehold.ContainsUnit(shared));
    EXPECT_FALSE(leasehold.ContainsUnit(let));
    EXPECT_EQ(&let.GetCapProfile(), &let.LocalCapProfile);
    EXPECT_EQ(&let.GetGrowthProfile(), &let.LocalGrowthProfile);
    EXPECT_EQ(&let.NextLease.GetCapProfile(), &let.NextLease.LocalCapProfile);
    EXPECT_EQ(&shared.GetCapProfile(), property->CapProfiles.GetItem(0));
    EXPECT_EQ(&shared.GetGrowthProfile(), portfolio.GrowthProfiles.GetItem(0));
    EXPECT_EQ(&leasehold.RequireHeadLease().GetCapProfile(), portfolio.CapProfiles.GetItem(0));
    EXPECT_EQ(property->Costs.GetItem(0)->GetApplyUnit(), &shared);
    // The end of a CDATA section inside notes survives.
    EXPECT_EQ(property->Notes, "Notes with <markup> & a ]]> inside");
    EXPECT_EQ(&property->Costs.GetItem(1)->GetGrowthProfile(), property->GrowthProfiles.GetItem(0));
  }
  EXPECT_EQ(&portfolio.Costs.GetItem(0)->GetGrowthProfile(), portfolio.GrowthProfiles.GetItem(0));
  // The two groups appear only as text on the costs, so the list of groups must have been gathered
  // while these were read.
  EXPECT_TRUE(data.Model.CostGroups.Contains("Repairs"));
  EXPECT_TRUE(data.Model.CostGroups.Contains("Insurance"));
}

// Only the criterion is given to the virtual portfolio in BuildFullModel, which asks for the name
// Property 1. Of the two properties read, one must therefore be selected.
TEST(ModelDocumentReader, AVirtualPortfolioSelectsItsPropertiesByItsCriteria) {
  VData data;
  ReadText(FullModelText(), data);
  ASSERT_EQ(data.Model.VirtualPortfolios.GetCount(), 1);
  VVirtualPortfolio& selection = *data.Model.VirtualPortfolios.GetItem(0);
  ASSERT_EQ(selection.GetProperties().GetCount(), 1);
  EXPECT_EQ(selection.GetProperties().GetItem(0)->Name, "Property 1");
}

// The next lease's 7.75 differs from the unit's own 5.5, so a reader that filled one profile from
// the other would be noticed.
TEST(ModelDocumentReader, ANextLeaseKeepsItsOwnRatesAndTheProfileItUses) {
  VData data;
  ReadText(FullModelText(), data);
  VUnit& unit = *PropertyAt(data.Model.Portfolio, 0).Units.GetItem(0);
  EXPECT_EQ(unit.NextLease.LocalCapProfile.Rate1.Value, 7.75);
  EXPECT_TRUE(unit.NextLease.CapProfileID.UsesLocal());
}

// One read and two merges of the same text give 2 + 2 + 2 properties, though their identities are
// already held from the second round on. References inside a property must lead to objects of that
// same copy and not to the first one that had the identity in the file. Portfolio profiles behave
// otherwise: the model already has them, so the copies share them and their number stays at one.
TEST(ModelDocumentMerge, TheSameFileTwiceGivesTwoCopiesThatReferToTheirOwnObjects) {
  const std::string text = FullModelText();
  VData data;
  ReadText(text, data);
  VPortfolio& portfolio = data.Model.Portfolio;
  MergeText(text, portfolio);
  MergeText(text, portfolio);
  ASSERT_EQ(portfolio.Properties.GetCount(), 6);
  for (VProperty* property : portfolio.Properties.Items()) {
    VUnit& let = *property->Units.GetItem(0);
    VUnit& shared = *property->Units.GetItem(1);
    EXPECT_EQ(let.GetTenure(), property->Tenures.GetItem(0)) << property->Name;
    EXPECT_EQ(shared.GetTenure(), property->Tenures.GetItem(1)) << property->Name;
    EXPECT_EQ(&let.GetCapProfile(), &let.LocalCapProfile);
    EXPECT_EQ(&let.NextLease.GetCapProfile(), &let.NextLease.LocalCapProfile);
    EXPECT_EQ(&shared.GetCapProfile(), property->CapProfiles.GetItem(0));
    EXPECT_EQ(property->Costs.GetItem(0)->GetApplyUnit(), &shared);
    // The model's own portfolio profiles, merged again, are shared rather than copied.
    EXPECT_EQ(&shared.GetGrowthProfile(), portfolio.GrowthProfiles.GetItem(0));
  }
  EXPECT_EQ(portfolio.GrowthProfiles.GetCount(), 1);
  EXPECT_EQ(portfolio.CapProfiles.GetCount(), 1);
}

TEST(ModelDocumentMerge, BringsThePortfolioProfilesItsUnitsUseIntoAnotherModel) {
  const std::string text = FullModelText();
  // This model stays alive during the merge, so the identities in the text are held by its
  // objects. The last growth check depends on that: the merged unit must use a profile of its own
  // model and not reach across into this one.
  VData open;
  ReadText(text, open);
  VData other;
  VPortfolio& portfolio = other.Model.Portfolio;
  MergeText(text, portfolio);
  ASSERT_EQ(portfolio.Properties.GetCount(), 2);
  // The growth profile and the cap profile are used; the indexation profile is not.
  ASSERT_EQ(portfolio.GrowthProfiles.GetCount(), 1);
  ASSERT_EQ(portfolio.CapProfiles.GetCount(), 1);
  EXPECT_EQ(portfolio.IndexationProfiles.GetCount(), 0);
  VProperty& property = PropertyAt(portfolio, 0);
  VUnit& shared = *property.Units.GetItem(1);
  EXPECT_EQ(&shared.GetGrowthProfile(), portfolio.GrowthProfiles.GetItem(0));
  EXPECT_NE(&shared.GetGrowthProfile(), open.Model.Portfolio.GrowthProfiles.GetItem(0));
  EXPECT_EQ(&property.Tenures.GetItem(1)->RequireHeadLease().GetCapProfile(),
            portfolio.CapProfiles.GetItem(0));
}

// Each identity is broken in its own way: a word in braces, a missing closing brace, plain
// letters. Reading goes on all the same, so the property and its unit still exist, and the reports
// come in the order of nesting: portfolio, property, unit.
TEST(ModelDocumentReader, AMalformedIdentityGetsANewOneAndIsReported) {
  testing::RecordingNotifier notifier;
  VData data;
  ReadText(R"(<ORVANEBRANTOR Version="13"><Model><Portfolio><ID>{not-a-guid}</ID>)"
           R"(<Property><ID>{12345678-1234-1234-1234-1234567890AB</ID>)"
           R"(<Unit><ID>zzz</ID></Unit></Property></Portfolio></Model></ORVANEBRANTOR>)",
           data);
  ASSERT_EQ(data.Model.Portfolio.Properties.GetCount(), 1);
  EXPECT_EQ(PropertyAt(data.Model.Portfolio, 0).Units.GetCount(), 1);
  ASSERT_EQ(notifier.errors.size(), 3u);
  EXPECT_NE(notifier.errors[0].find("Portfolio"), std::string::npos) << notifier.errors[0];
  EXPECT_NE(notifier.errors[1].find("Property"), std::string::npos) << notifier.errors[1];
  EXPECT_NE(notifier.errors[2].find("Unit"), std::string::npos) << notifier.errors[2];
}

// A hand-written file may put the identity anywhere among an element's children; the first of
// each is read.
// The unit of a document whose one property holds only unitElement; nullptr when there is not
// exactly one.
const VUnit* ReadOnlyUnit(const std::string& unitElement, VData& data) {
  // The unit returned belongs to data, so it is good only while the caller keeps that. The
  // portfolio and property written here have no identity; the tests that expect no errors show
  // that a missing one is not reported, unlike a malformed one.
  ReadText(R"(<ORVANEBRANTOR Version="13"><Model><Portfolio><Property>)" + unitElement +
               R"(</Property></Portfolio></Model></ORVANEBRANTOR>)",
           data);
  if (data.Model.Portfolio.Properties.GetCount() != 1) return nullptr;
  const VProperty& property = PropertyAt(data.Model.Portfolio, 0);
  return property.Units.GetCount() == 1 ? property.Units.GetItem(0) : nullptr;
}

// Both the identity and the PISCES reference occur twice, and the first of either must win. The
// second ones are passed over without a report, so the list of errors stays empty.
TEST(ModelDocumentReader, TheIdentityIsReadWhereverItStands) {
  testing::RecordingNotifier notifier;
  VData data;
  const VUnit* unit =
      ReadOnlyUnit(R"(<Unit><PISCES System="Estates" ID="U-7"/><PISCES System="Other" ID="U-8"/>)"
                   R"(<ID>{5B0E7C1A-2D3F-4A6B-8C9D-0E1F2A3B4C5D}</ID>)"
                   R"(<ID>{6C1F8D2B-3E4A-4B7C-9D0E-1F2A3B4C5D6E}</ID></Unit>)",
                   data);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(GUIDToText(unit->GetID()), "{5B0E7C1A-2D3F-4A6B-8C9D-0E1F2A3B4C5D}");
  EXPECT_EQ(unit->PISCESSystem, "Estates");
  EXPECT_EQ(unit->PISCESID, "U-7");
  EXPECT_TRUE(notifier.errors.empty());
}

// Identities stand between breaks, categories and rates, so a reader that stopped at the identity,
// or expected it first, would lose what surrounds it. The list order must survive as well: the
// break of 5 years comes after the identity yet is number 1, the active one, and the rates stay 1,
// 2, 3.
TEST(ModelDocumentReader, AUnitsAndItsProfilesChildrenAreReadAmongTheirIdentities) {
  testing::RecordingNotifier notifier;
  VData data;
  const VUnit* unit = ReadOnlyUnit(
      R"(<Unit ActiveBreakIndex="1"><Break Years="2"/><Category Type="Use" Class="Retail"/>)"
      R"(<ID>{5B0E7C1A-2D3F-4A6B-8C9D-0E1F2A3B4C5D}</ID><Break Years="5"/>)"
      R"(<LocalGrowthProfile><Rate Value="1"/><PISCES System="Estates" ID="G-1"/>)"
      R"(<Rate Value="2"/><ID>{6C1F8D2B-3E4A-4B7C-9D0E-1F2A3B4C5D6E}</ID>)"
      R"(<Rate Value="3"/></LocalGrowthProfile>)"
      R"(<Category Type="Region" Class="North"/><PISCES System="Other" ID="U-8"/></Unit>)",
      data);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(GUIDToText(unit->GetID()), "{5B0E7C1A-2D3F-4A6B-8C9D-0E1F2A3B4C5D}");
  EXPECT_EQ(unit->PISCESID, "U-8");
  EXPECT_EQ(unit->Categories.GetValue("Use"), "Retail");
  EXPECT_EQ(unit->Categories.GetValue("Region"), "North");
  ASSERT_EQ(unit->Breaks.GetCount(), 2);
  EXPECT_EQ(unit->Breaks.GetBreak(1).Years, 5);
  EXPECT_EQ(unit->Breaks.GetActiveBreakIndex(), 1);
  const VRateProfile& growth = unit->LocalGrowthProfile;
  EXPECT_EQ(GUIDToText(growth.GetID()), "{6C1F8D2B-3E4A-4B7C-9D0E-1F2A3B4C5D6E}");
  EXPECT_EQ(growth.PISCESID, "G-1");
  EXPECT_EQ(growth.GetRate(0), 1);
  EXPECT_EQ(growth.GetRate(1), 2);
  EXPECT_EQ(growth.GetRate(2), 3);
  EXPECT_TRUE(notifier.errors.empty());
}

// Within a unit too the first element read under an identity keeps it: the unit before its
// profiles, the next lease's rates before the unit's own.
TEST(ModelDocumentReader, AUnitsProfileRepeatingAnIdentityOfTheUnitIsToldAndGivenANewOne) {
  // The order of reading counts here, not the order in the text: the unit's LocalCapProfile is
  // written before the next lease, yet the next lease's profile keeps the shared identity. Only
  // the identity is replaced, so the rates 6 and 8 stay with their own profiles, and the next
  // lease's reference still leads to its own.
  testing::RecordingNotifier notifier;
  VData data;
  const std::string unitID = "{5B0E7C1A-2D3F-4A6B-8C9D-0E1F2A3B4C5D}";
  const std::string capID = "{6C1F8D2B-3E4A-4B7C-9D0E-1F2A3B4C5D6E}";
  const VUnit* unit =
      ReadOnlyUnit("<Unit><ID>" + unitID + "</ID><LocalCapProfile Rate1=\"6\"><ID>" + capID +
                       "</ID></LocalCapProfile><LocalGrowthProfile><ID>" + unitID +
                       "</ID><Rate Value=\"2\"/></LocalGrowthProfile><NextLease CapProfileID=\"" +
                       capID + "\"><LocalCapProfile Rate1=\"8\"><ID>" + capID +
                       "</ID></LocalCapProfile></NextLease></Unit>",
                   data);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(GUIDToText(unit->GetID()), unitID);
  EXPECT_EQ(GUIDToText(unit->NextLease.LocalCapProfile.GetID()), capID);
  EXPECT_NE(GUIDToText(unit->LocalGrowthProfile.GetID()), unitID);
  EXPECT_NE(GUIDToText(unit->LocalCapProfile.GetID()), capID);
  EXPECT_EQ(unit->LocalGrowthProfile.GetRate(0), 2);
  EXPECT_EQ(unit->LocalCapProfile.Rate1.Value, 6);
  EXPECT_EQ(unit->NextLease.LocalCapProfile.Rate1.Value, 8);
  EXPECT_EQ(unit->NextLease.CapProfileID.GetID(), unit->NextLease.LocalCapProfile.GetID());
  ASSERT_EQ(notifier.errors.size(), 2u);
  EXPECT_NE(notifier.errors[0].find(unitID + "\" of a LocalGrowthProfile element is held by an "
                                             "earlier element; it was given a new one."),
            std::string::npos)
      << notifier.errors[0];
  EXPECT_NE(notifier.errors[1].find(capID + "\" of a LocalCapProfile element is held by an "
                                            "earlier element"),
            std::string::npos)
      << notifier.errors[1];
}

// The full model with its first property repeated, or with the second property's freehold
// written under the first one's identity.
std::string WithRepeatedIdentities(bool repeatProperty) {
  pugi::xml_document doc;
  ParseXMLDocument(doc, FullModelText(), "model");
  pugi::xml_node portfolio = doc.document_element().child("Model").child("Portfolio");
  pugi::xml_node first = portfolio.child("Property");
  if (repeatProperty) {
    // The copy goes directly after the original, so the repeated property is number 1 and the
    // former second one moves to number 2.
    portfolio.insert_copy_after(first, first);
    return XMLDocumentText(doc);
  }
  const auto freeholdID = [](pugi::xml_node property) {
    return std::string(property.child("Tenure").child("ID").child_value());
  };
  const std::string kept = freeholdID(first);
  const std::string replaced = freeholdID(first.next_sibling("Property"));
  std::string text = XMLDocumentText(doc);
  // Replacing throughout the text changes the references to the freehold as well as its own
  // identity, so the second property's unit now names the first property's tenure. The search
  // starts from the beginning each time and ends because an occurrence disappears with every pass.
  // That needs the two identities to differ and the replaced one not to be empty.
  for (std::size_t at = text.find(replaced); at != std::string::npos; at = text.find(replaced)) {
    text.replace(at, replaced.size(), kept);
  }
  return text;
}

// The first object read under an identity keeps it and every reference to it; each later one
// is told of and given a new identity.
TEST(ModelDocumentReader, ARepeatedIdentityStaysWithTheFirstObjectReadUnderIt) {
  // Both variants leave the first property as it was, so the same checks apply to it: its
  // references must not be drawn to the later objects. Property 1 is the copy in one variant and
  // the original second property in the other, but in both its freehold repeats an identity and
  // must end with a new one.
  for (const bool repeatProperty : {true, false}) {
    SCOPED_TRACE(repeatProperty ? "property repeated" : "tenure identity repeated");
    testing::RecordingNotifier notifier;
    VData data;
    ReadText(WithRepeatedIdentities(repeatProperty), data);
    VPortfolio& portfolio = data.Model.Portfolio;
    ASSERT_EQ(portfolio.Properties.GetCount(), repeatProperty ? 3 : 2);
    VProperty& property = PropertyAt(portfolio, 0);
    VUnit& let = *property.Units.GetItem(0);
    VUnit& shared = *property.Units.GetItem(1);
    EXPECT_EQ(let.GetTenure(), property.Tenures.GetItem(0));
    EXPECT_EQ(shared.GetTenure(), property.Tenures.GetItem(1));
    EXPECT_EQ(&let.GetCapProfile(), &let.LocalCapProfile);
    EXPECT_EQ(&let.NextLease.GetCapProfile(), &let.NextLease.LocalCapProfile);
    EXPECT_EQ(&shared.GetCapProfile(), property.CapProfiles.GetItem(0));
    EXPECT_EQ(property.Costs.GetItem(0)->GetApplyUnit(), &shared);
    VProperty& later = PropertyAt(portfolio, 1);
    EXPECT_NE(later.GetID(), property.GetID());
    EXPECT_NE(later.Tenures.GetItem(0)->GetID(), property.Tenures.GetItem(0)->GetID());
    ASSERT_FALSE(notifier.errors.empty());
    // The first report names the outermost repeated element, as the property's own identity is
    // read before those of the objects inside it.
    EXPECT_NE(notifier.errors[0].find(repeatProperty ? "of a Property element is held by an "
                                                     : "of a Tenure element is held by an "),
              std::string::npos)
        << notifier.errors[0];
    // With a single tenure repeated, one report is enough: the references that use the same
    // identity are not reported on their own.
    if (!repeatProperty) {
      EXPECT_EQ(notifier.errors.size(), 1u);
    }
  }
}

// A merge offers its costs' groups with the model's own; a cost without a group adds none.
TEST(ModelDocumentMerge, AddsItsCostGroupsToTheModelsList) {
  const std::string text = R"(<ORVANEBRANTOR Version="13"><Model><Portfolio><Property>)"
                           R"(<Cost Name="Fees" Group="Merged only"/><Cost Name="Other" Group=""/>)"
                           R"(</Property></Portfolio></Model></ORVANEBRANTOR>)";
  pugi::xml_document doc;
  ParseXMLDocument(doc, text, "model");
  VData data;
  data.Model.CostGroups.Add("Repairs");
  VSilentProgress progress;
  VModelReader(doc.document_element(), model_versions::kCurrent, progress, &data.Model.CostGroups)
      .ReadPortfolio(data.Model.Portfolio);
  ASSERT_EQ(data.Model.Portfolio.Properties.GetCount(), 1);
  ASSERT_EQ(PropertyAt(data.Model.Portfolio, 0).Costs.GetCount(), 2);
  EXPECT_EQ(data.Model.CostGroups.Items(), (std::vector<std::string>{"Merged only", "Repairs"}));
}

// Equal texts stand next to each other, and so do different texts for one number, so a reader that
// reuses the previous rate's result must compare the text correctly and forget it when a value is
// missing. The sixteen elements fill places 0 to 15: the lower-case rate counts and gives 7 at
// place 11, and the Note attribute before Value must not be taken for the rate, which is 4.
TEST(ModelDocumentReader, EachRateIsItsOwnTextsNumberWhateverTheRateBeforeIt) {
  VData data;
  const VUnit* unit = ReadOnlyUnit(
      R"(<Unit><LocalGrowthProfile StartYear="2030"><Rate Value="3"/><Rate Value="3"/>)"
      R"(<Rate Value="2.5"/><Rate Value="2.50"/><Rate Value="3"/><Rate Value=""/><Rate/>)"
      R"(<Rate Value="1,5"/><Rate Value="1,5"/><Rate Value="-0"/><Rate Value="0"/>)"
      R"(<rate Value="7"/><Rate Note="7" Value="4"/><Rate Value="abc"/><Rate Value="abc"/>)"
      R"(<Rate Value="5"/></LocalGrowthProfile></Unit>)",
      data);
  ASSERT_NE(unit, nullptr);
  const VRateProfile& growth = unit->LocalGrowthProfile;
  // A missing, empty or unreadable text is no rate; a lone comma is a decimal point.
  const std::vector<double> expected = {3, 3, 2.5, 2.5, 3, 0, 0, 1.5, 1.5, -0.0, 0, 7, 4, 0, 0, 5};
  // The profile holds more places than the document has rates; places 16 to 19 must be zero.
  ASSERT_EQ(growth.GetCount(), 20);
  for (int i = 0; i < growth.GetCount(); ++i) {
    const double rate = i < static_cast<int>(expected.size()) ? expected[i] : 0;
    EXPECT_EQ(growth.GetRate(i), rate) << i;
    // The sign is compared separately because -0.0 and 0 are equal to the check before it, yet the
    // text -0 must keep its sign.
    EXPECT_EQ(std::signbit(growth.GetRate(i)), std::signbit(rate)) << i;
  }
  EXPECT_EQ(growth.StartYear, 2030);
}

// Read once for the whole document, as each profile's own reading of the clock would give it.
TEST(ModelDocumentReader, AUnitsRateProfileTheDocumentLeavesOutStartsThisYear) {
  // The growth profile given in the text is the contrast: its 2030 must not carry over to the
  // indexation profile, which the text leaves out. That one keeps the state of a new profile, with
  // the current year and the initial number of rates.
  VData data;
  const VUnit* unit = ReadOnlyUnit(
      R"(<Unit><LocalGrowthProfile StartYear="2030"><Rate Value="3"/></LocalGrowthProfile></Unit>)",
      data);
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->LocalGrowthProfile.StartYear, 2030);
  EXPECT_EQ(unit->LocalIndexationProfile.StartYear, CurrentYear());
  EXPECT_EQ(unit->LocalIndexationProfile.GetCount(), VRateProfile::kInitialRateCount);
}

// The texts fail at different points: a letter within the year, a year too large for a 32-bit
// integer, and proper digits with a month and day that do not exist. None may raise an error that
// stops the read, since the unit and its lease are looked at afterwards.
TEST(ModelDocumentReader, AMalformedDateIsNoDate) {
  VData data;
  ReadText(R"(<ORVANEBRANTOR Version="13"><Model><Portfolio><Property>)"
           R"(<Unit NextReviewDate="2x21-01-01"><Lease StartDate="99999999999-1-1")"
           R"( ExpiryDate="2021-13-45"/></Unit></Property></Portfolio></Model></ORVANEBRANTOR>)",
           data);
  const VUnit& unit = *PropertyAt(data.Model.Portfolio, 0).Units.GetItem(0);
  EXPECT_TRUE(IsEmptyDate(unit.NextReviewDate));
  EXPECT_TRUE(IsEmptyDate(unit.Lease.StartDate));
  EXPECT_TRUE(IsEmptyDate(unit.Lease.ExpiryDate));
}

}  // namespace
}  // namespace brantor
