#include "parser.h"

#include <algorithm>

#include "currency.h"
#include "name_check.h"
#include "statements.h"

#include <cstring>
#include <set>
#include <strings.h>

namespace basic {

namespace {

// A literal with @ keeps every digit it is written with; one with an exponent
// goes through its double.
Value currencyLiteral(const Token &t) {
  int64_t units = 0;
  return parseCurrency(t.text, units) ? Value::currencyUnits(units) : Value::currency(t.number);
}

constexpr int kMaxNesting = 64;
constexpr int kMaxExpressionDepth = 100;

const char *const kTypeNames[] = {"Integer", "Long",    "Single",  "Double",
                                  "String",  "Variant", "Control", "Currency"};
const Type kTypes[] = {Type::Integer, Type::Long,    Type::Single, Type::Double,
                       Type::String,  Type::Variant, Type::Object, Type::Currency};
// The host's object types a variable may be declared with beside Control:
// forms and the classes of its controls.
const char *const kObjectTypes[] = {
    "Form",        "MDIForm",      "TextBox",    "Label",      "CommandButton", "CheckBox",
    "Frame",       "OptionButton", "ListBox",    "ComboBox",   "Timer",         "PictureBox",
    "Image",       "Menu",         "HScrollBar", "VScrollBar", "DriveListBox",  "DirListBox",
    "FileListBox", "Shape",        "Line",       "Grid",       "CommonDialog",  "Quindle"};

class Parser : public StatementParser {
public:
  static const StatementWord kWords[]; // the statement words, one row each
  Parser(std::vector<Token> tokens, const std::string &file)
      : StatementParser(std::move(tokens), file) {}

  Program program() {
    Program prog;
    prog.file = file_;
    prog_ = &prog;
    for (;;) {
      skipSeparators();
      if (peek().kind == Tok::End)
        break;
      if (peek().is("Option")) {
        optionStatement(prog);
        continue;
      }
      bool isStatic = peek().is("Static") && (peek(1).is("Sub") || peek(1).is("Function"));
      if (isStatic)
        advance();
      if (peek().is("Sub") || peek().is("Function")) {
        std::unique_ptr<Procedure> proc = procedure();
        proc->isStatic = isStatic;
        int line = proc->line;
        std::string name = proc->name;
        if (!prog.add(std::move(proc)))
          fail(line, "duplicate procedure " + name);
        continue;
      }
      bool afterProcedures = std::any_of(prog.procedures.begin(), prog.procedures.end(),
                                         [](const auto &p) { return !p->isDeclared; });
      if (afterProcedures)
        fail(peek().line, "only Sub and Function procedures may follow the first procedure");
      if (peek().is("Declare")) {
        declareStatement(prog);
        continue;
      }
      prog.declarations.push_back(statement(kInDeclarations));
      endOfStatement();
    }
    checkCalls(prog);
    return prog;
  }

  // Option Explicit, Option Base 0|1, Option Compare Binary|Text.
  void optionStatement(Program &prog) {
    int line = advance().line;
    if (!prog.procedures.empty() || !prog.declarations.empty())
      fail(line, "Option must come before the declarations and procedures");
    if (accept("Explicit")) {
      prog.optionExplicit = true;
    } else if (accept("Base")) {
      if (peek().kind != Tok::Integer || (peek().number != 0 && peek().number != 1))
        fail(line, "Option Base is 0 or 1");
      base_ = static_cast<int>(advance().number);
    } else if (accept("Compare")) {
      if (accept("Text"))
        prog.compareText = true;
      else if (!accept("Binary"))
        fail(line, "Option Compare is Binary or Text");
    } else {
      fail(line, "Option " + peek().text + " is not supported here");
    }
    endOfStatement();
  }

private:
  void skipSeparators() {
    while (peek().kind == Tok::Newline || peek().is(":"))
      advance();
  }
  void endOfStatement() {
    if (!atSeparator())
      fail(peek().line, "unexpected " + describe(peek()));
  }

  // ------------------------------------------------------------ procedures
  std::unique_ptr<Procedure> procedure() {
    auto proc = std::make_unique<Procedure>();
    proc->line = peek().line;
    proc->isFunction = advance().is("Function");
    proc->name = identifier("a procedure name");
    proc->returnType = prog_->implicitType(proc->name);
    parameters(*proc);
    if (proc->isFunction && accept("As"))
      proc->returnType = typeName();
    endOfStatement();
    const char *kind = proc->isFunction ? "Function" : "Sub";
    place_ = kInProcedures;
    proc->body = block(proc->line, std::string(kind) + " without End " + kind);
    if (!(peek().is("End") && peek(1).is(kind)))
      fail(peek().line, strayCloser());
    advance();
    advance();
    endOfStatement();
    place_ = kInDeclarations;
    currentBody_ = &proc->body;
    checkLabels(*proc);
    return proc;
  }

  // (PARAMETER, ...): each [ByVal] NAME [As TYPE]; a Declare's may be As Any.
  void parameters(Procedure &proc) {
    if (!accept("(") || accept(")"))
      return;
    do {
      Parameter p;
      p.byVal = accept("ByVal");
      p.name = identifier("a parameter name");
      p.type = prog_->implicitType(p.name);
      if (accept("(")) {
        expect(")");
        p.isArray = true;
      }
      if (accept("As")) {
        if (proc.isDeclared && accept("Any")) {
          p.asAny = true;
        } else {
          p.type = typeName();
          p.record = lastRecord_;
        }
      }
      for (const auto &other : proc.params)
        if (canonicalName(other.name) == canonicalName(p.name))
          fail(proc.line, "duplicate parameter " + p.name);
      proc.params.push_back(p);
    } while (accept(","));
    expect(")");
  }

