// Makes the live form from a form file: the form, each control at its place
// and size, and its property lines applied as the property sheet applies
// edits, the two check pictures before the other values.
#pragma once

#include <string>

#include "environment.h"
#include "form_file.h"
#include "picture_store.h"

namespace quindle {

// Throws basic::SourceError naming the line of a value the host refuses, a
// picture that cannot be loaded or a control that cannot be made.
vbhost::Form &buildForm(const FormFile &file, vbhost::Environment &environment,
                        PictureStore &pictures, const std::string &folder);

// The form's client size in twips and caption as the file gives them.
int formClientWidth(const FormFile &file);
int formClientHeight(const FormFile &file);
std::string formCaption(const FormFile &file);

// A value from --set or a form line, made into what the host expects for a
// property of the given DT_ type. Pictures are loaded relative to folder.
vbhost::Value hostValueFor(int dataType, const PropertyText &text, PictureStore &pictures,
                           const std::string &folder, vbhost::Status &status);

} // namespace quindle
