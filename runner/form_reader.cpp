#include "form_reader.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "code_page.h"
#include "form_object.h"
#include "lexer.h"
#include "names.h"
#include "words.h"

namespace quindle {

namespace {

constexpr size_t kMaxNameLength = 40;
constexpr int kMaxControls = 254;
constexpr int kMaxDepth = 16; // a control inside a control inside ...

// The form's own lines the loader takes beside the values a form instance
// keeps (BorderStyle, Tag, ...); all but the caption, the back colour and
// the client size are read and left to the host's defaults.
const char *const kFormProperties[] = {
    "BackColor", "Caption", "ClientHeight", "ClientWidth", "ClientLeft",  "ClientTop", "Height",
    "Width",     "Left",    "Top",          "LinkTopic",   "ScaleHeight", "ScaleWidth"};

using platform::sameName;

template <typename Lines> const PropertyLine *findIn(const Lines &lines, const std::string &name) {
  for (const auto &p : lines)
    if (sameName(p.name, name))
      return &p;
  return nullptr;
}

class FormReader {
public:
  FormReader(const std::string &bytes, const std::string &file) : bytes_(bytes) {
    form_.file = file;
    // A DOS editor may end a text file with the end-of-file mark.
    if (!bytes_.empty() && bytes_.back() == '\x1A')
      bytes_.remove_suffix(1);
  }

  FormFile read() {
    if (bytes_.empty()) {
      line_ = 1;
      fail("expected VERSION 2.00 on the first line");
    }
    if (binary()) {
      line_ = 1;
      fail("the form is saved in the host's binary format; open it in the host and save it "
           "as text (Save File As with Save as Text checked)");
    }
    std::string first = nextLine();
    if (!startsWithWord(first, "VERSION"))
      fail("expected VERSION 2.00 on the first line");
    std::string begin = nextLine();
    std::vector<std::string> words = wordsOf(begin);
    if (words.size() != 3 || !sameName(words[0], "Begin") ||
        !(sameName(words[1], "Form") || sameName(words[1], "MDIForm")))
      fail("expected Begin Form NAME");
    form_.mdi = sameName(words[1], "MDIForm");
    form_.name = checkedName(words[2]);
    formBody();
    form_.codeLine = line_ + 1;
    form_.code = std::string(bytes_.substr(pos_));
    return std::move(form_);
  }

private:
  // A text form starts with its VERSION line; a form whose first bytes are
  // not text (a zero byte, or another control character than a line end, a
  // tab or the end-of-file mark) is the host's binary format.
  bool binary() const {
    if (startsWithWord(std::string(bytes_.substr(0, 16)), "VERSION"))
      return false;
    for (size_t i = 0; i < bytes_.size() && i < 64; ++i) {
      const auto c = static_cast<unsigned char>(bytes_[i]);
      if (c < 0x20 && c != '\t' && c != '\r' && c != '\n' && c != 0x1A)
        return true;
    }
    return false;
  }

  [[noreturn]] void fail(const std::string &message) {
    throw basic::SourceError{form_.file, line_, message};
  }

  std::string nextLine() {
    if (pos_ >= bytes_.size()) {
      ++line_;
      fail("the form block has no End");
    }
    size_t end = bytes_.find('\n', pos_);
    if (end == std::string::npos)
      end = bytes_.size();
    std::string text(bytes_.substr(pos_, end - pos_));
    pos_ = end < bytes_.size() ? end + 1 : end; // a last line may have no newline
    ++line_;
    // CR LF is the line's end, as the host writes it: the CR is not counted.
    if (!text.empty() && text.back() == '\r')
      text.pop_back();
    if (text.size() > basic::kMaxLineLength)
      fail("line too long (more than " + std::to_string(basic::kMaxLineLength) + " characters)");
    for (char c : text)
      if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
        fail("invalid character in the form block");
    return text;
  }

