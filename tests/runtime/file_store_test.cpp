/*
 * Checks that a store keeps its values in a JSON file through relaunches, damaged files and failed
 * writes. A test writes values to a store in a temporary folder, flushes them and opens the same
 * name through a new provider to see what was kept, or looks at the files directly. Values live in
 * memory until flush, which writes a temporary file and renames it over the save; reading happens
 * on opening, where a damaged save is moved aside and a leftover temporary file removed.
 */
#include "runtime/backends/file/file_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>

#include "runtime/backends/file/value_json.h"
#include "tests/runtime/temp_folder.h"

namespace er {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempFolder;
using testing::writeFile;

class FileStoreTest : public ::testing::Test {
 protected:
  fs::path file() const { return tmp_.path() / "save.json"; }
  fs::path aside(int n) const { return tmp_.path() / ("save.json.damaged-" + std::to_string(n)); }
  // A new provider is what a relaunch of the app sees.
  FileStore& relaunch() {
    // The assignment destroys the previous provider, so a store reference obtained from it must
    // not be used after this call.
    provider_ = std::make_unique<FileStoreProvider>(tmp_.path());
    return provider_->open("save");
  }

  // Declared before the provider, so the folder is destroyed after it.
  TempFolder tmp_;
  std::unique_ptr<FileStoreProvider> provider_;
};

TEST_F(FileStoreTest, EveryValueKindAndTheKeyOrderSurviveARelaunch) {
  // A vector of pairs and not a map, since the order is part of the check: "zeta" is written first
  // and "alpha" last, so sorted keys would fail.
  const std::vector<std::pair<std::string, Value>> saved = {
      {"zeta", Value()},     {"yes", true},
      {"no", false},         {"whole", 42},
      {"negative", -7},      {"fraction", 2.5},
      {"huge", 1e20},        {"text", "min \"quoted\" \\ é"},
      {"emptyText", ""},     {"flags", List{"", 0, 1, 1, 0}},
      {"emptyList", List{}}, {"nested", List{"", List{"", 1, 2}, List{"", List{"deep"}}, Value()}},
      {"alpha", 0},
  };
  FileStore& store = relaunch();
  for (const auto& [key, value] : saved) store.write(key, value);
  store.write("whole", 43);  // an overwrite keeps the key's first place
  ASSERT_TRUE(store.flush());

  FileStore& again = relaunch();
  std::vector<std::string> order;
  for (const auto& entry : saved) order.push_back(entry.first);
  EXPECT_EQ(again.keys(), order);
  for (const auto& [key, value] : saved) {
    Value expected = key == "whole" ? Value(43) : value;
    EXPECT_EQ(again.read(key), expected) << key << " read back as " << again.read(key).toString();
    EXPECT_TRUE(again.has(key)) << key;
  }
  EXPECT_FALSE(again.has("missing"));
  // Reading a missing key gives the same none value as the saved "zeta"; has() is what tells them
  // apart.
  EXPECT_TRUE(again.read("missing").isNone());
  EXPECT_EQ(again.damageReport(), "");
}

TEST_F(FileStoreTest, FileHoldsOneObjectWithWholeNumbersAsIntegers) {
  FileStore& store = relaunch();
  EXPECT_EQ(store.size(), 0u);
  store.write("lastFrame", 4);
  store.write("arr", List{"", 0, 2.5});
  // JSON has no NaN, so it is stored as null and the file stays readable.
  store.write("nan", std::nan(""));
  ASSERT_TRUE(store.flush());
  std::string text = readFile(file());
  // The exact bytes: one member per line in the order written, lists on one line without spaces, 4
  // and 0 without a decimal point, and a final newline.
  EXPECT_EQ(text, "{\n  \"lastFrame\": 4,\n  \"arr\": [\"\",0,2.5],\n  \"nan\": null\n}\n");
  EXPECT_EQ(store.size(), text.size());
  EXPECT_FALSE(fs::exists(tmp_.path() / "save.json.tmp"));
}

TEST_F(FileStoreTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
  // A zero-length file counts as damaged, not as a new store. "array" and "number" are valid JSON
  // but refused because the top level must be an object, and an object inside a member is refused
  // as well. The two nesting cases must end in a refusal and not in a stack overflow.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"truncated", "{\n  \"lastFrame\": 4,\n  \"arr\": [\"\",0"},
      {"empty", ""},
      {"garbage", "\x01\x02not json at all"},
      {"array", "[\"\", 1, 2]"},
      {"number", "42"},
      {"member holds an object", "{\"a\": 1, \"b\": {\"c\": 2}}"},
      {"lists nested past the limit", "{\"a\": " + std::string(500, '[') + std::string(500, ']') + "}"},
      {"nested 100,000 deep", "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
      {"invalid UTF-8 in a text", "{\"min\": \"\xff\xfe\", \"lastFrame\": 4}"},
      // Far larger than any save: refused without parsing, however sound its JSON.
      {"larger than any save",
       "{\"lastFrame\": 4, \"pad\": \"" + std::string(kMaxDocumentBytes, 'x') + "\"}"},
  };
  for (const auto& [label, content] : cases) {
    SCOPED_TRACE(label);
    // An emptied folder makes the aside numbering begin at 1 again for this case.
    for (const auto& entry : fs::directory_iterator(tmp_.path())) fs::remove_all(entry.path());
    writeFile(file(), content);

    FileStore& store = relaunch();
    EXPECT_TRUE(store.keys().empty());
    EXPECT_EQ(store.size(), 0u);
    EXPECT_FALSE(fs::exists(file()));
    ASSERT_TRUE(fs::exists(aside(1)));
    EXPECT_EQ(readFile(aside(1)), content);
    std::string report = store.damageReport();
    EXPECT_NE(report.find(aside(1).string()), std::string::npos) << report;
    EXPECT_EQ(store.damageReport(), "") << "the report is given once";

    // The game goes on and saves normally; the aside copy stays as it was.
    store.write("lastFrame", 5);
    ASSERT_TRUE(store.flush());
    // From here on `store` belongs to a provider that is gone; the last check reads only the file.
    EXPECT_EQ(relaunch().read("lastFrame"), Value(5));
    EXPECT_EQ(readFile(aside(1)), content);
  }
}

// The second damaged file takes the next free number, 2. The first relaunch must come before the
// second write, since it is what moves the first file away.
TEST_F(FileStoreTest, ASecondDamagedFileDoesNotOverwriteTheFirstAsideCopy) {
  writeFile(file(), "{\"first\": ");
  relaunch();
  writeFile(file(), "{\"second\": ");
  FileStore& store = relaunch();
  EXPECT_EQ(readFile(aside(1)), "{\"first\": ");
  EXPECT_EQ(readFile(aside(2)), "{\"second\": ");
  EXPECT_NE(store.damageReport().find(aside(2).string()), std::string::npos);
}

TEST_F(FileStoreTest, AKillBeforeTheRenameLeavesThePreviousSaveWhole) {
  FileStore& store = relaunch();
  store.write("lastFrame", 4);
  store.write("score", 70);
  ASSERT_TRUE(store.flush());
  const std::string before = readFile(file());

  store.write("lastFrame", 9);
  store.write("extra", List{"", 1});
  // Makes the flush fail once the temporary file is written but before it takes the place of the
  // save. The rename is the one step that touches save.json, so its old content must still be
  // there byte for byte.
  provider_->faults().failBeforeRename = true;
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(readFile(file()), before);

  fs::path stray = file();
  stray += ".tmp";
  EXPECT_TRUE(fs::exists(stray)) << "the killed flush left its temporary file";
  FileStore& again = relaunch();
  EXPECT_FALSE(fs::exists(stray)) << "the next start removes it";
  // "extra" and the 9 lived only in memory and in the temporary file, so the relaunch shows
  // neither.
  EXPECT_EQ(again.keys(), (std::vector<std::string>{"lastFrame", "score"}));
  EXPECT_EQ(again.read("lastFrame"), Value(4));
  EXPECT_EQ(again.damageReport(), "");
  again.write("lastFrame", 6);
  EXPECT_TRUE(again.flush());
  EXPECT_EQ(relaunch().read("lastFrame"), Value(6));
}

TEST_F(FileStoreTest, FlushCreatesMissingFoldersWithParents) {
  FileStoreProvider provider(tmp_.path() / "a" / "b" / "c");
  FileStore& store = provider.open("save");
  // Opening a name twice must give the same object, or two callers would each hold their own
  // unsaved values and the later flush would undo the earlier one.
  EXPECT_EQ(&provider.open("save"), &store) << "one store object per name";
  store.write("k", 1);
  ASSERT_TRUE(store.flush());
  EXPECT_TRUE(fs::exists(tmp_.path() / "a" / "b" / "c" / "save.json"));
}

// A save that cannot reach the device is refused, never a crash; the case where the store's folder
// cannot be created at all holds for root too.
TEST_F(FileStoreTest, FlushWhereNoFolderCanBeMadeReturnsFalse) {
  const std::pair<const char*, void (*)(const fs::path&)> cases[] = {
      {"a file stands where the folder should be",
       [](const fs::path& f) {
         fs::create_directories(f.parent_path());
         writeFile(f, "x");
       }},
      {"a file stands where a parent folder should be",
       [](const fs::path& f) { writeFile(f.parent_path(), "x"); }},
  };
  for (const auto& [label, prepare] : cases) {
    SCOPED_TRACE(label);
    fs::path base = tmp_.path() / label;
    fs::create_directories(base);
    // Two levels below base, so that a plain file can block either "store" itself or its parent
    // "data".
    fs::path folder = base / "data" / "store";
    prepare(folder);
    FileStoreProvider provider(folder);
    FileStore& store = provider.open("save");
    store.write("k", 1);
    EXPECT_FALSE(store.flush());
    // Clearing has to work too when there is no file and no folder to act on.
    store.clear();
    EXPECT_TRUE(store.keys().empty());
  }
}

TEST_F(FileStoreTest, FlushIntoAReadOnlyFolderReturnsFalseAndKeepsTheOldSave) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores permission bits";
  FileStore& store = relaunch();
  store.write("lastFrame", 4);
  ASSERT_TRUE(store.flush());
  ::chmod(tmp_.path().c_str(), 0500);
  store.write("lastFrame", 8);
  // An EXPECT and not an ASSERT: a failure here must still reach the chmod that makes the folder
  // writable again. With mode 0500 the owner can create no file in it, so the flush cannot put
  // down its temporary file.
  EXPECT_FALSE(store.flush());
  ::chmod(tmp_.path().c_str(), 0700);
  EXPECT_EQ(relaunch().read("lastFrame"), Value(4));
}

TEST_F(FileStoreTest, ClearEmptiesTheStoreForTheNextLaunch) {
  FileStore& store = relaunch();
  store.write("lastFrame", 4);
  ASSERT_TRUE(store.flush());
  // No flush follows, so the empty store seen by the next launch shows that clear itself reaches
  // the disk.
  store.clear();
  EXPECT_TRUE(store.keys().empty());
  EXPECT_EQ(store.size(), 0u);
  FileStore& again = relaunch();
  EXPECT_TRUE(again.keys().empty());
  EXPECT_EQ(again.size(), 0u);
  EXPECT_EQ(again.damageReport(), "");
}

}  // namespace
}  // namespace er