  // Declare Sub|Function NAME Lib "LIBRARY" [Alias "NAME"] [(PARAMETERS)] [As TYPE]
  void declareStatement(Program &prog) {
    auto proc = std::make_unique<Procedure>();
    proc->line = advance().line;
    proc->isDeclared = true;
    if (!peek().is("Sub") && !peek().is("Function"))
      fail(proc->line, "expected Sub or Function after Declare");
    proc->isFunction = advance().is("Function");
    proc->name = identifier("a procedure name");
    // The lexer reads the & of `GetTickCount& Lib` as an operator before a word.
    if (peek().is("&") && peek(1).is("Lib")) {
      advance();
      proc->name += '&';
    }
    proc->returnType = prog_->implicitType(proc->name);
    expect("Lib");
    if (peek().kind != Tok::String)
      fail(proc->line, "expected the library's name in quotes after Lib");
    proc->library = advance().text;
    if (accept("Alias")) {
      if (peek().kind != Tok::String)
        fail(proc->line, "expected the name in quotes after Alias");
      proc->alias = advance().text;
    }
    parameters(*proc);
    if (proc->isFunction && accept("As"))
      proc->returnType = typeName();
    endOfStatement();
    std::string name = proc->name;
    if (!prog.add(std::move(proc)))
      fail(peek().line, "duplicate procedure " + name);
  }

  // Jumps go to labels that stand at the top level of the procedure.
  void checkLabels(const Procedure &proc) {
    std::set<std::string> labels;
    for (const auto &s : proc.body)
      if (s->kind == Stmt::Kind::Label && !labels.insert(canonicalName(s->name)).second)
        fail(s->line, "duplicate label " + s->name);
    checkJumps(proc.body, labels);
  }
  void checkJumps(const Block &block, const std::set<std::string> &labels) {
    for (const auto &s : block) {
      bool jumps = s->kind == Stmt::Kind::GoTo || s->kind == Stmt::Kind::GoSub ||
                   (s->kind == Stmt::Kind::OnError && !s->name.empty() && s->name != "0") ||
                   (s->kind == Stmt::Kind::Resume && !s->name.empty() && s->name != "Next");
      // A line number inside a block marks the line for Erl; no jump goes there.
      if (s->kind == Stmt::Kind::Label && &block != currentBody_ && !isLineNumber(s->name))
        fail(s->line, "labels must stand outside blocks");
      if (jumps && !labels.count(canonicalName(s->name)))
        fail(s->line, "label not defined: " + s->name);
      for (const std::string &l : s->labels)
        if (!labels.count(canonicalName(l)))
          fail(s->line, "label not defined: " + l);
      for (const auto &b : s->blocks)
        checkJumps(b, labels);
      for (const auto &c : s->cases)
        checkJumps(c.body, labels);
    }
  }

  // A word that closes a block nobody opened.
  std::string strayCloser() const {
    if (const StatementWord *w = findStatementWord(peek()); w && w->closes)
      return std::string(w->word) + " without " + w->closes;
    if (peek().is("End"))
      return "End " + peek(1).text + " without " + peek(1).text;
    return "unexpected " + describe(peek());
  }

  // A type's name after As; a user-defined type's is left in lastRecord_.
  Type typeName() override {
    const Token &t = peek();
    lastRecord_ = nullptr;
    lastObjectClass_.clear();
    for (size_t i = 0; i < std::size(kTypeNames); ++i)
      if (t.is(kTypeNames[i])) {
        if (kTypes[i] == Type::Object)
          lastObjectClass_ = kTypeNames[i];
        advance();
        return kTypes[i];
      }
    for (const char *objectType : kObjectTypes)
      if (t.is(objectType)) {
        advance();
        lastObjectClass_ = objectType;
        return Type::Object;
      }
    if (t.kind == Tok::Identifier)
      if (const RecordType *r = prog_->findType(t.text)) {
        advance();
        lastRecord_ = r;
        return Type::Record;
      }
    fail(t.line, "unknown type " + describe(t));
  }

  // Type NAME, its fields (NAME[(bounds)] As TYPE [* n]), End Type.
  std::unique_ptr<Stmt> typeStatement() {
    int line = advance().line;
    auto type = std::make_unique<RecordType>();
    type->name = identifier("a type name");
    if (prog_->findType(type->name))
      fail(line, "duplicate definition of the type " + type->name);
    endOfStatement();
    for (;;) {
      skipSeparators();
      if (peek().is("End") && peek(1).is("Type"))
        break;
      // A field may be named as a statement is (Name As String), but not as these.
      if (peek().kind == Tok::End || peek().is("End") || peek().is("Sub") ||
          peek().is("Function") || peek().is("Static"))
        fail(line, "Type without End Type");
      type->fields.push_back(field(*type));
      endOfStatement();
    }
    advance();
    advance();
    if (type->fields.empty())
      fail(line, "the type " + type->name + " has no fields");
    if (type->bytes > kMaxRecordBytes)
      fail(line, "the type " + type->name + " takes " + std::to_string(type->bytes) +
                     " bytes; a record holds at most " + std::to_string(kMaxRecordBytes));
    prog_->types.push_back(std::move(type));
    return make(Stmt::Kind::Dim, line); // declares nothing itself
  }

  RecordType::Field field(RecordType &type) {
    RecordType::Field f;
    int line = peek().line;
    f.name = identifier("a field name");
    if (type.fieldIndex(f.name) >= 0)
      fail(line, "duplicate field " + f.name);
    size_t count = 1;
    if (accept("(")) {
      do {
        long lower = base_, upper = constantBound();
        if (accept("To")) {
          lower = upper;
          upper = constantBound();
        }
        if (upper < lower || upper - lower >= 32767)
          fail(line, "the bounds of " + f.name + " are out of range");
        count *= static_cast<size_t>(upper - lower + 1);
        if (count > kMaxRecordBytes)
          fail(line, "the array " + f.name + " is too large for a record");
        f.dims.push_back({lower, upper});
      } while (accept(","));
      expect(")");
    }
    expect("As");
    f.type = typeName();
    f.record = lastRecord_;
    if (f.type == Type::String && accept("*"))
      f.fixedLength = fixedLength();
    type.bytes += count * fieldBytes(f);
    return f;
  }