  static std::string trim(const std::string &s) {
    size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos)
      return "";
    size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
  }
  static bool startsWithWord(const std::string &s, const char *word) {
    std::vector<std::string> words = wordsOf(s);
    return !words.empty() && sameName(words[0], word);
  }

  std::string checkedName(const std::string &name) {
    bool ok = !name.empty() && name.size() <= kMaxNameLength &&
              std::isalpha(static_cast<unsigned char>(name[0]));
    for (char c : name)
      ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (!ok)
      fail("invalid name '" + name.substr(0, kMaxNameLength) + "'");
    return name;
  }

  // The next line of a block that is not blank; false at the block's End.
  bool nextInBlock(std::string &text) {
    do
      text = trim(nextLine());
    while (text.empty());
    return !sameName(text, "End");
  }

  void warn(int line, const std::string &subject, const std::string &reason) {
    form_.warnings.push_back({line, subject, reason});
  }

  void formBody() {
    for (std::string text; nextInBlock(text);) {
      if (startsWithWord(text, "Begin")) {
        bool kept = false;
        ControlBlock control = controlBlock(text, 1, kept);
        if (kept)
          form_.controls.push_back(std::move(control));
        continue;
      }
      PropertyLine p = propertyLine(text);
      bool known = false;
      for (const char *name : kFormProperties)
        known = known || sameName(p.name, name);
      known = known || isStoredFormProperty(p.name);
      if (!known)
        warn(p.line, form_.name + "." + p.name, "not a property of a form");
      else if (findIn(form_.properties, p.name))
        warn(p.line, form_.name + "." + p.name, "given twice; this line is left out");
      else
        form_.properties.push_back(std::move(p));
    }
  }

  // Blocks of one name are the members of a control array, each with an
  // Index of its own (0 to 32767) and all of one class; any other block
  // whose name is taken is not made. The name is taken after the block's own
  // lines (where its Index is), before the blocks it holds: of a control and
  // one inside it of the same name, the inner one is left out.
  enum class Admission { Made, FormsName, NameTaken, IndexTaken, OtherClass };
  struct Taken {
    std::string className;
    std::set<int> indexes; // empty: a control that is no member
  };
  static int indexOf(const ControlBlock &control) {
    const PropertyLine *p = control.find("Index");
    if (!p || p->value.kind != PropertyText::Kind::Number || !p->value.integral ||
        p->value.number < 0 || p->value.number > 32767)
      return -1;
    return static_cast<int>(p->value.number);
  }
  Admission admission(const ControlBlock &control) {
    if (sameName(control.name, form_.name))
      return Admission::FormsName;
    const int index = indexOf(control);
    auto [it, added] = names_.try_emplace(lowered(control.name), Taken{control.className, {}});
    Taken &taken = it->second;
    if (added) {
      if (index >= 0)
        taken.indexes.insert(index);
      return Admission::Made;
    }
    if (index < 0 || taken.indexes.empty())
      return Admission::NameTaken;
    if (!sameName(taken.className, control.className))
      return Admission::OtherClass;
    return taken.indexes.insert(index).second ? Admission::Made : Admission::IndexTaken;
  }
  void warnLeftOut(const ControlBlock &control, Admission why) {
    static const char *const reasons[] = {
        "", "the form has this name",
        "a second control of this name without Index (every member needs one)",
        "a second member of its control array with this Index",
        "a member of a control array of another class"};
    warn(control.line, control.name,
         std::string(reasons[static_cast<int>(why)]) + "; the control is left out");
  }

  static std::string lowered(std::string s) {
    for (char &c : s)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }

