// A form file as read: the form, its controls with their property lines,
// and the Basic code after the form block.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quindle {

// A property's value as written in the file.
struct PropertyText {
  // Key: a menu's shortcut as the host writes it, bare (^N, {F1}, +{DEL}).
  enum class Kind { Number, Text, SideFile, Key } kind = Kind::Number;
  double number = 0;
  bool integral = true;
  std::string text;    // Text, Key; SideFile: the side file's name
  uint32_t offset = 0; // SideFile: where the value starts in it
};

struct PropertyLine {
  std::string name;
  PropertyText value;
  int line = 0;
};

struct ControlBlock {
  std::string className;
  std::string name;
  int line = 0;
  std::vector<PropertyLine> properties;                    // in file order
  std::vector<ControlBlock> children;                      // nested Begin ... End blocks
  const PropertyLine *find(const std::string &name) const; // case-insensitive
};

// A line of a block whose class no library has (a placeholder's, a
// stand-in's) that the control does not take: kept, to be saved back.
struct KeptLine {
  enum class Kind { Bare, Text, SideFile } kind = Kind::Bare;
  std::string name;
  std::string text; // Bare: as the value is written; Text: the text; SideFile: the entry's bytes
};

// A line the host cannot apply: loading goes on without it.
struct LoadWarning {
  int line = 0;
  std::string subject; // "Quindle1.TextAlign", "Quindle1", "Form1.Colour"
  std::string reason;
};

struct FormFile {
  std::string file; // the name messages give
  std::string name = "Form1";
  bool mdi = false;                     // Begin MDIForm: the MDI parent form
  std::vector<PropertyLine> properties; // the form's own
  std::vector<ControlBlock> controls;
  std::vector<LoadWarning> warnings; // what the reader left out (a block's after its lines)
  std::string code;                  // the Basic after the form block
  int codeLine = 1;                  // the file line where code starts
  const PropertyLine *find(const std::string &name) const;
};

// A side file's name as the host writes it in a value, without quotes: a
// name with an extension and no spaces, quotes or drive.
bool bareFileName(const std::string &name);

} // namespace quindle