  // The bytes a field takes in the host's layout.
  static size_t fieldBytes(const RecordType::Field &f) {
    switch (f.type) {
    case Type::Integer: return 2;
    case Type::Long:
    case Type::Single: return 4;
    case Type::Double:
    case Type::Currency: return 8;
    case Type::String: return f.fixedLength ? static_cast<size_t>(f.fixedLength) : 4;
    case Type::Record: return f.record->bytes;
    case Type::Variant: return 16;
    default: return 4;
    }
  }

  // A field's array bound: a whole number, with its sign.
  long constantBound() {
    bool negative = accept("-");
    const Token &t = peek();
    if (t.kind != Tok::Integer && t.kind != Tok::Long)
      fail(t.line, "an array field's bounds are numbers, not " + describe(t));
    return static_cast<long>(negative ? -advance().number : advance().number);
  }

  // ------------------------------------------------------------ blocks
  bool atBlockEnd() const {
    if (peek().kind == Tok::End)
      return true;
    if (peek().is("End"))
      return endsBlock(peek(1));
    const StatementWord *w = findStatementWord(peek());
    return w && (w->flags & kClosesBlock);
  }
  // The word after End that makes it close a block (End If, End Sub, ...).
  static bool endsBlock(const Token &t) {
    for (const char *w : {"If", "Select", "Sub", "Function", "Type"})
      if (t.is(w))
        return true;
    return false;
  }

  // Statements up to a word that ends a block; unclosed reports at openLine.
  Block block(int openLine, const std::string &unclosed) override {
    if (++nesting_ > kMaxNesting)
      fail(openLine, "blocks nested too deeply");
    Block body;
    for (;;) {
      skipSeparators();
      bool procedureEnds = peek().is("End") && (peek(1).is("Sub") || peek(1).is("Function"));
      if (peek().kind == Tok::End || peek().is("Sub") || peek().is("Function") ||
          (procedureEnds && nesting_ > 1))
        fail(openLine, unclosed);
      if (atBlockEnd())
        break;
      body.push_back(statement(place_));
      // A line number is followed by its line's statement, with no colon.
      if (body.back()->kind != Stmt::Kind::Label || !isLineNumber(body.back()->name))
        endOfStatement();
    }
    --nesting_;
    return body;
  }

  // A name and a colon, or a line number, at the start of a line.
  bool isLabel() const {
    if (pos_ > 0 && tokens_[pos_ - 1].kind != Tok::Newline)
      return false;
    if (peek().kind == Tok::Integer || peek().kind == Tok::Long)
      return peek().text.find_first_not_of("0123456789") == std::string::npos;
    if (peek().kind != Tok::Identifier || !peek(1).is(":"))
      return false;
    return !findStatementWord(peek());
  }
  static bool isLineNumber(const std::string &label) {
    return !label.empty() && std::isdigit(static_cast<unsigned char>(label[0]));
  }
  // A jump's target: a name, or a line number.
  std::string label() {
    if (peek().kind == Tok::Integer || peek().kind == Tok::Long)
      return advance().text;
    return identifier("a label");
  }

  // ------------------------------------------------------------ statements
  // A statement where place (kInProcedures or kInDeclarations) allows it.
  std::unique_ptr<Stmt> statement(unsigned place) {
    const Token &t = peek();
    int line = t.line;
    if (isLabel()) {
      auto s = make(Stmt::Kind::Label, line);
      s->name = advance().text;
      if (isLineNumber(s->name))
        accept(":");
      return s;
    }
    if (t.kind != Tok::Identifier)
      fail(line, "unexpected " + describe(t));
    const StatementWord *w = findStatementWord(t);
    if (w && (w->flags & kClosesBlock))
      fail(line, std::string(w->word) + " without a block to close");
    if (w && (w->flags & kRefused))
      fail(line, std::string(w->word) + " is not supported here");
    if (place == kInDeclarations && !(w && (w->flags & kInDeclarations)))
      fail(line, "only declarations may stand outside procedures, not " + describe(t));
    if (w && !(w->flags & place))
      fail(line, std::string(w->word) + " may not stand inside a procedure");
    return w ? w->parse(*this) : assignmentOrCall(line);
  }

  // ------------------------------------------------------------ the rows' routines
  std::unique_ptr<Stmt> letStatement() {
    int line = advance().line;
    return assignment(line);
  }
  std::unique_ptr<Stmt> setStatement() {
    int line = advance().line;
    auto s = assignment(line);
    s->isSet = true;
    return s;
  }
  std::unique_ptr<Stmt> printStatement() { return print(false); }
  std::unique_ptr<Stmt> debugStatement() {
    if (!(peek(1).is(".") && peek(2).is("Print")))
      return callOrAssignment();
    advance();
    advance();
    return print(true);
  }
  std::unique_ptr<Stmt> callStatement() {
    int line = advance().line;
    auto s = make(Stmt::Kind::Call, line);
    s->target = postfix();
    if (s->target->kind != Expr::Kind::Name && s->target->kind != Expr::Kind::Member)
      fail(line, "expected a procedure after Call");
    return s;
  }
  std::unique_ptr<Stmt> resumeStatement() {
    auto s = make(Stmt::Kind::Resume, advance().line);
    if (accept("Next"))
      s->name = "Next";
    else if (peek().kind == Tok::Integer && peek().number == 0)
      advance(); // Resume 0 is Resume
    else if (!atSeparator() && !peek().is("Else"))
      s->name = label();
    return s;
  }
  std::unique_ptr<Stmt> errorStatement() {
    auto s = make(Stmt::Kind::Error, advance().line);
    s->exprs.push_back(expression());
    return s;
  }
  std::unique_ptr<Stmt> gotoStatement() {
    const Token &word = advance();
    auto s = make(word.is("GoTo") ? Stmt::Kind::GoTo : Stmt::Kind::GoSub, word.line);
    s->name = label();
    return s;
  }
  std::unique_ptr<Stmt> returnStatement() { return make(Stmt::Kind::Return, advance().line); }
  // DefInt A-Z, M, ...: names of those first letters declared without As take the type.
  std::unique_ptr<Stmt> defStatement() {
    static const struct {
      const char *word;
      Type type;
    } kinds[] = {{"DefInt", Type::Integer}, {"DefLng", Type::Long},     {"DefSng", Type::Single},
                 {"DefDbl", Type::Double},  {"DefCur", Type::Currency}, {"DefStr", Type::String},
                 {"DefVar", Type::Variant}};
    const Token &word = advance();
    Type type = Type::Variant;
    for (const auto &k : kinds)
      if (word.is(k.word))
        type = k.type;
    do {
      char first = letter(), last = first;
      if (accept("-"))
        last = letter();
      if (last < first)
        fail(word.line, "the letters of a range go from A to Z");
      for (char c = first; c <= last; ++c)
        prog_->letterTypes[c - 'A'] = type;
    } while (accept(","));
    return make(Stmt::Kind::Dim, word.line); // declares nothing itself
  }
  char letter() {
    const Token &t = peek();
    if (t.kind != Tok::Identifier || t.text.size() != 1 ||
        !std::isalpha(static_cast<unsigned char>(t.text[0])))
      fail(t.line, "expected a letter but found " + describe(t));
    return static_cast<char>(std::toupper(static_cast<unsigned char>(advance().text[0])));
  }
  std::unique_ptr<Stmt> endStatement() {
    int line = advance().line;
    if (!atSeparator())
      fail(line, "unexpected End " + peek().text);
    return make(Stmt::Kind::End, line);
  }
  std::unique_ptr<Stmt> doEventsStatement() {
    int line = advance().line;
    if (accept("("))
      expect(")");
    return make(Stmt::Kind::DoEvents, line);
  }
  // A statement word that is also a built-in's name (Beep, Randomize): a call.
  std::unique_ptr<Stmt> callOrAssignment() { return assignmentOrCall(peek().line); }

