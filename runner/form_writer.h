// Writes a form in the host's text format, with pictures, and texts no form
// line can hold (a line break, a line too long), in a binary side file as the
// host keeps them: each entry a 32-bit little-endian length and the bytes
// (a picture file's, or the text's), referenced as FORM.FRX:OFFSET.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "environment.h"
#include "form_file.h"

namespace quindle {

struct SavedControl {
  std::string className;
  std::string name;
  std::vector<std::pair<std::string, vbhost::Value>> values;
  // The DT_ type of each value, as the host writes it: colours in
  // hexadecimal, Booleans with their name. Values beyond it are plain.
  std::vector<int> dataTypes = {};
  std::vector<SavedControl> children = {}; // the controls it holds (a Frame's)
  std::vector<KeptLine> kept = {};         // a placeholder's lines, written as read
};

struct SavedForm {
  std::string name;
  bool mdi = false; // an MDIForm
  std::string caption;
  int clientWidth = 0, clientHeight = 0; // twips
  // The form's other lines (its window's place, LinkTopic, ...), kept as read.
  std::vector<std::pair<std::string, vbhost::Value>> otherValues = {};
  std::vector<SavedControl> controls;
  std::string code; // the Basic, written after the form block as it was
};

struct WrittenForm {
  std::string text;
  std::string sideFile; // empty when no value needed it
};

// pictureBytes gives the file bytes of a picture handle; nothing when it has
// none (the form is then refused, with the property named in error).
std::optional<WrittenForm>
writeForm(const SavedForm &form, const std::string &sideFileName,
          const std::function<std::optional<std::string>(HPIC)> &pictureBytes, std::string &error);

} // namespace quindle
