/*
 * Compiles a script by recursive descent: the constructor tokenizes the whole text, run() reads
 * statements until the End token, and the statement methods consume their own tokens and add
 * finished resources to one shared list. Numbers, coordinates and styles are read by small
 * expression methods that work on the same token position. A #define changes the constants for the
 * statements after it, so order in the script matters. Names given as text become numbers only
 * after the last statement, when the numbers in use are known. An error is thrown and ends the
 * whole compilation.
 */
#include "parser.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "constants.h"
#include "dialog_resource.h"
#include "file_formats.h"
#include "lexer.h"
#include "name_table.h"

namespace rc16 {
namespace {

using Kind = Token::Kind;

std::string upper(std::string s) {
  for (char &c : s)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A style expression: bits to set, and bits NOT removes from the defaults.
struct StyleValue {
  uint32_t set = 0;
  uint32_t removed = 0;
  // Removal comes last, so a removed bit is cleared whether it came from the defaults or from set:
  // 0x50010000 with 0x00010000 removed gives 0x50000000.
  uint32_t applyTo(uint32_t defaults) const { return (defaults | set) & ~removed; }
};

const std::set<std::string> kLoadOptions = {"PRELOAD",     "LOADONCALL", "FIXED", "MOVEABLE",
                                            "DISCARDABLE", "PURE",       "IMPURE"};

class Compiler {
public:
  Compiler(const std::string &source, const std::string &baseDir, std::vector<std::string> *files)
      : tokens_(tokenize(source)), baseDir_(baseDir), files_(files) {}

  std::vector<Resource> run() {
    while (peek().kind != Kind::End)
      statement();
    numberNamedResources();
    return std::move(resources_);
  }

private:
  // ------------------------------------------------------------ token access
  const Token &peek() const { return tokens_[pos_]; }
  // Never moves past the End token, so peek() always has a token to look at. The reference stays
  // valid because the token list does not change after construction.
  const Token &take() {
    const Token &t = tokens_[pos_];
    if (t.kind != Kind::End)
      ++pos_;
    return t;
  }
  // Reports the line of the next unread token; code that must blame a token already taken throws
  // ScriptError itself.
  [[noreturn]] void fail(const std::string &what) const { throw ScriptError(peek().line, what); }
  bool isPunct(const char *p) const { return peek().kind == Kind::Punct && peek().text == p; }
  bool isWord(const char *w) const { return peek().kind == Kind::Name && upper(peek().text) == w; }
  void expectComma() {
    if (!isPunct(","))
      fail("',' expected");
    take();
  }
  std::string text() {
    if (peek().kind != Kind::Text)
      fail("quoted text expected");
    return take().text;
  }

  // ------------------------------------------------------------- expressions
  StyleValue styleTerm() {
    if (isWord("NOT")) {
      take();
      StyleValue v = styleTerm();
      return {0, v.set};
    }
    return {number(), 0};
  }
  StyleValue style() {
    StyleValue v = styleTerm();
    while (isPunct("|")) {
      take();
      StyleValue next = styleTerm();
      v.set = (v.set & ~next.removed) | next.set;
      v.removed = (v.removed | next.removed) & ~next.set;
    }
    return v;
  }
  // A minus sign covers only the term after it, so -1 + 3 is 2. Negative values are held as 32-bit
  // two's complement: -1 is 0xFFFFFFFF.
  uint32_t numberTerm() {
    if (isPunct("-")) {
      take();
      return 0u - numberTerm();
    }
    if (isPunct("(")) {
      take();
      uint32_t v = number();
      if (!isPunct(")"))
        fail("')' expected");
      take();
      return v;
    }
    if (peek().kind == Kind::Number)
      return take().number;
    if (peek().kind == Kind::Name) {
      auto v = constants_.find(peek().text);
      if (!v)
        fail("unknown name '" + peek().text + "'");
      take();
      return *v;
    }
    fail("number expected");
  }
  // Works from left to right with | and + at equal rank: 1 | 1 + 1 gives 2, where C would give 3.
  // Sums wrap at 32 bits.
  uint32_t number() {
    uint32_t v = numberTerm();
    while (isPunct("|") || isPunct("+")) {
      bool isOr = take().text == "|";
      uint32_t next = numberTerm();
      v = isOr ? (v | next) : v + next;
    }
    return v;
  }
  // Also reads control ids. Signed and unsigned 16-bit spellings are both accepted, so 65535 and
  // -1 store the same bits, while 65536 and -32769 are refused.
  int16_t coordinate() {
    auto v = static_cast<int32_t>(number());
    if (v < -32768 || v > 65535)
      fail("value does not fit 16 bits");
    return static_cast<int16_t>(v);
  }

  // -------------------------------------------------------------- statements
  void statement() {
    if (peek().kind == Kind::Directive)
      return directive(take());
    ResourceId name = resourceName();
    if (peek().kind != Kind::Name)
      fail("resource type expected");
    std::string type = upper(take().text);
    while (peek().kind == Kind::Name && kLoadOptions.count(upper(peek().text)))
      take();
    if (type == "BITMAP")
      add(kTypeBitmap, name, bitmapResource(load(text())));
    else if (type == "ICON")
      icon(name, load(text()));
    else if (type == "DIALOG")
      dialog(name);
    else
      throw ScriptError(tokens_[pos_ - 1].line, "unknown resource type " + type);
  }

  void directive(const Token &t) {
    std::string line = t.text;
    std::string word;
    size_t i = 1;
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i])))
      ++i;
    while (i < line.size() && std::isalpha(static_cast<unsigned char>(line[i])))
      word += line[i++];
    std::string rest = line.substr(i);
    // When the rest is blank, a search that finds nothing returns npos: the first erase then
    // clears the string, and npos + 1 wraps to 0 in the second.
    rest.erase(0, rest.find_first_not_of(" \t"));
    rest.erase(rest.find_last_not_of(" \t\r") + 1);
    if (word == "include") {
      std::string inner = upper(rest);
      if (inner != "<WINDOWS.H>" && inner != "\"WINDOWS.H\"")
        throw ScriptError(t.line, "only <windows.h> can be included");
    } else if (word == "define") {
      size_t space = rest.find_first_of(" \t");
      if (space == std::string::npos)
        throw ScriptError(t.line, "#define needs a name and a value");
      std::string name = rest.substr(0, space);
      std::vector<Token> valueTokens = tokenize(rest.substr(space));
      // The constants are copied into sub before the new name is defined, so a value can use
      // earlier names: with A as 5, A + 1 gives 6. A comment after the value is already gone,
      // dropped by tokenize().
      Compiler sub(valueTokens, constants_);
      constants_.define(name, sub.number());
      if (sub.peek().kind != Kind::End)
        throw ScriptError(t.line, "#define value is not a number");
    } else {
      throw ScriptError(t.line, "unknown directive #" + word);
    }
  }

  // For #define values: a compiler over a token list sharing our names.
  Compiler(std::vector<Token> tokens, const Constants &constants)
      : tokens_(std::move(tokens)), constants_(constants) {}

  // A bare word that is a known constant becomes its number; another word, or a quoted text,
  // becomes a name in capitals, so names differing only in case are the same.
  ResourceId resourceName() {
    if (peek().kind == Kind::Number)
      return numberedName(take().number);
    if (peek().kind == Kind::Text)
      return {0, upper(take().text)};
    if (peek().kind == Kind::Name) {
      if (auto v = constants_.find(peek().text)) {
        take();
        return numberedName(*v);
      }
      return {0, upper(take().text)};
    }
    fail("resource name expected");
  }
  ResourceId numberedName(uint32_t n) {
    if (n == 0 || n > 0x7FFF)
      fail("resource numbers are 1 to 32767");
    return {static_cast<uint16_t>(n), ""};
  }

  std::vector<uint8_t> load(const std::string &file) {
    std::string path = file;
    // An absolute path, or a script without a folder, keeps the name as written; otherwise "a.bmp"
    // with the folder "res" is opened as "res/a.bmp".
    if (!path.empty() && path[0] != '/' && !baseDir_.empty())
      path = baseDir_ + "/" + path;
    if (files_)
      files_->push_back(path);
    return readFile(path);
  }

  // Until the final numbering a text name has number 0, so both fields are compared: the name "1"
  // and the number 1 are different resources.
  void add(uint16_t type, ResourceId name, std::vector<uint8_t> bytes) {
    for (const Resource &r : resources_)
      if (r.type == type && r.name.number == name.number && r.name.text == name.text)
        fail("resource defined twice");
    resources_.push_back({type, std::move(name), std::move(bytes)});
  }

  // The group directory already holds image numbers counted from nextIconImage_, so the loop must
  // hand out the same numbers in the same order. Two icons of 3 and 2 images get 1 to 3 and 4 to
  // 5; only the group carries the script's name.
  void icon(ResourceId name, const std::vector<uint8_t> &file) {
    IconResources icons = iconResources(file, nextIconImage_);
    for (auto &image : icons.images)
      add(kTypeIcon, {nextIconImage_++, ""}, std::move(image));
    add(kTypeGroupIcon, std::move(name), std::move(icons.group));
  }

  // ------------------------------------------------------------------ dialog
  void dialog(ResourceId name) {
    Dialog d;
    d.style = 0x80000000 | 0x00800000 | 0x00080000; // WS_POPUP | WS_BORDER | WS_SYSMENU
    d.x = coordinate();
    expectComma();
    d.y = coordinate();
    expectComma();
    d.cx = coordinate();
    expectComma();
    d.cy = coordinate();
    for (;;) {
      if (isWord("STYLE")) {
        take();
        d.style = style().applyTo(0);
      } else if (isWord("CAPTION")) {
        take();
        d.caption = text();
        d.style |= 0x00C00000; // WS_CAPTION
      } else if (isWord("FONT")) {
        take();
        d.pointSize = static_cast<uint16_t>(number());
        expectComma();
        d.faceName = text();
      } else if (isWord("MENU")) {
        take();
        d.menu = peek().kind == Kind::Text ? take().text : upper(take().text);
      } else if (isWord("CLASS")) {
        take();
        d.className = text();
      } else {
        break;
      }
    }
    // Set after the clauses because a STYLE following FONT would overwrite the bit. It tells
    // Windows that the template holds a point size and a face name.
    if (!d.faceName.empty())
      d.style |= 0x0040; // DS_SETFONT
    if (!isWord("BEGIN") && !isPunct("{"))
      fail("BEGIN expected");
    take();
    while (!isWord("END") && !isPunct("}")) {
      if (peek().kind == Kind::End)
        fail("END expected");
      d.items.push_back(control());
    }
    take();
    add(kTypeDialog, std::move(name), dialogResource(d));
  }

  struct ControlKind {
    const char *keyword;
    uint8_t classByte;
    uint32_t defaults;
  };

  DialogItem control() {
    // The style bits each keyword starts with, on top of kChildVisible: LTEXT gets 0x50020000 and
    // DEFPUSHBUTTON 0x50010001 before the script's own style is applied.
    static const ControlKind kinds[] = {
        {"LTEXT", kClassStatic, 0x00020000 | 0x0000},         // WS_GROUP | SS_LEFT
        {"CTEXT", kClassStatic, 0x00020000 | 0x0001},         // WS_GROUP | SS_CENTER
        {"RTEXT", kClassStatic, 0x00020000 | 0x0002},         // WS_GROUP | SS_RIGHT
        {"PUSHBUTTON", kClassButton, 0x00010000 | 0x0000},    // WS_TABSTOP | BS_PUSHBUTTON
        {"DEFPUSHBUTTON", kClassButton, 0x00010000 | 0x0001}, // WS_TABSTOP | BS_DEFPUSHBUTTON
    };
    constexpr uint32_t kChildVisible = 0x40000000 | 0x10000000;
    if (peek().kind != Kind::Name)
      fail("control statement expected");
    std::string keyword = upper(take().text);
    DialogItem item;
    if (keyword == "ICON") {
      item.predefinedClass = kClassStatic;
      item.text = iconName();
      expectComma();
      item.id = coordinate();
      position(item, false);
      StyleValue extra;
      if (isPunct(",")) {
        take();
        item.cx = coordinate();
        expectComma();
        item.cy = coordinate();
        if (isPunct(",")) {
          take();
          extra = style();
        }
      }
      item.style = extra.applyTo(kChildVisible | 0x0003); // SS_ICON
      return item;
    }
    if (keyword == "CONTROL") {
      item.text = {0, text()};
      expectComma();
      item.id = coordinate();
      expectComma();
      className(item, text());
      expectComma();
      item.style = style().applyTo(kChildVisible);
      position(item, true);
      return item;
    }
    auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                             [&](const ControlKind &k) { return keyword == k.keyword; });
    // The keyword is already taken, so fail() would report the line of the token after it.
    if (kind == std::end(kinds))
      throw ScriptError(tokens_[pos_ - 1].line, "unknown control " + keyword);
    item.predefinedClass = kind->classByte;
    item.text = {0, text()};
    expectComma();
    item.id = coordinate();
    position(item, true);
    StyleValue extra;
    if (isPunct(",")) {
      take();
      extra = style();
    }
    item.style = extra.applyTo(kChildVisible | kind->defaults);
    return item;
  }

  // ", x, y" and, when withSize, ", cx, cy".
  void position(DialogItem &item, bool withSize) {
    expectComma();
    item.x = coordinate();
    expectComma();
    item.y = coordinate();
    if (withSize) {
      expectComma();
      item.cx = coordinate();
      expectComma();
      item.cy = coordinate();
    }
  }

  // An icon control names its icon by number or by name.
  ResourceId iconName() {
    if (peek().kind == Kind::Text) {
      std::string t = take().text;
      bool digits = !t.empty() && std::all_of(t.begin(), t.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      });
      // Up to five digits are read as a number, which also keeps std::stoul in range: "12" is icon
      // 12, "40000" is refused by numberedName() and "100000" is a text name.
      if (digits && t.size() < 6)
        return numberedName(static_cast<uint32_t>(std::stoul(t)));
      return {0, upper(t)};
    }
    return resourceName();
  }

  static void className(DialogItem &item, const std::string &name) {
    static const std::pair<const char *, uint8_t> classes[] = {
        {"BUTTON", kClassButton},   {"EDIT", kClassEdit},           {"STATIC", kClassStatic},
        {"LISTBOX", kClassListBox}, {"SCROLLBAR", kClassScrollBar}, {"COMBOBOX", kClassComboBox}};
    for (auto &[n, b] : classes)
      if (upper(name) == n) {
        item.predefinedClass = b;
        return;
      }
    item.className = name;
  }

  // ------------------------------------------------------------ name table
  void numberNamedResources() {
    std::vector<NamedResource> named;
    for (Resource &r : resources_) {
      if (r.name.isNumber())
        continue;
      uint16_t n = 1;
      // Each type counts separately: with dialogs 1 and 3 present, two named dialogs get 2 and 4.
      while (numberUsed(r.type, n))
        ++n;
      r.name.number = n;
      named.push_back({r.type, n, r.name.text});
      // Clearing the text makes the resource count as numbered, so numberUsed() sees n as taken
      // for the next name. The name must be saved before this.
      r.name.text.clear();
    }
    // Appended after the loop, since growing the list inside it could invalidate the loop's
    // references.
    if (!named.empty())
      resources_.push_back({kTypeNameTable, {1, ""}, nameTableResource(named)});
  }
  bool numberUsed(uint16_t type, uint16_t n) const {
    return std::any_of(resources_.begin(), resources_.end(), [&](const Resource &r) {
      return r.type == type && r.name.isNumber() && r.name.number == n;
    });
  }

  std::vector<Token> tokens_;
  size_t pos_ = 0;
  std::string baseDir_;
  // Not owned; null when the caller wants no list of files, and in the compiler made for a #define
  // value.
  std::vector<std::string> *files_ = nullptr;
  Constants constants_;
  std::vector<Resource> resources_;
  uint16_t nextIconImage_ = 1;
};

} // namespace

std::vector<Resource> compileScript(const std::string &source, const std::string &baseDir,
                                    std::vector<std::string> *filesRead) {
  return Compiler(source, baseDir, filesRead).run();
}

} // namespace rc16