  std::unique_ptr<Stmt> assignment(int line) {
    auto s = make(Stmt::Kind::Assign, line);
    s->target = postfix();
    expect("=");
    s->exprs.push_back(expression());
    return s;
  }

  // OBJECT.Print items: Print's items for that object to lay out.
  std::unique_ptr<Stmt> printOnObject() {
    auto object = std::make_unique<Expr>();
    object->kind = Expr::Kind::Name;
    object->line = peek().line;
    object->name = advance().text;
    advance(); // the dot
    auto s = print(false);
    if (s->kind != Stmt::Kind::Print)
      fail(s->line, "expected Print's items but found '#'");
    s->target = std::move(object);
    return s;
  }

  std::unique_ptr<Stmt> assignmentOrCall(int line) {
    if (peek().kind == Tok::Identifier && peek(1).is(".") && peek(2).is("Print"))
      return printOnObject();
    if (beginsGraphicsOnObject(*this))
      return parseGraphicsOnObject(*this);
    size_t start = pos_;
    ExprPtr target = postfix();
    if (peek().is("=")) {
      advance();
      auto s = make(Stmt::Kind::Assign, line);
      s->target = std::move(target);
      s->exprs.push_back(expression());
      return s;
    }
    // A call without Call: arguments follow without parentheses.
    pos_ = start;
    auto s = make(Stmt::Kind::Call, line);
    s->target = postfix(/*lastParens=*/false);
    s->target->hasParens = false;
    if (!atSeparator() && !peek().is("Else")) {
      do
        s->target->args.push_back(argument());
      while (accept(","));
    }
    if (!atSeparator() && !peek().is("Else"))
      fail(peek().line, "unknown statement or unexpected " + describe(peek()));
    return s;
  }

  std::unique_ptr<Stmt> dim() {
    if (peek().is("Global") && peek(1).is("Const")) {
      advance();
      auto s = constant();
      s->isGlobal = true;
      return s;
    }
    auto s = make(Stmt::Kind::Dim, peek().line);
    s->isGlobal = peek().is("Global");
    s->isStatic = advance().is("Static");
    declarations(*s, true);
    return s;
  }

  std::unique_ptr<Stmt> redim() {
    auto s = make(Stmt::Kind::ReDim, advance().line);
    s->preserve = accept("Preserve");
    declarations(*s, false);
    for (const auto &d : s->decls)
      if (!d.isArray || d.bounds.empty())
        fail(s->line, "ReDim needs the array's new bounds: " + d.name + "(...)");
    return s;
  }

  // NAME[(bounds)] [As TYPE], ...; dynamic allows a() without bounds.
  void declarations(Stmt &s, bool dynamic) {
    do {
      Declaration d;
      d.name = identifier("a variable name");
      d.type = prog_->implicitType(d.name);
      if (accept("(")) {
        d.isArray = true;
        if (!(dynamic && accept(")"))) {
          do
            d.bounds.push_back(bounds());
          while (accept(","));
          if (d.bounds.size() > kMaxDimensions)
            fail(s.line, "an array has at most " + std::to_string(kMaxDimensions) +
                             " dimensions: " + d.name);
          expect(")");
        }
      }
      if (accept("As")) {
        if (accept("New")) // As New Form1: a new instance of the form
          d.newClass = identifier("a form's name");
        d.type = d.newClass.empty() ? typeName() : Type::Object;
        d.record = lastRecord_;
        d.objectClass = d.newClass.empty() ? lastObjectClass_ : "";
        if (d.type == Type::String && accept("*"))
          d.fixedLength = fixedLength();
      }
      s.decls.push_back(std::move(d));
    } while (accept(","));
  }

  // [lower To] upper; the lower bound is Option Base's when not given.
  Bounds bounds() {
    Bounds b;
    ExprPtr first = expression();
    if (accept("To")) {
      b.lower = std::move(first);
      b.upper = expression();
    } else {
      b.lower = std::make_unique<Expr>();
      b.lower->value = Value::integer(base_);
      b.upper = std::move(first);
    }
    return b;
  }

  // The n of String * n: a number from 1 to kMaxFixedLength.
  int fixedLength() {
    const Token &t = peek();
    if ((t.kind != Tok::Integer && t.kind != Tok::Long) || t.number < 1 ||
        t.number > kMaxFixedLength)
      fail(t.line, "a fixed-length string holds 1 to " + std::to_string(kMaxFixedLength) +
                       " characters, not " + describe(t));
    return static_cast<int>(advance().number);
  }

