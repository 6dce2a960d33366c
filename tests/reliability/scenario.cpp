/*
 * Starts a host, loads the library, puts one control on a form and drives it through a fixed list
 * of steps, in run mode or in design mode. Each step goes through Driver, which appends its name
 * and result to the Outcome and carries on after an error, so a failure shows up as a changed
 * result and not as an early stop. Only a missing host, library, form or control cuts the sequence
 * short. The invariants are checked while the control still exists, and the calls per failure
 * point are read after everything has been destroyed.
 */
#include "scenario.h"

#include <optional>

#include "desktop.h"
#include "list_invariants.h"
#include "quindle_fixture.h"
#include "windows.h"

namespace reliability {
namespace {

using vbhost::Value;

std::string resourceFile(const std::string &name) {
  return std::string(QUINDLE_SOURCE_DIR) + "/" + name;
}

// Writes into an Outcome it does not own, which must outlive it. Step names carry the index, as in
// "get iFontSize(9)", so that the same property read at two places can be told apart.
class Driver {
public:
  explicit Driver(Outcome &outcome) : outcome_(outcome) {}

  void record(const std::string &name, int result) { outcome_.steps.push_back({name, result}); }

  void set(vbhost::Control &c, const std::string &property, const Value &value,
           std::optional<int> index = std::nullopt) {
    record("set " + property + at(index), c.set(property, value, index).number);
  }
  void get(vbhost::Control &c, const std::string &property,
           std::optional<int> index = std::nullopt) {
    // Only the error number is recorded; the value that was read is dropped.
    Value v;
    record("get " + property + at(index), c.get(property, v, index).number);
  }
  // A picture that could not be loaded is not offered: the step reads -1.
  void setPicture(vbhost::Control &c, const std::string &property, const vbhost::Picture &p,
                  std::optional<int> index = std::nullopt) {
    // Both branches record one step under the same name, so the list of steps keeps its order and
    // length whether or not the picture was loaded.
    if (p.handle())
      set(c, property, p.value(), index);
    else
      record("set " + property + at(index), kSkipped);
  }
  void call(vbhost::Control &c, const std::string &method, const std::vector<Value> &args) {
    record("call " + method, c.call(method, args).number);
  }

private:
  static std::string at(std::optional<int> index) {
    return index ? "(" + std::to_string(*index) + ")" : "";
  }
  Outcome &outcome_;
};

void key(vbhost::Environment &env, UINT vk) {
  win16::keyEvent(vk, true);
  win16::keyEvent(vk, false);
  env.pumpMessages();
}

// A rectangle from (0, 40) to (200, 60) gives (100, 50), which is then moved into screen
// coordinates. If the message fills in nothing, the zeroed rectangle yields the control's client
// origin.
POINT itemCentre(HWND hwnd, int index) {
  RECT rc{};
  SendMessage(hwnd, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rc));
  POINT pt{static_cast<int16_t>((rc.left + rc.right) / 2),
           static_cast<int16_t>((rc.top + rc.bottom) / 2)};
  ClientToScreen(hwnd, &pt);
  return pt;
}

void click(vbhost::Environment &env, HWND hwnd, int index, bool twice) {
  const POINT pt = itemCentre(hwnd, index);
  for (int i = 0; i < (twice ? 2 : 1); ++i) {
    win16::mouseButton(pt.x, pt.y, true);
    win16::mouseButton(pt.x, pt.y, false);
    win16::advanceTime(50);
  }
  win16::advanceTime(2000);
  env.pumpMessages();
}

// The control dragged by its item 0 and dropped a little further on.
void drag(vbhost::Environment &env, HWND hwnd) {
  const POINT pt = itemCentre(hwnd, 0);
  // Messages are pumped after the press and after each move, so that they are handled one at a
  // time. The moves go to 10 and then 20 pixels right and down, and the button is released at the
  // last of these points.
  win16::mouseButton(pt.x, pt.y, true);
  env.pumpMessages();
  for (int step = 1; step <= 2; ++step) {
    win16::mouseMove(pt.x + 10 * step, pt.y + 10 * step);
    env.pumpMessages();
  }
  win16::mouseButton(pt.x + 20, pt.y + 20, false);
  win16::advanceTime(2000);
  env.pumpMessages();
}

struct Pictures {
  vbhost::Picture bitmap, icon, metafile;
};

// A failed load is recorded and the rest go on; the picture is then left without a handle, which
// setPicture looks for.
void loadPictures(Driver &d, Pictures &p) {
  vbhost::Status s;
  p.bitmap = vbhost::Picture::load(resourceFile("resources/tbup.bmp"), s);
  d.record("LoadPicture bmp", s.number);
  p.icon = vbhost::Picture::load(resourceFile("resources/quindle.ico"), s);
  d.record("LoadPicture ico", s.number);
  p.metafile = vbhost::Picture::load(resourceFile("fuzz/corpus/picture/rect.wmf"), s);
  d.record("LoadPicture wmf", s.number);
}

// Every property of the control and its items, every method, the tables, the
// standard font, keys and mouse, painting.
void runTime(Driver &d, vbhost::Environment &env, vbhost::Control &c, Pictures &p) {
  vbhost::Form &form = c.form();
  form.show();
  env.pumpMessages();
  SetFocus(c.hwnd());

  d.setPicture(c, "PictureChecked", p.bitmap);
  d.setPicture(c, "PictureUnchecked", p.icon);
  d.setPicture(c, "PictureChecked", p.metafile);
  for (const char *property : {"LeftMargin", "RightMargin", "Spacing", "PictureWidth",
                               "PictureHeight", "TextAlign", "PictureAlign"}) {
    // 2 is a small value and 300 is more than a byte holds; the read that follows comes after
    // both.
    d.set(c, property, int64_t{2});
    d.set(c, property, int64_t{300});
    d.get(c, property);
  }

  // The tables: three font entries, a bitmap, an icon, one entry with only a
  // size and one refused metafile.
  d.set(c, "iFontName", std::string("Courier New"), 1);
  // The numbers used from here to the metafile decide how many entries the tables have and what
  // each owns. The two teardown tables further down describe the same entries, so a change here
  // needs the matching change there.
  d.set(c, "iFontSize", int64_t{12}, 1);
  d.set(c, "iFontBold", int64_t{-1}, 2);
  d.set(c, "iFontItalic", int64_t{-1}, 2);
  d.set(c, "iFontUnderline", int64_t{-1}, 3);
  d.set(c, "iFontStrikeThru", int64_t{-1}, 3);
  d.setPicture(c, "iPicture", p.bitmap, 1);
  d.setPicture(c, "iPicture", p.icon, 2);
  d.set(c, "iPictureWidth", int64_t{20}, 3);
  d.set(c, "iPictureHeight", int64_t{300}, 3);
  // The refused metafile still leaves an entry numbered 4 without a picture, the last empty
  // holding in pictureTableAtTeardown.
  d.setPicture(c, "iPicture", p.metafile, 4);
  for (const char *property :
       {"iFontName", "iFontSize", "iFontBold", "iFontItalic", "iFontUnderline", "iFontStrikeThru",
        "iPicture", "iPictureWidth", "iPictureHeight"}) {
    d.get(c, property, 1);
    // No step sets entry 9, so this reads a number that is missing from the tables.
    d.get(c, property, 9);
  }

  for (const char *text : {"Apples", "Bread", "Carrots", "Milk"})
    d.call(c, "AddItem", {std::string(text)});
  d.call(c, "AddItem", {std::string("First"), int64_t{0}});
  d.call(c, "AddItem", {std::string("Beyond"), int64_t{99}});
  // With "First" inserted at 0, item 1 is now "Apples"; it is replaced by a short text and then by
  // one of 300 characters.
  d.set(c, "ItemText", std::string("Butter"), 1);
  d.set(c, "ItemText", std::string(300, 'x'), 1);
  d.set(c, "ItemChecked", int64_t{-1}, 2);
  d.set(c, "ItemData", int64_t{70000}, 2);
  d.set(c, "ItemForeColor", int64_t{0xFF}, 3);
  d.set(c, "ItemBackColor", int64_t{0xFF00}, 3);
  d.set(c, "ItemFontIndex", int64_t{1}, 0);
  // Font entry 7 was not set up above, so the item names a font that the table lacks. Picture
  // entry 3, used below, has a size but no picture.
  d.set(c, "ItemFontIndex", int64_t{7}, 1);
  d.set(c, "ItemPictureIndex", int64_t{1}, 0);
  d.set(c, "ItemPictureIndex", int64_t{2}, 1);
  d.set(c, "ItemPictureIndex", int64_t{3}, 2);
  // At most six items have been added, so 99 is past the end here and in the reads and the removal
  // that follow.
  d.set(c, "ItemChecked", int64_t{0}, 99);
  for (const char *property : {"ItemText", "ItemChecked", "ItemData", "ItemForeColor",
                               "ItemBackColor", "ItemFontIndex", "ItemPictureIndex"}) {
    d.get(c, property, 2);
    d.get(c, property, 99);
  }
  d.set(c, "ListIndex", int64_t{1});
  d.set(c, "TopIndex", int64_t{0});
  d.set(c, "ListIndex", int64_t{99});
  for (const char *property : {"ListCount", "ListIndex", "TopIndex"})
    d.get(c, property);
  env.pumpMessages();

  // The standard font reaches the control as WM_SETFONT.
  d.set(c, "FontName", std::string("Times New Roman"));
  d.set(c, "FontSize", 12.0);
  d.set(c, "FontBold", int64_t{0});
  env.pumpMessages();

  key(env, VK_SPACE);
  key(env, VK_DOWN);
  key(env, VK_RETURN);
  click(env, c.hwnd(), 0, false);
  click(env, c.hwnd(), 2, true);
  d.get(c, "ItemChecked", 0);
  d.get(c, "ItemChecked", 2);

  // Dragged with its icon, whose pixels are saved under it and put back.
  d.setPicture(c, "DragIcon", p.icon);
  d.set(c, "DragMode", int64_t{1});
  drag(env, c.hwnd());
  d.set(c, "DragMode", int64_t{0});

  d.call(c, "Refresh", {});
  d.call(c, "Move", {int64_t{60}, int64_t{60}, int64_t{2400}, int64_t{1800}});
  env.pumpMessages();
  d.call(c, "RemoveItem", {int64_t{0}});
  d.call(c, "RemoveItem", {int64_t{99}});
  // Clearing takes the items but not the table entries. The two items added next mean that the
  // control is destroyed with a list that is not empty, one of them using picture entry 1.
  d.call(c, "Clear", {});
  d.call(c, "AddItem", {std::string("Last")});
  d.call(c, "AddItem", {std::string("Very last")});
  d.set(c, "ItemPictureIndex", int64_t{1}, 1);
  env.pumpMessages();
}

// The design environment: sample items, the property sheet, the name copy,
// saving, the About box and help.
void designTime(Driver &d, vbhost::Environment &env, vbhost::Control &c) {
  c.form().show();
  env.pumpMessages();
  d.record("sheet LeftMargin", c.sheetSet("LeftMargin", int64_t{5}).number);
  d.record("sheet CtlName", c.sheetSet("CtlName", std::string("Renamed")).number);
  // This result and the next are row counts, not error numbers.
  d.record("sheet rows", static_cast<int>(c.sheet().size()));
  d.record("saved rows", static_cast<int>(c.savedProperties().size()));
  env.pumpMessages();

  int boxes = 0;
  // Closes the About box from inside, since openPropertyPopup is still running while the box is
  // up. The handler returns false until the active window has the expected title, then counts the
  // box and presses Enter.
  win16::setIdleHandler([&boxes] {
    char text[64] = {};
    GetWindowText(GetActiveWindow(), text, sizeof(text));
    if (std::string(text) != "About Quindle")
      return false;
    ++boxes;
    win16::keyEvent(VK_RETURN, true);
    win16::keyEvent(VK_RETURN, false);
    return true;
  });
  d.record("About", c.openPropertyPopup("(About)").number);
  // The handler refers to the local counter, so it must be gone before this function returns.
  win16::setIdleHandler(nullptr);
  // A box that cannot be made is documented to show nothing.
  d.record("About box shown", boxes == 1 ? 0 : kNothingShown);
  c.help(1, 28);
  c.help(2, 7);
  c.help(3, 0);
  d.record("host help requests", static_cast<int>(env.hostHelpRequests().size()));
}

// A measure that met a failure stored less until the next relayout, as
// documented; one more relayout, with nothing failing, and what is left
// wrong stays wrong.
std::string settledInvariants(vbhost::Control &c, const ListBaseline &baseline) {
  // Setting LeftMargin to the value it already has brings about the relayout without changing the
  // control's settings.
  platform::FaultPlan::suspend(true);
  Value margin;
  c.get("LeftMargin", margin);
  c.set("LeftMargin", margin);
  platform::FaultPlan::suspend(false);
  // Without keys the check ends before it counts blocks, so the baseline has no influence on the
  // answer here.
  return listInvariants(c, baseline, nullptr);
}

} // namespace

