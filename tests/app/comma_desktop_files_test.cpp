// On a desktop whose locale writes a decimal comma, every file the program writes holds the
// numbers it holds under the neutral locale, each workbook cell a number the workbook format
// reads, and each file reads back to the same figures.
#include <gtest/gtest.h>

#include <charconv>
#include <filesystem>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/app_data.h"
#include "app/excel_commands.h"
#include "app/excel_import.h"
#include "app/model_data.h"
#include "app/scripted_shell.h"
#include "core/currencies/fx_rate_scenario.h"
#include "core/model/container/data.h"
#include "core/model/tenures/tenure.h"
#include "core/runtime/clock.h"
#include "core/runtime/regular_file.h"
#include "core/settings/paths.h"
#include "core/settings/rounding_rules.h"
#include "engine/dcf/builders/property_dcf_builder.h"
#include "engine/dcf/dcf.h"
#include "engine/valuation/valuation.h"
#include "files/pisces/pisces_export_versions.h"
#include "reports/engine/memory_dataset.h"
#include "reports/engine/report.h"
#include "reports/output/html_export.h"
#include "reports/output/report_workbook.h"
#include "sheets/export/workbook_export.h"
#include "sheets/model/workbook.h"
#include "sheets/reports/cost_worksheet.h"
#include "sheets/reports/dcf_worksheet.h"
#include "sheets/reports/head_rent_worksheet.h"
#include "sheets/reports/property_analysis_worksheet.h"
#include "sheets/reports/unit_analysis_worksheet.h"
#include "sheets/reports/worksheet_report.h"
#include "sheets/xlsx/package_parts.h"
#include "sheets/xlsx/workbook_files.h"
#include "sheets/xlsx/workbook_reader.h"
#include "sheets/xlsx/workbook_writer.h"
#include "sheets/xlsx/zip_package.h"
#include "support/comma_locale.h"
#include "support/let_unit_model.h"
#include "support/model_document_text.h"
#include "support/quiet_services.h"
#include "support/spreadsheet_locks.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

using testing::Day;

