// Dialogs run as a program runs them: DialogBoxParam with a dialog procedure
// of the test's own, while a script of user actions plays, one step each
// time the modal loop waits for input.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "accounted_test.h"
#include "desktop.h"
#include "windows.h"

inline std::string binFolder() {
  return std::string(QUINDLE_TEST_OUTPUT) + "/../bin";
}

// A step the user takes while the dialog waits; it sees the dialog window.
using Step = std::function<void(HWND dialog)>;

inline void pressKey(UINT key) {
  win16::keyEvent(key, true);
  win16::keyEvent(key, false);
}
inline Step press(UINT key) {
  return [key](HWND) { pressKey(key); };
}
inline Step pressShifted(UINT key) {
  return [key](HWND) {
    win16::keyEvent(VK_SHIFT, true);
    pressKey(key);
    win16::keyEvent(VK_SHIFT, false);
  };
}
inline void clickScreen(int x, int y) {
  win16::mouseMove(x, y);
  win16::mouseButton(x, y, true);
  win16::mouseButton(x, y, false);
}
inline Step clickControl(int id) {
  return [id](HWND dialog) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, id), &r);
    clickScreen((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  };
}
inline Step post(UINT msg, WPARAM wParam) {
  return [msg, wParam](HWND dialog) { PostMessage(dialog, msg, wParam, 0); };
}

// What the test's dialog procedure saw.
struct DialogLog {
  HWND dialog = 0;
  LPARAM initParam = 0;
  HWND initFocusCandidate = 0; // wParam of WM_INITDIALOG
  std::vector<WPARAM> commands;
  BOOL answerInit = TRUE;
  int focusOnInit = 0; // a control to give the focus itself, answering FALSE
};

class DialogTest : public AccountedTest {
protected:
  void SetUp() override {
    AccountedTest::SetUp();
    log() = DialogLog{};
    quindle_ = LoadLibrary((binFolder() + "/QUINDLE.VBX").c_str());
    ASSERT_GE(quindle_, 32) << "QUINDLE.VBX did not load";
    dialogs_ = LoadLibrary((binFolder() + "/DIALOGS.DLL").c_str());
    ASSERT_GE(dialogs_, 32) << "DIALOGS.DLL did not load";
  }
  void TearDown() override {
    win16::setIdleHandler(nullptr);
    if (dialogs_ >= 32)
      FreeLibrary(dialogs_);
    if (quindle_ >= 32)
      FreeLibrary(quindle_);
    AccountedTest::TearDown();
  }

  static DialogLog &log() {
    static DialogLog l;
    return l;
  }

  // Ends the dialog with 100 + the command's identifier.
  static BOOL CALLBACK recordingProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_INITDIALOG:
      log().dialog = hDlg;
      log().initParam = lParam;
      log().initFocusCandidate = wParam;
      if (log().focusOnInit)
        SetFocus(GetDlgItem(hDlg, log().focusOnInit));
      return log().answerInit;
    case WM_COMMAND:
      log().commands.push_back(wParam);
      EndDialog(hDlg, 100 + wParam);
      return TRUE;
    default: return FALSE;
    }
  }

  // Runs the dialog with the steps; after the last the loop is told nobody
  // is left, so a dialog the steps do not end cannot hang the test.
  int run(HINSTANCE module, LPCSTR name, std::vector<Step> steps, LPARAM param = 0,
          HWND owner = 0) {
    size_t next = 0;
    win16::setIdleHandler([&]() {
      if (next >= steps.size() || !log().dialog)
        return false;
      steps[next++](log().dialog);
      return true;
    });
    int result = DialogBoxParam(module, name, owner, recordingProc, param);
    win16::setIdleHandler(nullptr);
    return result;
  }

  HINSTANCE quindle_ = 0;
  HINSTANCE dialogs_ = 0;
};