  // The block is read whole; `kept` says whether its control is made.
  ControlBlock controlBlock(const std::string &begin, int depth, bool &kept) {
    std::vector<std::string> words = wordsOf(begin);
    if (words.size() != 3)
      fail("expected Begin CLASS NAME");
    if (++controlCount_ > kMaxControls)
      fail("too many controls (a form holds at most " + std::to_string(kMaxControls) + ")");
    if (depth > kMaxDepth)
      fail("controls nested too deeply (at most " + std::to_string(kMaxDepth) + " levels)");
    ControlBlock control;
    control.className = checkedName(words[1]);
    control.name = checkedName(words[2]);
    control.line = line_;
    std::optional<Admission> admitted;
    for (std::string text; nextInBlock(text);) {
      if (startsWithWord(text, "Begin")) {
        if (!admitted)
          admitted = admission(control);
        bool childKept = false;
        ControlBlock child = controlBlock(text, depth + 1, childKept);
        if (childKept)
          control.children.push_back(std::move(child));
        continue;
      }
      PropertyLine p = propertyLine(text);
      if (control.find(p.name))
        warn(p.line, control.name + "." + p.name, "given twice; this line is left out");
      else
        control.properties.push_back(std::move(p));
    }
    if (!admitted)
      admitted = admission(control);
    kept = *admitted == Admission::Made;
    if (!kept)
      warnLeftOut(control, *admitted);
    return control;
  }

  PropertyLine propertyLine(const std::string &text) {
    size_t eq = text.find('=');
    if (eq == std::string::npos)
      fail("expected NAME = VALUE");
    PropertyLine p;
    p.line = line_;
    p.name = trim(text.substr(0, eq));
    checkedName(p.name);
    std::string v = trim(text.substr(eq + 1));
    // The host writes a comment after some values: `Enabled = 0 'False`.
    if (!v.empty() && v[0] != '"' && v.find('\'') != std::string::npos)
      v = trim(v.substr(0, v.find('\'')));
    p.value = value(v);
    return p;
  }