  std::unique_ptr<Stmt> constant() {
    auto s = make(Stmt::Kind::Const, advance().line);
    do {
      Declaration d;
      d.name = identifier("a constant name");
      d.type = prog_->implicitType(d.name);
      if (accept("As"))
        d.type = typeName();
      expect("=");
      s->decls.push_back(std::move(d));
      s->exprs.push_back(expression());
    } while (accept(","));
    return s;
  }

  std::unique_ptr<Stmt> print(bool debug) {
    auto s = make(Stmt::Kind::Print, advance().line);
    s->debug = debug;
    if (!debug && accept("#")) {
      s->kind = Stmt::Kind::Run;
      s->run = runPrintToFile;
      s->target = expression();
      if (!atSeparator())
        expect(",");
    }
    while (!atSeparator() && !peek().is("Else")) {
      char position = 0;
      if ((peek().is("Tab") || peek().is("Spc")) && peek(1).is("(")) {
        position = advance().is("Tab") ? 'T' : 'S';
        advance();
        s->exprs.push_back(expression());
        expect(")");
      } else if (peek().is(";") || peek().is(",")) {
        s->exprs.push_back(nullptr);
      } else {
        s->exprs.push_back(expression());
      }
      s->positions.push_back(position);
      char sep = 0;
      if (peek().is(";") || peek().is(","))
        sep = advance().text[0];
      s->separators.push_back(sep);
      if (!sep && !atSeparator() && !peek().is("Else"))
        s->separators.back() = ';'; // Print a b is Print a; b
    }
    return s;
  }

  // The statements of a one-line If branch, up to Else or the line's end.
  Block lineBranch() {
    Block body;
    while (!atEndOfLine() && !peek().is("Else")) {
      if (accept(":"))
        continue;
      body.push_back(statement(place_));
      if (!atSeparator() && !peek().is("Else"))
        fail(peek().line, "unexpected " + describe(peek()));
    }
    return body;
  }

  std::unique_ptr<Stmt> ifStatement() {
    auto s = make(Stmt::Kind::If, advance().line);
    s->exprs.push_back(expression());
    expect("Then");
    if (!atEndOfLine()) {
      s->blocks.push_back(lineBranch());
      if (accept("Else"))
        s->blocks.push_back(lineBranch());
      return s;
    }
    s->blocks.push_back(block(s->line, "If without End If"));
    for (;;) {
      int line = peek().line;
      if (accept("ElseIf")) {
        s->exprs.push_back(expression());
        expect("Then");
        s->blocks.push_back(block(line, "If without End If"));
      } else if (accept("Else")) {
        endOfStatement();
        s->blocks.push_back(block(line, "If without End If"));
        if (!peek().is("End"))
          fail(peek().line, "expected End If but found " + describe(peek()));
      } else if (peek().is("End") && peek(1).is("If")) {
        advance();
        advance();
        return s;
      } else {
        fail(peek().line, "expected End If but found " + describe(peek()));
      }
    }
  }

  std::unique_ptr<Stmt> forStatement() {
    auto s = make(Stmt::Kind::For, advance().line);
    s->name = identifier("a loop variable");
    expect("=");
    s->exprs.push_back(expression());
    expect("To");
    s->exprs.push_back(expression());
    if (accept("Step"))
      s->exprs.push_back(expression());
    endOfStatement();
    s->blocks.push_back(block(s->line, "For without Next"));
    if (!accept("Next"))
      fail(peek().line, "expected Next but found " + describe(peek()));
    if (peek().kind == Tok::Identifier) {
      if (canonicalName(peek().text) != canonicalName(s->name))
        fail(peek().line, "Next " + peek().text + " does not match For " + s->name);
      advance();
    }
    return s;
  }

  void loopCondition(bool &has, bool &until, ExprPtr &cond) {
    if (peek().is("While") || peek().is("Until")) {
      has = true;
      until = advance().is("Until");
      cond = expression();
    }
  }

  std::unique_ptr<Stmt> doStatement() {
    auto s = make(Stmt::Kind::Do, advance().line);
    s->exprs.resize(2);
    loopCondition(s->hasPre, s->untilPre, s->exprs[0]);
    endOfStatement();
    s->blocks.push_back(block(s->line, "Do without Loop"));
    if (!accept("Loop"))
      fail(peek().line, "expected Loop but found " + describe(peek()));
    loopCondition(s->hasPost, s->untilPost, s->exprs[1]);
    if (s->hasPre && s->hasPost)
      fail(s->line, "a Do loop may test its condition only once");
    return s;
  }

  std::unique_ptr<Stmt> whileStatement() {
    auto s = make(Stmt::Kind::While, advance().line);
    s->exprs.push_back(expression());
    endOfStatement();
    s->blocks.push_back(block(s->line, "While without Wend"));
    if (!accept("Wend"))
      fail(peek().line, "expected Wend but found " + describe(peek()));
    return s;
  }

  std::unique_ptr<Stmt> selectStatement() {
    auto s = make(Stmt::Kind::Select, advance().line);
    expect("Case");
    s->exprs.push_back(expression());
    endOfStatement();
    skipSeparators();
    bool sawElse = false;
    while (accept("Case")) {
      int line = tokens_[pos_ - 1].line;
      if (sawElse)
        fail(line, "Case after Case Else");
      CaseClause clause;
      if (accept("Else")) {
        sawElse = true;
      } else {
        do {
          CaseClause::Test test;
          if (accept("Is")) {
            for (const char *op : {"=", "<>", "<=", ">=", "<", ">"})
              if (peek().is(op)) {
                test.isOp = operatorCode(advance().text);
                break;
              }
            if (test.isOp == Op::None)
              fail(peek().line, "expected a comparison after Is");
          }
          test.value = expression();
          if (test.isOp == Op::None && accept("To"))
            test.upper = expression();
          clause.tests.push_back(std::move(test));
        } while (accept(","));
      }
      endOfStatement();
      clause.body = block(s->line, "Select Case without End Select");
      s->cases.push_back(std::move(clause));
    }
    if (!(peek().is("End") && peek(1).is("Select")))
      fail(peek().line, "expected Case or End Select but found " + describe(peek()));
    advance();
    advance();
    return s;
  }

