// The host's own controls, beside the ones libraries register: Label,
// CommandButton, CheckBox, TextBox and Frame, each a model on a system
// window class (STATIC, BUTTON, EDIT) with its own control procedure.
#pragma once

#include <vector>

#include "vbapi.h"

namespace vbhost {

const std::vector<const MODEL *> &standardModels();

// What the models share.
namespace standard {

// The control procedure's answer after the host's default processing.
LONG byDefault(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp);
// Fires an event that has no parameters.
void fire(HCTL hctl, USHORT event);
// Click on a button release, DblClick on a double click, with the mouse
// events in the order the host raises them: MouseDown, MouseUp, Click,
// DblClick, MouseUp. `afterDouble` is a byte of the control's record.
LONG clicks(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp, USHORT click, USHORT dblClick,
            BYTE &afterDouble);

} // namespace standard
} // namespace vbhost
