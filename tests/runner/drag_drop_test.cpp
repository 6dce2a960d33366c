// `quindle run` with drag and drop: the input's drag, DragMode, the Drag
// method, the DragOver and DragDrop procedures with their Source, and what
// the program's handlers make of it.
#include <gtest/gtest.h>

#include "case_names.h"
#include "cli.h"
#include "command_harness.h"

using command_test::writeFile;

namespace {

// Form1 is 320 x 240 pixels; Quindle1 lies at (8, 8) and Quindle2 at
// (192, 8), each 120 x 120 pixels with a one-pixel border. A drag from the
// middle of Quindle1 (68, 68) to the middle of Quindle2 (252, 68) moves in
// eight steps of 23 pixels: 91 and 114 in Quindle1, 137, 160 and 183 over
// the form, 206, 229 and 252 in Quindle2.
std::string twoLists(const std::string &quindle1Lines, const std::string &code) {
  // quindle1Lines lands inside Quindle1's block, just before its End, so it must be empty or whole
  // lines with their line ends. The Tags let a handler print which list a Source is. At 15 twips a
  // pixel, Left 2880 is 192 pixels and Width 1800 is 120.
  return "VERSION 2.00\n"
         "Begin Form Form1\n"
         "   ClientHeight    =   3600\n"
         "   ClientWidth     =   4800\n"
         "   Begin Quindle Quindle1\n"
         "      Left            =   120\n"
         "      Top             =   120\n"
         "      Width           =   1800\n"
         "      Height          =   1800\n"
         "      Tag             =   \"left\"\n" +
         quindle1Lines +
         "   End\n"
         "   Begin Quindle Quindle2\n"
         "      Left            =   2880\n"
         "      Top             =   120\n"
         "      Width           =   1800\n"
         "      Height          =   1800\n"
         "      Tag             =   \"right\"\n"
         "   End\n"
         "End\n" +
         code;
}

// Every DragOver prints its State and X; ACTION runs when Quindle2 is entered.
std::string handlers(const std::string &action = "") {
  // MouseDown starts the drag for manual mode. The action is placed in the State = 0 branch, after
  // the Print, so it runs once on entry and its effects follow the "Quindle2 0" line. In
  // Quindle2_DragDrop the item's text is copied before RemoveItem, as the index would no longer
  // mean that item afterwards. A ListIndex below 0 means that nothing is selected, and then both
  // lists are left alone.
  return R"(
Sub Form_Load ()
   Quindle1.AddItem "Apples"
   Quindle1.AddItem "Pears"
   Quindle1.AddItem "Plums"
End Sub
Sub Quindle1_MouseDown (Button As Integer, Shift As Integer, X As Single, Y As Single)
   Quindle1.Drag
End Sub
Sub Quindle1_Click ()
   Print "Click"; Quindle1.ListIndex
End Sub
Sub Quindle1_DragOver (Source As Control, X As Single, Y As Single, State As Integer)
   Print "Quindle1"; State; X
End Sub
Sub Form_DragOver (Source As Control, X As Single, Y As Single, State As Integer)
   Print "Form"; State; X
End Sub
Sub Quindle2_DragOver (Source As Control, X As Single, Y As Single, State As Integer)
   Print "Quindle2"; State; X
   If State = 0 Then
      )" +
         action +
         R"(
   End If
End Sub
Sub Quindle2_DragDrop (Source As Control, X As Single, Y As Single)
   Print "drop"; X; Y; Source.Tag
   If Source.ListIndex < 0 Then
      Print "nothing selected"
   Else
      Quindle2.AddItem Source.ItemText(Source.ListIndex)
      Source.RemoveItem Source.ListIndex
   End If
End Sub
Sub Form_DragDrop (Source As Control, X As Single, Y As Single)
   Print "form drop"; X; Y; Source.Tag
End Sub
)";
}

