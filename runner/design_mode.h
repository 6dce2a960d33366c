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
#include "window/live_window.h"

namespace quindle {

int runDesign(const CommandLine &command, const LoadedForm &loaded,
              vbhost::Environment &environment, vbhost::Form &form, PictureStore &pictures,
              std::ostream &out, std::ostream &err, LiveWindow *window = nullptr);

// A --set text for a property of the given DT_ type, as the property sheet
// reads what is typed into it.
vbhost::Value sheetValue(int dataType, const std::string &text, PictureStore &pictures,
                         vbhost::Status &status);

} // namespace quindle
