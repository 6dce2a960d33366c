// Loading library modules: search, LibMain and WEP, exports, resources.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "accounted_test.h"
#include "windows.h"

namespace {

// Drives the module loader through LoadLibrary, FreeLibrary, GetProcAddress and the resource
// calls, mostly against one small test library. The library reports back in two ways: its entry
// and exit procedures write to the platform trace, and its exported counters show whether its
// globals are fresh. The fixture keeps one handle per successful load, so a test that fails
// halfway still gives back each reference. Trace and environment variables belong to the whole
// process, so a test sets them before the load they should affect.
constexpr const char *kModule = "KTMOD.DLL";

using IntProc = int(FAR PASCAL *)(void);

// Holds one entry in loaded_ for each reference taken, not for each module: two loads of the same
// library leave the same handle there twice, and each needs its own FreeLibrary.
class KernelModules : public AccountedTest {
protected:
  void TearDown() override {
    // References go back before the base class finishes its own teardown. The variables are
    // cleared too, as they would outlive the test and make a later load in this process fail or
    // search another folder.
    for (HINSTANCE h : loaded_)
      FreeLibrary(h);
    unsetenv("KTMOD_REFUSE_LOAD");
    unsetenv("WIN16_PATH");
    AccountedTest::TearDown();
  }
  HINSTANCE load(const char *name = kModule) {
    HINSTANCE h = LoadLibrary(name);
    // An answer below 32 is an error code and not a handle, so it is passed back to the test but
    // never recorded for freeing.
    if (h >= 32)
      loaded_.push_back(h);
    return h;
  }
  void unload(HINSTANCE h) {
    FreeLibrary(h);
    // Erases a single entry, so a second reference to the same handle stays recorded. The handle
    // must have come from load(): if it is not found, erase() would be given end(), which is
    // undefined.
    loaded_.erase(std::find(loaded_.begin(), loaded_.end(), h));
  }
  static int call(HINSTANCE h, const char *name) {
    // A missing export answers -1, a value that neither counter of the test library reaches, so a
    // failed lookup cannot pass for a count.
    auto proc = reinterpret_cast<IntProc>(GetProcAddress(h, name));
    return proc ? proc() : -1;
  }
  static std::vector<std::string> traceNames() {
    std::vector<std::string> names;
    for (const auto &e : platform::Trace::entries())
      names.push_back(e.name);
    return names;
  }
  std::vector<HINSTANCE> loaded_;
};

TEST_F(KernelModules, LibMainRunsOnceAndWepAtTheLastFree) {
  // Tracing has to be on before the load, because KTLIBMAIN records itself while LoadLibrary is
  // still running.
  platform::Trace::enable(true);
  HINSTANCE h = load();
  ASSERT_GE(h, 32);
  ASSERT_EQ(traceNames(), std::vector<std::string>{"KTLIBMAIN"});
  const auto &entry = platform::Trace::entries()[0];
  // The last value is not the command line itself: KTLIBMAIN records whether its pointer is
  // non-null and points at an empty string, so 1 means both hold.
  EXPECT_EQ(entry.args, (std::vector<intptr_t>{h, 0, 0, 1})) << "hModule, 0, 0 and \"\"";
  // The second load only adds a reference. The trace stays at one entry, and two unloads are now
  // needed before WEP runs.
  EXPECT_EQ(load(), h) << "a loaded module is shared";
  EXPECT_EQ(traceNames().size(), 1u);
  unload(h);
  EXPECT_EQ(call(h, "KTLOADS"), 1) << "still loaded for its other user";
  EXPECT_EQ(traceNames().size(), 1u);
  unload(h);
  ASSERT_EQ(traceNames(), (std::vector<std::string>{"KTLIBMAIN", "KTWEP"}));
  EXPECT_EQ(platform::Trace::entries()[1].args, std::vector<intptr_t>{WEP_FREE_DLL});
  EXPECT_EQ(GetProcAddress(h, "KTCOUNT"), nullptr) << "the handle is gone";
}

// The counter goes 1, 2, then 1 again after the reload. If the old image were kept in memory,
// KTCOUNT would answer 3 and KTLOADS 2.
TEST_F(KernelModules, GlobalsAreFreshAfterAReload) {
  HINSTANCE h = load();
  EXPECT_EQ(call(h, "KTCOUNT"), 1);
  EXPECT_EQ(call(h, "KTCOUNT"), 2);
  unload(h);
  HINSTANCE again = load();
  EXPECT_EQ(call(again, "KTCOUNT"), 1);
  EXPECT_EQ(call(again, "KTLOADS"), 1);
}

TEST_F(KernelModules, ExportsByNameAndOrdinal) {
  HINSTANCE h = load();
  struct Case {
    LPCSTR name;
    LPCSTR sameAs; // null: no such export
  };
  // MAKEINTRESOURCE puts an ordinal where the name pointer goes. Ordinals 2, 7 and 1 must lead to
  // the named exports and 3 to nothing; "ktcount" fails because export names are matched with
  // their case.
  const Case cases[] = {{MAKEINTRESOURCE(2), "KTCOUNT"},
                        {MAKEINTRESOURCE(7), "KTLOADS"},
                        {MAKEINTRESOURCE(1), "WEP"},
                        {MAKEINTRESOURCE(3), nullptr},
                        {"ktcount", nullptr},
                        {"", nullptr}};
  for (const Case &c : cases) {
    FARPROC p = GetProcAddress(h, c.name);
    if (c.sameAs) {
      EXPECT_NE(p, nullptr);
      // Comparing with the address found by name shows that the ordinal reaches the right
      // procedure, not merely some procedure.
      EXPECT_EQ(p, GetProcAddress(h, c.sameAs));
    } else {
      EXPECT_EQ(p, nullptr);
    }
  }
  EXPECT_EQ(GetProcAddress(0, "KTCOUNT"), nullptr);
  EXPECT_EQ(GetProcAddress(h, nullptr), nullptr);
}

TEST_F(KernelModules, FailuresAnswerBelow32) {
  // 2 is the code for a file that was not found, and 11 further down the code for a file that is
  // not a valid module.
  EXPECT_EQ(load("NOSUCH.DLL"), 2);
  EXPECT_EQ(load("/no/such/folder/KTMOD.DLL"), 2);
  EXPECT_EQ(load(""), 2);
  // Names far longer than a usual path buffer must end in the same plain "not found" answer.
  EXPECT_EQ(load(std::string(100000, 'M').c_str()), 2);
  EXPECT_EQ(load((std::string(5000, 'd') + "/x.dll").c_str()), 2);
  const std::string junk = std::string(QUINDLE_TEST_OUTPUT) + "/junk.dll";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the loader opens the file.
  std::ofstream(junk) << "not a module";
  EXPECT_EQ(load(junk.c_str()), 11);
  // KTLIBMAIN reads this variable and answers 0, which makes the load fail after the module's code
  // has already run. The result must lie between 1 and 31, so load() records nothing to free.
  setenv("KTMOD_REFUSE_LOAD", "1", 1);
  const HINSTANCE refused = load();
  EXPECT_LT(refused, 32);
  EXPECT_GT(refused, 0);
  EXPECT_EQ(GetModuleHandle("KTMOD"), 0) << "a refused module is not kept";
}

TEST_F(KernelModules, SearchesWin16PathForBareNames) {
  const std::filesystem::path folder = std::filesystem::path(QUINDLE_TEST_OUTPUT) / "modpath";
  std::filesystem::create_directories(folder);
  // This load serves to learn where the library's file lies, so that it can be copied under a name
  // the normal search does not find.
  HINSTANCE original = load();
  char file[512];
  ASSERT_GT(GetModuleFileName(original, file, sizeof file), 0);
  unload(original);
  // copy_file reports an error when the target exists, so a copy left by an earlier run has to go
  // first.
  std::filesystem::remove(folder / "KTALIAS.DLL");
  std::filesystem::copy_file(file, folder / "KTALIAS.DLL");
  EXPECT_EQ(load("KTALIAS.DLL"), 2);
  // The list is separated by colons. Its first folder does not exist, so the search has to go on
  // to the second.
  setenv("WIN16_PATH", ("/nonexistent:" + folder.string()).c_str(), 1);
  HINSTANCE h = load("KTALIAS.DLL");
  ASSERT_GE(h, 32);
  ASSERT_GT(GetModuleFileName(h, file, sizeof file), 0);
  EXPECT_EQ(std::filesystem::path(file), std::filesystem::canonical(folder / "KTALIAS.DLL"));
}

TEST_F(KernelModules, NamesAndFileNames) {
  HINSTANCE h = load();
  const char *names[] = {"KTMOD", "ktmod", "KTMOD.DLL", "ktmod.dll"};
  for (const char *n : names)
    EXPECT_EQ(GetModuleHandle(n), h) << n;
  EXPECT_EQ(GetModuleHandle("OTHER"), 0);
  char small[6];
  std::memset(small, 'x', sizeof small);
  // With room for 5 the answer is 4 characters and a terminator at small[4]. The sixth byte lies
  // outside the stated size and must keep its 'x'.
  EXPECT_EQ(GetModuleFileName(h, small, 5), 4);
  EXPECT_EQ(small[4], '\0');
  EXPECT_EQ(small[5], 'x');
  char full[512];
  ASSERT_GT(GetModuleFileName(h, full, sizeof full), 0);
  EXPECT_TRUE(std::string(full).ends_with("/KTMOD.DLL")) << full;
}

TEST_F(KernelModules, ResourcesByNumberAndByNameWithoutCase) {
  HINSTANCE h = load();
  struct Case {
    LPCSTR name;
    LPCSTR type;
    bool found;
  };
  // "#100" is the number 100 written as text. The type is part of the key, so number 100 exists as
  // a bitmap but not as an icon, and "CheckMarks" shows that a name must match whole.
  const Case cases[] = {
      {MAKEINTRESOURCE(100), RT_BITMAP, true}, {"#100", RT_BITMAP, true},
      {"CheckMark", RT_BITMAP, true},          {"CHECKMARK", RT_BITMAP, true},
      {"checkmark", RT_BITMAP, true},          {MAKEINTRESOURCE(300), RT_GROUP_ICON, true},
      {MAKEINTRESOURCE(100), RT_ICON, false},  {MAKEINTRESOURCE(101), RT_BITMAP, false},
      {"CheckMarks", RT_BITMAP, false},        {"CheckMark", RT_DIALOG, false}};
  for (const Case &c : cases) {
    HRSRC r = FindResource(h, c.name, c.type);
    // A name below 0x10000 is a number in a pointer's place. Streaming it as text would read from
    // that address, so a plain "#" is printed instead.
    EXPECT_EQ(r != 0, c.found) << (reinterpret_cast<uintptr_t>(c.name) < 0x10000 ? "#" : c.name);
    if (!r)
      continue;
    // The 20 bytes are a 6-byte directory header and one 14-byte image entry.
    EXPECT_GE(SizeofResource(h, r), 20u) << "a group icon of one image is 20 bytes";
  }
  HRSRC r = FindResource(h, "checkmark", RT_BITMAP);
  HGLOBAL data = LoadResource(h, r);
  ASSERT_NE(data, 0);
  const auto *bytes = static_cast<const unsigned char *>(LockResource(data));
  ASSERT_NE(bytes, nullptr);
  // The header begins with its own size as a little-endian DWORD, so the first byte is 40.
  EXPECT_EQ(bytes[0], 40) << "a bitmap resource starts with its info header";
  EXPECT_EQ(GlobalSize(data), SizeofResource(h, r));
  GlobalUnlock(data);
  // FreeResource answers FALSE when it succeeds. The second call gets TRUE because the handle is
  // already gone.
  EXPECT_FALSE(FreeResource(data));
  EXPECT_TRUE(FreeResource(data)) << "freed once";
  EXPECT_EQ(FindResource(0, "#100", RT_BITMAP), 0);
  EXPECT_EQ(LoadResource(h, 0), 0);
  EXPECT_EQ(SizeofResource(h, 0x7777), 0u);
  // A resource left loaded goes with its module.
  EXPECT_NE(LoadResource(h, r), 0);
}

} // namespace