// X in each target's client area, in twips: Quindle1's starts at 9 pixels,
// Quindle2's at 193, the form's at 0.
const std::string kAcross = "Quindle1 0  1230 \n"
                            "Quindle1 2  1575 \n"
                            "Quindle1 1  1920 \n"
                            "Form 0  2055 \n"
                            "Form 2  2400 \n"
                            "Form 2  2745 \n"
                            "Form 1  3090 \n"
                            "Quindle2 0  195 \n";
// What --list prints after item 1, Pears, has moved: Plums has slid up to index 1 in the first
// list.
const std::string kListed = "Quindle1 item 0: checked=0 text=\"Apples\"\n"
                            "Quindle1 item 1: checked=0 text=\"Plums\"\n"
                            "Quindle2 item 0: checked=0 text=\"Pears\"\n";
// The lists when nothing moved. Quindle2 has no items and so adds no line.
const std::string kUnmoved = "Quindle1 item 0: checked=0 text=\"Apples\"\n"
                             "Quindle1 item 1: checked=0 text=\"Pears\"\n"
                             "Quindle1 item 2: checked=0 text=\"Plums\"\n";

class DragDropRun : public AccountedTest {};

struct ModeCase {
  const char *name;
  const char *lines; // Quindle1's DragMode line, if any
  std::string out;
};
// GoogleTest finds PrintTo through the parameter's own namespace, so it has to stand beside the
// struct. Without it a failing row would be shown as raw bytes instead of its name.
void PrintTo(const ModeCase &c, std::ostream *os) {
  *os << c.name;
}

class DragModes : public DragDropRun, public ::testing::WithParamInterface<ModeCase> {};