  PropertyText value(const std::string &s) {
    PropertyText v;
    if (s.empty())
      fail("missing value");
    if (s[0] == '"') {
      size_t i = 1;
      std::string text;
      for (;;) {
        if (i >= s.size())
          fail("unterminated string");
        if (s[i] == '"') {
          if (i + 1 < s.size() && s[i + 1] == '"') {
            text += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        text += s[i++];
      }
      v.kind = PropertyText::Kind::Text;
      v.text = text;
      if (i == s.size())
        return v;
      // "FORM.frx":OFFSET, a value kept in the side file.
      std::string rest = s.substr(i);
      if (rest.size() < 2 || rest[0] != ':' || rest.size() > 9)
        fail("unexpected text after the value");
      return sideFileValue(text, rest.substr(1));
    }
    // The host writes a side file's name bare: FORM.FRX:0000.
    if (const size_t colon = s.rfind(':'); colon != std::string::npos && colon > 0 &&
                                           s.size() - colon >= 2 && s.size() - colon <= 9 &&
                                           bareFileName(s.substr(0, colon)))
      return sideFileValue(s.substr(0, colon), s.substr(colon + 1));
    if (shortcut(s)) {
      v.kind = PropertyText::Kind::Key;
      v.text = s;
      return v;
    }
    if (sameName(s, "True") || sameName(s, "False")) {
      v.number = sameName(s, "True") ? -1 : 0;
      return v;
    }
    double d = 0;
    // Colours and other values may be written in hexadecimal (&H...&).
    if (!basic::parseNumeric(s, d) &&
        !(s.size() > 3 && s.back() == '&' && basic::parseNumeric(s.substr(0, s.size() - 1), d)))
      fail("bad value " + s.substr(0, 40));
    if (s.rfind("&H", 0) == 0 || s.rfind("&h", 0) == 0) {
      // &H00FF00FF& is a 32-bit unsigned colour
      std::string digits = s.substr(2);
      if (!digits.empty() && digits.back() == '&')
        digits.pop_back();
      d = static_cast<double>(std::strtoul(digits.c_str(), nullptr, 16));
      if (digits.size() <= 4 && s.back() != '&')
        d = static_cast<int16_t>(static_cast<uint16_t>(d));
    }
    v.number = d;
    // Only whole numbers a 64-bit integer holds are integral (1E+300 is not).
    v.integral =
        d >= -9.2e18 && d <= 9.2e18 && d == std::trunc(d) && s.find('.') == std::string::npos;
    return v;
  }

  PropertyText sideFileValue(const std::string &file, const std::string &hex) {
    uint32_t offset = 0;
    for (char digit : hex) {
      if (!std::isxdigit(static_cast<unsigned char>(digit)))
        fail("bad side file offset " + hex);
      char c = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
      offset = offset * 16 + static_cast<uint32_t>(c <= '9' ? c - '0' : c - 'A' + 10);
    }
    PropertyText v;
    v.kind = PropertyText::Kind::SideFile;
    v.text = file;
    v.offset = offset;
    return v;
  }

  // A menu's shortcut: modifiers (^ Ctrl, + Shift, % Alt), then a letter or
  // a key's name in braces: ^N, {F1}, ^{F12}, +{DEL}, %{BKSP}.
  static bool shortcut(const std::string &s) {
    size_t i = 0;
    while (i < s.size() && i < 3 && (s[i] == '^' || s[i] == '+' || s[i] == '%'))
      ++i;
    if (i < s.size() && s[i] == '{') {
      const size_t close = s.find('}', i);
      if (close != s.size() - 1 || close - i < 2 || close - i > 8)
        return false;
      for (size_t j = i + 1; j < close; ++j)
        if (!std::isalnum(static_cast<unsigned char>(s[j])))
          return false;
      return true;
    }
    return i > 0 && i + 1 == s.size() && std::isalnum(static_cast<unsigned char>(s[i]));
  }

  std::string_view bytes_;
  size_t pos_ = 0;
  int line_ = 0;
  int controlCount_ = 0;
  std::map<std::string, Taken> names_; // by lower-case name, every level
  FormFile form_;
};

} // namespace

bool bareFileName(const std::string &s) {
  if (s.empty() || s.find('.') == std::string::npos || s.front() == '.')
    return false;
  for (char c : s)
    if (c == ' ' || c == '"' || c == '\'' || c == ':' || c == '\t')
      return false;
  return true;
}

const PropertyLine *ControlBlock::find(const std::string &n) const {
  return findIn(properties, n);
}
const PropertyLine *FormFile::find(const std::string &n) const {
  return findIn(properties, n);
}

namespace {

// The names of controls at every level, a Frame's own included.
void collectNames(const std::vector<ControlBlock> &controls, std::vector<std::string> &names) {
  for (const auto &c : controls) {
    names.push_back(c.name);
    collectNames(c.children, names);
  }
}

} // namespace

FormFile readForm(const std::string &bytes, const std::string &file) {
  // A form is Windows-1252; one that starts with UTF-8's byte-order mark is
  // UTF-8, and each of its characters must have a Windows-1252 byte.
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") != 0)
    return FormReader(bytes, file).read();
  std::string text, why;
  size_t bad = 0;
  if (!basic::windows1252FromUtf8(bytes.substr(3), text, bad, why))
    throw basic::SourceError{
        file, 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + 3 + bad, '\n')),
        why + " (the form starts with UTF-8's byte-order mark)"};
  return FormReader(text, file).read();
}

std::vector<std::string> formObjectNames(const FormFile &form) {
  std::vector<std::string> names{form.name, "Me"};
  collectNames(form.controls, names);
  for (const char *member : formMemberNames())
    names.push_back(member);
  return names;
}

LoadedForm loadForm(const std::string &bytes, const std::string &file, bool codeAsWarnings) {
  FormFile form = readForm(bytes, file);
  try {
    basic::Program program =
        basic::parseProgram(form.code, file, form.codeLine, formObjectNames(form));
    return {std::move(form), std::move(program), {}};
  } catch (const basic::SourceError &e) {
    if (!codeAsWarnings)
      throw;
    form.warnings.push_back({e.line, form.name + " code", e.message});
    basic::Program none;
    none.file = file;
    return {std::move(form), std::move(none), {}};
  }
}

} // namespace quindle
