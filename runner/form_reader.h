// Reads the host's text form format: VERSION, the form block with its
// property lines and nested control blocks, then Basic code. A pure function
// of the bytes and the file's name; faults are SourceErrors naming the line.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "form_file.h"
#include "parser.h"

namespace vbhost {
class Control;
}

namespace quindle {

FormFile readForm(const std::string &bytes, const std::string &file);

// The form's own values as loading found them.
struct FormSettings {
  std::string caption;                         // the form's name when none is given
  int clientWidth = 4800, clientHeight = 3600; // twips
  uint32_t backColor = 0x80000005;             // the window colour
};

// A form with its code parsed: what `run` and `design` start from.
struct LoadedForm {
  FormFile form;
  basic::Program program;
  FormSettings settings; // filled when the form is made
  // Filled when the form is made: the lines its placeholders and stand-ins
  // do not take, by control, saved back with them.
  std::map<const vbhost::Control *, std::vector<KeptLine>> kept = {};
};
// codeAsWarnings: code that does not compile is a load warning, and the form
// has no program (the design environment opens it; the code is checked when
// the program runs).
LoadedForm loadForm(const std::string &bytes, const std::string &file, bool codeAsWarnings = false);

// The names a form's code may use for its objects: the form's, its
// controls' at every level, Me, and the form's own properties and methods.
std::vector<std::string> formObjectNames(const FormFile &form);

} // namespace quindle