  std::unique_ptr<Stmt> exitStatement() {
    auto s = make(Stmt::Kind::Exit, advance().line);
    for (const char *w : {"Sub", "Function", "For", "Do"})
      if (accept(w)) {
        s->name = w;
        return s;
      }
    fail(s->line, "expected Sub, Function, For or Do after Exit");
  }

  // On Error ..., or On n GoTo|GoSub label, label, ...
  std::unique_ptr<Stmt> onStatement() {
    if (!peek(1).is("Error")) {
      auto s = make(Stmt::Kind::OnJump, advance().line);
      s->exprs.push_back(expression());
      if (!peek().is("GoTo") && !peek().is("GoSub"))
        fail(s->line, "expected GoTo or GoSub but found " + describe(peek()));
      s->name = advance().text;
      do
        s->labels.push_back(label());
      while (accept(","));
      return s;
    }
    auto s = make(Stmt::Kind::OnError, advance().line);
    expect("Error");
    if (accept("Resume")) {
      expect("Next");
      return s;
    }
    expect("GoTo");
    if (peek().kind == Tok::Integer && peek().number == 0) {
      advance();
      s->name = "0";
      return s;
    }
    s->name = label();
    return s;
  }

  // ------------------------------------------------------------ expressions
  struct DepthGuard {
    Parser &p;
    explicit DepthGuard(Parser &parser) : p(parser) {
      if (++p.depth_ > kMaxExpressionDepth)
        p.fail(p.peek().line, "expression too complex");
    }
    ~DepthGuard() { --p.depth_; }
  };

  ExprPtr binary(std::string op, ExprPtr a, ExprPtr b, int line) {
    auto e = std::make_unique<Expr>();
    e->kind = Expr::Kind::Binary;
    e->line = line;
    e->op = operatorCode(op);
    e->name = std::move(op);
    e->args.push_back(std::move(a));
    e->args.push_back(std::move(b));
    return e;
  }
  ExprPtr unary(std::string op, ExprPtr a, int line) {
    auto e = std::make_unique<Expr>();
    e->kind = Expr::Kind::Unary;
    e->line = line;
    e->op = op == "-" ? Op::Negate : operatorCode(op);
    e->name = std::move(op);
    e->args.push_back(std::move(a));
    return e;
  }

  // Levels from the loosest: Xor, Or, And, Not, comparisons, &, + -, Mod, \, * /,
  // unary minus, ^.
  ExprPtr expression() override {
    DepthGuard guard(*this);
    return level(0);
  }

  ExprPtr level(int n) {
    static const std::vector<std::vector<const char *>> ops = {
        {"Imp"},
        {"Eqv"},
        {"Xor"},
        {"Or"},
        {"And"},
        {/*Not*/},
        {"=", "<>", "<", ">", "<=", ">=", "Is", "Like"},
        {"&"},
        {"+", "-"},
        {"Mod"},
        {"\\"},
        {"*", "/"}};
    if (n == static_cast<int>(ops.size()))
      return negation();
    if (ops[n].empty()) {
      if (peek().is("Not")) {
        int line = advance().line;
        DepthGuard guard(*this);
        return unary("Not", level(n), line);
      }
      return level(n + 1);
    }
    ExprPtr left = level(n + 1);
    for (;;) {
      const char *found = nullptr;
      for (const char *op : ops[n])
        if (peek().is(op))
          found = op;
      if (!found)
        return left;
      int line = advance().line;
      DepthGuard guard(*this);
      left = binary(found, std::move(left), level(n + 1), line);
    }
  }

  ExprPtr negation() {
    if (peek().is("-") || peek().is("+")) {
      const Token &t = advance();
      DepthGuard guard(*this);
      ExprPtr operand = negation();
      return t.is("-") ? unary("-", std::move(operand), t.line) : std::move(operand);
    }
    return power();
  }

  ExprPtr power() {
    ExprPtr left = postfix();
    while (peek().is("^")) {
      int line = advance().line;
      DepthGuard guard(*this);
      ExprPtr right = peek().is("-") || peek().is("+") ? negation() : postfix();
      left = binary("^", std::move(left), std::move(right), line);
    }
    return left;
  }

  // An argument: a file number may carry its '#' (Input$(n, #1)); ByVal
  // before it passes a Declare'd procedure's argument by value.
  ExprPtr argument() {
    accept("#");
    if (peek().is("ByVal")) {
      int line = advance().line;
      return unary("ByVal", expression(), line);
    }
    return expression();
  }

  void arguments(Expr &e) {
    e.hasParens = true;
    if (accept(")"))
      return;
    do
      e.args.push_back(argument());
    while (accept(","));
    expect(")");
  }

