#include "cli.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "code_page.h"

namespace quindle {

namespace {

bool parseItem(const std::string &text, int &item) {
  if (text.empty() || text.size() > 5)
    return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
  item = std::atoi(text.c_str());
  return item <= 32767;
}

// Wheel notches: -32767 to 32767, negative upward.
bool parseNotches(const std::string &text, int &notches) {
  const bool negative = !text.empty() && text[0] == '-';
  int magnitude = 0;
  if (!parseItem(negative ? text.substr(1) : text, magnitude))
    return false;
  notches = negative ? -magnitude : magnitude;
  return true;
}

// A wait: 0 to 2,147,483,647 milliseconds, digits only.
bool parseMilliseconds(const std::string &text, long &milliseconds) {
  if (text.empty() || text.size() > 10 || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      }))
    return false;
  const long long value = std::atoll(text.c_str());
  milliseconds = static_cast<long>(value);
  return value <= 2147483647LL;
}

// The events of --input, split at each ; that is not inside quotes.
std::vector<std::string> splitEvents(const std::string &text) {
  std::vector<std::string> events(1);
  bool quoted = false;
  for (char c : text) {
    if (c == '"')
      quoted = !quoted;
    if (c == ';' && !quoted)
      events.emplace_back();
    else
      events.back() += c;
  }
  return events;
}

// "TEXT" with "" for a quote inside it; false when it is not one quoted text.
bool parseQuoted(const std::string &s, std::string &text) {
  const size_t open = s.find_first_not_of(" \t");
  const size_t close = s.find_last_not_of(" \t");
  if (open == std::string::npos || open == close || s[open] != '"' || s[close] != '"')
    return false;
  text.clear();
  for (size_t i = open + 1; i < close; ++i) {
    if (s[i] == '"') {
      if (i + 1 >= close || s[i + 1] != '"')
        return false;
      ++i;
    }
    text += s[i];
  }
  return true;
}

// drag CTL [N] to CTL2
bool parseDrag(std::stringstream &words, InputEvent &e) {
  std::vector<std::string> rest;
  for (std::string w; rest.size() <= 4 && words >> w;)
    rest.push_back(w);
  e.kind = InputEvent::Kind::Drag;
  e.item = -1;
  if (rest.size() == 4 && !parseItem(rest[1], e.item))
    return false;
  if (rest.size() < 3 || rest.size() > 4 || rest[rest.size() - 2] != "to")
    return false;
  e.name = rest.front();
  e.target = rest.back();
  return true;
}

// answer YES|NO|OK|CANCEL|RETRY|IGNORE|ABORT, in any case (made upper case).
bool isButtonAnswer(std::string &word) {
  for (char &c : word)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const char *b : {"OK", "CANCEL", "ABORT", "RETRY", "IGNORE", "YES", "NO"})
    if (word == b)
      return true;
  return false;
}

// menu WORD ... : captions (a quoted one may hold spaces) or one Menu's name.
bool parseMenuPath(const std::string &rest, InputEvent &e) {
  constexpr size_t kMostSteps = 8;
  e.kind = InputEvent::Kind::Menu;
  for (size_t i = 0; i < rest.size();) {
    if (rest[i] == ' ' || rest[i] == '\t') {
      ++i;
      continue;
    }
    std::string step;
    if (rest[i] == '"') {
      const size_t close = rest.find('"', i + 1);
      if (close == std::string::npos)
        return false;
      step = rest.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      const size_t end = rest.find_first_of(" \t", i);
      step = rest.substr(i, end == std::string::npos ? std::string::npos : end - i);
      i = end == std::string::npos ? rest.size() : end;
    }
    e.path.push_back(step);
  }
  return !e.path.empty() && e.path.size() <= kMostSteps;
}

