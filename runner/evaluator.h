// Runs a parsed Program: a tree-walking evaluator with Basic's scoping,
// ByRef arguments, On Error handling and Print's formatting.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ast.h"
#include "builtins.h"
#include "drives.h"
#include "file_table.h"
#include "object_model.h"
#include "printer.h"

namespace basic {

// A variable: its declared type and its value (or elements, for arrays).
struct Slot {
  Type type = Type::Variant;
  Value value;
  bool isConst = false;
  bool isArray = false;
  bool isDynamic = false;             // an array ReDim may resize; no elements before the first
  std::vector<Dimension> dims;        // an array's bounds; none before a dynamic one's ReDim
  std::vector<Value> elements;        // the first subscript varies fastest
  int fixedLength = 0;                // String * n: every value is n characters
  const RecordType *record = nullptr; // a user-defined type's variable or array
  std::string objectClass;            // As TextBox: the only class Set gives it ("" any)
  // An argument passed ByRef from an array element: the array and the
  // element's offset, which take its value back when the call returns.
  std::shared_ptr<Slot> elementOf;
  size_t elementAt = 0;
  Value initial() const;       // a new variable's or element's value
  Value fitted(Value v) const; // v as the variable holds it (padded or cut to its length)
};
using SlotPtr = std::shared_ptr<Slot>;

// One file of the program's code: a module, whose Global names and
// procedures every file shares, or a form, whose code each of its instances
// runs with variables of its own.
struct CodeModule {
  const Program *program = nullptr;
  bool isForm = false;
};

// How a program stopped: End, or an error no handler took.
struct Outcome {
  bool ended = false;  // End ran, or the program stopped on an error or at Stop
  bool failed = false; // stopped on an unhandled error, or at Stop
  BasicError error;    // the error; at Stop, the place (line and procedure) only
  bool atStop = false; // a Stop statement stopped it
};

class Evaluator {
public:
  // A program of one module.
  Evaluator(const Program &program, ObjectModel &objects, std::ostream &out);
  Evaluator(std::vector<CodeModule> modules, ObjectModel &objects, std::ostream &out);
  ~Evaluator();

  // Runs the modules' declarations sections (Dim, Global, Const).
  void initialise();
  // A form instance is loaded: its variables are made from its form's
  // declarations the first time (they outlive an Unload, as the host keeps them).
  void formLoaded(const std::string &instance, const Program &formCode);
  // Runs a procedure of the modules with its arguments bound ByRef to the
  // given slots. Never throws: an unhandled error or End is recorded in outcome().
  void run(const std::string &name, std::vector<SlotPtr> &args);
  // Runs a procedure of a form's code for one of its instances (Me).
  void runInForm(const std::string &instance, const Program &formCode, const std::string &name,
                 std::vector<SlotPtr> &args);
  // True when a module holds a procedure of that name (Sub Main).
  bool hasModuleProcedure(const std::string &name) const;
  // Ends the program as End does (the last form unloaded, the input ran out).
  void end() { outcome_.ended = true; }
  const Outcome &outcome() const { return outcome_; }
  bool stopped() const { return outcome_.ended; }
  void flush() { printer_.finish(); }
  // Ends the program, as End does, once it has taken this many steps
  // (statements and block runs); 0 sets no limit.
  void limitSteps(uint64_t steps) { stepLimit_ = steps; }
  // The drives the program's files live on (none: every file is error 68).
  void mapDrives(const Drives &drives);

  // ------------------------------------------------------------ for run routines (statements.h)
  Value evaluate(const Expr &e) { return eval(e); }
  ObjectModel &objects() { return objects_; }
  // The control or form an expression names (424 when none, 91 unset).
  std::string objectOf(const Expr &object) { return objectName(object); }
  Printer &printer() { return printer_; }
  // Print's items, laid out as Print lays them out, into printer.
  void printItems(const Stmt &s, Printer &printer);
  // Print's items, each given to each as it is evaluated, in order.
  void printPieces(const Stmt &s, const std::function<void(const PrintPiece &)> &each);
  // The variable (or array element) target names, made when it is new; place
  // receives its value's storage. assign stores there as an assignment does.
  Slot &variable(const Expr &target, Value *&place);
  void assign(Slot &slot, Value &place, const Value &v) { assignTo(slot, place, v); }
  // The variable (or array element) an argument names, or null when it names none.
  Slot *existingVariable(const Expr &e, Value *&place);
  // After a call that may have run the program's events: ends here when they ended it.
  void afterCall() { afterHost(); }
  FileTable &files() { return files_; }
  Drives &drives() { return drives_; }
  Clock &clock() { return clock_; } // the run's own, which Date and Time set
  // Stops the program at the statement, as Stop does: no handler takes it.
  [[noreturn]] void stopAt(const Stmt &s);
  // Stores v where target names (a variable, an element, a property), as `target = v` does.
  void store(const Expr &target, const Value &v);
  SlotPtr variable(const std::string &name) { return lookup(name, false); } // null: none
  // Command$: the text the command gives the program.
  void setCommandText(std::string text) { commandText_ = std::move(text); }

private:
  struct Frame;
  using Variables = std::map<std::string, SlotPtr>;
  // A procedure found by name, with the code and the instance it runs in.
  struct Callee {
    const Procedure *proc = nullptr;
    const Program *program = nullptr;
    std::string instance; // the form instance ("" in a module)
    explicit operator bool() const { return proc != nullptr; }
  };