  // A primary followed by member accesses and argument lists. With
  // lastParens false the final name keeps its arguments for the caller.
  ExprPtr postfix(bool lastParens = true) override {
    DepthGuard guard(*this);
    const Token &t = peek();
    auto e = std::make_unique<Expr>();
    e->line = t.line;
    switch (t.kind) {
    case Tok::Integer: e->value = Value::integer(static_cast<long>(advance().number)); return e;
    case Tok::Long: e->value = Value::longInt(static_cast<int64_t>(advance().number)); return e;
    case Tok::Double: e->value = Value::dbl(advance().number); return e;
    case Tok::Single: e->value = Value::single(advance().number); return e;
    case Tok::Currency: e->value = currencyLiteral(advance()); return e;
    case Tok::String: e->value = Value::string(advance().text); return e;
    default: break;
    }
    if (t.is("(")) {
      advance();
      e->kind = Expr::Kind::Paren;
      e->args.push_back(expression());
      expect(")");
      return e;
    }
    if (t.is("True") || t.is("False")) {
      e->value = Value::boolean(advance().is("True"));
      return e;
    }
    if (t.is("Nothing") && !peek(1).is(".")) { // the reference to no object
      advance();
      e->value = Value::object("");
      return e;
    }
    if (t.is("Null") || t.is("Empty")) {
      e->value = advance().is("Null") ? Value::null() : Value();
      return e;
    }
    if (t.is("New")) {
      advance();
      e->kind = Expr::Kind::New;
      e->name = identifier("a form's name");
      return e;
    }
    if (t.is("TypeOf")) {
      advance();
      e->kind = Expr::Kind::TypeOf;
      e->args.push_back(postfix());
      expect("Is");
      e->name = identifier("a class name");
      return e;
    }
    if (t.kind != Tok::Identifier || isReserved(t))
      fail(t.line, "expected an expression but found " + describe(t));
    e->kind = Expr::Kind::Name;
    e->name = advance().text;
    for (;;) {
      if (peek().is("(") && (lastParens || !nextIsFinalArgs())) {
        if (e->hasParens)
          fail(peek().line, "unexpected '('");
        advance();
        arguments(*e);
        continue;
      }
      if (peek().is(".") || peek().is("!")) { // FORM!CONTROL names a control as . does
        advance();
        auto m = std::make_unique<Expr>();
        m->kind = Expr::Kind::Member;
        m->line = e->line;
        m->name = identifier("a property or method name");
        m->object = std::move(e);
        e = std::move(m);
        continue;
      }
      return e;
    }
  }

  // At '(' in a call statement: true when the parenthesised group is the
  // statement's argument text rather than an index of a member further on.
  bool nextIsFinalArgs() const {
    int depth = 0;
    for (size_t i = pos_; i < tokens_.size(); ++i) {
      const Token &t = tokens_[i];
      if (t.kind == Tok::Newline || t.kind == Tok::End)
        return true;
      if (t.is("("))
        ++depth;
      else if (t.is(")") && --depth == 0)
        return !(i + 1 < tokens_.size() && tokens_[i + 1].is("."));
    }
    return true;
  }

  bool isReserved(const Token &t) const {
    for (const char *w : {"Then", "Else", "To", "Step", "And", "Or", "Xor", "Not", "Mod", "Is",
                          "End", "Next", "Loop", "Wend", "Eqv", "Imp", "Like"})
      if (t.is(w))
        return true;
    return false;
  }

  // ------------------------------------------------------------ checks
  void checkCalls(const Program &prog) {
    for (const auto &s : prog.declarations)
      checkStmt(prog, *s);
    for (const auto &p : prog.procedures) {
      checking_ = p.get();
      for (const auto &s : p->body)
        checkStmt(prog, *s);
    }
    checking_ = nullptr;
  }
  void checkStmt(const Program &prog, const Stmt &s) {
    // A Function's result is assigned to its bare name.
    bool resultAssignment =
        s.kind == Stmt::Kind::Assign && s.target->kind == Expr::Kind::Name && !s.target->hasParens;
    if (s.target && !resultAssignment)
      checkExpr(prog, *s.target);
    for (const auto &e : s.exprs)
      if (e)
        checkExpr(prog, *e);
    for (const auto &b : s.blocks)
      for (const auto &c : b)
        checkStmt(prog, *c);
    for (const auto &c : s.cases) {
      for (const auto &t : c.tests) {
        if (t.value)
          checkExpr(prog, *t.value);
        if (t.upper)
          checkExpr(prog, *t.upper);
      }
      for (const auto &b : c.body)
        checkStmt(prog, *b);
    }
  }
  void checkExpr(const Program &prog, const Expr &e) {
    // Inside a Function, its bare name is its result.
    bool result = e.args.empty() && !e.hasParens;
    if (e.kind == Expr::Kind::Name) {
      if (const Procedure *p = prog.find(e.name); p && !(result && p == checking_)) {
        if (p->params.size() != e.args.size())
          fail(e.line, "wrong number of arguments to " + p->name + ": " +
                           std::to_string(e.args.size()) + " given, " +
                           std::to_string(p->params.size()) + " expected");
      }
    }
    if (e.object)
      checkExpr(prog, *e.object);
    for (const auto &a : e.args)
      checkExpr(prog, *a);
  }

  // A row's parse routine that is one of the parser's own.
  template <std::unique_ptr<Stmt> (Parser::*Routine)()>
  static std::unique_ptr<Stmt> own(StatementParser &p) {
    return (static_cast<Parser &>(p).*Routine)();
  }

