// Makes the live form from a form file: the form, each control at its place
// and size (controls inside a container made inside it), and the saved
// values restored as the host restores them, the pictures before the other
// values. A line the host cannot apply is a warning and is left out.
#pragma once

#include <string>
#include <vector>

#include "environment.h"
#include "form_file.h"
#include "form_reader.h"
#include "picture_store.h"

namespace quindle {

// Adds a warning for each line it leaves out; throws basic::SourceError only
// when the form itself cannot be made. Fills loaded.settings.
vbhost::Form &buildForm(LoadedForm &loaded, vbhost::Environment &environment,
                        PictureStore &pictures, const std::string &folder,
                        std::vector<LoadWarning> &warnings);

} // namespace quindle