// Item 1 of Quindle1 is pressed at x 68: the list selects it in manual mode,
// where the MouseDown handler begins the drag; in automatic mode the button
// down begins it and never reaches the list.
TEST_P(DragModes, AnItemDraggedOntoTheOtherListIsMovedByTheDropHandler) {
  std::string form = writeFile("lists.frm", twoLists(GetParam().lines, handlers()));
  // The replay drags item 1 of Quindle1. --list adds the items of both lists after the handlers'
  // own output, so a single comparison covers the order of events and the final state.
  auto r = command_test::quindle({"run", form, "--input", "drag Quindle1 1 to Quindle2", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, GetParam().out);
}

// Both rows share the path across the form and end at X 885, which is (252 - 193) * 15; Y is (68 -
// 9) * 15, also 885. DragDrop takes the place of a leaving DragOver, so no "Quindle2 1" line comes
// before the drop. Manual begins with "Click 1" because the press selected the item, and so the
// drop moves it. Automatic has no click, ListIndex stays at -1 and the handler reports that
// nothing is selected.
INSTANTIATE_TEST_SUITE_P(
    Table, DragModes,
    ::testing::Values(ModeCase{"Manual", "",
                               "Click 1 \n" + kAcross + "Quindle2 2  540 \nQuindle2 2  885 \n" +
                                   "drop 885  885 left\n" + kListed},
                      ModeCase{"Automatic", "      DragMode        =   1\n",
                               kAcross + "Quindle2 2  540 \nQuindle2 2  885 \n" +
                                   "drop 885  885 left\n" + "nothing selected\n" + kUnmoved}),
    CASE_NAMES(name));

// A row's action runs inside a DragOver handler, so it changes a drag that is still being
// replayed.
struct MethodCase {
  const char *name;
  const char *action; // what Quindle2's DragOver does on entering
  std::string after;  // what follows kAcross
};
void PrintTo(const MethodCase &c, std::ostream *os) {
  *os << c.name;
}

class DragMethods : public DragDropRun, public ::testing::WithParamInterface<MethodCase> {};

// From the middle of Quindle1, below its items: no item is selected.
TEST_P(DragMethods, TheDragMethodEndsOrCancelsTheDragInAHandler) {
  std::string form = writeFile("lists.frm", twoLists("", handlers(GetParam().action)));
  auto r = command_test::quindle({"run", form, "--input", "drag Quindle1 to Quindle2", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  // All rows agree up to the entry into Quindle2 and differ only in what the action leads to. The
  // items stay put even where a drop occurs, as the drag began with none selected.
  EXPECT_EQ(r.out, kAcross + GetParam().after + kUnmoved);
}

// The action runs at the sixth step, where X is (206 - 193) * 15 = 195. Cancel therefore leaves at
// 195, and Drop drops at 195 without the last two steps. Refused passes a value the method does
// not take: error 5 is trapped and printed, and the drag goes on through 540 and 885 to an
// ordinary drop.
INSTANTIATE_TEST_SUITE_P(
    Table, DragMethods,
    ::testing::Values(
        // Cancelled: the target hears the drag leave, and the release drops nothing.
        MethodCase{"Cancel", "Source.Drag 0", "Quindle2 1  195 \n"},
        // Ended: the drop comes at once, where the pointer is.
        MethodCase{"Drop", "Source.Drag 2", "drop 195  885 left\nnothing selected\n"},
        MethodCase{"Refused", "On Error Resume Next: Source.Drag 3: Print Err; Error$",
                   " 5 Invalid procedure call\nQuindle2 2  540 \nQuindle2 2  885 \n"
                   "drop 885  885 left\nnothing selected\n"}),
    CASE_NAMES(name));

// The middle of the form (160, 120) lies between the two lists: steps of 11.5
// pixels right and 6.5 down from (68, 68), the sixth (137, 107) on the form.
TEST_F(DragDropRun, ADropOnTheFormRunsFormDragDrop) {
  std::string form = writeFile("lists.frm", twoLists("", handlers()));
  auto r = command_test::quindle({"run", form, "--input", "drag Quindle1 to Form1"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Half pixels are cut off before the change to twips: the first step is at 79.5, taken as 79,
  // and (79 - 9) * 15 = 1050. At the sixth step the pointer is at 137, so Quindle1 is left at 1920
  // and the form entered at 137 * 15 = 2055. The drop is at 160 * 15 = 2400 and 120 * 15 = 1800.
  EXPECT_EQ(r.out, "Quindle1 0  1050 \n"
                   "Quindle1 2  1230 \n"
                   "Quindle1 2  1395 \n"
                   "Quindle1 2  1575 \n"
                   "Quindle1 2  1740 \n"
                   "Quindle1 1  1920 \n"
                   "Form 0  2055 \n"
                   "Form 2  2220 \n"
                   "Form 2  2400 \n"
                   "form drop 2400  1800 left\n");
}

// The Label lies at (192, 8), 120 x 40 pixels, without a border.
TEST_F(DragDropRun, AnItemDroppedOnALabelBecomesItsCaption) {
  // DragMode 1 starts the drag without selecting an item, so Form_Load sets ListIndex itself to
  // give the drop something to move. The DragOver handler leaves out State 2 to keep the expected
  // output to the entry. The drop handler prints the caption after RemoveItem, which shows that
  // the text outlives the item it came from.
  std::string form = writeFile("label.frm", R"(VERSION 2.00
Begin Form Form1
   ClientHeight    =   3600
   ClientWidth     =   4800
   Begin Quindle Quindle1
      Left            =   120
      Top             =   120
      Width           =   1800
      Height          =   1800
      DragMode        =   1
   End
   Begin Label Label1
      Caption         =   "Drop here"
      Left            =   2880
      Top             =   120
      Width           =   1800
      Height          =   600
   End
End
Sub Form_Load ()
   Quindle1.AddItem "Apples"
   Quindle1.AddItem "Pears"
   Quindle1.ListIndex = 1
End Sub
Sub Label1_DragOver (Source As Control, X As Single, Y As Single, State As Integer)
   If State <> 2 Then Print "Label1"; State; X
End Sub
Sub Label1_DragDrop (Source As Control, X As Single, Y As Single)
   Print "drop"; X; Y; TypeOf Source Is Quindle; TypeOf Source Is Label
   Label1.Caption = Source.ItemText(Source.ListIndex)
   Source.RemoveItem Source.ListIndex
   Print Label1.Caption
End Sub
)");
  // From (68, 68) to (252, 28): Label1 is entered at the sixth step, x 206.
  auto r = command_test::quindle({"run", form, "--input", "drag Quindle1 to Label1", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Without a border the label's client area starts at 192, one pixel before a list's would: the
  // entry is at (206 - 192) * 15 = 210. The drop is at the label's middle, 60 and 20 pixels in, so
  // 900 and 300. Basic prints True as -1 and False as 0, which makes Source a Quindle and not a
  // Label.
  EXPECT_EQ(r.out, "Label1 0  210 \n"
                   "drop 900  300 -1  0 \n"
                   "Pears\n"
                   "Quindle1 item 0: checked=0 text=\"Apples\"\n"
                   "Label1 caption=\"Pears\"\n");
}

// The statements go into the drop handler as they stand, so a row can hold several of them, parted
// by colons or line ends.
struct SourceCase {
  const char *name;
  const char *statements; // in Quindle2_DragDrop, with On Error Resume Next
  const char *out;
};
void PrintTo(const SourceCase &c, std::ostream *os) {
  *os << c.name;
}

class SourceReferences : public DragDropRun, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(SourceReferences, AreControlsToTheHandler) {
  // Describe both reads and writes the Tag of its argument, so a caller can tell whether it was
  // handed the control itself. On Error Resume Next comes before the row's statements: a failing
  // one is skipped and the Print Err after it reports the number. There is no Form_Load, so the
  // lists stay empty.
  std::string code = R"(
Sub Quindle1_MouseDown (Button As Integer, Shift As Integer, X As Single, Y As Single)
   Quindle1.Drag 1
End Sub
Sub Describe (c As Control)
   Print "described "; c.Tag
   c.Tag = "seen"
End Sub
Sub Quindle2_DragDrop (Source As Control, X As Single, Y As Single)
   Dim c As Control
   On Error Resume Next
   )" + std::string(GetParam().statements) +
                     R"(
End Sub
)";
  std::string form = writeFile("refs.frm", twoLists("", code));
  auto r = command_test::quindle({"run", form, "--input", "drag Quindle1 to Quindle2"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().out);
}

// In SetAndPass, Describe changes the Tag through c, and Quindle1.Tag then reads "seen": the
// variable refers to the control and is no copy. The output "seen-1" has no gap because only
// numbers that are not negative print with a leading space. The error rows keep three faults
// apart: 91 for using a variable that was not Set, 13 for a wrong type or a missing Set, and 424
// for Set with something that is no object.
INSTANTIATE_TEST_SUITE_P(
    Table, SourceReferences,
    ::testing::Values(
        SourceCase{"Identity",
                   "Print Source Is Quindle1; Source Is Quindle2; TypeOf Source Is Quindle; "
                   "TypeOf Source Is Control",
                   "-1  0 -1 -1 \n"},
        SourceCase{"Properties", "Print Source.Tag; Source.ListCount; Source.ListIndex",
                   "left 0 -1 \n"},
        SourceCase{"SetAndPass",
                   "Set c = Source: Describe c: Print Quindle1.Tag; c Is Quindle1\n"
                   "   Set c = Quindle2: Print c.Tag",
                   "described left\nseen-1 \nright\n"},
        SourceCase{"PassedDirectly", "Describe Source: Describe Quindle2",
                   "described left\ndescribed right\n"},
        SourceCase{"UnsetVariable", "Print c.Tag: Print Err; Error$",
                   " 91 Object variable not set\n"},
        SourceCase{"AssignedWithoutSet", "c = Source: Print Err", " 13 \n"},
        SourceCase{"SetToANumber", "Set c = 5: Print Err", " 424 \n"},
        SourceCase{"SetOfAnInteger", "Dim n As Integer: Set n = Source: Print Err", " 13 \n"},
        SourceCase{"IsOfNumbers", "Print 1 Is 1: Print Err", " 13 \n"}),
    CASE_NAMES(name));

TEST_F(DragDropRun, ThePackingExampleMovesAndForgetsItems) {
  // Item numbers count what the list holds when that drag begins. After items 1 and 0 have left
  // Home, "Home 2" is the third of those remaining, Map. Tickets reached Bag first, so "Bag 0"
  // brings it back, and it joins the end of Home as item 2.
  auto r = command_test::quindle(
      {"run", std::string(QUINDLE_SOURCE_DIR) + "/examples/packing/packing.frm", "--input",
       "drag Home 1 to Bag; drag Home 0 to Bag; drag Home 2 to Bin; drag Bag 0 to Home", "--list"});
  EXPECT_EQ(r.status, 0) << r.err;
  // The four handler lines come in the order of the drags, followed by the listing. The count in
  // Packed is 1 because Bag gained two items and gave one back.
  EXPECT_EQ(r.out, "Tickets from home to bag\n"
                   "Passport from home to bag\n"
                   "forgot Map\n"
                   "Tickets from bag to home\n"
                   "Home item 0: checked=0 text=\"Toothbrush\"\n"
                   "Home item 1: checked=0 text=\"Umbrella\"\n"
                   "Home item 2: checked=0 text=\"Tickets\"\n"
                   "Bag item 0: checked=0 text=\"Passport\"\n"
                   "Packed caption=\"1 packed\"\n"
                   "Bin caption=\"Drop here to forget an item\"\n");
}

TEST_F(DragDropRun, AMismatchedDropProcedureRefusesTheForm) {
  // DragDrop is declared with Source alone, without X and Y. The form is refused as it loads, so
  // no input is needed to bring the error out.
  std::string form = writeFile("bad.frm", twoLists("", R"(
Sub Quindle2_DragDrop (Source As Control)
End Sub
)"));
  auto r = command_test::quindle({"run", form});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("do not match the event DragDrop (Source As Control, X As Single, "
                       "Y As Single)"),
            std::string::npos)
      << r.err;
}

TEST_F(DragDropRun, ADragOfNothingThereEndsTheReplay) {
  std::string form = writeFile("lists.frm", twoLists("", handlers()));
  const struct {
    const char *input, *why;
  } cases[] = {
      {"drag Quindle1 3 to Quindle2", "no item 3 of Quindle1 to drag"},
      {"drag Nobody to Quindle2", "no control Nobody to drag"},
      {"drag Quindle1 to Nowhere", "no control Nowhere to drop on"},
  };
  for (const auto &c : cases) {
    auto r = command_test::quindle({"run", form, "--input", c.input});
    EXPECT_EQ(r.status, 2) << c.input;
    EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
  }
}

TEST_F(DragDropRun, TheDragInputIsReadWithOrWithoutAnItem) {
  std::vector<quindle::InputEvent> events;
  std::string why;
  ASSERT_TRUE(quindle::parseInput("drag Quindle1 2 to Quindle2; drag Text1 to Form1", events, why))
      << why;
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, quindle::InputEvent::Kind::Drag);
  EXPECT_EQ(events[0].name, "Quindle1");
  EXPECT_EQ(events[0].item, 2);
  EXPECT_EQ(events[0].target, "Quindle2");
  // -1 stands for a drag without an item number, since 0 is a real item.
  EXPECT_EQ(events[1].item, -1);
  EXPECT_EQ(events[1].target, "Form1");
  // These stop short at different points, or have a word too many, a missing "to", or an item that
  // is no number.
  for (const char *bad : {"drag", "drag Quindle1", "drag Quindle1 to", "drag Quindle1 1 Quindle2",
                          "drag Quindle1 x to Quindle2", "drag Quindle1 1 to Quindle2 now"}) {
    events.clear();
    EXPECT_FALSE(quindle::parseInput(bad, events, why)) << bad;
  }
}

} // namespace