  unsigned place_ = kInDeclarations;    // where the statements being read stand
  Program *prog_ = nullptr;             // the program being read
  const Procedure *checking_ = nullptr; // the procedure whose calls are being checked
  int base_ = 0;
  std::string lastObjectClass_;            // the object class typeName() read last
  const RecordType *lastRecord_ = nullptr; // the user-defined type typeName() read last // Option
                                           // Base: an array's lower bound when none is given
  int nesting_ = 0;
  int depth_ = 0;
  const Block *currentBody_ = nullptr;
};

constexpr unsigned kAnywhere = kInProcedures | kInDeclarations;

const StatementWord Parser::kWords[] = {
    {"Dim", own<&Parser::dim>, kAnywhere, nullptr},
    {"Global", own<&Parser::dim>, kAnywhere, nullptr},
    {"Const", own<&Parser::constant>, kAnywhere, nullptr},
    {"Static", own<&Parser::dim>, kInProcedures, nullptr},
    {"ReDim", own<&Parser::redim>, kInProcedures, nullptr},
    {"Let", own<&Parser::letStatement>, kInProcedures, nullptr},
    {"Set", own<&Parser::setStatement>, kInProcedures, nullptr},
    {"Print", own<&Parser::printStatement>, kInProcedures, nullptr},
    {"Debug", own<&Parser::debugStatement>, kInProcedures, nullptr},
    {"If", own<&Parser::ifStatement>, kInProcedures, nullptr},
    {"For", own<&Parser::forStatement>, kInProcedures, nullptr},
    {"Do", own<&Parser::doStatement>, kInProcedures, nullptr},
    {"While", own<&Parser::whileStatement>, kInProcedures, nullptr},
    {"Select", own<&Parser::selectStatement>, kInProcedures, nullptr},
    {"Exit", own<&Parser::exitStatement>, kInProcedures, nullptr},
    {"Call", own<&Parser::callStatement>, kInProcedures, nullptr},
    {"On", own<&Parser::onStatement>, kInProcedures, nullptr},
    {"Resume", own<&Parser::resumeStatement>, kInProcedures, nullptr},
    {"Error", own<&Parser::errorStatement>, kInProcedures, nullptr},
    {"GoTo", own<&Parser::gotoStatement>, kInProcedures, nullptr},
    {"GoSub", own<&Parser::gotoStatement>, kInProcedures, nullptr},
    {"Return", own<&Parser::returnStatement>, kInProcedures, nullptr},
    {"Mid", parseMid, kInProcedures | kTakesDollar, nullptr},
    {"LSet", parseLSetOrRSet, kInProcedures, nullptr},
    {"RSet", parseLSetOrRSet, kInProcedures, nullptr},
    {"Erase", parseErase, kInProcedures, nullptr},
    {"Date", parseDateOrTime, kInProcedures | kTakesDollar, nullptr},
    {"Time", parseDateOrTime, kInProcedures | kTakesDollar, nullptr},
    {"Type", own<&Parser::typeStatement>, kInDeclarations, nullptr},
    {"DefInt", own<&Parser::defStatement>, kInDeclarations, nullptr},
    {"DefLng", own<&Parser::defStatement>, kInDeclarations, nullptr},
    {"DefSng", own<&Parser::defStatement>, kInDeclarations, nullptr},
    {"DefDbl", own<&Parser::defStatement>, kInDeclarations, nullptr},
    {"DefCur", own<&Parser::defStatement>, kInDeclarations, nullptr},
    {"DefStr", own<&Parser::defStatement>, kInDeclarations, nullptr},
    {"DefVar", own<&Parser::defStatement>, kInDeclarations, nullptr},
    {"End", own<&Parser::endStatement>, kInProcedures, nullptr},
    {"DoEvents", own<&Parser::doEventsStatement>, kInProcedures, nullptr},
    {"Beep", own<&Parser::callOrAssignment>, kInProcedures, nullptr},
    {"Randomize", own<&Parser::callOrAssignment>, kInProcedures, nullptr},
    {"Stop", parseStop, kInProcedures, nullptr},
    {"Cls", parseGraphics, kInProcedures, nullptr},
    {"PSet", parseGraphics, kInProcedures, nullptr},
    {"Line", parseLineInput, kInProcedures, nullptr}, // or the graphics method
    {"Circle", parseGraphics, kInProcedures, nullptr},
    {"Scale", parseGraphics, kInProcedures, nullptr},
    {"Open", parseOpen, kInProcedures, nullptr},
    {"Close", parseClose, kInProcedures, nullptr},
    {"Reset", parseReset, kInProcedures, nullptr},
    {"Write", parseWrite, kInProcedures, nullptr},
    {"Input", parseInput, kInProcedures, nullptr},
    {"Get", parseGetOrPut, kInProcedures, nullptr},
    {"Put", parseGetOrPut, kInProcedures, nullptr},
    {"Seek", parseSeek, kInProcedures, nullptr},
    {"Kill", parseKill, kInProcedures, nullptr},
    {"Name", parseName, kInProcedures, nullptr},
    {"FileCopy", parseFileCopy, kInProcedures, nullptr},
    {"SavePicture", parseSavePicture, kInProcedures, nullptr},
    {"MkDir", parseMkDir, kInProcedures, nullptr},
    {"RmDir", parseRmDir, kInProcedures, nullptr},
    {"ChDir", parseChDir, kInProcedures, nullptr},
    {"ChDrive", parseChDrive, kInProcedures, nullptr},
    {"SetAttr", parseSetAttr, kInProcedures, nullptr},
    // Option is read where the declarations begin (Parser::optionStatement).
    {"Option", nullptr, kInDeclarations, nullptr},
    // Words that end the block they stand in.
    {"Else", nullptr, kClosesBlock, "If"},
    {"ElseIf", nullptr, kClosesBlock, "If"},
    {"Next", nullptr, kClosesBlock, "For"},
    {"Loop", nullptr, kClosesBlock, "Do"},
    {"Wend", nullptr, kClosesBlock, "While"},
    {"Case", nullptr, kClosesBlock, "Select Case"},
    {"Sub", nullptr, kClosesBlock, nullptr},
    {"Function", nullptr, kClosesBlock, nullptr},
    // The host's statements that are not run here.
    // Declare is read where the declarations stand (Parser::declareStatement).
    {"Declare", nullptr, kInDeclarations, nullptr},
    {"With", nullptr, kRefused, nullptr},
    {"Lock", parseLockOrUnlock, kInProcedures, nullptr},
    {"Unlock", parseLockOrUnlock, kInProcedures, nullptr},
    {"Width", parseWidth, kInProcedures, nullptr},
};

} // namespace

const StatementWord *findStatementWord(const Token &t) {
  if (t.kind != Tok::Identifier)
    return nullptr;
  bool dollar = !t.text.empty() && t.text.back() == '$';
  std::string word = dollar ? t.text.substr(0, t.text.size() - 1) : t.text;
  for (const StatementWord &w : Parser::kWords)
    if (strcasecmp(word.c_str(), w.word) == 0 && (!dollar || (w.flags & kTakesDollar)))
      return &w;
  return nullptr;
}

Program parseCode(const std::string &code, const std::string &file, int firstLine) {
  return Parser(tokenize(code, file, firstLine), file).program();
}

Program parseProgram(const std::string &code, const std::string &file, int firstLine,
                     const std::vector<std::string> &objects) {
  Program program = parseCode(code, file, firstLine);
  checkNames(program, objects);
  return program;
}

} // namespace basic
