// The host's Screen and App objects: each property a row of one table, read
// from the platform (the display, the active form and the focus) or kept for
// the run (MousePointer, Title, HelpFile).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "form_session.h"
#include "printer_object.h"
#include "value.h"

namespace quindle {

// Where the program lives as it sees itself: its folder as a DOS path
// ("C:\"), and its name without the extension.
struct ProgramPlace {
  std::string path;
  std::string exeName;
};

class SystemObjects {
public:
  SystemObjects(FormSession &session, ProgramPlace place);

  // "Screen", "App", "Clipboard" or "Printer" for a name of one of them, in any case; "" otherwise.
  static std::string keyOf(const std::string &name);
  static bool isKey(const std::string &key);
  // True for a property that takes an index (Screen.Fonts).
  static bool isPropertyArray(const std::string &object, const std::string &property);

  // 438 for what the object lacks, 383 for what a program may only read.
  basic::Value get(const std::string &object, const std::string &property,
                   std::optional<int> index);
  void set(const std::string &object, const std::string &property, std::optional<int> index,
           const basic::Value &value);
  // A method (Clipboard.SetText); 438 for what the object lacks.
  void call(const std::string &object, const std::string &method,
            const std::vector<basic::Value> &args);

  FormSession &session() { return session_; }
  const ProgramPlace &place() const { return place_; }
  void setPlace(ProgramPlace place); // Title starts as EXEName
  PrinterObject &printer() { return printer_; }
  long mousePointer = 0;
  std::string title, helpFile;

private:
  FormSession &session_;
  ProgramPlace place_;
  PrinterObject printer_;
};

// The faces a device lists (EnumFonts), in the system's order.
std::vector<std::string> fontsOf(HDC dc);

} // namespace quindle
