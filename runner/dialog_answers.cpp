#include "dialog_answers.h"

#include <cstring>

#include "input_replay.h"

namespace quindle {

namespace {

struct ButtonWord {
  const char *word;
  int id;
};
constexpr ButtonWord kButtons[] = {{"OK", IDOK},       {"CANCEL", IDCANCEL}, {"ABORT", IDABORT},
                                   {"RETRY", IDRETRY}, {"IGNORE", IDIGNORE}, {"YES", IDYES},
                                   {"NO", IDNO}};

std::string className(HWND hwnd) {
  char name[32] = {};
  GetClassName(hwnd, name, sizeof name);
  return name;
}

bool isDialog(HWND hwnd) {
  return hwnd && IsWindowVisible(hwnd) && className(hwnd) == "#32770";
}

std::string textOf(HWND hwnd) {
  char text[256] = {};
  GetWindowText(hwnd, text, sizeof text);
  return text;
}

// A button's label as the user reads it: without its access-key mark.
std::string label(HWND button) {
  std::string shown;
  for (char c : textOf(button))
    if (c != '&')
      shown += c;
  return shown;
}

bool isButton(HWND hwnd) {
  char cls[16] = {};
  GetClassName(hwnd, cls, sizeof cls);
  return strcasecmp(cls, "BUTTON") == 0 && IsWindowVisible(hwnd);
}

// The dialog's buttons that answer it, in its order, for the message that names them.
std::string buttonsOf(HWND dialog) {
  std::string names;
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    const int id = static_cast<int16_t>(GetWindowWord(c, GWW_ID));
    if (isButton(c) && id >= IDOK && id <= IDNO)
      names += (names.empty() ? "" : ", ") + label(c);
  }
  return names;
}

// The dialog's first edit box, where a text answer is typed.
HWND editOf(HWND dialog) {
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
    if (strcasecmp(className(c).c_str(), "EDIT") == 0 && IsWindowVisible(c))
      return c;
  return 0;
}

// A click at the middle of a window, as the mouse gives it.
void clickMiddle(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
  win16::advanceTime(kPauseBetweenEvents);
  win16::mouseMove(x, y);
  win16::mouseButton(x, y, true);
  win16::advanceTime(50);
  win16::mouseButton(x, y, false);
}

// Keys go into the system's queue, for the dialog's loop to take in turn
// (through its keyboard interface: Tab, Enter, Escape, access keys).
void stroke(const KeyStroke &k) {
  const UINT held[] = {static_cast<UINT>(k.ctrl ? VK_CONTROL : 0),
                       static_cast<UINT>(k.shift ? VK_SHIFT : 0)};
  for (UINT h : held)
    if (h)
      win16::keyEvent(h, true);
  win16::keyEvent(k.key, true);
  win16::advanceTime(10);
  win16::keyEvent(k.key, false);
  for (UINT h : held)
    if (h)
      win16::keyEvent(h, false);
}

void typeText(const std::string &text) {
  for (char c : text) {
    KeyStroke k;
    UINT key = 0;
    if (win16::keyForCharacter(static_cast<unsigned char>(c), key, k.shift)) {
      k.key = key;
      stroke(k);
    } else {
      win16::characterEvent(static_cast<unsigned char>(c));
    }
  }
}

bool isForDialog(InputEvent::Kind kind) {
  return kind == InputEvent::Kind::Screenshot || kind == InputEvent::Kind::Answer ||
         kind == InputEvent::Kind::Key || kind == InputEvent::Kind::Type;
}

} // namespace

std::string answerText(const InputEvent &answer) {
  if (!answer.quoted)
    return answer.name;
  std::string quoted = "\"";
  for (char c : answer.text)
    quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

bool DialogAnswers::serve(const std::function<bool()> &user) {
  if (!fault_.empty())
    return false;
  HWND dialog = GetActiveWindow();
  if (!isDialog(dialog))
    return false;
  if (!queued_.empty()) {
    const InputEvent answer = queued_.front();
    queued_.pop_front();
    return give(dialog, answer);
  }
  while (const InputEvent *next = hooks_.peek ? hooks_.peek() : nullptr) {
    const InputEvent e = *next;
    if (!isForDialog(e.kind))
      break;
    hooks_.consume();
    win16::advanceTime(kPauseBetweenEvents);
    switch (e.kind) {
    case InputEvent::Kind::Answer: return give(dialog, e);
    case InputEvent::Kind::Key: stroke(e.key); return true;
    case InputEvent::Kind::Type: typeText(e.text); return true;
    default:
      if (!picture(dialog, e.text))
        return false;
    }
  }
  if (user)
    return user();
  int &given = defaultsGiven_[dialog];
  if (given >= 2)
    return false; // neither Enter nor Escape closes it: the loop gives up
  KeyStroke k;
  k.key = given++ == 0 ? VK_RETURN : VK_ESCAPE;
  stroke(k);
  return true;
}

bool DialogAnswers::give(HWND dialog, const InputEvent &answer) {
  return answer.quoted ? typeAndConfirm(dialog, answer.text) : press(dialog, answer.name);
}

bool DialogAnswers::press(HWND dialog, const std::string &word) {
  for (const ButtonWord &b : kButtons) {
    if (word != b.word)
      continue;
    HWND button = GetDlgItem(dialog, b.id);
    if (!button || !isButton(button))
      break;
    clickMiddle(button);
    return true;
  }
  fault_ = "answer " + word + ": the dialog \"" + textOf(dialog) + "\" has no such button (its " +
           "buttons: " + buttonsOf(dialog) + ")";
  return false;
}

// The text typed into the dialog's edit box (its old text selected first, so
// that typing replaces it), then OK.
bool DialogAnswers::typeAndConfirm(HWND dialog, const std::string &text) {
  HWND edit = editOf(dialog);
  HWND ok = GetDlgItem(dialog, IDOK);
  if (!edit || !ok) {
    InputEvent shown;
    shown.text = text;
    shown.quoted = true;
    fault_ = "answer " + answerText(shown) + ": the dialog \"" + textOf(dialog) +
             "\" takes a button (" + buttonsOf(dialog) + "), not a text";
    return false;
  }
  SetFocus(edit);
  SendMessage(edit, EM_SETSEL, 0, MAKELPARAM(0, 0xFFFF));
  if (text.empty()) {
    KeyStroke erase;
    erase.key = VK_DELETE; // an empty answer clears the box
    stroke(erase);
  }
  typeText(text);
  clickMiddle(ok);
  return true;
}

bool DialogAnswers::picture(HWND dialog, const std::string &path) {
  auto pixels = win16::captureWindow(dialog);
  if (pixels && win16::savePng(*pixels,
                               RECT{0, 0, static_cast<int16_t>(pixels->width()),
                                    static_cast<int16_t>(pixels->height())},
                               path))
    return true;
  fault_ = "cannot write " + path;
  cannotWrite_ = true;
  return false;
}

std::vector<std::string> DialogAnswers::untaken() const {
  std::vector<std::string> left;
  for (const InputEvent &a : queued_)
    left.push_back("answer " + answerText(a));
  return left;
}

} // namespace quindle