// A number as the workbook format and the neutral locale write it, exactly.
std::string ExactText(double value) {
  // to_chars ignores the locale and writes the shortest text that reads back to the same double,
  // such as 5.25. That needs at most 24 characters, so 32 are enough.
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// True when the whole text is a number with "." for its decimal point.
bool ReadsAsNumber(std::string_view text) {
  // from_chars ignores the locale too, and stops at the first character that doesn't fit. For
  // "21000,5" it reads 21000 and stops at the comma, short of the end, so the answer is false.
  double number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return !text.empty() && error == std::errc() && stop == end;
}

std::string FileText(const std::string& fileName) {
  const VFileBytes file = ReadRegularFile(fileName);
  // A failed read marks the test failed but doesn't stop it; whatever bytes were read are still
  // returned.
  EXPECT_TRUE(file.Exists && file.Error.empty()) << fileName << " " << file.Error;
  return file.Bytes;
}

// Every cell of the workbook as read back, with its number exactly.
std::string CellsOf(const Workbook& workbook) {
  // One line per cell: column and row, kind, number and text. The kind is included so that a
  // number that came back as text shows up as a difference even when it looks the same.
  std::ostringstream cells;
  for (int i = 0; i < workbook.SheetCount(); ++i) {
    const Worksheet& sheet = workbook.Sheet(i);
    cells << "[" << sheet.Name() << "]\n";
    sheet.ForEachCell([&](int row, const SheetCell& cell) {
      cells << cell.Column << ":" << row << " " << static_cast<int>(cell.Kind) << " "
            << ExactText(cell.Number) << " " << sheet.TextOf(cell) << "\n";
    });
    for (const auto& [col, width] : sheet.ColumnWidths()) {
      cells << "width " << col << " " << ExactText(width) << "\n";
    }
  }
  return cells.str();
}

// The sheets of a workbook file as the file holds them; a number cell or column width the
// format cannot read fails the test.
std::string SheetXmlOf(const std::string& fileName) {
  const std::string bytes = FileText(fileName);
  const ZipPackage package(bytes);
  std::string parts;
  // Sheet parts are numbered from 1 without gaps, so the first missing number ends the loop.
  for (int n = 1;; ++n) {
    const std::string part = "xl/worksheets/sheet" + std::to_string(n) + ".xml";
    if (!package.Contains(part)) break;
    const pugi::xml_document xml = ParsePart(package, part, true);
    const pugi::xml_node worksheet = xml.child("worksheet");
    for (const pugi::xml_node row : worksheet.child("sheetData").children("row")) {
      for (const pugi::xml_node cell : row.children("c")) {
        const std::string_view type = cell.attribute("t").value();
        const char* value = cell.child("v").text().get();
        // A cell with no type is a number by the format's default. Other types, such as an index
        // into the shared strings, are passed over, as are cells without a value.
        if ((type.empty() || type == "n") && cell.child("v")) {
          EXPECT_TRUE(ReadsAsNumber(value))
              << fileName << " " << part << " " << cell.attribute("r").value() << ": " << value;
        }
      }
    }
    for (const pugi::xml_node column : worksheet.child("cols").children("col")) {
      EXPECT_TRUE(ReadsAsNumber(column.attribute("width").value()))
          << fileName << " " << part << " width " << column.attribute("width").value();
    }
    // The raw XML goes into the result as well, so a difference in the text of a number shows even
    // when both forms would parse.
    parts += RequiredPart(package, part);
  }
  // Texts and number formats are kept outside the sheets, so they are compared too; a workbook
  // without one of these parts adds nothing.
  for (const char* part : {"xl/sharedStrings.xml", "xl/styles.xml"}) {
    parts += package.Read(part).value_or("");
  }
  return parts;
}

// The figures of a let property in pounds, each with decimals a comma would cut short.
void BuildModel(VData& data) {
  testing::KnowPounds();
  VProperty& property = data.Model.Portfolio.Properties.AddProperty();
  property.Name = "Kestrel Parade";
  property.Ref = "KP1";
  property.CurrencyCode = "GBP";
  property.Date = Day(1, 1, 2020);
  property.VATRate = 17.5;
  // The results of the valuation are set by hand, so the reports have figures to show without a
  // valuation being run.
  VValuation& valuation = GetValuation(property);
  valuation.Gross = 2560000.75;
  valuation.Net = 2421316.25;
  valuation.NetSay = 2420000;
  valuation.InitialYield = 5.464;
  valuation.ReversionaryYield = 6.013;
  valuation.EquivalentYield = 5.9;
  // The head lease gives the head rent report a rent and a percentage, and the unit is tied to
  // this tenure further down.
  VTenure& tenure = testing::LetUnitModel::AddLeasehold(property, "Long lease");
  VHeadLease& headLease = tenure.RequireHeadLease();
  headLease.CurrentRent = Money::FromDouble(1250.5);
  headLease.HeadRentPercentage = 10.5;
  std::unique_ptr<VUnit> unit = property.Units.NewUnit();
  unit->Name = "Shop 1";
  unit->Tenant = "Acme";
  testing::LetUnitModel::LetFrom2005(*unit);
  unit->Lease.ExpiryDate = Day(31, 12, 2029);
  unit->CurrentRent = Money::FromDouble(21000.5);
  unit->ERV.Value = 22500.25;
  unit->LocalCapProfile.Rate1.Value = 5.25;
  unit->LocalCapProfile.Rate2.Value = 6.75;
  unit->LocalCapProfile.ExcessRate.Value = 8.125;
  unit->LocalGrowthProfile.SetRate(0, 2.5);
  unit->TenureRef.SetObject(tenure);
  // The list takes a raw pointer, so the unit must be filled in before this line; the cost below
  // is handed over the same way.
  property.Units.Add(unit.release());
  std::unique_ptr<VCost> cost = property.Costs.NewCost();
  cost->Name = "Service charge";
  cost->Basis = TCostBasis::Amount;
  cost->Amount = 5000.25;
  property.Costs.Add(cost.release());
}

// A report of the unit's figures, its numbers shown to three decimals.
class FiguresReport {
 public:
  // The order counts: the rows are filled and registered under the name the layout uses, then the
  // layout is loaded, and Prepare comes last. The formats show a rent of 21000.5 as 21000.50 and a
  // rate of 5.25 as 5.250, so both depend on the decimal point.
  explicit FiguresReport(const VUnit& unit) {
    rows_.Append();
    rows_.Set("Name", unit.Name);
    rows_.Set("Rent", unit.CurrentRent.ToDouble());
    rows_.Set("Rate", unit.LocalCapProfile.Rate1.Value);
    report.AddDataset("Rows", rows_);
    report.LoadFromText(R"(<report name="Figures">
  <band kind="Data" name="D" dataset="Rows" height="5">
    <memo width="50" height="5">[Rows.Name]</memo>
    <memo x="60" width="40" height="5" format="0.00">[Rows.Rent]</memo>
    <memo x="110" width="40" height="5" format="0.000">[Rows.Rate]</memo>
  </band>
</report>)",
                        "figures.xml");
    report.Prepare();
  }

  Report report;

 private:
  MemoryDataset rows_{{"Name", "Rent", "Rate"}};
};

