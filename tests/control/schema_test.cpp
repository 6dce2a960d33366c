// What the host learns from the module: entry points, model, properties,
// events, and how the host's flag machinery treats the control's properties.
#include <gtest/gtest.h>

#include "quindle_control.h"
#include "windows.h"

namespace quindle_test {
namespace {

class Schema : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start();
  }
};

// The index is the property's place in the model's list, the same number that property messages
// carry.
struct OwnProperty {
  int index;
  const char *name;
  int type;
  uint32_t flags;
};

TEST_F(Schema, TheHostSeesEveryPropertyWithItsTypeAndFlags) {
  // The control's own 29 properties follow the 27 standard ones, so they take the indexes 27 to
  // 55. Inserting one in the middle would shift all later numbers, which other tests use directly,
  // such as 36 and 43.
  const OwnProperty own[] = {
      {27, "(About)", DT_ENUM, 0x02001006},
      {28, "LeftMargin", DT_SHORT, 0x0001A602},
      {29, "RightMargin", DT_SHORT, 0x0001A602},
      {30, "Spacing", DT_SHORT, 0x0001A602},
      {31, "TextAlign", DT_ENUM, 0x00012606},
      {32, "PictureAlign", DT_ENUM, 0x00012606},
      {33, "PictureWidth", DT_SHORT, 0x0001A602},
      {34, "PictureHeight", DT_SHORT, 0x0001A602},
      {35, "PictureChecked", DT_PICTURE, 0x0001A60C},
      {36, "PictureUnchecked", DT_PICTURE, 0x0001A60C},
      {37, "ItemForeColor", DT_COLOR, 0x00004D05},
      {38, "ItemBackColor", DT_COLOR, 0x00004D05},
      {39, "ItemFontIndex", DT_SHORT, 0x00004D02},
      {40, "ItemText", DT_HSZ, 0x00004D01},
      {41, "ItemPictureIndex", DT_SHORT, 0x00004D02},
      {42, "ItemChecked", DT_BOOL, 0x00004D04},
      {43, "ItemData", DT_LONG, 0x00004D03},
      {44, "ListCount", DT_SHORT, 0x00005C02},
      {45, "ListIndex", DT_SHORT, 0x00004C02},
      {46, "TopIndex", DT_SHORT, 0x00004C02},
      {47, "iFontBold", DT_BOOL, 0x00004D04},
      {48, "iFontItalic", DT_BOOL, 0x00004D04},
      {49, "iFontName", DT_HSZ, 0x00004D01},
      {50, "iFontSize", DT_SHORT, 0x00004D02},
      {51, "iFontStrikeThru", DT_BOOL, 0x00004D04},
      {52, "iFontUnderline", DT_BOOL, 0x00004D04},
      {53, "iPicture", DT_PICTURE, 0x00004D0C},
      {54, "iPictureWidth", DT_SHORT, 0x00004D02},
      {55, "iPictureHeight", DT_SHORT, 0x00004D02},
  };
  const std::vector<vbhost::PropertyDescription> props = ctl().properties();
  // An ASSERT, because the loops below index up to 55 and must not run on a shorter list.
  ASSERT_EQ(props.size(), 56u);
  for (int i = 0; i < 27; ++i)
    EXPECT_TRUE(props[i].standard) << i;
  // The position in this list is the property's number: CtlName is 0, BackColor 2 and ForeColor
  // 20, as the call-order tests use them.
  const char *standardNames[] = {
      "CtlName",        "Index",         "BackColor", "Left",          "Top",      "Width",
      "Height",         "Visible",       "Parent",    "DragMode",      "DragIcon", "Tag",
      "hWnd",           "BorderStyle",   "FontBold",  "FontItalic",    "FontName", "FontSize",
      "FontStrikethru", "FontUnderline", "ForeColor", "HelpContextID", "Align",    "Enabled",
      "MousePointer",   "TabIndex",      "TabStop"};
  for (int i = 0; i < 27; ++i)
    EXPECT_EQ(props[i].name, standardNames[i]) << i;
  for (const OwnProperty &p : own) {
    SCOPED_TRACE(p.name);
    const vbhost::PropertyDescription &d = props[p.index];
    EXPECT_EQ(d.index, p.index);
    EXPECT_FALSE(d.standard);
    EXPECT_EQ(d.name, p.name);
    EXPECT_EQ(d.dataType, p.type);
    EXPECT_EQ(d.flags, p.flags);
  }
  const std::vector<std::string> aligns{"0 - Top", "1 - Middle", "2 - Bottom"};
  EXPECT_EQ(props[31].enumTexts, aligns);
  EXPECT_EQ(props[32].enumTexts, aligns);
  // enumMax is the highest valid value and not the count: three texts give 2, and the single text
  // of (About) gives 0.
  EXPECT_EQ(props[31].enumMax, 2);
  EXPECT_EQ(props[27].enumTexts, std::vector<std::string>{"Click on \"...\" for About Box"});
  EXPECT_EQ(props[27].enumMax, 0);
}

