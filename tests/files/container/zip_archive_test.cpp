#include "files/container/zip_archive.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <random>
#include <string>

#include "files/container/model_container.h"

namespace brantor {
namespace {

using TStatus = VUnzipped::TStatus;

const std::string kDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ORVANEBRANTOR Version=\"13\">\n"
    "  <Model/>\n</ORVANEBRANTOR>\n";

// Whether password passes the traditional scheme's one-byte check on the archive's entry: the
// raw entry opens, nothing is yet inflated or checked against the checksum.
bool PassesHeaderCheck(const std::string& archive, const std::string& password) {
  zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, nullptr);
  zip_t* zip = zip_open_from_source(source, ZIP_RDONLY, nullptr);
  zip_file_t* file = zip_fopen_index_encrypted(zip, 0, ZIP_FL_COMPRESSED, password.c_str());
  if (file != nullptr) zip_fclose(file);
  zip_discard(zip);
  return file != nullptr;
}

TEST(ModelContainer, ChoosesTheZipByTheExtensionInAnyCaseAndNamesTheEntryAfterTheFile) {
  EXPECT_TRUE(IsZippedModelFile("/a/Estate 2008.brm"));
  EXPECT_TRUE(IsZippedModelFile("Estate.BRM"));
  EXPECT_FALSE(IsZippedModelFile("Estate.brx"));
  EXPECT_FALSE(IsZippedModelFile("Estate.brt"));
  EXPECT_FALSE(IsZippedModelFile("brm"));
  EXPECT_EQ(ModelEntryName("/models/Estate 2008.brm"), "Estate 2008.brx");
  EXPECT_EQ(ModelEntryName("Estate.BRM"), "Estate.brx");
}

TEST(ZipArchive, GivesBackTheEntryWithOrWithoutAPassword) {
  for (const std::string password : {"", "secret", "caf\xC3\xA9 \xC2\xA3"}) {
    SCOPED_TRACE(password);
    const VUnzipped unzipped =
        UnzipFirstEntry(ZipSingleEntry("x.brx", kDocument, password), password);
    EXPECT_EQ(unzipped.Status, TStatus::Extracted);
    EXPECT_EQ(unzipped.Content, kDocument);
  }
}

TEST(ZipArchive, AProtectedEntryNeedsItsPasswordInItsExactCase) {
  const std::string archive = ZipSingleEntry("x.brx", kDocument, "Secret");
  for (const std::string tried : {"", "secret", "SECRET", "Secret "}) {
    SCOPED_TRACE(tried);
    const VUnzipped unzipped = UnzipFirstEntry(archive, tried);
    EXPECT_EQ(unzipped.Status, TStatus::BadPassword);
    EXPECT_EQ(unzipped.Content, "");
  }
}

// The one-byte check lets about one wrong password in 256 through; those must still be refused.
TEST(ZipArchive, NoRandomWrongPasswordYieldsContentEvenWhenItPassesTheOneByteCheck) {
  const std::string archive = ZipSingleEntry("x.brx", kDocument, "secret");
  std::mt19937 random(2008);
  std::uniform_int_distribution<int> letter('!', '~');
  int tried = 0;
  int passedCheck = 0;
  // At least 300 passwords, and enough that some pass the check (about one in 256 does).
  while (tried < 300 || passedCheck < 3) {
    std::string password(1 + tried % 12, ' ');
    for (char& c : password) c = static_cast<char>(letter(random));
    if (password == "secret") continue;
    ++tried;
    if (PassesHeaderCheck(archive, password)) ++passedCheck;
    const VUnzipped unzipped = UnzipFirstEntry(archive, password);
    ASSERT_EQ(unzipped.Status, TStatus::BadPassword) << password;
    ASSERT_EQ(unzipped.Content, "") << password;
  }
  EXPECT_GE(passedCheck, 3);
}

TEST(ZipArchive, WhatIsNoZipOrHoldsNoFileIsUnreadableWithTheReason) {
  EXPECT_EQ(UnzipFirstEntry(kDocument, "").Status, TStatus::Unreadable);
  EXPECT_NE(UnzipFirstEntry(kDocument, "").Error, "");
  EXPECT_EQ(UnzipFirstEntry("", "").Status, TStatus::Unreadable);
  // A damaged unprotected entry is damage, not a password question.
  std::string archive = ZipSingleEntry("x.brx", std::string(4000, 'a') + kDocument, "");
  archive[40] = static_cast<char>(archive[40] ^ 0x55);
  EXPECT_EQ(UnzipFirstEntry(archive, "").Status, TStatus::Unreadable);
}

// Every flag set in the central directory claims a strong encryption no reader has; refusing it
// must not leak what opening the entry would set up (the sanitizers' leak check sees that).
TEST(ZipArchive, AnEntryEncryptedInAnUnknownWayIsUnreadable) {
  std::string archive = ZipSingleEntry("x.brx", kDocument, "");
  const std::size_t central = archive.find("PK\x01\x02");
  ASSERT_NE(central, std::string::npos);
  archive[central + 8] = archive[central + 9] = static_cast<char>(0xFF);
  const VUnzipped unzipped = UnzipFirstEntry(archive, "secret");
  EXPECT_EQ(unzipped.Status, TStatus::Unreadable);
  EXPECT_EQ(unzipped.Error, "the file is encrypted in a way that cannot be read");
}

}  // namespace
}  // namespace brantor