std::vector<Holding> fontTableAtTeardown(vbhost::Mode mode) {
  if (mode == vbhost::Mode::Design)
    return {};
  // Font entries 1 to 3 each own one font.
  return {{1, 0, 0}, {1, 0, 0}, {1, 0, 0}};
}

std::vector<Holding> pictureTableAtTeardown(vbhost::Mode mode) {
  if (mode == vbhost::Mode::Design)
    return {};
  // Entries 1 to 4 in order: the bitmap counts as a GDI object and a picture reference, the icon
  // as an icon and a reference, and the last two own nothing.
  return {{1, 0, 1}, {0, 1, 1}, {0, 0, 0}, {0, 0, 0}};
}

Outcome runScenario(vbhost::Mode mode) {
  Outcome outcome;
  Driver d(outcome);
  {
    // Declared before the host so that the pictures outlive it; both are gone at the closing
    // brace, before the calls are counted.
    Pictures pictures;
    vbhost::Environment::Options options;
    options.mode = mode;
    std::unique_ptr<vbhost::Environment> env = vbhost::Environment::start(options);
    // Steps that have no Basic error number record 0 for success and 1 for failure.
    d.record("start host", env ? 0 : 1);
    if (env) {
      std::string why;
      const bool loaded = env->loadLibrary(builtModulePath("QUINDLE.VBX"), &why);
      d.record("load QUINDLE.VBX", loaded ? 0 : 1);
      vbhost::Form *form = loaded ? env->createForm("Form1", 4800, 3600) : nullptr;
      if (loaded)
        d.record("create form", form ? 0 : 1);
      if (form) {
        if (mode == vbhost::Mode::Run)
          loadPictures(d, pictures);
        vbhost::Status status;
        vbhost::Control *c = form->addControl("Quindle", "Quindle1", 120, 120, 3000, 2400, &status);
        d.record("add control", status.number);
        if (c) {
          const ListBaseline baseline = takeBaseline(*c);
          if (mode == vbhost::Mode::Run)
            runTime(d, *env, *c, pictures);
          else
            designTime(d, *env, *c);
          outcome.invariants = settledInvariants(*c, baseline);
        }
        // Must be read directly before the form is destroyed, as it separates the locks of the run
        // from those of the teardown: with 500 calls here, call 503 is the third lock of the
        // teardown. This is also reached when the control could not be added.
        outcome.locksBeforeTeardown = platform::FaultPlan::calls(platform::FaultPoint::GlobalLock);
        outcome.reachedTeardown = true;
        env->destroyForm(form);
      }
    }
    env.reset();
  }
  // The index is the numeric value of the failure point, and the counts include the calls made
  // during teardown.
  for (size_t i = 0; i < outcome.calls.size(); ++i)
    outcome.calls[i] = platform::FaultPlan::calls(static_cast<platform::FaultPoint>(i));
  return outcome;
}

} // namespace reliability
