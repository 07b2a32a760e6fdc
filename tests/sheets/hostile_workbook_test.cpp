// Files made to hurt the reader, built here, small on disk: each is refused with a message that
// says what is wrong, before it costs more than a workbook may.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/runtime/error.h"
#include "sheet_files.h"
#include "sheets/model/cell_reference.h"
#include "sheets/xlsx/workbook_reader.h"
#include "support/temp_folder.h"

namespace brantor {
namespace {

// A part of size blanks, made as the package is written rather than held whole.
struct Blanks {
  zip_uint64_t size;
  zip_uint64_t given = 0;
};

zip_int64_t GiveBlanks(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
  Blanks& blanks = *static_cast<Blanks*>(state);
  switch (command) {
    case ZIP_SOURCE_OPEN:
      blanks.given = 0;
      return 0;
    case ZIP_SOURCE_READ: {
      const zip_uint64_t now = std::min(length, blanks.size - blanks.given);
      std::memset(data, ' ', now);
      blanks.given += now;
      return static_cast<zip_int64_t>(now);
    }
    case ZIP_SOURCE_STAT: {
      zip_stat_t* stat = static_cast<zip_stat_t*>(data);
      zip_stat_init(stat);
      stat->size = blanks.size;
      stat->valid |= ZIP_STAT_SIZE;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
      return 2 * sizeof(int);
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      return 0;
  }
}

// The bytes of a zip package of the parts given, each deflated at the fastest level, or stored
// when it is made to be large in memory alone; a part of blanks alone, of the size given, for an
// empty part when blanks is not null.
std::string PackageOf(const std::vector<std::pair<std::string, std::string>>& parts,
                      Blanks* blanks = nullptr, bool stored = false) {
  const testing::TempFolder folder;
  const std::string fileName = folder.PathOf("package.zip");
  int error = 0;
  zip_t* archive = zip_open(fileName.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) throw std::runtime_error("cannot make a package");
  for (const auto& [name, content] : parts) {
    zip_source_t* entry = blanks != nullptr && content.empty()
                              ? zip_source_function(archive, &GiveBlanks, blanks)
                              : zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t at = zip_file_add(archive, name.c_str(), entry, 0);
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(at),
                             stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 1);
  }
  if (zip_close(archive) != 0) throw std::runtime_error("cannot write a package");
  std::ifstream file(fileName, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// unit count times over, made by doubling.
std::string Repeated(const std::string& unit, std::size_t count) {
  std::string text = unit;
  while (text.size() < unit.size() * count) text += text;
  text.resize(unit.size() * count);
  return text;
}

// A workbook whose sheets, named "Units", "Units 2" ..., are each the one part sheetXml.
std::string WorkbookOf(const std::string& sheetXml, int listings = 1,
                       const std::string& sharedStrings = "", bool stored = false) {
  std::string sheets;
  for (int i = 1; i <= listings; ++i) {
    sheets += "<sheet name=\"Units" + (i == 1 ? std::string() : " " + std::to_string(i)) +
              "\" r:id=\"rId1\"/>";
  }
  return PackageOf(
      {
          {"xl/workbook.xml", "<workbook><sheets>" + sheets + "</sheets></workbook>"},
          {"xl/_rels/workbook.xml.rels",
           "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
           "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
          {"xl/sharedStrings.xml",
           "<sst><si><t>Ref</t></si><si><t>Name</t></si>" + sharedStrings + "</sst>"},
          {"xl/worksheets/sheet1.xml",
           "<worksheet><sheetData>" + sheetXml + "</sheetData></worksheet>"},
      },
      nullptr, stored);
}

// rows rows of columns cells, each holding a number.
std::string RowsOf(int rows, int columns) {
  return Repeated(
      "<row>" + Repeated("<c><v>1</v></c>", static_cast<std::size_t>(columns)) + "</row>",
      static_cast<std::size_t>(rows));
}

// The error reading bytes raises; a failure when they are read.
std::string RefusalOf(const std::string& bytes) {
  try {
    ReadWorkbook(bytes);
  } catch (const EVError& error) {
    return error.what();
  }
  ADD_FAILURE() << "read";
  return "";
}

long PeakMemoryKB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A 36 MB sheet part, 40 kB on disk, listed as sixteen sheets: refused before any of it is
// unpacked, by the sizes its package claims.
TEST(HostileWorkbookTest, ASheetPartListedManyTimesIsRefusedBeforeItIsRead) {
  const std::string bytes = WorkbookOf(RowsOf(2400, 1000), 16);
  EXPECT_LT(bytes.size(), 1u << 20);
  const long before = PeakMemoryKB();
  EXPECT_EQ(RefusalOf(bytes),
            "The workbook cannot be read: it unpacks to more than 512 MB (at "
            "\"xl/worksheets/sheet1.xml\"), more than any workbook the program reads");
  EXPECT_LT(PeakMemoryKB() - before, 64 * 1024);
}

// A part that unpacks to more than any sheet, and parts and sheets that together hold more than
// a workbook may: each refused as soon as the bound is passed.
TEST(HostileWorkbookTest, ZipBombsAndTooManyCellsAreRefused) {
  Blanks blanks{std::size_t{257} << 20};
  const std::string bomb =
      PackageOf({{"xl/workbook.xml", "<workbook/>"}, {"xl/sharedStrings.xml", ""}}, &blanks);
  EXPECT_LT(bomb.size(), 2u << 20);
  EXPECT_EQ(RefusalOf(bomb), "The workbook cannot be read: \"xl/sharedStrings.xml\" is too large");

  // One sheet of more cells than a workbook may hold, each empty: refused before any is read.
  const std::string row = "<row>" + Repeated("<c/>", 1000) + "</row>";
  EXPECT_EQ(RefusalOf(WorkbookOf(Repeated(row, 10001), 1, "", true)),
            "The workbook cannot be read: it holds more than 10000000 cells, more than the "
            "program reads");

  // Elements without end in one part: refused before its document is built.
  EXPECT_EQ(RefusalOf(WorkbookOf(Repeated("<a/>", std::size_t{17} << 20), 1, "", true)),
            "The workbook cannot be read: \"xl/worksheets/sheet1.xml\" holds more than the "
            "program reads (over 16 million elements and attributes)");
}

TEST(HostileWorkbookTest, RowsAndCellsOutsideASheetAreRefusedNamingThem) {
  const struct {
    std::string sheetData;
    std::string reason;
  } cases[] = {
      {"<row r=\"2147483647\"><c><v>1</v></c></row><row><c><v>2</v></c></row>",
       "the sheet \"Units\" has a row numbered \"2147483647\""},
      {"<row r=\"1048576\"/><row><c><v>2</v></c></row>",
       "the sheet \"Units\" has a row after row 1048576, the last a sheet holds"},
      {"<row r=\"0\"/>", "the sheet \"Units\" has a row numbered \"0\""},
      {"<row r=\"-3\"/>", "the sheet \"Units\" has a row numbered \"-3\""},
      {"<row r=\"2x\"/>", "the sheet \"Units\" has a row numbered \"2x\""},
      {"<row r=\"4\"><c r=\"XFD4\"><v>1</v></c><c><v>2</v></c></row>",
       "the cell XFD4 of the sheet \"Units\" is followed by a cell beyond the last column"},
      {"<row><c r=\"A0\"/></row>", "the sheet \"Units\" has a cell at \"A0\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RefusalOf(WorkbookOf(c.sheetData)), "The workbook cannot be read: " + c.reason)
        << c.sheetData;
  }
  // The last row and the last column a sheet holds are read.
  const Workbook read =
      ReadWorkbook(WorkbookOf("<row r=\"1048576\"><c r=\"XFC1048576\"/><c><v>7</v></c></row>"));
  ASSERT_NE(read.Sheet(0).CellAt(16384, 1048576), nullptr);
  EXPECT_EQ(read.Sheet(0).CellAt(16384, 1048576)->Number, 7);
}

// The workbook holds shared texts 0 to 2; any other index, or a value that is no index, would
// read another text or none.
TEST(HostileWorkbookTest, ASharedTextTheWorkbookDoesNotHoldIsRefusedNamingTheCell) {
  for (const std::string index : {"-1", "1e300", "3", "", " 1", "+1", "0x1", "4294967297"}) {
    const std::string sheet = "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>" + index + "</v></c></row>";
    EXPECT_EQ(RefusalOf(WorkbookOf(sheet, 1, "<si><t>Town</t></si>")),
              "The workbook cannot be read: the cell B2 of the sheet \"Units\" refers to a shared "
              "text \"" +
                  index + "\" that the workbook does not hold")
        << index;
  }
  const Workbook read = ReadWorkbook(
      WorkbookOf("<row r=\"2\"><c r=\"B2\" t=\"s\"><v>2</v></c></row>", 1, "<si><t>Town</t></si>"));
  const Worksheet& sheet = read.Sheet(0);
  EXPECT_EQ(sheet.TextOf(*sheet.CellAt(2, 2)), "Town");
}

// Some programs list a sheet's rows from the last to the first, or a row's cells from right to
// left: the sheet reads as the same sheet listed in order, a cell listed twice as its last
// listing, and a cell without its place next to the one listed before it in the file.
TEST(HostileWorkbookTest, RowsAndCellsListedInAnyOrderReadAsListedInOrder) {
  const Workbook read = ReadWorkbook(WorkbookOf(
      "<row r=\"9\"><c r=\"C9\"><v>93</v></c><c r=\"A9\"><v>91</v></c><c><v>92</v></c></row>"
      "<row r=\"4\"><c r=\"B4\"><v>42</v></c><c r=\"B4\" t=\"s\"><v>1</v></c></row>"
      "<row r=\"2\"><c r=\"D2\"><v>24</v></c></row>"
      "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"E1\"><v>15</v></c></row>"
      "<row r=\"2\"><c r=\"A2\"><v>21</v></c></row>"));
  const Worksheet& sheet = read.Sheet(0);
  std::vector<std::string> cells;
  sheet.ForEachCell([&](int row, const SheetCell& cell) {
    const std::string value = cell.Kind == TCellKind::Text ? std::string(sheet.TextOf(cell))
                                                           : std::to_string(static_cast<int>(cell.Number));
    cells.push_back(CellReferenceText({cell.Column, row}) + "=" + value);
    EXPECT_EQ(sheet.CellAt(cell.Column, row), &cell);
  });
  EXPECT_EQ(cells, (std::vector<std::string>{"A1=Ref", "E1=15", "A2=21", "D2=24", "B4=Name",
                                             "A9=91", "B9=92", "C9=93"}));
  EXPECT_EQ(sheet.LastRow(), 9);
}

// A part of one name twice: this reader would take one, other programs may show the other, so
// that the sheet said to be updated is not the one the user sees. Part names are the same
// whatever the case of their letters.
TEST(HostileWorkbookTest, APartHeldTwiceIsRefusedAsDamagedNamingIt) {
  const std::string twice = testing::RenamedInPackage(
      PackageOf({{"xl/workbook.xml", "<workbook/>"}, {"xl/workbook.xmz", "<workbook/>"}}),
      "xl/workbook.xmz", "xl/workbook.xml");
  EXPECT_EQ(RefusalOf(twice),
            "The workbook cannot be read: it is damaged, holding the part \"xl/workbook.xml\" "
            "twice, and programs differ in which of the two they read");
  EXPECT_EQ(RefusalOf(PackageOf({{"xl/workbook.xml", "<workbook/>"},
                                 {"xl/styles.xml", "<styleSheet/>"},
                                 {"XL/Workbook.xml", "<workbook/>"}})),
            "The workbook cannot be read: it is damaged, holding the part \"XL/Workbook.xml\" "
            "twice, and programs differ in which of the two they read");
}

// Files often taken for a workbook: each says what it is and what to do.
TEST(HostileWorkbookTest, FilesOfOtherKindsSayWhatTheyAreAndWhatToDo) {
  const std::string compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  std::string olderWorkbook = compound + std::string(504, '\0');
  std::string encrypted = olderWorkbook;
  const std::u16string stream = u"EncryptionInfo";
  for (const char16_t c : stream) {
    encrypted += static_cast<char>(c);
    encrypted += '\0';
  }
  const struct {
    const char* what;
    std::string bytes;
    std::string message;
  } cases[] = {
      {"an empty file", "",
       "The workbook cannot be read: the file is empty. It may have been cut short when it was "
       "copied or saved; copy or save the workbook again."},
      {"a renamed .xls", olderWorkbook,
       "The workbook cannot be read: it is a workbook of the older kind (.xls), not an .xlsx "
       "workbook. LibreOffice converts it: open it there, save it as an .xlsx workbook and try "
       "again."},
      {"a workbook with a password", encrypted,
       "The workbook cannot be read: it is protected by a password. Open it in the program that "
       "made it, save it without a password and try again."},
  };
  for (const auto& c : cases) EXPECT_EQ(RefusalOf(c.bytes), c.message) << c.what;
}

}  // namespace
}  // namespace brantor
