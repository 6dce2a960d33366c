#include "cli.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace quindle {

const char *const kUsage =
    "usage: quindle run FORM.frm [--input \"EVENT; ...\"] [--list] [--screenshot FILE.png] "
    "[--dpi 96|120]\n"
    "              [--window [--scale N]]\n"
    "       quindle design FORM.frm [--set [CTL.]NAME=VALUE]... [--sheet] [--about FILE.png]\n"
    "              [--help KIND:INDEX] [--list] [--screenshot FILE.png] [--save OUT.frm] "
    "[--dpi 96|120]\n"
    "              [--window [--scale N]]\n";

namespace {

const char *const kKeyNames[] = {"SPACE", "ENTER", "ESC",  "TAB",  "UP",  "DOWN", "LEFT",
                                 "RIGHT", "PGUP",  "PGDN", "HOME", "END", "F1"};

bool parseItem(const std::string &text, int &item) {
  if (text.empty() || text.size() > 5)
    return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)))
      return false;
  item = std::atoi(text.c_str());
  return item <= 32767;
}

bool knownKey(std::string &name) {
  for (char &c : name)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
    return true;
  for (const char *k : kKeyNames)
    if (name == k)
      return true;
  return false;
}

} // namespace

bool parseInput(const std::string &text, std::vector<InputEvent> &events, std::string &error) {
  std::stringstream all(text);
  std::string one;
  while (std::getline(all, one, ';')) {
    std::stringstream words(one);
    std::string verb, arg, extra;
    words >> verb >> arg >> extra;
    if (verb.empty())
      continue;
    InputEvent e;
    bool ok = !arg.empty() && extra.empty();
    if (verb == "click" || verb == "dblclick") {
      e.kind = verb == "click" ? InputEvent::Kind::Click : InputEvent::Kind::DblClick;
      ok = ok && parseItem(arg, e.item);
    } else if (verb == "key") {
      e.kind = InputEvent::Kind::Key;
      e.name = arg;
      ok = ok && knownKey(e.name);
    } else if (verb == "focus") {
      e.kind = InputEvent::Kind::Focus;
      e.name = arg;
    } else {
      ok = false;
    }
    if (!ok) {
      error = "bad input event '" + one.substr(0, 60) + "'";
      return false;
    }
    events.push_back(e);
  }
  return true;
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
  struct Option {
    const char *name;
    bool takesValue;
    bool design, run;
    Action::Kind kind;
  };
  static const Option options[] = {
      {"--set", true, true, false, Action::Kind::Set},
      {"--sheet", false, true, false, Action::Kind::Sheet},
      {"--about", true, true, false, Action::Kind::About},
      {"--help", true, true, false, Action::Kind::Help},
      {"--list", false, true, true, Action::Kind::List},
      {"--screenshot", true, true, true, Action::Kind::Screenshot},
      {"--save", true, true, false, Action::Kind::Save},
  };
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
    if (a == "--dpi" || a == "--input" || a == "--scale") {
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
        error = "--input is for run mode";
        return std::nullopt;
      } else if (!parseInput(v, cl.input, error)) {
        return std::nullopt;
      }
      continue;
    }
    const Option *found = nullptr;
    for (const auto &o : options)
      if (a == o.name)
        found = &o;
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
