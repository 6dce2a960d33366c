// The tree the parser builds: expressions, statements and procedures.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "value.h"

namespace basic {

// An operator, decided when the program is read so that running it compares no words.
enum class Op : uint8_t {
  None,
  Imp,
  Eqv,
  Xor,
  Or,
  And,
  Not,
  Eq,
  Ne,
  Lt,
  Gt,
  Le,
  Ge,
  Is,
  Like,
  Concat,
  Add,
  Subtract,
  Mod,
  IntDivide,
  Multiply,
  Divide,
  Power,
  Negate,
  ByVal,
};
// = <> < > <= >=: the operators Option Compare Text applies to.
constexpr bool isComparison(Op op) {
  return op >= Op::Eq && op <= Op::Ge;
}
// The operator a word names (None for no operator); a lone "-" is Subtract.
Op operatorCode(const std::string &word);

struct Expr;
struct Procedure;
using ExprPtr = std::unique_ptr<Expr>;

struct Expr {
  enum class Kind {
    Literal, // value
    Name,    // name, args (call, array element or function when args or hasParens)
    Member,  // object.name[(args)]
    Unary,   // op, args[0]
    Binary,  // op, args[0], args[1]
    Paren,   // args[0]: a value in parentheses (passed ByVal)
    TypeOf,  // TypeOf args[0] Is name
    New,     // New name: a new instance of the form name
  };
  Kind kind = Kind::Literal;
  int line = 0;
  Value value;
  std::string name; // Name/Member: the name; Unary/Binary: the operator
  Op op = Op::None; // Unary/Binary: the operator name gives
  ExprPtr object;   // Member: the object expression
  std::vector<ExprPtr> args;
  bool hasParens = false;
  // Name: what the name alone decides, found the first time it is run.
  mutable bool resolved = false;
  mutable std::string key; // canonical: upper case, no suffix
  mutable int builtin = 0; // the built-in of that name (see builtins.h)
  // The place of the name among the locals of the procedure whose code last ran it.
  mutable const Procedure *placeIn = nullptr;
  mutable size_t place = 0;
};

struct Stmt;
using Block = std::vector<std::unique_ptr<Stmt>>;
class Evaluator;
// Runs a statement of Kind::Run (see statements.h).
using RunRoutine = void (*)(Evaluator &, const Stmt &);

// The most dimensions an array has, and the longest fixed-length string.
constexpr size_t kMaxDimensions = 60;
constexpr int kMaxFixedLength = 32767;

// An array's dimension: its bounds.
struct Dimension {
  long lower, upper;
};
// The place of an element among an array's elements, the first subscript
// varying fastest; 9 outside the bounds or for the wrong number of subscripts.
size_t elementOffset(const std::vector<Dimension> &dims, const std::vector<long> &subscripts);

// A user-defined type (Type ... End Type): its fields in order.
struct RecordType {
  struct Field {
    std::string name;
    Type type = Type::Variant;
    int fixedLength = 0;                // String * n
    const RecordType *record = nullptr; // a field of another user-defined type
    std::vector<Dimension> dims;        // an array field's bounds
  };
  std::string name;
  std::vector<Field> fields;
  size_t bytes = 0;                              // its size as the host lays it out
  int fieldIndex(const std::string &name) const; // -1 for none
};

// The largest record the host lays out.
constexpr size_t kMaxRecordBytes = 65535;

struct Bounds {
  ExprPtr lower, upper; // lower is Option Base's when the program gives none
};

struct Declaration {
  std::string name;
  Type type = Type::Variant;
  bool isArray = false;
  std::vector<Bounds> bounds;         // one per dimension; none: a dynamic array, a()
  int fixedLength = 0;                // String * n: n
  std::string newClass;               // As New FORM: the form of the instance it is given
  const RecordType *record = nullptr; // As a user-defined type
  std::string objectClass;            // As TextBox, As Form: the class Set checks
};

struct CaseClause {
  // Each test is one of: value, lo To hi, Is op value.
  struct Test {
    ExprPtr value, upper;
    Op isOp = Op::None;
  };
  std::vector<Test> tests; // empty: Case Else
  Block body;
};

struct Stmt {
  enum class Kind {
    Dim,     // decls
    Const,   // decls with values in exprs
    Assign,  // target, exprs[0]
    Call,    // target (a Name or Member with args)
    Print,   // exprs with separators; debug; target: the file of Print #
    If,      // exprs: conditions; blocks: bodies (one more when Else)
    For,     // name, exprs: from, to, [step]; blocks[0]
    Do,      // exprs[0] pre condition, exprs[1] post; untilPre/untilPost; blocks[0]
    While,   // exprs[0], blocks[0]
    Select,  // exprs[0], cases
    Exit,    // name: Sub, Function, For, Do
    OnError, // name: "" resume next, "0" goto 0, label otherwise
    Resume,  // name: "Next", "" or a label
    Error,   // exprs[0]
    End,
    DoEvents,
    Label,  // name
    GoTo,   // name
    ReDim,  // decls; preserve
    GoSub,  // name
    Return, // from the last GoSub
    OnJump, // On exprs[0] GoTo|GoSub (name) labels
    Run,    // run: a statement that runs by its own routine
  };
  Kind kind = Kind::End;
  int line = 0;
  std::string name;
  ExprPtr target;
  std::vector<ExprPtr> exprs;
  std::vector<char> separators; // Print: after each expr: ';', ',' or 0
  std::vector<char> positions;  // Print: 'T' Tab(expr), 'S' Spc(expr), 0 a value
  bool debug = false;
  bool isSet = false; // Assign: Set, an object reference
  std::vector<Block> blocks;
  std::vector<Declaration> decls;
  std::vector<CaseClause> cases;
  bool hasPre = false, hasPost = false, untilPre = false, untilPost = false;
  bool isStatic = false;           // Dim: a Static statement
  bool isGlobal = false;           // Dim, Const: a Global statement (every file's, from a module)
  bool preserve = false;           // ReDim Preserve
  RunRoutine run = nullptr;        // Run: the routine
  std::vector<std::string> labels; // OnJump: the labels chosen by 1, 2, ...
  std::string options;             // Run: what the routine reads besides (graphics: Step, B, F)
  int fileMode = 0;                // Open: the mode's FileAttr number
  int fileAccess = 0;              // Open: 0 any, 1 Read, 2 Write, 3 Read Write
};

struct Parameter {
  std::string name;
  Type type = Type::Variant;
  bool byVal = false;
  bool asAny = false;                 // a Declare's As Any: any value, a text as its bytes
  bool isArray = false;               // a(): the caller's whole array, ByRef
  const RecordType *record = nullptr; // As a user-defined type
};

// The places of a procedure's locals: each name its code looks up gets one
// the first time, the same in every call, and a call's frame holds its
// locals at those places.
struct LocalPlaces {
  std::unordered_map<std::string, size_t> byKey; // canonical names
  bool called = false;                           // params and result known
  std::vector<size_t> params;                    // each parameter's
  size_t result = 0;                             // a Function's own name's
  size_t of(const std::string &key) { return byKey.emplace(key, byKey.size()).first->second; }
};

struct Procedure {
  std::string name;
  bool isFunction = false;
  Type returnType = Type::Variant;
  std::vector<Parameter> params;
  Block body;
  int line = 0;
  bool isStatic = false; // Static Sub: its locals keep their values between calls
  mutable LocalPlaces places;
  // Declare ... Lib: a procedure of a library, bound when it is called.
  bool isDeclared = false;
  std::string library, alias; // as the Declare gives them
};

struct Program {
  std::string file;
  bool optionExplicit = false; // every variable must be declared
  bool compareText = false;    // Option Compare Text: texts compare without regard to case
  // DefInt A-Z and the like: a name's type by its first letter (Empty: none given).
  Type letterTypes[26] = {};
  // The type of a name declared without As: its suffix's, else its letter's.
  Type implicitType(const std::string &name) const;
  std::vector<std::unique_ptr<RecordType>> types;            // Type ... End Type, in order
  const RecordType *findType(const std::string &name) const; // null for none
  Block declarations;
  std::vector<std::unique_ptr<Procedure>> procedures;
  // Appends a procedure; false (and nothing added) when its name is taken.
  bool add(std::unique_ptr<Procedure> procedure);
  const Procedure *find(const std::string &name) const; // case-insensitive
  const Procedure *findCanonical(const std::string &key) const;

private:
  std::unordered_map<std::string, const Procedure *> byName_; // by canonical name
};

// Names compare without regard to case, and without a type suffix.
std::string canonicalName(const std::string &name);
// The type a suffix gives (% & ! # $ @), Variant for none.
Type typeFromSuffix(const std::string &name);

} // namespace basic