// What the test compares: a file as written and as read back, by the name it was given.
using Contents = std::map<std::string, std::string>;

class CommaDesktopFilesTest : public ::testing::Test {
 protected:
  // Writes the source model file once, before a test changes the locale, so both later rounds
  // start from the same bytes.
  CommaDesktopFilesTest() {
    // Each PISCES export carries the time it was made.
    SetClock(&clock);
    VData data;
    BuildModel(data);
    TModelData modelData = ModelDataOf(data, folder.Path().string());
    EXPECT_TRUE(modelData.WriteModelFile(data, source, ""));
  }

  // The clock is a member and goes with the fixture, so the global pointer to it is cleared first.
  ~CommaDesktopFilesTest() override { SetClock(nullptr); }

  // The shell and the prompts are shared by the models made here, so errors from any of them
  // gather in one place, which the test checks at the end. The folders are per call.
  TModelData ModelDataOf(VData& data, const std::string& dir) {
    return TModelData(data, {appData, shell, shell, prompts, prompts, shell},
                      {dir, dir + "/Templates/", dir + "/"});
  }

  // The model file read afresh, then every kind of file the program writes written from it into
  // a folder of its own, each read back there under the locale of the moment.
  Contents WriteEveryFile(const std::string& name) {
    // The name must be different on each call, so that one round can't read back a file left by
    // another.
    const std::string dir = folder.PathOf(name);
    std::filesystem::create_directory(dir);
    VData data;
    TModelData modelData = ModelDataOf(data, dir);
    EXPECT_TRUE(modelData.OpenFile(source));
    VPaths paths{{}};
    paths.TempPath = dir + "/";
    Contents contents;
    const auto path = [&dir](const std::string& file) { return dir + "/" + file; };
    // For text files: the whole content, with the folder and identities masked.
    const auto text = [&](const std::string& file) {
      contents[file] = Masked(FileText(path(file)), dir);
    };
    // For workbooks: the XML as written followed by the cells as read, so a writer and a reader
    // that make the same mistake with the comma can't cancel each other out.
    const auto workbook = [&](const std::string& file) {
      contents[file] = SheetXmlOf(path(file)) + CellsOf(ReadWorkbookFile(path(file)));
    };
    // Opens the file into an empty model and stores that model's text under the file name plus "
    // read", apart from the file's own content.
    const auto model = [&](const std::string& file, const std::string& read) {
      VData back;
      TModelData reader = ModelDataOf(back, dir);
      EXPECT_TRUE(reader.OpenFile(path(file))) << file;
      contents[file + " read"] = Masked(read + testing::ModelDocumentText(back), dir);
    };

    EXPECT_TRUE(modelData.WriteModelFile(data, path("Model.brx"), ""));
    text("Model.brx");
    model("Model.brx", "");
    for (const TPISCESVersion version : PISCESExportVersions()) {
      const std::string file = PISCESVersionNumber(version) + ".pie";
      // Replaces the scripted choice on every pass, so each version goes to a file named after its
      // number.
      shell.piscesChoices = {TPISCESFileChoice{path(file), "", version}};
      modelData.ExportPISCES();
      text(file);
      model(file, "");
    }

    TExcelExport(data.Model).SaveToFile(path("Export.xlsx"), paths);
    workbook("Export.xlsx");
    {
      VData imported;
      TModelData importer = ModelDataOf(imported, dir);
      // The import starts from a new model, so what is compared afterwards came through the
      // workbook and not from the data it was exported from.
      EXPECT_TRUE(importer.NewModel());
      EXPECT_TRUE(ImportWorkbookFile(importer, shell, {path("ExcelImport")}, path("Export.xlsx")));
      contents["Export.xlsx imported"] = Masked(testing::ModelDocumentText(imported), dir);
    }

    VProperty& property = *data.Model.Portfolio.Properties.GetItem(0);
    const VModelOptions& options = data.Model.Options;
    VSilentProgress progress;
    HeadRentWorksheetRenderer headRents(property, options);
    CostWorksheetRenderer costs(property, options);
    UnitAnalysisWorksheetRenderer units(property, options, progress);
    // Puts the layout files in this round's folder, where they are picked up as text below; the
    // file name is set before the default layout is added.
    units.Table().FileName = path("UnitAnalysis.ini");
    units.AddDefaultLayout();
    PropertyAnalysisWorksheetRenderer properties(data.Model.Portfolio, options, progress);
    properties.Table().FileName = path("PropertyAnalysis.ini");
    properties.AddDefaultLayout();
    VDCFSettings settings;
    settings.StartDate = Day(1, 1, 2020);
    settings.ExitDate = Day(31, 12, 2024);
    settings.Interval = 12;
    settings.DiscountRate = 8.25;
    VDCF dcf{settings};
    VPropertyDCFBuilder builder(property, options, dcf);
    // The cash flow has to be built before its renderer is made, since the sheet shows the built
    // result.
    EXPECT_TRUE(dcf.Build(builder, progress));
    DCFWorksheetRenderer dcfSheet(dcf, progress);
    // Holds plain pointers to the renderers above, which live until the function returns.
    const std::vector<std::pair<std::string, WorksheetRenderer*>> renderers = {
        {"HeadRent.xlsx", &headRents},
        {"Cost.xlsx", &costs},
        {"UnitAnalysis.xlsx", &units},
        {"PropertyAnalysis.xlsx", &properties},
        {"DCF.xlsx", &dcfSheet}};
    for (const auto& [file, renderer] : renderers) {
      EXPECT_TRUE(WorksheetReport(*renderer, paths).SaveToFile(path(file))) << file;
      workbook(file);
    }
    // Read only after the reports are saved, so the text includes whatever that step wrote.
    text("UnitAnalysis.ini");
    text("PropertyAnalysis.ini");

    // The same prepared report goes to a workbook and to HTML, two separate ways of writing the
    // same figures.
    const FiguresReport report(*property.Units.GetItem(0));
    SaveWorkbook(ReportWorkbook(report.report.Prepared(), "Figures"), path("Report.xlsx"), paths);
    workbook("Report.xlsx");
    ExportHtml(report.report.Prepared(), path("Report.html"), "Figures");
    text("Report.html");

    // Excel > Update writes the portfolio's DCF into the workbook beside the model.
    Workbook linked;
    Worksheet& summary = linked.AddWorksheet();
    summary.SetName("Summary");
    // The workbook already has a decimal figure before the update, so the comparison also covers
    // what the update does with numbers it finds there.
    summary.SetNumber(1, 1, 1234.5);
    WriteWorkbookFile(linked, path("Model.xlsx"));
    // Options that came with the model file are dropped, and the workbook carries the model's own
    // name: Model.xlsx for Model.brx.
    data.Model.ExcelOptions.Clear();
    VDCFSettings& portfolioDCF = GetDCF(data.Model.Portfolio).Settings;
    // The portfolio's own settings, kept apart from those of the property cash flow above; they
    // are set before the update because it works from them.
    portfolioDCF.StartDate = Day(1, 1, 2020);
    portfolioDCF.ExitDate = Day(31, 12, 2022);
    portfolioDCF.Interval = 12;
    testing::SilentProgressFactory progressFactory;
    testing::RecordingOpener opener;
    EXPECT_TRUE(UpdateLinkedWorkbook(data.Model, path("Model.brx"), progressFactory, opener, shell,
                                     testing::ProcessTable(folder.PathOf("processes"), {})));
    workbook("Model.xlsx");

    VRoundingRules rules(path("RoundingRules.ini"));
    rules.AddBand(2, Money::FromDouble(1000.5));
    rules.AddBand(3, Money::FromDouble(25000.75));
    rules.SaveToFile();
    text("RoundingRules.ini");
    // A second object loads the file, so the bands compared come from the disk and not from
    // memory.
    VRoundingRules rulesBack(path("RoundingRules.ini"));
    rulesBack.LoadFromFile();
    std::string bands;
    for (int i = 0; i < rulesBack.Bands().Count(); ++i) {
      bands += ExactText(rulesBack.Bands()[i].From) + " ";
    }
    // Rounding a figure with the loaded rules checks that they work as well as read the same.
    contents["RoundingRules.ini read"] = bands + ExactText(rulesBack.Round(123456.789));

    VFXRateScenario scenario(path("Scenario.xml"));
    scenario.Date = Day(25, 5, 2026);
    scenario.AddRate("GBP", "EUR", true, 1.1745);
    EXPECT_TRUE(scenario.SaveToFile());
    text("Scenario.xml");
    VFXRateScenario scenarioBack(path("Scenario.xml"));
    EXPECT_TRUE(scenarioBack.LoadFromFile());
    // Asks for the rate both ways although only GBP to EUR was added. Exact text makes even a
    // last-digit difference show.
    contents["Scenario.xml read"] = ExactText(scenarioBack.GetRate("GBP", "EUR")) + " " +
                                    ExactText(scenarioBack.GetRate("EUR", "GBP"));
    return contents;
  }

