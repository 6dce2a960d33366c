// The property machinery as Basic and the property sheet meet it, driven by
// the flags of the control's records.
#include "host_test.h"

#include "environment.h"

using vbhost::Mode;
using vbhost::Value;

namespace {

// Has no SetUp of its own: each test calls start itself, because some need design mode.
class PropertyTest : public TestCtlFixture {};

TEST_F(PropertyTest, AStoredPropertyIsWrittenAndReadWithoutAskingTheControl) {
  start();
  // Switched on after start, so the messages of the control's creation are not among the recorded
  // calls.
  platform::Trace::enable(true);
  ASSERT_EQ(set("Stored", int64_t{1234}), 0);
  EXPECT_EQ(number("Stored"), 1234);
  // The record of Stored has the data flags but no message or check flag, so the host reads and
  // writes the field without a message to the control.
  EXPECT_TRUE(controlCalls(VBM_GETPROPERTY).empty());
  EXPECT_TRUE(controlCalls(VBM_SETPROPERTY).empty());
  EXPECT_TRUE(controlCalls(VBM_CHECKPROPERTY).empty());
  const auto *record = static_cast<const int16_t *>(VBDerefControl(ctl().hctl()));
  EXPECT_EQ(record[0], 1234); // at its offset, by its type's width
}

TEST_F(PropertyTest, ACheckedPropertyIsOfferedToTheControlThenStoredByDefaultProcessing) {
  start();
  platform::Trace::enable(true);
  ASSERT_EQ(set("Checked", int64_t{50}), 0);
  ASSERT_EQ(controlCalls(VBM_CHECKPROPERTY).size(), 1u);
  // The arguments are those of the control procedure in order, counted from hCtl at 0: args[2] is
  // the message, args[3] the property's index and args[4] the value.
  EXPECT_EQ(controlCalls(VBM_CHECKPROPERTY)[0].args[3], IPROP_CHECKED);
  EXPECT_EQ(controlCalls(VBM_CHECKPROPERTY)[0].args[4], 50);
  ASSERT_EQ(controlCalls(VBM_SETPROPERTY).size(), 1u);
  // TESTCTLPROC does nothing itself for Checked on VBM_SETPROPERTY but passes it on, and the
  // storing happens in that last call.
  EXPECT_EQ(hostCalls("VBDefControlProc").back().args[2], VBM_SETPROPERTY);
  EXPECT_EQ(number("Checked"), 50);

  // The two ways a control refuses. For -1 it returns a plain 380 and the host supplies the text;
  // for 101, one above the limit, it registers its own text and returns its own number.
  struct Refusal {
    int64_t value;
    int number;
    const char *message;
  } refusals[] = {{-1, 380, "Invalid property value"}, {101, ERR_TOOBIG, "Too big."}};
  for (const Refusal &r : refusals) {
    const vbhost::Status s = ctl().set("Checked", r.value);
    EXPECT_EQ(s.number, r.number) << r.value;
    EXPECT_EQ(s.message, r.message) << r.value;
    EXPECT_EQ(number("Checked"), 50) << "a refused value is not stored";
  }
  EXPECT_EQ(env().errorMessage(ERR_TOOBIG), "Too big.");
}

TEST_F(PropertyTest, AnArrayPropertyIsAskedWithItsElementIndex) {
  start();
  platform::Trace::enable(true);
  ASSERT_EQ(set("Items", int64_t{77}, 3), 0);
  EXPECT_EQ(number("Items", 3), 77);
  EXPECT_EQ(number("Items", 2), 0);
  // Copied before the refused reads below add further messages. Only the two reads are expected in
  // it, as a write does not ask for the value.
  const auto gets = controlCalls(VBM_GETPROPERTY);
  ASSERT_EQ(gets.size(), 2u);
  EXPECT_EQ(gets[0].args[3], IPROP_ITEMS);
  // The array has elements 0 to 7, so 8 is the first one past its end.
  EXPECT_EQ(set("Items", int64_t{1}, 8), 381);
  EXPECT_EQ(readError("Items", -1), 381);
  // 450 is for an array property without an element and for an element on a plain property. 65536
  // + 9 is neither: its low word is 9, which the control itself refuses with 381.
  struct Misuse {
    std::optional<int> element;
    const char *property;
    int number;
  } misuses[] = {{std::nullopt, "Items", 450}, {0, "Stored", 450}, {65536 + 9, "Items", 381}};
  for (const Misuse &m : misuses) {
    EXPECT_EQ(set(m.property, int64_t{1}, m.element), m.number) << m.property;
    EXPECT_EQ(readError(m.property, m.element), m.number) << m.property;
  }
  ASSERT_EQ(set("Items", int64_t{11}, 65536 + 2), 0) << "the element number travels whole";
  EXPECT_EQ(number("Items", 2), 11) << "and the control reads its low 16 bits";
}

// inRun and inDesign are the error numbers expected in each mode, with 0 for an access that is
// allowed.
struct LimitCase {
  const char *property;
  bool writing;
  int inRun;
  int inDesign;
};

TEST_F(PropertyTest, RunTimeLimitsHoldOnlyForRunningPrograms) {
  // DesignOnly and Secret are limited in one direction each, so the other direction is tried as
  // well. hWnd differs from the rest: writing it is refused in design mode too.
  const LimitCase cases[] = {
      {"DesignOnly", true, 382, 0},  {"DesignOnly", false, 0, 0}, {"Secret", false, 393, 0},
      {"Secret", true, 0, 0},        {"CtlName", true, 382, 0},   {"hWnd", true, 383, 383},
      {"BorderStyle", true, 382, 0},
  };
  for (Mode mode : {Mode::Run, Mode::Design}) {
    start(mode);
    for (const LimitCase &c : cases) {
      const int expected = mode == Mode::Run ? c.inRun : c.inDesign;
      // CtlName needs a text, the others take the number 1. The std::string makes this a
      // comparison of characters; two const char pointers would be compared as addresses.
      const int got = c.writing ? set(c.property, c.property == std::string("CtlName")
                                                      ? Value{std::string("Renamed")}
                                                      : Value{int64_t{1}})
                                : readError(c.property);
      EXPECT_EQ(got, expected) << c.property << (c.writing ? " written" : " read") << " in "
                               << (mode == Mode::Run ? "run" : "design") << " mode";
    }
    const vbhost::Status s = ctl().set("DesignOnly", int64_t{2});
    if (mode == Mode::Run) {
      EXPECT_EQ(s.message, "Property cannot be set at run time");
    }
    // Called by hand to get a fresh host for the next mode. After the last round SetUp leaves a
    // fixture standing, which the test framework's own TearDown then takes down.
    TearDown();
    SetUp();
  }
}

// error is the expected number, 0 when the value is accepted; readBack is looked at only in that
// case.
struct ValueCase {
  const char *property;
  Value value;
  int error;
  int64_t readBack; // when accepted
};

TEST_F(PropertyTest, ValuesAreCheckedAgainstTheirTypes) {
  start();
  // The limits are tried from both sides. 32767 fits a short, while 70000 gives error 6. For Mode,
  // 3 is refused with 380 as above its highest value 2, but 40000 with 6 as too large for a short.
  // 0xFFFFFFFF is a valid Colour and reads back as the signed -1.
  const ValueCase cases[] = {
      {"Stored", int64_t{32767}, 0, 32767},
      {"Stored", int64_t{-32768}, 0, -32768},
      {"Stored", int64_t{70000}, 6, 0},
      {"Stored", int64_t{-32769}, 6, 0},
      {"Stored", 2.5, 0, 2}, // rounds half to even
      {"Stored", 3.5, 0, 4},
      {"Stored", std::string("12"), 0, 12},
      {"Stored", std::string("twelve"), 13, 0},
      {"Mode", int64_t{2}, 0, 2},
      {"Mode", int64_t{3}, 380, 0},
      {"Mode", int64_t{-1}, 380, 0},
      {"Mode", int64_t{40000}, 6, 0},
      {"Wide", int64_t{2147483647}, 0, 2147483647},
      {"Wide", int64_t{2147483648}, 6, 0},
      {"Colour", int64_t{0xFFFFFFFF}, 0, -1},
      {"Flag", int64_t{-1}, 0, -1},
      {"Flag", int64_t{1}, 0, 1}, // stored as given
      {"Flag", std::string("False"), 0, 0},
      {"Image", int64_t{5}, 13, 0},
  };
  for (const ValueCase &c : cases) {
    // The cases share one control, so a refused value is compared with what the case before left:
    // 70000 must leave the -32768 stored just earlier, not its low 16 bits, 4464.
    Value before;
    ctl().get(c.property, before);
    EXPECT_EQ(set(c.property, c.value), c.error) << c.property;
    Value after;
    ASSERT_TRUE(ctl().get(c.property, after)) << c.property;
    if (c.error == 0) {
      EXPECT_EQ(std::get<int64_t>(after), c.readBack) << c.property;
    } else {
      EXPECT_EQ(after, before) << c.property << ": nothing stored";
    }
  }
  // Apart from the table because it reads back as a double. 0.75 is exact in a float, so the
  // equality below holds without a tolerance.
  EXPECT_EQ(set("Ratio", 0.75), 0);
  Value ratio;
  ASSERT_TRUE(ctl().get("Ratio", ratio));
  EXPECT_EQ(std::get<double>(ratio), 0.75);
  EXPECT_EQ(set("NoSuchProperty", int64_t{1}), 438);
}

TEST_F(PropertyTest, TextsRoundTripAndNoHostStringIsLeft) {
  start();
  const long strings = platform::liveCounts()[platform::Resource::HostString];
  // The explicit length is needed: built from the literal alone, the string would end at the null
  // and hold only "a".
  const std::string embedded("a\0b", 3);
  const struct {
    std::string given;
    std::string kept;
  } cases[] = {{"Hello", "Hello"},
               {"", ""},
               {embedded, "a"},
               {std::string(100000, 'x'), std::string(63, 'x')}}; // the control's field holds 63
  for (const auto &c : cases) {
    // Caption lives in the control, which creates a new host string for each read. The host has to
    // destroy that string after copying it, or the count at the end would grow with each round.
    ASSERT_EQ(set("Caption", c.given), 0);
    EXPECT_EQ(text("Caption"), c.kept);
    ASSERT_EQ(set("Note", c.given), 0); // stored by the host as its own string
    // Without a null in the text find gives npos and the whole text is expected, all 100000
    // characters in the last case: only Caption has a limit of 63.
    EXPECT_EQ(text("Note"), c.given.substr(0, c.given.find('\0')));
  }
  // Four texts were stored in Note but one string may remain, so each write must have destroyed
  // the one before it.
  EXPECT_EQ(platform::liveCounts()[platform::Resource::HostString], strings + 1)
      << "only the stored Note's string lives";
}

TEST_F(PropertyTest, AStoredPictureHoldsOneReferenceUntilTheControlReleasesIt) {
  start();
  const std::string path = writeFile("one.bmp", bmpBytes(2, 2, 24, {}, {0xFF0000, 0xFF0000, 0, 0}));
  vbhost::Status loaded;
  HPIC first = 0;
  {
    vbhost::Picture a = vbhost::Picture::load(path, loaded);
    ASSERT_TRUE(loaded) << loaded.message;
    first = a.handle();
    ASSERT_EQ(set("Image", a.value()), 0);
    // If the repeated write took a reference without releasing the old one, the count would be 2
    // after a is gone.
    ASSERT_EQ(set("Image", a.value()), 0); // the same picture again: still one reference
  }
  // The block has ended and with it a's own reference, so what is counted here is the control's.
  EXPECT_EQ(platform::liveCounts()[platform::Resource::PictureRef], 1);
  EXPECT_EQ(static_cast<HPIC>(number("Image")), first);
  {
    // The same file, but a picture of its own with another handle; that is why first can become
    // invalid below.
    vbhost::Picture b = vbhost::Picture::load(path, loaded);
    ASSERT_EQ(set("Image", b.value()), 0);
  }
  PIC pic{};
  EXPECT_EQ(VBGetPic(first, &pic), 481) << "the replaced picture was released";
  EXPECT_EQ(platform::liveCounts()[platform::Resource::PictureRef], 1);
  unloadForm(); // the control releases the last reference at WM_DESTROY
  EXPECT_EQ(platform::liveCounts()[platform::Resource::PictureRef], 0);
}

TEST_F(PropertyTest, TheSavedListHoldsTheFlaggedPropertiesAndTheStandardOnesThatChanged) {
  start(Mode::Design);
  ASSERT_EQ(set("Stored", int64_t{7}), 0);
  ASSERT_EQ(set("Tag", std::string("note")), 0);
  std::vector<std::string> names;
  // The order is that of the control's property table. Of its own properties those with
  // PF_fSaveData appear, so Colour and Secret are missing; Tag is listed because it was set above.
  for (const auto &[name, value] : ctl().savedProperties())
    names.push_back(name);
  const std::vector<std::string> expected = {"Left", "Top",    "Width",   "Height", "TabIndex",
                                             "Tag",  "Stored", "Checked", "Mode",   "Wide",
                                             "Flag", "Image",  "Caption"};
  EXPECT_EQ(names, expected);
  const auto saved = ctl().savedProperties();
  EXPECT_EQ(saved[6].second, Value{int64_t{7}});
  EXPECT_EQ(saved[0].second, Value{int64_t{120}});
}

TEST_F(PropertyTest, ThePropertySheetShowsShownPropertiesWithTheirTexts) {
  start(Mode::Design);
  ASSERT_TRUE(ctl().sheetSet("Mode", std::string("2 - Auto")));
  ASSERT_TRUE(ctl().sheetSet("Colour", std::string("&H000000FF&")));
  const auto rows = ctl().sheet();
  // Searches the rows fetched above. The text for a missing name lets absence be checked with the
  // same EXPECT_EQ as a value.
  auto shown = [&](const std::string &name) -> std::string {
    for (const auto &[n, v] : rows)
      if (n == name)
        return v;
    return "(not shown)";
  };
  EXPECT_EQ(shown("Mode"), "2 - Auto");
  EXPECT_EQ(shown("Colour"), "&H000000FF&");
  EXPECT_EQ(shown("Flag"), "False");
  EXPECT_EQ(shown("Image"), "(none)");
  EXPECT_EQ(shown("FontSize"), "8.25");
  EXPECT_EQ(shown("BorderStyle"), "1 - Fixed Single");
  EXPECT_EQ(shown("CtlName"), "Test1");
  EXPECT_EQ(shown("Items"), "(not shown)");
  EXPECT_EQ(shown("hWnd"), "(not shown)");
  // An edit in the sheet passes the same control check as one from Basic: 500 is above 100 and
  // brings the control's own error.
  EXPECT_EQ(ctl().sheetSet("Checked", int64_t{500}).number, ERR_TOOBIG);
  EXPECT_EQ(shown("Checked"), "0");
}

// A saved form's values come back as the host stored them: the control hears
// of each (pictures first) but is not asked to check it again; the host's
// own limits still hold, and only saved properties come back.
TEST_F(PropertyTest, SavedValuesAreRestoredPicturesFirstWithoutTheEditCheck) {
  start(Mode::Design);
  const std::string path = writeFile("saved.bmp", bmpBytes(1, 1, 24, {}, {0}));
  platform::Trace::enable(true);
  // The order matters: Checked stands before Image, yet Image must be sent first, and Flag follows
  // the refused Mode to show that loading goes on. Image is given as the path of its file.
  const vbhost::Status s = ctl().loadSaved({{"Stored", int64_t{3}},
                                            {"Checked", int64_t{-5}},
                                            {"Mode", int64_t{7}},
                                            {"Image", path},
                                            {"Flag", int64_t{-1}}});
  EXPECT_EQ(s.number, 380) << "Mode 7 is above the enumeration: the first error";
  EXPECT_EQ(number("Stored"), 3);
  EXPECT_EQ(number("Checked"), -5) << "a restored value is not checked as an edit is";
  EXPECT_TRUE(controlCalls(VBM_CHECKPROPERTY).empty());
  EXPECT_EQ(number("Mode"), 0) << "the refused value is not stored";
  EXPECT_EQ(number("Flag"), -1) << "values after a refused one are still applied";
  // Of the five, only Checked and Image have PF_fSetMsg and reach the control as messages, so the
  // first one tells which of the two was applied first.
  const auto sets = controlCalls(VBM_SETPROPERTY);
  ASSERT_FALSE(sets.empty());
  EXPECT_EQ(sets.front().args[3], IPROP_IMAGE);

  struct NotRestored {
    const char *name;
    int error;
  };
  // Colour and Items exist but lack PF_fSaveData, which gives 387; an unknown name gives 438. Wide
  // is saved and serves as the case that succeeds.
  for (const NotRestored &c : {NotRestored{"Colour", 387}, NotRestored{"Items", 387},
                               NotRestored{"Nothing", 438}, NotRestored{"Wide", 0}})
    EXPECT_EQ(ctl().loadSaved({{c.name, int64_t{5}}}).number, c.error) << c.name;
  EXPECT_EQ(number("Colour"), 0) << "a property forms do not keep is not restored";
}

} // namespace
