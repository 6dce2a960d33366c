#include "standard_controls.h"

namespace vbhost {

extern const MODEL LabelModel, CommandButtonModel, CheckBoxModel, TextBoxModel, FrameModel;

const std::vector<const MODEL *> &standardModels() {
  static const std::vector<const MODEL *> models = {&LabelModel, &CommandButtonModel,
                                                    &CheckBoxModel, &TextBoxModel, &FrameModel};
  return models;
}

namespace standard {

LONG byDefault(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp) {
  return VBDefControlProc(hctl, hwnd, msg, wp, lp);
}

void fire(HCTL hctl, USHORT event) {
  VBFireEvent(hctl, event, nullptr);
}

LONG clicks(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LPARAM lp, USHORT click, USHORT dblClick,
            BYTE &afterDouble) {
  switch (msg) {
  case WM_LBUTTONDOWN: afterDouble = 0; break;
  case WM_LBUTTONUP: {
    const LONG r = byDefault(hctl, hwnd, msg, wp, lp);
    if (!afterDouble)
      fire(hctl, click);
    afterDouble = 0;
    return r;
  }
  case WM_LBUTTONDBLCLK: {
    const LONG r = byDefault(hctl, hwnd, msg, wp, lp);
    afterDouble = 1;
    fire(hctl, dblClick);
    return r;
  }
  default: break;
  }
  return byDefault(hctl, hwnd, msg, wp, lp);
}

} // namespace standard
} // namespace vbhost