  // The text with what differs from one writing to the next, identities and the folder, put
  // the same.
  static std::string Masked(const std::string& text, const std::string& dir) {
    // Matches the usual 8-4-4-4-12 hex form in either case; identities made afresh in each round
    // would otherwise never compare equal.
    static const std::regex guid(
        "[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}");
    std::string masked = std::regex_replace(text, guid, "GUID");
    // The search goes on from the place just replaced. It ends because FOLDER has no path
    // separator and so can't contain the folder's path again.
    for (std::size_t at = masked.find(dir); at != std::string::npos; at = masked.find(dir, at)) {
      masked.replace(at, dir.size(), "FOLDER");
    }
    return masked;
  }

  // Noon on a fixed day: dates are counted in days, so 0.5 is half of one. Both rounds get the
  // same time stamp.
  const FixedClock clock{Day(15, 12, 2026) + 0.5};
  testing::TempFolder folder;
  // Built from folder, so it must stay declared after it.
  const std::string source = folder.PathOf("Kestrel.brx");
  TAppData appData;
  testing::ScriptedShell shell;
  testing::NoPassword prompts;
};

TEST_F(CommaDesktopFilesTest, EveryFileHoldsAndReadsTheSameNumbersAsUnderTheNeutralLocale) {
  // The neutral round has to run before the locale object below is made.
  const Contents neutral = WriteEveryFile("Neutral");
  // The export holds the unit's rents and rates whole.
  for (const char* figure : {"<v>21000.5</v>", "<v>22500.25</v>", "<v>8.125</v>"}) {
    // Checks the raw XML for a few known figures first, so the comparison below can't pass on two
    // files that are wrong in the same way.
    EXPECT_NE(neutral.at("Export.xlsx").find(figure), std::string::npos) << figure;
  }
  const testing::CommaLocale locale;
  // Without such a locale the second round would prove nothing, so the test is skipped; the
  // neutral checks above have run by then.
  if (!locale.Installed()) GTEST_SKIP() << "no decimal-comma locale on this machine";
  const Contents comma = WriteEveryFile("Comma");
  // Stops here on a different number of entries, because the loop looks only for the neutral names
  // and at() throws on a missing one.
  ASSERT_EQ(comma.size(), neutral.size());
  for (const auto& [file, content] : neutral) {
    EXPECT_EQ(comma.at(file), content) << file;
  }
  EXPECT_TRUE(shell.errors.empty()) << ::testing::PrintToString(shell.errors);
}

}  // namespace
}  // namespace brantor