TEST_F(Schema, ExactlyTheNineLayoutPropertiesAreSavedWithTheForm) {
  std::vector<std::string> own;
  // savedProperties also yields standard properties and does not tell them apart, so each name is
  // looked up in properties() and kept only if it is the control's own. The comparison below fixes
  // the order as well as the names.
  for (const auto &[name, value] : ctl().savedProperties()) {
    for (const vbhost::PropertyDescription &d : ctl().properties())
      if (d.name == name && !d.standard)
        own.push_back(name);
  }
  EXPECT_EQ(own, (std::vector<std::string>{"LeftMargin", "RightMargin", "Spacing", "TextAlign",
                                           "PictureAlign", "PictureWidth", "PictureHeight",
                                           "PictureChecked", "PictureUnchecked"}));
}

struct Limit {
  const char *property;
  bool write;
  int error;
};

TEST_F(Schema, RunTimeLimitsAndEnumerationsAreTheHosts) {
  // 393 is Basic's error for a property that cannot be read at run time, and 382 the one for a
  // property that cannot be set then.
  const Limit limits[] = {
      {"(About)", false, 393},
      {"(About)", true, 382},
      {"ListCount", true, 382},
      {"ListCount", false, 0},
  };
  for (const Limit &l : limits) {
    SCOPED_TRACE(std::string(l.property) + (l.write ? " write" : " read"));
    if (l.write)
      EXPECT_EQ(set(l.property, int64_t{0}), l.error);
    else
      EXPECT_EQ(readError(l.property), l.error);
  }
  EXPECT_EQ(set("TextAlign", int64_t{3}), 380);
  EXPECT_EQ(set("PictureAlign", int64_t{2}), 0);
  EXPECT_EQ(number("PictureAlign"), 2);
  // 70000 does not fit a 16-bit integer, so the answer is error 6, overflow, and not the 380 that
  // a margin out of range gets.
  EXPECT_EQ(set("LeftMargin", int64_t{70000}), 6);
}

TEST_F(Schema, AStoredPropertyIsReadWithoutAskingTheControl) {
  // Assigned before tracing starts, so the trace covers the read alone.
  ASSERT_EQ(set("Spacing", int64_t{5}), 0);
  platform::Trace::enable(true);
  EXPECT_EQ(number("Spacing"), 5);
  platform::Trace::enable(false);
  // args[2] of a ctlproc entry is the message. No VBM_GETPROPERTY among them means that the value
  // was read without the control's code taking part.
  for (const platform::TraceEntry &e : traced("ctlproc"))
    EXPECT_NE(e.args[2], VBM_GETPROPERTY);
}

TEST_F(Schema, AnArrayPropertyIsAskedWithItsIndex) {
  addItems({"a", "b", "c"});
  ASSERT_EQ(set("ItemData", int64_t{77}, 2), 0);
  platform::Trace::enable(true);
  EXPECT_EQ(number("ItemData", 2), 77);
  platform::Trace::enable(false);
  bool asked = false;
  // args[3] is the property number, and 43 is ItemData.
  for (const platform::TraceEntry &e : traced("ctlproc"))
    asked |= e.args[2] == VBM_GETPROPERTY && e.args[3] == 43;
  EXPECT_TRUE(asked);
  // The neighbouring item still has its initial -1, so the index picked out item 2 alone.
  EXPECT_EQ(number("ItemData", 1), -1);
}

// The entry points, called as a host of another version would call them.
class EntryPoints : public QuindleTest {
protected:
  void SetUp() override {
    QuindleTest::SetUp();
    start();
    module_ = LoadLibrary(modulePath().c_str());
    // LoadLibrary reports failure as a value below 32, not only as zero.
    ASSERT_GE(module_, 32);
  }
  void TearDown() override {
    // TearDown runs even when the assertion in SetUp failed, so an error code must not be passed
    // on as a module.
    if (module_ >= 32)
      FreeLibrary(module_);
    QuindleTest::TearDown();
  }
  // Looks an entry point up by ordinal: 1 is the exit procedure, 2 the initialisation, 3 the model
  // information and 4 the control procedure. Nothing checks Proc against the real signature, so
  // the caller has to name the right one.
  template <typename Proc> Proc entry(int ordinal) {
    return reinterpret_cast<Proc>(GetProcAddress(module_, MAKEINTRESOURCE(ordinal)));
  }
  HINSTANCE module_ = 0;
};