  Callee findProcedure(const Expr &name) const;
  void runCallee(const Callee &callee, std::vector<SlotPtr> &args);
  Variables &sharedVariables(const Program *program, const std::string &instance);
  void callProcedure(const Callee &callee, std::vector<SlotPtr> &args, Value *result);
  void runBody(const Block &body);
  void execBlock(const Block &body, size_t from);
  void exec(const Stmt &s);
  void execAssign(const Stmt &s);
  SlotPtr appendTarget(const Stmt &s);
  void append(Slot &slot, const Expr &tailExpr);
  void execCall(const Expr &target);
  void execPrint(const Stmt &s);
  void execIf(const Stmt &s);
  void execFor(const Stmt &s);
  void execDo(const Stmt &s);
  void execSelect(const Stmt &s);
  void declare(const Stmt &s, bool global, Variables *shared = nullptr);
  bool declareAll(const Program &program, Variables &shared, bool globals);
  void redimension(const Stmt &s);
  void goSub(const std::string &label);
  void dimension(Slot &slot, const Declaration &d, bool preserve);
  Value arrayBound(const Expr &e); // LBound, UBound
  bool handleError(const BasicError &e, size_t &index);

  Value eval(const Expr &e);
  Value evalName(const Expr &e);
  Value evalMember(const Expr &e);
  struct FieldPlace {
    Value *value = nullptr;
    const RecordType::Field *field = nullptr; // null: a record variable itself
  };
  FieldPlace fieldPlace(const Expr &e);
  void storeField(const RecordType::Field &f, Value &place, const Value &v);
  Value evalCallOf(const Callee &callee, const std::vector<ExprPtr> &args);
  std::vector<SlotPtr> bindArguments(const Procedure &proc, const std::vector<ExprPtr> &args);
  std::string objectKey(const std::string &name) const; // "" when no object has it
  std::string formProperty(const std::string &name) const;
  bool formStatement(const Expr &target); // Load, Unload
  std::vector<Value> evalArgs(const std::vector<ExprPtr> &args);
  std::vector<Value> builtinArgs(const Expr &e);
  std::vector<Value> evalMethodArgs(const Expr &target);
  SlotPtr lookup(const std::string &name, bool create);
  SlotPtr lookup(const Expr &name, bool create);
  SlotPtr lookup(const std::string &key, const std::string &name, bool create);
  SlotPtr lookupShared(const std::string &key, const std::string &name, bool create);
  Value &element(Slot &slot, const std::vector<ExprPtr> &args);
  std::vector<long> subscripts(const std::vector<ExprPtr> &args);
  std::optional<int> propertyIndex(const std::vector<ExprPtr> &args);
  std::string objectName(const Expr &object);
  static std::string referredObject(const Value &reference);
  bool ofClass(const std::string &object, const std::string &cls) const;
  Value evalIs(const Expr &e);
  Value valueOf(const Value &v);
  Value evalReference(const Expr &e);
  void assign(const Expr &target, const std::function<Value()> &value);
  void setValueProperty(const std::string &object, const std::function<Value()> &value);
  bool arrayElement(const Expr &e, std::string &array, int &index);
  std::string arrayMember(const Expr &e);
  Value binary(Op op, const Value &a, const Value &b);
  const Program &code() const;
  Value evalTypeOf(const Expr &e);
  void execSet(const Stmt &s);
  void assignTo(Slot &slot, Value &place, const Value &v);
  void afterHost();
  void setError(const BasicError &e);
  void step();

  std::vector<CodeModule> modules_;
  ObjectModel &objects_;
  Printer printer_;
  Variables globals_;
  std::map<const Program *, Variables> moduleVariables_;
  std::map<std::string, Variables> formVariables_; // by instance
  Drives drives_;
  FileTable files_{drives_};
  DirSearch dirSearch_;
  bool ownsDosPaths_ = false; // the platform's file calls reach drives_
  std::vector<std::unique_ptr<Frame>> frames_;
  std::vector<std::unique_ptr<Frame>> spareFrames_;
  std::unique_ptr<Frame> newFrame();
  void popFrame();
  std::map<const Procedure *, std::map<std::string, SlotPtr>> statics_;
  RandomState random_;
  Clock clock_;
  int errNumber_ = 0;
  long errLine_ = 0; // Erl: the last line number before the error
  std::string commandText_;
  std::string errMessage_;
  Outcome outcome_;
  uint64_t stepLimit_ = 0;
  uint64_t steps_ = 0;
};

// Values of a Binary or Unary operator as Basic computes them.
Value applyBinary(Op op, const Value &a, const Value &b);
Value applyUnary(Op op, const Value &a);
// The message for an error number: Basic's, else the host's, else generic.
std::string messageFor(const ObjectModel &objects, int number);

} // namespace basic