bool parseEvent(const std::string &one, InputEvent &e) {
  std::stringstream words(one);
  std::string verb, first, second, extra;
  words >> verb;
  if (verb == "drag")
    return parseDrag(words, e);
  if (verb == "menu")
    return parseMenuPath(one.substr(one.find("menu") + 4), e);
  if (verb == "answer" || verb == "type") {
    e.kind = verb == "answer" ? InputEvent::Kind::Answer : InputEvent::Kind::Type;
    // The command line is UTF-8; what the keyboard types is the form's code page.
    const std::string rest = one.substr(one.find(verb) + verb.size());
    std::string typed, why;
    size_t bad = 0;
    e.quoted = parseQuoted(rest, typed);
    if (e.quoted)
      return basic::windows1252FromUtf8(typed, e.text, bad, why);
    words >> e.name >> extra;
    return e.kind == InputEvent::Kind::Answer && extra.empty() && isButtonAnswer(e.name);
  }
  words >> first >> second >> extra;
  if (first.empty() || !extra.empty())
    return false;
  if (verb == "click" || verb == "dblclick") {
    e.kind = verb == "click" ? InputEvent::Kind::Click : InputEvent::Kind::DblClick;
    if (parseItem(first, e.item))
      return second.empty();
    e.name = first; // a control: its middle, or an item of it
    return second.empty() || parseItem(second, e.item);
  }
  if (!second.empty())
    return false;
  if (verb == "key") {
    e.kind = InputEvent::Kind::Key;
    e.name = first;
    for (char &c : e.name)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return parseKeyName(first, e.key);
  }
  if (verb == "focus") {
    e.kind = InputEvent::Kind::Focus;
    e.name = first;
    return true;
  }
  if (verb == "wheel") {
    e.kind = InputEvent::Kind::Wheel;
    return parseNotches(first, e.notches);
  }
  if (verb == "screenshot") {
    e.kind = InputEvent::Kind::Screenshot;
    e.text = first;
    return true;
  }
  if (verb == "wait") {
    e.kind = InputEvent::Kind::Wait;
    return parseMilliseconds(first, e.milliseconds);
  }
  return false;
}

// The options that add a step, each for design mode, run mode or both.
struct Option {
  const char *name;
  bool takesValue;
  bool design, run;
  Action::Kind kind;
};
constexpr Option kOptions[] = {
    {"--set", true, true, false, Action::Kind::Set},
    {"--sheet", false, true, false, Action::Kind::Sheet},
    {"--about", true, true, false, Action::Kind::About},
    {"--help", true, true, false, Action::Kind::Help},
    {"--list", false, true, true, Action::Kind::List},
    {"--screenshot", true, true, true, Action::Kind::Screenshot},
    {"--screenshots", true, true, true, Action::Kind::Screenshots},
    {"--framed", true, true, true, Action::Kind::Framed},
    {"--save", true, true, false, Action::Kind::Save},
};

const Option *optionNamed(const std::string &name) {
  for (const auto &o : kOptions)
    if (name == o.name)
      return &o;
  return nullptr;
}

// --dpi N, --input "EVENTS", --scale N, --command ARGS, --drive X=FOLDER,
// --printer DIR: the options that set one of the command's values from the
// word after them.
bool isSetting(const std::string &name) {
  return name == "--dpi" || name == "--input" || name == "--scale" || name == "--command" ||
         name == "--drive" || name == "--printer";
}

// A folder the printer's pages can be written into.
bool printerFolder(const std::string &folder, std::string &error) {
  struct stat st {};
  if (stat(folder.c_str(), &st) != 0) {
    error = "--printer " + folder + ": " + std::strerror(errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    error = "--printer " + folder + ": not a folder";
    return false;
  }
  if (access(folder.c_str(), W_OK | X_OK) != 0) {
    error = "--printer " + folder + ": " + std::strerror(errno);
    return false;
  }
  return true;
}

// X=FOLDER, a letter not given before.
bool parseDrive(const std::string &text, std::vector<DriveMapping> &drives, std::string &error) {
  char letter =
      text.empty() ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (text.size() < 3 || letter < 'A' || letter > 'Z' || text[1] != '=') {
    error = "--drive must be LETTER=FOLDER";
    return false;
  }
  for (const DriveMapping &d : drives)
    if (d.letter == letter) {
      error = std::string("--drive ") + letter + ": given twice";
      return false;
    }
  drives.push_back({letter, text.substr(2)});
  return true;
}

} // namespace

bool parseInput(const std::string &text, std::vector<InputEvent> &events, std::string &error) {
  for (const std::string &one : splitEvents(text)) {
    if (one.find_first_not_of(" \t") == std::string::npos)
      continue;
    InputEvent e;
    if (!parseEvent(one, e)) {
      error = "bad input event '" + one.substr(0, 60) + "'";
      return false;
    }
    events.push_back(e);
  }
  return true;
}

