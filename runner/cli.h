// The command line of `quindle`: the mode, the form, and what to do with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "key_names.h"

namespace quindle {

struct InputEvent {
  enum class Kind {
    Click,
    DblClick,
    Key,
    Type,
    Focus,
    Wheel,
    Drag,
    Wait,
    Answer,
    Screenshot,
    Menu
  } kind = Kind::Click;
  int item = -1;         // Click, DblClick, Drag: the item; -1: the middle of the control
  int notches = 0;       // Wheel: negative upward
  long milliseconds = 0; // Wait: 0 to 2,147,483,647
  std::string name; // Key: its name; Click, DblClick ("" the focused list), Focus, Drag: a control
  KeyStroke key;    // Key: the key, with Shift and Ctrl
  std::string text; // Type, Answer "TEXT": the characters; Screenshot: the file
  bool quoted = false;           // Answer: a text (in text) rather than a button (in name)
  std::string target;            // Drag: the control (or form) it is dropped on
  std::vector<std::string> path; // Menu: the captions from the bar down, or one Menu's name
};

// A design-mode step, done in the order given (run mode does --list, then
// --screenshot).
struct Action {
  enum class Kind {
    Set,
    Sheet,
    About,
    Help,
    List,
    Screenshot,
    Screenshots,
    Framed,
    Save
  } kind = Kind::List;
  std::string argument;
};

// --drive X=FOLDER: a drive letter of the program's and the folder it is.
struct DriveMapping {
  char letter = 'C';
  std::string folder;
};

struct CommandLine {
  bool design = false;
  std::string form;
  int dpi = 96;
  bool strict = false; // --strict: a line the host cannot apply refuses the form
  bool window = false; // --window: a live window after the input, until closed
  int scale = 1;       // --scale: screen pixels per form pixel in that window
  std::vector<InputEvent> input;
  std::vector<Action> actions;
  std::vector<DriveMapping> drives; // C: is the form's folder unless given
  uint64_t stepLimit = 0;           // ends the Basic program after so many steps; 0 none
  std::string commandText;          // --command: what Command$ gives, in Windows-1252
  std::string printerFolder;        // --printer: where the printer's pages go; "" nowhere
};

// Parses the arguments after the program's name; nothing, with the reason
// in error, for a command line that is not understood.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string> &args,
                                            std::string &error);
// "click 2; key SPACE; type \"a;b\"; ..." into events (a ; inside quotes is
// text); false with the reason when not understood.
bool parseInput(const std::string &text, std::vector<InputEvent> &events, std::string &error);

// What `quindle -h` prints, and each mode's own usage.
extern const char *const kUsage;
extern const char *const kRunUsage;
extern const char *const kDesignUsage;
// The usage of the command line's mode: run's, design's, else the short one.
const char *modeUsage(const std::vector<std::string> &args);
// The usage a command line asks for (`quindle run -h`, `quindle design
// --help`, `-h` anywhere); null when it asks for none.
const char *usageAskedFor(const std::vector<std::string> &args);

} // namespace quindle