TEST_F(EntryPoints, OlderHostsAreRefusedByBothEntryPoints) {
  auto initcc = entry<BOOL (*)(USHORT, BOOL)>(2);
  auto modelinfo = entry<LPMODELINFO (*)(USHORT)>(3);
  ASSERT_NE(initcc, nullptr);
  ASSERT_NE(modelinfo, nullptr);
  // The boundary is 0x0300: 0x02FF is refused, 0x0300 accepted.
  EXPECT_EQ(initcc(0x0200, 1), 0);
  EXPECT_EQ(initcc(0x02FF, 1), 0);
  EXPECT_NE(initcc(0x0300, 1), 0);
  EXPECT_EQ(modelinfo(0x02FF), nullptr);
  // A newer host gets the same 0x0300 model as the oldest one accepted. The model list holds one
  // entry and a closing null.
  for (USHORT version : {0x0300, 0x0400}) {
    LPMODELINFO info = modelinfo(version);
    ASSERT_NE(info, nullptr) << version;
    EXPECT_EQ(info->usVersion, 0x0300);
    ASSERT_NE(info->lplpmodel[0], nullptr);
    EXPECT_EQ(info->lplpmodel[1], nullptr);
  }
}

TEST_F(EntryPoints, TheModelDescribesAListBoxControl) {
  LPMODEL model = entry<LPMODELINFO (*)(USHORT)>(3)(0x0300)->lplpmodel[0];
  EXPECT_EQ(model->usVersion, 0x0300);
  EXPECT_EQ(model->fl, 0x13u);
  EXPECT_EQ(model->fsClassStyle, 0x000B);
  EXPECT_EQ(model->flWndStyle, 0x40A000E1u);
  EXPECT_EQ(model->cbCtlExtra, 28);
  EXPECT_EQ(model->idBmpPalette, 100);
  EXPECT_STREQ(model->npszDefCtlName, "Quindle");
  EXPECT_STREQ(model->npszClassName, "Quindle");
  EXPECT_STREQ(model->npszParentClassName, "LISTBOX");
  // Property 20 is ForeColor, which makes it the default property.
  EXPECT_EQ(model->nDefProp, 20);
  EXPECT_EQ(model->nDefEvent, 0);
  EXPECT_EQ(model->nValueProp, 0xFF);
  EXPECT_EQ(model->usCtlVersion, 0);
  // The procedure named in the model must be the very one exported under ordinal 4.
  EXPECT_EQ(reinterpret_cast<FARPROC>(model->pctlproc),
            GetProcAddress(module_, MAKEINTRESOURCE(4)));
  // Both lists end with a null pointer, so counting up to it gives their lengths: 56 properties,
  // and 12 standard events plus the control's own two.
  int props = 0, events = 0;
  while (model->npproplist[props])
    ++props;
  while (model->npeventlist[events])
    ++events;
  EXPECT_EQ(props, 56);
  EXPECT_EQ(events, 14);
  // The control's own events follow the twelve standard ones, which is why ItemChecked appears as
  // event 12 in the call-order traces. Only these two entries are read as EVENTINFO; the first
  // twelve are compared with the VB_STDENTRY markers.
  const EVENTINFO *checked = reinterpret_cast<const EVENTINFO *>(model->npeventlist[12]);
  const EVENTINFO *unchecked = reinterpret_cast<const EVENTINFO *>(model->npeventlist[13]);
  for (const EVENTINFO *e : {checked, unchecked}) {
    EXPECT_EQ(e->cParms, 1);
    // The parameter is counted as two words although an Integer is one, since Basic passes it by
    // reference as a far pointer.
    EXPECT_EQ(e->cwParms, 2);
    EXPECT_EQ(e->npParmTypes[0], ET_I2);
    EXPECT_STREQ(e->npszParmProf, "I as Integer");
    EXPECT_EQ(e->fl, 0u);
  }
  EXPECT_STREQ(checked->npszName, "ItemChecked");
  EXPECT_STREQ(unchecked->npszName, "ItemUnchecked");
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(model->npeventlist[i], VB_STDENTRY(i)) << i;
}

TEST_F(EntryPoints, TheExitProcedureAlwaysSucceeds) {
  auto wep = entry<int (*)(int)>(1);
  ASSERT_NE(wep, nullptr);
  // -7 is neither of the two defined exit codes, and the result must be 1 all the same.
  for (int exitCode : {WEP_FREE_DLL, WEP_SYSTEM_EXIT, -7})
    EXPECT_EQ(wep(exitCode), 1);
}

} // namespace
} // namespace quindle_test