const char *modeUsage(const std::vector<std::string> &args) {
  const std::string mode = args.empty() ? "" : args[0];
  return mode == "run" ? kRunUsage : mode == "design" ? kDesignUsage : kUsage;
}

const char *usageAskedFor(const std::vector<std::string> &args) {
  if (args.empty())
    return nullptr;
  const std::string &mode = args[0];
  if (mode == "help" || mode == "--help" || mode == "-h")
    return kUsage;
  const char *usage = modeUsage(args);
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string &a = args[i];
    if (a == "-h")
      return usage;
    // --help asks for the usage where no help request can be meant: in place
    // of the form, in run mode, or with nothing after it.
    if (a == "--help" && (i == 1 || mode != "design" || i + 1 == args.size()))
      return usage;
    if (const Option *o = optionNamed(a); isSetting(a) || (o && o->takesValue))
      ++i; // its value is no option
  }
  return nullptr;
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string> &args,
                                            std::string &error) {
  if (args.empty() || (args[0] != "run" && args[0] != "design")) {
    error = args.empty() ? "no command given" : "unknown command '" + args[0].substr(0, 60) + "'";
    return std::nullopt;
  }
  if (args.size() < 2) {
    error = "no form file given";
    return std::nullopt;
  }
  CommandLine cl;
  cl.design = args[0] == "design";
  cl.form = args[1];
  for (size_t i = 2; i < args.size(); ++i) {
    const std::string &a = args[i];
    bool hasValue = i + 1 < args.size();
    if (a == "--window") {
      cl.window = true;
      continue;
    }
    if (a == "--strict") {
      cl.strict = true;
      continue;
    }
    if (isSetting(a)) {
      if (!hasValue) {
        error = a + " needs a value";
        return std::nullopt;
      }
      const std::string &v = args[++i];
      if (a == "--dpi") {
        if (v != "96" && v != "120") {
          error = "--dpi must be 96 or 120";
          return std::nullopt;
        }
        cl.dpi = std::atoi(v.c_str());
      } else if (a == "--scale") {
        if (v.size() != 1 || v[0] < '1' || v[0] > '8') {
          error = "--scale must be a whole number from 1 to 8";
          return std::nullopt;
        }
        cl.scale = v[0] - '0';
      } else if (cl.design) {
        error = a + " is for run mode";
        return std::nullopt;
      } else if (a == "--command") {
        size_t bad = 0;
        std::string why;
        if (!basic::windows1252FromUtf8(v, cl.commandText, bad, why)) {
          error = "--command: " + why;
          return std::nullopt;
        }
      } else if (a == "--drive") {
        if (!parseDrive(v, cl.drives, error))
          return std::nullopt;
      } else if (a == "--printer") {
        if (!printerFolder(v, error))
          return std::nullopt;
        cl.printerFolder = v;
      } else if (!parseInput(v, cl.input, error)) {
        return std::nullopt;
      }
      continue;
    }
    const Option *found = optionNamed(a);
    if (!found) {
      error = "unknown option '" + a.substr(0, 60) + "'";
      return std::nullopt;
    }
    if (!(cl.design ? found->design : found->run)) {
      error = a + " is for design mode";
      return std::nullopt;
    }
    Action action{found->kind, ""};
    if (found->kind == Action::Kind::Sheet && hasValue && !args[i + 1].empty() &&
        args[i + 1][0] != '-') {
      action.argument = args[++i]; // the control whose sheet is shown
    } else if (found->takesValue) {
      if (!hasValue) {
        error = a + " needs a value";
        return std::nullopt;
      }
      action.argument = args[++i];
    }
    cl.actions.push_back(action);
  }
  if (cl.scale != 1 && !cl.window) {
    error = "--scale is for --window";
    return std::nullopt;
  }
  if (!cl.design) {
    // Run mode lists before it takes the screenshot, whatever the order given.
    std::stable_sort(cl.actions.begin(), cl.actions.end(), [](const Action &x, const Action &y) {
      return x.kind == Action::Kind::List && y.kind != Action::Kind::List;
    });
  }
  return cl;
}

} // namespace quindle
