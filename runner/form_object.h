// A form as Basic sees it: its properties and methods by name, on a loaded
// instance of the session. The window holds what it shows (Caption, place
// and size, Visible, Enabled, BackColor); the rest are values of the
// instance, first from the form file's lines.
#pragma once

#include <string>
#include <vector>

#include "form_file.h"
#include "form_session.h"

namespace quindle {

// Every property and method a form's code may write bare (Caption, Move).
const std::vector<const char *> &formMemberNames();
bool isFormMember(const std::string &name);
// A property whose form-file line the instance keeps as its first value.
bool isStoredFormProperty(const std::string &name);

// The values a new instance starts with, from the form file's lines.
FormValues initialFormValues(const FormFile &file);
// Gives the form's window what it does with them: the drawing properties
// to its graphics (ForeColor, AutoRedraw), KeyPreview, the frame (as
// applyFormFrame), WindowState.
void applyStoredValues(FormInstance &form);
// The frame BorderStyle, ControlBox, MinButton and MaxButton give the form
// (a BorderStyle outside 0 to 3 is the sizable frame).
void applyFormFrame(vbhost::Form &form, FormValues &values);
// Gives the form's graphics its Font properties, for the text methods.
void applyFormFont(FormInstance &form);

// Each raises the host's error: 438 for what a form does not have, 382 for
// what a running program may not set, 380 for a value out of range.
basic::Value formProperty(FormSession &session, FormInstance &form, const std::string &name);
void setFormProperty(FormSession &session, FormInstance &form, const std::string &name,
                     const basic::Value &value);
void callFormMethod(FormSession &session, FormInstance &form, const std::string &name,
                    const std::vector<basic::Value> &args);

// A form whose file says MDIChild = True: it lives inside the project's MDI form.
bool isMdiChildForm(const FormFile &file);

// A drawing property's value by its Basic type: colours Long, positions and
// the scale Single, the rest Integer.
basic::Value graphicsValue(const std::string &name, double value);

// Twips per pixel of the display: 15 at 96 dpi, 12 at 120.
int twipsPerPixel();

} // namespace quindle
