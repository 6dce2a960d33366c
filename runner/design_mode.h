// `quindle design`: the property sheet's edits, the sheet itself, the About
// box, F1 help, the list, the screenshot and saving, in the order given;
// then the live window (--window), where F1 asks the control's help and F4
// opens the About box.
#pragma once

#include <ostream>

#include "cli.h"
#include "environment.h"
#include "form_reader.h"
#include "picture_store.h"
#include "project_loader.h"
#include "window/live_window.h"

namespace quindle {

// A form of the program open in the design environment.
struct DesignForm {
  LoadedForm *loaded = nullptr;
  vbhost::Form *form = nullptr;
  std::string path;     // its file, as this system names it
  bool changed = false; // an edit of the property sheet changed it
};

// forms: every form of the project, in its order; main: the start-up form's.
int runDesign(const CommandLine &command, const LoadedProject &project,
              std::vector<DesignForm> &forms, size_t main, vbhost::Environment &environment,
              PictureStore &pictures, std::ostream &out, std::ostream &err,
              LiveWindow *window = nullptr);

// A --set text for a property of the given DT_ type, as the property sheet
// reads what is typed into it.
vbhost::Value sheetValue(int dataType, const std::string &text, PictureStore &pictures,
                         vbhost::Status &status);

} // namespace quindle
