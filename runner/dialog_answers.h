// The user's side of the dialogs a program opens (MsgBox, InputBox, the
// common dialogs): each is a modal dialog of the platform, whose loop asks
// this, while it waits, for what the user does. The answer given by an
// `answer` event before the action that opened it comes first; then the
// input's next events while they are for the dialog: `key` and `type` (to
// its focused control), `screenshot` (a picture of the dialog), `answer`
// (given now); then the live window's user; else the default button, as
// Enter gives it (Escape after it when Enter left the dialog open, as a file
// dialog refusing its empty name does).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cli.h"
#include "desktop.h"
#include "windows.h"

namespace quindle {

class DialogAnswers {
public:
  struct Hooks {
    std::function<const InputEvent *()> peek; // the input's next event; null at its end
    std::function<void()> consume;            // that event is taken
  };
  explicit DialogAnswers(Hooks hooks) : hooks_(std::move(hooks)) {}

  // An `answer` event of the input: for the next dialog that opens.
  void queue(const InputEvent &answer) { queued_.push_back(answer); }
  // A modal loop waits: acts on the dialog in front, as the user would;
  // user (when given) is the live window's, asked when the input has
  // nothing for the dialog. False when there is nothing to do (no dialog),
  // or the answer cannot be given (fault() says why; the program should end).
  bool serve(const std::function<bool()> &user);

  // The answers no dialog took, as written in the input.
  std::vector<std::string> untaken() const;
  const std::string &fault() const { return fault_; }
  bool faultIsOutput() const { return cannotWrite_; } // a picture that could not be written

private:
  bool give(HWND dialog, const InputEvent &answer);
  bool press(HWND dialog, const std::string &button);
  bool typeAndConfirm(HWND dialog, const std::string &text);
  bool picture(HWND dialog, const std::string &path);

  Hooks hooks_;
  std::deque<InputEvent> queued_;
  std::map<HWND, int> defaultsGiven_; // per dialog: Enter, then Escape, then give up
  std::string fault_;
  bool cannotWrite_ = false;
};

// Sets the desktop's idle handler (what a modal loop asks while it waits)
// for as long as it lives.
class IdleScope {
public:
  explicit IdleScope(win16::IdleHandler handler) { win16::setIdleHandler(std::move(handler)); }
  ~IdleScope() { win16::setIdleHandler(nullptr); }
  IdleScope(const IdleScope &) = delete;
  IdleScope &operator=(const IdleScope &) = delete;
};

// The answer as the input writes it: YES, or "TEXT".
std::string answerText(const InputEvent &answer);

} // namespace quindle
