// What the evaluator asks of the world outside Basic: the form's objects and
// their properties and methods, pictures, and the message pump. The runner
// gives the host's; tests may give their own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "send_keys.h"
#include "value.h"

namespace basic {

// A graphics method as its statement gives it: Cls, PSet, Line, Circle or
// Scale on a form, or the function Point. What is left out stays empty.
struct GraphicsCall {
  struct Point {
    double x = 0, y = 0;
    bool step = false; // relative: to CurrentX and CurrentY, or to Line's first point
  };
  std::string method;
  std::optional<Point> first;  // Line: its start; PSet, Circle, Point: the point; Scale: a corner
  std::optional<Point> second; // Line: its end; Scale: the other corner
  std::optional<double> color, radius, start, end, aspect;
  bool box = false, fill = false; // Line: B, BF
};

// One piece of a Print statement, as an object that draws text lays it out:
// a value's text, ',' (the next zone), Tab(n), Spc(n), or the end of the line.
struct PrintPiece {
  enum class Kind { Text, Zone, Tab, Spaces, EndLine } kind = Kind::Text;
  std::string text; // Text
  int count = 0;    // Tab: the column; Spaces: how many
};

class ObjectModel {
public:
  virtual ~ObjectModel() = default;
  // True for the name of a control or form the program can use.
  virtual bool hasObject(const std::string &name) const = 0;
  // The key of the object a name gives in the code of a form instance
  // (scope; "" in a module): a control of that form, then a form; "" when
  // no object has the name. Properties, methods and Is take keys.
  virtual std::string objectKey(const std::string &name, const std::string &scope) const {
    (void)scope;
    return hasObject(name) ? name : "";
  }
  // A control of a form given by its key (FORM.CONTROL, FORM!CONTROL); ""
  // when the form has none of that name.
  virtual std::string memberKey(const std::string &form, const std::string &member) const {
    (void)form;
    (void)member;
    return "";
  }
  // True when the object (a form instance's key) has a property or method of
  // that name, which its own code may write bare (Caption, Move).
  virtual bool hasMember(const std::string &key, const std::string &name) const {
    (void)key;
    (void)name;
    return false;
  }
  // A new instance of a form (New Form1): its key; 13 for a name that is no form.
  virtual std::string newObject(const std::string &className) {
    (void)className;
    raise(13);
  }
  // Load and Unload of a form by its key; other objects are error 424 (Load)
  // or 361 (Unload) here.
  virtual void loadObject(const std::string &key) {
    (void)key;
    raise(424);
  }
  virtual void unloadObject(const std::string &key) {
    (void)key;
    raise(361);
  }
  // The key of a member of a control array given by the array's key and an
  // index: 340 when no member has the index, 341 for one outside 0 to
  // 32767 (-1), 343 for a control that is no array.
  virtual std::string elementKey(const std::string &array, int index) const {
    (void)array;
    (void)index;
    raise(343);
  }
  // Load CTL(i) and Unload CTL(i) of a control array given by its key.
  virtual void loadMember(const std::string &array, int index) {
    (void)array;
    (void)index;
    raise(361);
  }
  virtual void unloadMember(const std::string &array, int index) {
    (void)array;
    (void)index;
    raise(361);
  }
  // The class of an object ("Quindle", "Form"), as TypeOf tests it.
  virtual std::string className(const std::string &object) const {
    (void)object;
    return "";
  }
  // The property an object's name stands for used as a value (Text1 = "x"
  // sets Text1.Text); "" when it has none.
  virtual std::string valueProperty(const std::string &object) const {
    (void)object;
    return "";
  }
  // Each raises a BasicError with the host's number and message on failure.
  virtual Value getProperty(const std::string &object, const std::string &property,
                            std::optional<int> index) = 0;
  virtual void setProperty(const std::string &object, const std::string &property,
                           std::optional<int> index, const Value &value) = 0;
  virtual void callMethod(const std::string &object, const std::string &method,
                          const std::vector<Value> &args) = 0;
  // A graphics method on an object ("" for the form the code belongs to);
  // Point answers the colour there (-1 outside), the others nothing.
  virtual Value graphics(const std::string &object, const GraphicsCall &call) {
    (void)object;
    (void)call;
    raise(438);
  }
  // Print on an object that draws text (a form): its pieces drawn at its
  // current point. With loaded false (a bare Print in a form's code) a form
  // that is not loaded is left so and nothing is drawn.
  virtual void print(const std::string &object, const std::vector<PrintPiece> &pieces,
                     bool loaded) {
    (void)object;
    (void)pieces;
    (void)loaded;
    raise(438);
  }
  // TextWidth (height false) or TextHeight of a text on that object ("" for
  // the form in front), in its scale.
  virtual Value textExtent(const std::string &object, bool height, const std::string &text) {
    (void)object;
    (void)height;
    (void)text;
    raise(438);
  }
  // The picture in a file: its host path (LoadPicture finds it on the
  // program's drives), or without drives a name beside the form.
  virtual Value loadPicture(const std::string &path) = 0;
  // SavePicture: the picture of that handle to a file (its host path).
  virtual void savePicture(int handle, const std::string &path) {
    (void)handle;
    (void)path;
    raise(438);
  }
  virtual void doEvents() = 0;
  // SendKeys: the keys to the control that has the focus, each processed in turn.
  // wait: each key is processed before the next and before the call returns;
  // else they wait in the input queue until the program yields.
  virtual void sendKeys(const std::vector<SentKey> &keys, bool wait) { (void)keys, (void)wait; }
  // AppActivate: the shown window of that title (any case; else the first
  // whose title begins with it) comes to the front; false when none has it.
  virtual bool activateWindow(const std::string &title) {
    (void)title;
    return false;
  }
  // MsgBox: shows the message box (title none: the program's) and answers
  // the button chosen, 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes,
  // 7 No. With no screen to show it on, the default button's answer: the
  // low digit of buttons chooses the set, 256 or 512 the second or third
  // button as the default (the first when the set has no such button).
  virtual int messageBox(const std::string &text, long buttons,
                         const std::optional<std::string> &title) {
    (void)text;
    (void)title;
    static const int kSets[][3] = {{1, 0, 0}, {1, 2, 0}, {3, 4, 5},
                                   {6, 7, 2}, {6, 7, 0}, {4, 2, 0}};
    const long set = buttons & 7;
    const int *choices = kSets[set < 6 ? set : 0];
    const long wanted = (buttons >> 8) & 3;
    return wanted < 3 && choices[wanted] ? choices[wanted] : choices[0];
  }
  // InputBox: the host's dialog asking for a line of text (title none: the
  // program's; place: its top-left corner in twips of the screen, none for
  // the host's own place). The text on OK, "" on Cancel; with no screen to
  // show it on, the default text.
  virtual std::string inputBox(const std::string &prompt, const std::optional<std::string> &title,
                               const std::string &text,
                               const std::optional<std::pair<int, int>> &place) {
    (void)prompt;
    (void)title;
    (void)place;
    return text;
  }
  // The host's message for an error number ("" when it has none).
  virtual std::string errorMessage(int number) const = 0;
};

} // namespace basic
