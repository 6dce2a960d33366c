// Loading a control library: VBINITCC told the mode, refusals reported with
// their reason, and the model's members visible with their types and flags.
#include "host_test.h"

using vbhost::Mode;

namespace {

class LoadingTest : public TestCtlFixture {};

TEST_F(LoadingTest, VbInitCcIsToldWhetherTheHostIsTheRunTime) {
  // The control exposes what its initialisation was told through its InitRuntime property, so the
  // test reads the flag back instead of watching the call.
  for (auto [mode, fRuntime] : {std::pair{Mode::Run, 1}, std::pair{Mode::Design, 0}}) {
    start(mode);
    EXPECT_EQ(env().mode(), mode);
    vbhost::Value v;
    ASSERT_TRUE(ctl().get("InitRuntime", v));
    EXPECT_EQ(std::get<int64_t>(v), fRuntime);
    // Running the fixture's own steps by hand gives each mode a new host. The final SetUp leaves a
    // host state for the framework's closing TearDown.
    TearDown();
    SetUp();
  }
}

TEST_F(LoadingTest, RefusalsAreReportedWithTheirReason) {
  // Each case spoils one thing only: the first has an existing file but a low host version, the
  // second a current version but no file.
  struct Case {
    const char *what;
    USHORT version;
    std::string file;
    const char *reason;
  } cases[] = {
      {"an older host", 0x0200, builtModulePath("TESTCTL.VBX"), "0x0200"},
      {"a missing file", VB_VERSION, builtModulePath("NOSUCH.VBX"), "NOSUCH.VBX"},
  };
  for (const Case &c : cases) {
    // Only the host is started here. The fixture's start would also load the library, and that is
    // the step under test.
    startHost(Mode::Run, 96, c.version);
    std::string why;
    EXPECT_FALSE(env().loadLibrary(c.file, &why)) << c.what;
    // The reason need only contain the telling part, the version or the file name, so the rest of
    // the wording may change.
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    EXPECT_EQ(env().createForm("Form1", 1000, 1000)->addControl("TestCtl", "", 0, 0, 100, 100),
              nullptr)
        << c.what << ": no model may be left behind";
    // The host ends here so that the next case starts with nothing loaded.
    env_.reset();
  }
}

TEST_F(LoadingTest, AnInstanceIsCreatedWithTheModelsStylesAndItsInitialisationMessage) {
  start();
  EXPECT_EQ(ctl().name(), "Test1"); // the model's default name and the first free number
  EXPECT_EQ(ctl().className(), "TestCtl");
  const LONG style = GetWindowLong(hwnd(), GWL_STYLE);
  // Masking with the same set on both sides requires all five styles and ignores any others the
  // window has.
  EXPECT_EQ(style & (WS_CHILD | WS_BORDER | WS_VSCROLL | WS_VISIBLE | WS_TABSTOP),
            WS_CHILD | WS_BORDER | WS_VSCROLL | WS_VISIBLE | WS_TABSTOP);
  EXPECT_EQ(GetParent(hwnd()), form().hwnd());
  char className[64] = {};
  // The name of the window class is read from the window itself, as it need not equal the
  // control's Basic class name. The class is then looked up under the module that owns the window.
  GetClassName(hwnd(), className, sizeof className);
  WNDCLASS wc{};
  ASSERT_TRUE(GetClassInfo(GetWindowWord(hwnd(), GWW_HINSTANCE), className, &wc));
  EXPECT_EQ(wc.style, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS);
  EXPECT_EQ(number("LastInit"), 1); // VBM_INITIALIZE, asked for by the model
  vbhost::Status second;
  // An empty name asks for a generated one. Test1 is taken, so the new control becomes Test2.
  ASSERT_NE(form().addControl("TestCtl", "", 0, 0, 300, 300, &second), nullptr);
  EXPECT_NE(form().control("Test2"), nullptr);
}

TEST_F(LoadingTest, AnInstanceTheSystemRefusesLeavesNothingBehind) {
  using platform::FaultPoint;
  // The points are failed one at a time, so that the clean-up after each of them is exercised
  // separately.
  for (FaultPoint point :
       {FaultPoint::ClassRegister, FaultPoint::WindowCreate, FaultPoint::GdiObjectCreate}) {
    startHost(Mode::Run);
    ASSERT_TRUE(env().loadLibrary(builtModulePath("TESTCTL.VBX")));
    vbhost::Form *f = env().createForm("Form1", 1000, 1000);
    ASSERT_NE(f, nullptr);
    // The fault is set only after the library and the form exist, so it hits the creation of the
    // control alone. It fails every request at that point, not just the first.
    platform::FaultPlan::failWhen([point](FaultPoint p, long) { return p == point; });
    vbhost::Status s;
    EXPECT_EQ(f->addControl("TestCtl", "", 0, 0, 300, 300, &s), nullptr)
        << platform::faultPointName(point);
    // Error 7 is "Out of memory".
    EXPECT_EQ(s.number, 7) << platform::faultPointName(point);
    EXPECT_TRUE(f->controls().empty());
    platform::FaultPlan::clear();
    // A second try with the fault lifted would fail if the first had left a half-made class or
    // control in the way.
    EXPECT_NE(f->addControl("TestCtl", "", 0, 0, 300, 300), nullptr)
        << "the next try works: " << platform::faultPointName(point);
    env_.reset();
    // This check comes after the host is gone, when whatever is still alive has leaked.
    expectNothingOutlives();
  }
}

// The flags are given without the data type bits, which have a field of their own. The list of
// texts is empty for a property that is not an enumeration.
struct PropertyCase {
  const char *name;
  int dataType;
  uint32_t flags;
  bool standard;
  std::vector<std::string> enumTexts;
};

TEST_F(LoadingTest, EveryPropertyIsVisibleWithItsTypeFlagsAndEnumerations) {
  start();
  const PropertyCase cases[] = {
      {"CtlName", DT_HSZ, PF_fNoRuntimeW | PF_fNoRuntimeR, true, {}},
      {"BackColor", DT_COLOR, PF_fSaveData, true, {}},
      {"Left", DT_XPOS, PF_fSaveData, true, {}},
      {"hWnd", DT_SHORT, PF_fNoShow, true, {}},
      {"FontSize", DT_REAL, PF_fSaveData, true, {}},
      {"BorderStyle",
       DT_ENUM,
       PF_fNoRuntimeW | PF_fSaveData,
       true,
       {"0 - None", "1 - Fixed Single"}},
      {"Stored", DT_SHORT, PF_fSetData | PF_fGetData | PF_fSaveData, false, {}},
      {"Mode",
       DT_ENUM,
       PF_fSetData | PF_fGetData | PF_fSaveData,
       false,
       {"0 - Off", "1 - On", "2 - Auto"}},
      {"Items", DT_SHORT, PF_fPropArray | PF_fSetMsg | PF_fGetMsg | PF_fNoShow, false, {}},
      {"Caption", DT_HSZ, PF_fSetMsg | PF_fGetMsg | PF_fSaveData, false, {}},
  };
  const auto list = ctl().properties();
  // The total covers standard and own properties. The table above checks only a selection of them,
  // found by name.
  ASSERT_EQ(list.size(), 34u);
  for (size_t i = 0; i < list.size(); ++i)
    EXPECT_EQ(list[i].index, static_cast<int>(i));
  for (const PropertyCase &c : cases) {
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto &p) { return p.name == c.name; });
    ASSERT_NE(it, list.end()) << c.name;
    EXPECT_EQ(it->dataType, c.dataType) << c.name;
    // The flags word carries the data type as well, so those bits are removed before comparing.
    EXPECT_EQ(it->flags & ~PF_datatype, c.flags) << c.name;
    EXPECT_EQ(it->standard, c.standard) << c.name;
    EXPECT_EQ(it->enumTexts, c.enumTexts) << c.name;
  }
  // The maximum is the highest value and not the count: three texts, 0 to 2, give 2.
  EXPECT_EQ(list[IPROP_MODE].enumMax, 2);
}

TEST_F(LoadingTest, EveryEventIsVisibleWithItsParameters) {
  start();
  const auto list = ctl().events();
  ASSERT_EQ(list.size(), 10u);
  const std::vector<std::string> names = {"Click",     "GotFocus", "LostFocus", "KeyDown",
                                          "KeyPress",  "KeyUp",    "MouseDown", "MouseUp",
                                          "MouseMove", "Changed"};
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(list[i].name, names[i]);
    // The nine standard events come first, and Changed at position 9 is the model's own.
    EXPECT_EQ(list[i].standard, i < 9) << names[i];
  }
  // Position 3 is KeyDown with key code and shift state. Position 6 is MouseDown with button,
  // shift state and two fractional coordinates.
  EXPECT_EQ(list[3].parameterTypes, (std::vector<USHORT>{ET_I2, ET_I2}));
  EXPECT_EQ(list[6].parameterTypes, (std::vector<USHORT>{ET_I2, ET_I2, ET_R4, ET_R4}));
  EXPECT_EQ(list[IEVENT_CHANGED].parameterTypes, (std::vector<USHORT>{ET_I2, ET_I4}));
  EXPECT_EQ(list[IEVENT_CHANGED].parameterProfile, "Index As Integer, Value As Long");
}

} // namespace
