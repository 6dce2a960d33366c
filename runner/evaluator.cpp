#include "evaluator.h"

#include <new>

#include "builtins.h"
#include "declare_calls.h"
#include "kernel/dos_paths.h"
#include "like.h"
#include "names.h"
#include "records.h"

namespace basic {

namespace {

// The interpreter recurses on the C++ stack, so Basic recursion must stop as a Basic error first:
// with 200 frames active, the next call raises 28.
constexpr size_t kMaxCallDepth = 200;

// Control flow that leaves statements early; none of these is an error that
// On Error could take.
struct ExitSignal {
  std::string kind; // Sub, Function, For, Do
};
struct GotoSignal {
  std::string label;
};
struct ResumeSignal {
  std::string how; // "Next", "" (the failing statement again) or a label
};
struct EndSignal {};
struct ReturnSignal {}; // Return, back to the statement after the last GoSub
struct StopSignal {
  int line;
  std::string procedure;
  std::string file;
};

// A name's canonical key and built-in, found the first time it runs.
const Expr &named(const Expr &e) {
  if (!e.resolved) {
    e.key = canonicalName(e.name);
    e.builtin = builtinCode(e.name);
    e.resolved = true;
  }
  return e;
}

// Searches only the statements directly in body, not those in nested blocks. Callers add 1 to go
// on after the label.
size_t labelIndex(const Block &body, const std::string &label) {
  for (size_t i = 0; i < body.size(); ++i)
    if (body[i]->kind == Stmt::Kind::Label && canonicalName(body[i]->name) == canonicalName(label))
      return i;
  raise(35); // the parser makes sure every label exists
}

// One of Print's pieces into a printer of text columns.
void playPiece(const PrintPiece &piece, Printer &printer) {
  switch (piece.kind) {
  case PrintPiece::Kind::Text: printer.text(piece.text); break;
  case PrintPiece::Kind::Zone: printer.nextZone(); break;
  case PrintPiece::Kind::Tab: printer.tab(piece.count); break;
  case PrintPiece::Kind::Spaces: printer.spaces(piece.count); break;
  case PrintPiece::Kind::EndLine: printer.endLine(); break;
  }
}

} // namespace

Value Slot::initial() const {
  if (record)
    return newRecord(*record);
  if (fixedLength)
    return Value::string(std::string(static_cast<size_t>(fixedLength), ' '));
  return defaultValue(type);
}

Value Slot::fitted(Value v) const {
  return fitToLength(v, fixedLength);
}

std::string messageFor(const ObjectModel &objects, int number) {
  // Basic's own numbers keep Basic's texts; a control's come from the host.
  std::string m = standardErrorMessage(number);
  return m.empty() ? objects.errorMessage(number) : m;
}

struct Evaluator::Frame {
  const Procedure *proc = nullptr;
  const Program *program = nullptr;
  std::string instance;        // the form instance whose code runs ("" in a module)
  Variables *shared = nullptr; // the module's or the form instance's variables
  std::vector<SlotPtr> locals; // at their places in proc->places; null: none of that name
  SlotPtr *local(size_t place) {
    return place < locals.size() && locals[place] ? &locals[place] : nullptr;
  }
  SlotPtr *local(const std::string &key) { return local(proc->places.of(key)); }
  void setLocal(size_t place, SlotPtr slot) {
    if (place >= locals.size())
      locals.resize(place + 1);
    locals[place] = std::move(slot);
  }
  void setLocal(const std::string &key, SlotPtr slot) {
    setLocal(proc->places.of(key), std::move(slot));
  }
  enum class OnError { Off, ResumeNext, Label } onError = OnError::Off;
  std::string label;
  bool inHandler = false;
  int line = 0;         // of the statement running, the place of an error an event it raised gives
  int gosubs = 0;       // GoSubs not yet returned from
  std::string lastLine; // the last line number run, for Erl
};

Evaluator::Evaluator(const Program &program, ObjectModel &objects, std::ostream &out)
    : Evaluator(std::vector<CodeModule>{{&program, false}}, objects, out) {}

Evaluator::Evaluator(std::vector<CodeModule> modules, ObjectModel &objects, std::ostream &out)
    : modules_(std::move(modules)), objects_(objects), printer_(out) {
  spareFrames_.reserve(kMaxCallDepth); // a returning call, unwinding or not, allocates nothing
}

Evaluator::~Evaluator() {
  if (ownsDosPaths_)
    win16::setDosPaths(nullptr);
}

void Evaluator::initialise() {
  for (const CodeModule &m : modules_)
    if (!m.isForm && !declareAll(*m.program, moduleVariables_[m.program], true))
      return;
}

void Evaluator::formLoaded(const std::string &instance, const Program &formCode) {
  if (outcome_.ended || formVariables_.count(instance))
    return;
  declareAll(formCode, formVariables_[instance], false);
}

// Runs a declarations section into the file's variables (a module's Global
// ones into every file's when globals); false when it stopped on an error.
bool Evaluator::declareAll(const Program &program, Variables &shared, bool globals) {
  for (const auto &s : program.declarations) {
    try {
      declare(*s, true, globals && s->isGlobal ? nullptr : &shared);
    } catch (BasicError &e) {
      if (!e.line) {
        e.line = s->line;
        e.procedure = "(declarations)";
        e.file = program.file;
      }
      outcome_ = {true, true, e};
      return false;
    }
  }
  return true;
}

Evaluator::Variables &Evaluator::sharedVariables(const Program *program,
                                                 const std::string &instance) {
  return instance.empty() ? moduleVariables_[program] : formVariables_[instance];
}

bool Evaluator::hasModuleProcedure(const std::string &name) const {
  for (const CodeModule &m : modules_)
    if (!m.isForm && m.program->find(name))
      return true;
  return false;
}

// A name calls the running code's own procedure first, then a module's.
Evaluator::Callee Evaluator::findProcedure(const Expr &name) const {
  const std::string &key = named(name).key;
  if (!frames_.empty())
    if (const Procedure *p = frames_.back()->program->findCanonical(key))
      return {p, frames_.back()->program, frames_.back()->instance};
  for (const CodeModule &m : modules_)
    if (!m.isForm)
      if (const Procedure *p = m.program->findCanonical(key))
        return {p, m.program, ""};
  return {};
}

void Evaluator::run(const std::string &name, std::vector<SlotPtr> &args) {
  for (const CodeModule &m : modules_)
    if (!m.isForm)
      if (const Procedure *p = m.program->find(name)) {
        runCallee({p, m.program, ""}, args);
        return;
      }
}

void Evaluator::runInForm(const std::string &instance, const Program &formCode,
                          const std::string &name, std::vector<SlotPtr> &args) {
  if (const Procedure *p = formCode.find(name))
    runCallee({p, &formCode, instance}, args);
}

void Evaluator::runCallee(const Callee &callee, std::vector<SlotPtr> &args) {
  if (outcome_.ended)
    return;
  try {
    callProcedure(callee, args, nullptr);
  } catch (const BasicError &e) {
    if (outcome_.ended)
      return; // the program ended inside a host call; what failed after it is moot
    outcome_ = {true, true, e};
    // An event procedure that could not start (error 28) fails at the
    // statement that raised its event.
    if (!e.line && !frames_.empty()) {
      outcome_.error.line = frames_.back()->line;
      outcome_.error.procedure = frames_.back()->proc->name;
      outcome_.error.file = frames_.back()->program->file;
    }
    if (outcome_.error.message.empty())
      outcome_.error.message = messageFor(objects_, e.number);
  } catch (const EndSignal &) {
    outcome_.ended = true;
  } catch (const StopSignal &stop) {
    outcome_ = {true, true, {}, true};
    outcome_.error.line = stop.line;
    outcome_.error.procedure = stop.procedure;
    outcome_.error.file = stop.file;
  } catch (const ExitSignal &) {
    // Exit For or Exit Do outside their loops: leaves the procedure.
  } catch (const std::bad_alloc &) {
    outcome_ = {true, true, {7, standardErrorMessage(7)}};
  }
}

// ------------------------------------------------------------ procedures

void Evaluator::callProcedure(const Callee &callee, std::vector<SlotPtr> &args, Value *result) {
  if (frames_.size() >= kMaxCallDepth)
    raise(28);
  const Procedure &proc = *callee.proc;
  std::unique_ptr<Frame> frame = newFrame();
  frame->proc = &proc;
  frame->program = callee.program;
  frame->instance = callee.instance;
  frame->shared = &sharedVariables(callee.program, callee.instance);
  LocalPlaces &places = proc.places;
  if (!places.called) {
    places.called = true;
    for (const Parameter &p : proc.params)
      places.params.push_back(places.of(canonicalName(p.name)));
    places.result = places.of(canonicalName(proc.name));
  }
  frame->locals.resize(places.byKey.size());
  if (proc.isStatic)
    for (const auto &[key, slot] : statics_[&proc])
      frame->setLocal(key, slot);
  for (size_t i = 0; i < proc.params.size() && i < args.size(); ++i)
    frame->setLocal(places.params[i], args[i]);
  SlotPtr resultSlot;
  if (proc.isFunction) {
    resultSlot = std::make_shared<Slot>();
    resultSlot->type = proc.returnType;
    resultSlot->value = defaultValue(proc.returnType);
    frame->setLocal(places.result, resultSlot);
  }
  frames_.push_back(std::move(frame));
  struct Pop {
    Evaluator &ev;
    ~Pop() { ev.popFrame(); }
  } pop{*this};
  try {
    runBody(proc.body);
  } catch (const ExitSignal &e) {
    if (e.kind != "Sub" && e.kind != "Function")
      throw;
  }
  for (const SlotPtr &arg : args)
    if (arg->elementOf && arg->elementAt < arg->elementOf->elements.size())
      arg->elementOf->elements[arg->elementAt] = arg->value;
  if (result && resultSlot)
    *result = resultSlot->value;
}

// A frame for a call: one a returned call left, else a new one.
std::unique_ptr<Evaluator::Frame> Evaluator::newFrame() {
  if (spareFrames_.empty())
    return std::make_unique<Frame>();
  std::unique_ptr<Frame> frame = std::move(spareFrames_.back());
  spareFrames_.pop_back();
  std::vector<SlotPtr> locals = std::move(frame->locals); // empty, its room kept
  *frame = Frame{};
  frame->locals = std::move(locals);
  return frame;
}

// The call returns: its locals go now, its frame is kept for the next call.
void Evaluator::popFrame() {
  std::unique_ptr<Frame> frame = std::move(frames_.back());
  frames_.pop_back();
  frame->locals.clear();
  if (spareFrames_.size() < spareFrames_.capacity())
    spareFrames_.push_back(std::move(frame));
}

// Each GoTo starts the body again from after its label: with the label at index 4, execution goes
// on at 5.
void Evaluator::runBody(const Block &body) {
  size_t from = 0;
  for (;;) {
    try {
      execBlock(body, from);
      return;
    } catch (const GotoSignal &g) {
      from = labelIndex(body, g.label) + 1;
    }
  }
}

// A limit of 0 means none. With a limit of 3 the fourth step ends the program as End does, without
// an error.
void Evaluator::step() {
  if (stepLimit_ != 0 && ++steps_ > stepLimit_)
    throw EndSignal{};
}

void Evaluator::execBlock(const Block &body, size_t from) {
  step(); // an empty loop body still takes a step
  for (size_t i = from; i < body.size();) {
    try {
      if (!frames_.empty())
        frames_.back()->line = body[i]->line;
      exec(*body[i]);
      ++i;
    } catch (BasicError &e) {
      if (handleError(e, i))
        continue;
      // The innermost statement that did not handle it is where it was raised.
      if (!e.line) {
        e.line = body[i]->line;
        e.procedure = frames_.empty() ? "" : frames_.back()->proc->name;
        e.file = frames_.empty() ? "" : frames_.back()->program->file;
      }
      throw;
    }
  }
}

void Evaluator::setError(const BasicError &e) {
  errLine_ = frames_.empty() || frames_.back()->lastLine.empty()
                 ? 0
                 : std::stol(frames_.back()->lastLine.substr(0, 9));
  errNumber_ = e.number;
  errMessage_ = e.message.empty() ? messageFor(objects_, e.number) : e.message;
}

// An error in the statement at index of the running block: true when the procedure's handler took
// it, with index at the statement to go on with.
bool Evaluator::handleError(const BasicError &e, size_t &index) {
  if (frames_.empty())
    return false;
  Frame &f = *frames_.back();
  if (f.inHandler || f.onError == Frame::OnError::Off)
    return false;
  setError(e);
  if (f.onError == Frame::OnError::ResumeNext) {
    ++index;
    return true;
  }
  // Must be set before the handler runs: it lets Resume through and keeps an error inside the
  // handler from starting the handler again.
  f.inHandler = true;
  const Block &procBody = f.proc->body;
  try {
    // The handler runs nested inside the failing statement's block, so the block and index to
    // return to are still at hand when Resume is thrown.
    execBlock(procBody, labelIndex(procBody, f.label) + 1);
  } catch (const ResumeSignal &r) {
    f.inHandler = false;
    errNumber_ = 0;
    errMessage_.clear();
    // If statement 3 failed, "Next" goes on at 4 and an empty text leaves 3 to run again. A label
    // leaves this block altogether, by way of runBody.
    if (r.how == "Next")
      ++index;
    else if (!r.how.empty())
      throw GotoSignal{r.how};
    return true;
  }
  // The handler ran to the end of the procedure.
  throw ExitSignal{f.proc->isFunction ? "Function" : "Sub"};
}

// ------------------------------------------------------------ statements

void Evaluator::exec(const Stmt &s) {
  using K = Stmt::Kind;
  step();
  switch (s.kind) {
  case K::Dim:
  case K::Const: declare(s, false); break;
  case K::Assign: execAssign(s); break;
  case K::Call: execCall(*s.target); break;
  case K::Print: execPrint(s); break;
  case K::If: execIf(s); break;
  case K::For: execFor(s); break;
  case K::Do: execDo(s); break;
  case K::While:
    while (eval(*s.exprs[0]).toBool())
      execBlock(s.blocks[0], 0);
    break;
  case K::Select: execSelect(s); break;
  case K::Exit: throw ExitSignal{s.name};
  case K::OnError: {
    Frame &f = *frames_.back();
    errNumber_ = 0;
    errMessage_.clear();
    if (s.name.empty())
      f.onError = Frame::OnError::ResumeNext;
    else if (s.name == "0")
      f.onError = Frame::OnError::Off;
    else {
      f.onError = Frame::OnError::Label;
      f.label = s.name;
    }
    break;
  }
  case K::Resume:
    if (!frames_.back()->inHandler)
      raise(20);
    throw ResumeSignal{s.name};
  case K::Error: {
    long n = eval(*s.exprs[0]).toLong();
    if (n <= 0 || n > 65535)
      raise(5);
    raise(static_cast<int>(n), messageFor(objects_, static_cast<int>(n)));
  }
  case K::End: throw EndSignal{};
  case K::DoEvents:
    objects_.doEvents();
    afterHost();
    break;
  case K::Label:
    if (std::isdigit(static_cast<unsigned char>(s.name[0])))
      frames_.back()->lastLine = s.name;
    break;
  case K::GoTo: throw GotoSignal{s.name};
  case K::GoSub: goSub(s.name); break;
  case K::Return:
    if (frames_.back()->gosubs == 0)
      raise(3);
    throw ReturnSignal{};
  case K::OnJump: {
    long n = eval(*s.exprs[0]).toLong();
    if (n < 0 || n > 255)
      raise(5);
    if (n == 0 || static_cast<size_t>(n) > s.labels.size())
      break; // no label of that number: on to the next statement
    const std::string &target = s.labels[static_cast<size_t>(n - 1)];
    if (canonicalName(s.name) == "GOTO")
      throw GotoSignal{target};
    goSub(target);
    break;
  }
  case K::ReDim: redimension(s); break;
  case K::Run: s.run(*this, s); break;
  }
}

// GoSub: runs the procedure's statements from the label up to a Return, then
// goes on after the GoSub; a GoTo on the way stays within the subroutine.
void Evaluator::goSub(const std::string &label) {
  Frame &f = *frames_.back();
  const Block &body = f.proc->body;
  size_t from = labelIndex(body, label) + 1;
  ++f.gosubs;
  for (;;) {
    try {
      execBlock(body, from);
    } catch (const ReturnSignal &) {
      --f.gosubs;
      return;
    } catch (const GotoSignal &g) {
      from = labelIndex(body, g.label) + 1;
      continue;
    } catch (...) {
      --f.gosubs;
      throw;
    }
    // The subroutine ran to the end of the procedure: so does the call.
    --f.gosubs;
    throw ExitSignal{f.proc->isFunction ? "Function" : "Sub"};
  }
}

// The code that is running: its Option Compare and Def types apply.
const Program &Evaluator::code() const {
  return frames_.empty() ? *modules_.front().program : *frames_.back()->program;
}

void Evaluator::mapDrives(const Drives &drives) {
  files_.closeAll();
  drives_ = drives;
  // The platform's file calls (the profile functions) reach the same drives.
  win16::setDosPaths([this](const std::string &dosPath) -> std::optional<std::filesystem::path> {
    try {
      return drives_.resolve(dosPath).host;
    } catch (const BasicError &) {
      return std::nullopt;
    }
  });
  ownsDosPaths_ = true;
}

Slot *Evaluator::existingVariable(const Expr &e, Value *&place) {
  place = nullptr;
  SlotPtr slot = e.kind == Expr::Kind::Name ? lookup(e, false) : nullptr;
  if (!slot || slot->isArray != !e.args.empty() || (e.hasParens && !slot->isArray))
    return nullptr;
  place = slot->isArray ? &element(*slot, e.args) : &slot->value;
  return slot.get();
}

Slot &Evaluator::variable(const Expr &target, Value *&place) {
  if (target.kind != Expr::Kind::Name)
    raise(13);
  SlotPtr slot = lookup(target, true);
  if (slot->isConst)
    raise(5, "Cannot assign to a constant");
  if (slot->isArray)
    place = &element(*slot, target.args);
  else if (!target.args.empty())
    raise(13);
  else
    place = &slot->value;
  return *slot;
}

void Evaluator::stopAt(const Stmt &s) {
  throw StopSignal{s.line, frames_.empty() ? "" : frames_.back()->proc->name,
                   frames_.empty() ? "" : frames_.back()->program->file};
}

void Evaluator::declare(const Stmt &s, bool global, Variables *shared) {
  Frame *frame = global || frames_.empty() ? nullptr : frames_.back().get();
  Variables &scope = shared ? *shared : globals_; // when no frame takes them
  auto has = [&](const std::string &key) {
    return frame ? frame->local(key) != nullptr : scope.count(key) != 0;
  };
  auto put = [&](const std::string &key, const SlotPtr &slot) {
    if (frame)
      frame->setLocal(key, slot);
    else
      scope[key] = slot;
  };
  // Static variables, and every local of a Static procedure, outlive the call.
  auto *statics = frame && (s.isStatic || frame->proc->isStatic) ? &statics_[frame->proc] : nullptr;
  for (size_t i = 0; i < s.decls.size(); ++i) {
    const Declaration &d = s.decls[i];
    std::string key = canonicalName(d.name);
    if (has(key) && s.kind == Stmt::Kind::Const)
      raise(10);
    if (statics) {
      if (auto it = statics->find(key); it != statics->end()) {
        put(key, it->second);
        continue;
      }
    }
    auto slot = std::make_shared<Slot>();
    slot->type = d.type;
    slot->objectClass = d.objectClass;
    if (d.isArray) {
      slot->isArray = true;
      slot->isDynamic = d.bounds.empty();
      slot->fixedLength = d.fixedLength;
      slot->record = d.record;
      if (!d.bounds.empty())
        dimension(*slot, d, false);
    } else if (s.kind == Stmt::Kind::Const) {
      // An untyped constant has the type of its value, not Variant's.
      Value v = eval(*s.exprs[i]);
      slot->value = d.type == Type::Variant ? v : v.convertTo(d.type);
      slot->isConst = true;
    } else if (!d.newClass.empty()) {
      slot->value = Value::object(objects_.newObject(d.newClass));
    } else {
      slot->fixedLength = d.fixedLength;
      slot->record = d.record;
      slot->value = slot->initial();
    }
    put(key, slot);
    if (statics)
      (*statics)[key] = slot;
  }
}

void Evaluator::redimension(const Stmt &s) {
  for (const Declaration &d : s.decls) {
    SlotPtr slot = lookup(d.name, false);
    if (!slot) {
      // ReDim of a name not seen yet declares a dynamic array of the procedure.
      slot = std::make_shared<Slot>();
      slot->type = d.type;
      slot->record = d.record;
      slot->fixedLength = d.fixedLength;
      slot->isArray = slot->isDynamic = true;
      if (frames_.empty())
        globals_[canonicalName(d.name)] = slot;
      else
        frames_.back()->setLocal(canonicalName(d.name), slot);
    } else if (!slot->isDynamic) {
      raise(10); // a fixed array or a plain variable keeps its shape
    }
    dimension(*slot, d, s.preserve);
  }
}

// The most elements an array holds, whatever its dimensions.
constexpr size_t kMaxElements = size_t{1} << 22;

void Evaluator::dimension(Slot &slot, const Declaration &d, bool preserve) {
  std::vector<Dimension> dims;
  size_t count = 1;
  for (const Bounds &b : d.bounds) {
    long lower = eval(*b.lower).toLong();
    long upper = eval(*b.upper).toLong();
    // Bounds are Integers, as LBound and UBound report them.
    if (upper < lower || upper - lower >= 32767 || lower < -32768 || upper > 32767)
      raise(9);
    count *= static_cast<size_t>(upper - lower + 1);
    if (count > kMaxElements)
      raise(7);
    dims.push_back({lower, upper});
  }
  // Preserve keeps the elements: only the last dimension's upper bound may change.
  if (preserve && !slot.dims.empty()) {
    if (dims.size() != slot.dims.size() || dims.back().lower != slot.dims.back().lower)
      raise(9);
    for (size_t i = 0; i + 1 < dims.size(); ++i)
      if (dims[i].lower != slot.dims[i].lower || dims[i].upper != slot.dims[i].upper)
        raise(9);
    slot.elements.resize(count, slot.initial());
  } else {
    slot.elements.assign(count, slot.initial());
  }
  slot.dims = std::move(dims);
}

Value Evaluator::arrayBound(const Expr &e) {
  const Expr &a = *e.args[0];
  SlotPtr slot = a.kind == Expr::Kind::Name && a.args.empty() ? lookup(a, false) : nullptr;
  if (!slot || !slot->isArray)
    raise(13);
  long dimension = e.args.size() > 1 ? eval(*e.args[1]).toLong() : 1;
  // A dynamic array before its ReDim has no dimension to ask of.
  if (dimension < 1 || static_cast<size_t>(dimension) > slot->dims.size())
    raise(9);
  const Dimension &d = slot->dims[static_cast<size_t>(dimension - 1)];
  return Value::integer(canonicalName(e.name) == "UBOUND" ? d.upper : d.lower);
}

void Evaluator::assignTo(Slot &slot, Value &place, const Value &v) {
  if (slot.isConst)
    raise(5, "Cannot assign to a constant");
  if (v.type() == Type::Object)
    raise(13);
  if (slot.type == Type::Object)
    raise(91); // an object variable takes a reference only with Set
  if (slot.record) {
    if (v.recordType() != slot.record)
      raise(13);
    place = v.copied(); // a whole record: each field copied
    return;
  }
  place = slot.fitted(v.convertTo(slot.type));
}

void Evaluator::execAssign(const Stmt &s) {
  if (s.isSet) {
    execSet(s);
    return;
  }
  if (SlotPtr slot = appendTarget(s)) {
    append(*slot, *s.exprs[0]->args[1]);
    return;
  }
  assign(*s.target, [&] { return eval(*s.exprs[0]); });
}

// s = s & x, s a variable holding a text of any length: its slot, else null.
SlotPtr Evaluator::appendTarget(const Stmt &s) {
  const Expr &t = *s.target, &e = *s.exprs[0];
  if (t.kind != Expr::Kind::Name || !t.args.empty() || e.kind != Expr::Kind::Binary ||
      e.op != Op::Concat)
    return nullptr;
  const Expr &left = *e.args[0];
  if (left.kind != Expr::Kind::Name || !left.args.empty() || left.hasParens ||
      named(left).key != named(t).key)
    return nullptr;
  SlotPtr slot = lookup(t, false);
  if (!slot || slot->isArray || slot->isConst || slot->fixedLength || !slot->value.isString())
    return nullptr;
  return slot;
}

// The text appended where it lies when nothing else holds it, so that building
// a string is linear; otherwise joined as & joins, with the same operands.
void Evaluator::append(Slot &slot, const Expr &tailExpr) {
  Value joined = slot.value; // the left operand, read first
  Value tail = eval(tailExpr);
  if (tail.isString()) {
    if (joined.text().size() + tail.text().size() > kMaxStringLength)
      raise(14);
    slot.value = Value(); // joined alone holds the text now, unless another variable does
    if (joined.appendInPlace(tail.text())) {
      slot.value = std::move(joined);
      return;
    }
  }
  assignTo(slot, slot.value, binary(Op::Concat, joined, tail));
}

void Evaluator::store(const Expr &target, const Value &v) {
  assign(target, [&] { return v; });
}

// target = value: the value is found once the target's object or element is known.
void Evaluator::assign(const Expr &t, const std::function<Value()> &value) {
  if (std::string member = arrayMember(t); !member.empty()) {
    setValueProperty(member, value); // Btn(2) = True
    return;
  }
  if (t.kind == Expr::Kind::Member) {
    if (FieldPlace field = fieldPlace(t); field.value) {
      storeField(*field.field, *field.value, value());
      return;
    }
    const std::string &object = objectName(*t.object);
    std::optional<int> index = propertyIndex(t.args);
    Value v = value();
    objects_.setProperty(object, t.name, index, v);
    afterHost();
    return;
  }
  if (t.kind != Expr::Kind::Name)
    raise(5, "Invalid assignment target");
  if (named(t).key == "ERR" && !lookup(t, false)) {
    long n = value().toLong();
    if (n < 0 || n > 65535)
      raise(5);
    errNumber_ = static_cast<int>(n);
    errMessage_ = n ? messageFor(objects_, errNumber_) : "";
    return;
  }
  // A control's name, or a Control variable, set alone sets its value property.
  SlotPtr known = lookup(t, false);
  if (!known) {
    if (std::string own = formProperty(t.name); !own.empty()) {
      Value v = value();
      objects_.setProperty(own, t.name, propertyIndex(t.args), v);
      afterHost();
      return;
    }
    if (std::string key = objectKey(t.name); !key.empty()) {
      setValueProperty(key, value);
      return;
    }
  }
  if (known && !known->isArray && known->type == Type::Object &&
      known->value.type() == Type::Object && !known->value.text().empty() && t.args.empty()) {
    setValueProperty(known->value.text(), value);
    return;
  }
  SlotPtr slot = lookup(t, true);
  if (slot->isArray) {
    if (t.args.empty())
      raise(13);
    Value v = value();
    Value &place = element(*slot, t.args);
    assignTo(*slot, place, v);
    return;
  }
  if (!t.args.empty())
    raise(35);
  Value v = value();
  assignTo(*slot, slot->value, v);
}

void Evaluator::setValueProperty(const std::string &object, const std::function<Value()> &value) {
  const std::string property = objects_.valueProperty(object);
  if (property.empty())
    raise(438);
  Value v = value();
  objects_.setProperty(object, property, std::nullopt, v);
  afterHost();
}

// Set: a variable refers to an object, which only Control and Variant variables hold.
void Evaluator::execSet(const Stmt &s) {
  const Expr &t = *s.target;
  if (t.kind != Expr::Kind::Name || !t.args.empty() ||
      (!objectKey(t.name).empty() && !lookup(t, false)))
    raise(5, "Invalid assignment target");
  Value v = evalReference(*s.exprs[0]);
  if (v.type() != Type::Object)
    raise(424);
  SlotPtr slot = lookup(t, true);
  if (slot->isArray || slot->isConst || (slot->type != Type::Object && slot->type != Type::Variant))
    raise(13);
  if (!v.text().empty() && !ofClass(v.text(), slot->objectClass))
    raise(13); // Set t = Label1 with t As TextBox
  slot->value = v;
}

// Whether an object may be held by a variable declared As cls: Control
// takes any control, Form any form, another class only itself.
bool Evaluator::ofClass(const std::string &object, const std::string &cls) const {
  if (cls.empty())
    return true;
  const std::string own = canonicalName(objects_.className(object));
  const std::string wanted = canonicalName(cls);
  if (wanted == "CONTROL")
    return !own.empty() && own != "FORM";
  return own == wanted;
}

// The key of the object a reference holds; Nothing is error 91.
std::string Evaluator::referredObject(const Value &reference) {
  if (reference.text().empty())
    raise(91);
  return reference.text();
}

void Evaluator::execCall(const Expr &target) {
  if (target.kind == Expr::Kind::Member) {
    const std::string &object = objectName(*target.object);
    std::vector<Value> args = evalMethodArgs(target);
    objects_.callMethod(object, target.name, args);
    afterHost();
    return;
  }
  if (Callee callee = findProcedure(target)) {
    if (callee.proc->isDeclared) {
      callDeclared(*this, *callee.proc, target.args);
      return;
    }
    std::vector<SlotPtr> slots = bindArguments(*callee.proc, target.args);
    callProcedure(callee, slots, nullptr);
    return;
  }
  if (formStatement(target))
    return;
  if (std::string own = formProperty(target.name); !own.empty()) {
    std::vector<Value> args = evalMethodArgs(target);
    objects_.callMethod(own, target.name, args); // Move, Refresh, Show, Hide in a form's code
    afterHost();
    return;
  }
  if (named(target).builtin != kNoBuiltin) {
    (void)evalName(target);
    return;
  }
  raise(35);
}

// Print alone writes the program's output; in a form's code it draws on the
// form too. OBJECT.Print draws on that object only. Each item is given out
// as it is evaluated, so a MsgBox among them shows in its turn.
void Evaluator::execPrint(const Stmt &s) {
  if (s.target) {
    const std::string object = objectName(*s.target);
    printPieces(s, [&](const PrintPiece &piece) {
      objects_.print(object, {piece}, true);
      afterHost();
    });
    return;
  }
  const std::string form = s.debug || frames_.empty() ? "" : frames_.back()->instance;
  printPieces(s, [&](const PrintPiece &piece) {
    playPiece(piece, printer_);
    if (!form.empty()) {
      objects_.print(form, {piece}, false);
      afterHost();
    }
  });
}

void Evaluator::printItems(const Stmt &s, Printer &printer) {
  printPieces(s, [&](const PrintPiece &piece) { playPiece(piece, printer); });
}

void Evaluator::printPieces(const Stmt &s, const std::function<void(const PrintPiece &)> &each) {
  using K = PrintPiece::Kind;
  for (size_t i = 0; i < s.exprs.size(); ++i) {
    if (s.positions[i] == 'T')
      each({K::Tab, "", eval(*s.exprs[i]).toInteger()});
    else if (s.positions[i] == 'S')
      each({K::Spaces, "", eval(*s.exprs[i]).toInteger()});
    else if (s.exprs[i])
      each({K::Text, Printer::show(eval(*s.exprs[i])), 0});
    if (s.separators[i] == ',')
      each({K::Zone, "", 0});
  }
  if (s.separators.empty() || s.separators.back() == 0)
    each({K::EndLine, "", 0});
}

void Evaluator::execIf(const Stmt &s) {
  for (size_t i = 0; i < s.exprs.size(); ++i) {
    if (eval(*s.exprs[i]).toBool()) {
      execBlock(s.blocks[i], 0);
      return;
    }
  }
  // One block more than there are conditions means an Else.
  if (s.blocks.size() > s.exprs.size())
    execBlock(s.blocks.back(), 0);
}

void Evaluator::execFor(const Stmt &s) {
  SlotPtr counter = lookup(s.name, true);
  if (counter->isArray || counter->isConst)
    raise(13);
  // The bounds are numbers: a text holding one counts as its Double.
  auto number = [this](const Expr &e) {
    Value v = eval(e);
    return v.isString() ? Value::dbl(v.toDouble()) : v;
  };
  Value start = number(*s.exprs[0]);
  Value end = number(*s.exprs[1]);
  Value step = s.exprs.size() > 2 ? number(*s.exprs[2]) : Value::integer(1);
  assignTo(*counter, counter->value, start);
  bool up = step.toDouble() >= 0;
  try {
    for (;;) {
      int c = applyBinary(up ? Op::Gt : Op::Lt, counter->value, end).toBool();
      if (c)
        break;
      execBlock(s.blocks[0], 0);
      assignTo(*counter, counter->value, applyBinary(Op::Add, counter->value, step));
    }
  } catch (const ExitSignal &e) {
    if (e.kind != "For")
      throw;
  }
}

void Evaluator::execDo(const Stmt &s) {
  try {
    for (;;) {
      // Until stops on true and While on false, hence the comparison with the flag. The test
      // before the body is always exprs[0], the one after it exprs[1]; with neither, only a signal
      // or an error ends the loop.
      if (s.hasPre && eval(*s.exprs[0]).toBool() == s.untilPre)
        break;
      execBlock(s.blocks[0], 0);
      if (s.hasPost && eval(*s.exprs[1]).toBool() == s.untilPost)
        break;
    }
  } catch (const ExitSignal &e) {
    if (e.kind != "Do")
      throw;
  }
}

void Evaluator::execSelect(const Stmt &s) {
  Value subject = eval(*s.exprs[0]);
  for (const auto &clause : s.cases) {
    bool match = clause.tests.empty();
    for (const auto &test : clause.tests) {
      if (match)
        break;
      Value v = eval(*test.value);
      if (test.isOp != Op::None)
        match = binary(test.isOp, subject, v).toBool();
      else if (test.upper)
        match = binary(Op::Ge, subject, v).toBool() &&
                binary(Op::Le, subject, eval(*test.upper)).toBool();
      else
        match = binary(Op::Eq, subject, v).toBool();
    }
    if (match) {
      execBlock(clause.body, 0);
      return;
    }
  }
}

// ------------------------------------------------------------ expressions

Value Evaluator::eval(const Expr &e) {
  switch (e.kind) {
  case Expr::Kind::Literal: return e.value;
  case Expr::Kind::Paren: return eval(*e.args[0]);
  case Expr::Kind::Unary: return applyUnary(e.op, eval(*e.args[0]));
  case Expr::Kind::Binary: {
    if (e.op == Op::Is)
      return evalIs(e);
    Value a = eval(*e.args[0]);
    Value b = eval(*e.args[1]);
    return binary(e.op, a, b);
  }
  case Expr::Kind::Name: return evalName(e);
  case Expr::Kind::Member: return evalMember(e);
  case Expr::Kind::TypeOf: return evalTypeOf(e);
  case Expr::Kind::New: return Value::object(objects_.newObject(e.name));
  }
  raise(5);
}

// An operator of the program's code: comparisons and Like follow Option Compare.
Value Evaluator::binary(Op op, const Value &a, const Value &b) {
  if (op == Op::Like) {
    if (a.isNull() || b.isNull())
      return Value::null();
    return Value::boolean(matchesLike(a.toString(), b.toString(), code().compareText));
  }
  bool comparison = isComparison(op);
  auto text = [](const Value &v) { return v.isString() || v.isEmpty(); };
  if (comparison && code().compareText && text(a) && text(b))
    return applyBinary(op, Value::string(upperCase(a.toString())),
                       Value::string(upperCase(b.toString())));
  return applyBinary(op, a, b);
}

// Two references to one object; objects are known by their names.
Value Evaluator::evalIs(const Expr &e) {
  Value a = evalReference(*e.args[0]);
  Value b = evalReference(*e.args[1]);
  if (a.type() != Type::Object || b.type() != Type::Object)
    raise(13);
  return Value::boolean(canonicalName(a.text()) == canonicalName(b.text()));
}

// TypeOf x Is Quindle: the object's own class, or Control for any control.
Value Evaluator::evalTypeOf(const Expr &e) {
  const std::string object = objectName(*e.args[0]);
  const std::string cls = canonicalName(objects_.className(object));
  const std::string asked = canonicalName(e.name);
  return Value::boolean(cls == asked || (asked == "CONTROL" && !cls.empty() && cls != "FORM"));
}

Value Evaluator::evalName(const Expr &e) {
  if (SlotPtr slot = lookup(e, false)) {
    if (slot->isArray) {
      if (e.args.empty())
        raise(13);
      return element(*slot, e.args);
    }
    if (e.args.empty())
      return valueOf(slot->value);
  }
  if (Callee callee = findProcedure(e)) {
    if (!callee.proc->isFunction)
      raise(5, "A Sub gives no value: " + callee.proc->name);
    return evalCallOf(callee, e.args);
  }
  if (std::string own = formProperty(e.name); !own.empty()) {
    Value v = objects_.getProperty(own, e.name, propertyIndex(e.args));
    afterHost();
    return v;
  }
  if (isArrayBound(named(e).builtin))
    return arrayBound(e);
  if (named(e).builtin != kNoBuiltin) {
    std::vector<Value> args = builtinArgs(e);
    const std::string form = frames_.empty() ? "" : frames_.back()->instance;
    BuiltinContext ctx{objects_, errNumber_, errMessage_,        messageFor, printer_,
                       random_,  clock_,     code().compareText, errLine_,   commandText_,
                       files_,   drives_,    dirSearch_,         form};
    Value v = callBuiltin(e.builtin, e.name, args, ctx);
    afterHost();
    return v;
  }
  if (std::string key = objectKey(e.name); !key.empty() && e.args.empty())
    return valueOf(Value::object(key));
  if (std::string member = arrayMember(e); !member.empty())
    return valueOf(Value::object(member));
  if (!e.args.empty())
    raise(35);
  return lookup(e, true)->value;
}

// A control used as a value is its value property's value (Len(Text1));
// anything else, and an object with no value property, is itself.
Value Evaluator::valueOf(const Value &v) {
  if (v.type() != Type::Object)
    return v;
  const std::string property = objects_.valueProperty(referredObject(v));
  if (property.empty())
    return v;
  Value value = objects_.getProperty(v.text(), property, std::nullopt);
  afterHost();
  return value;
}

// What a name refers to where an object is taken (Set, Is, a Control or
// Variant argument): the object itself, not its value.
Value Evaluator::evalReference(const Expr &e) {
  if (std::string member = arrayMember(e); !member.empty())
    return Value::object(member);
  if (e.kind == Expr::Kind::Member && e.args.empty())
    if (std::string key = objects_.memberKey(objectName(*e.object), e.name); !key.empty())
      return Value::object(key); // FORM.CONTROL
  if (e.kind != Expr::Kind::Name || !e.args.empty() || e.hasParens)
    return eval(e);
  if (SlotPtr slot = lookup(e, false); slot && !slot->isArray)
    return slot->value;
  if (std::string key = objectKey(e.name); !key.empty())
    return Value::object(key);
  return eval(e);
}

Value Evaluator::evalCallOf(const Callee &callee, const std::vector<ExprPtr> &args) {
  if (callee.proc->isDeclared)
    return callDeclared(*this, *callee.proc, args);
  std::vector<SlotPtr> slots = bindArguments(*callee.proc, args);
  Value result;
  callProcedure(callee, slots, &result);
  return result;
}

// The object a name gives where the code runs: Me is the running form
// instance, then the form's controls, then the forms.
std::string Evaluator::objectKey(const std::string &name) const {
  const std::string scope = frames_.empty() ? "" : frames_.back()->instance;
  if (!scope.empty() && canonicalName(name) == "ME")
    return scope;
  return objects_.objectKey(name, scope);
}

// A property or method of the running form written bare in its code
// (Caption, Width, Move): the form instance's key, else "".
std::string Evaluator::formProperty(const std::string &name) const {
  if (frames_.empty() || frames_.back()->instance.empty())
    return "";
  const std::string &scope = frames_.back()->instance;
  return objects_.hasMember(scope, name) ? scope : "";
}

// CTL(i) or FORM.CTL(i), a control and one index: the array's key and the
// index (-1 outside 0 to 32767); false for anything else (a variable's
// element, a function, a property's index).
bool Evaluator::arrayElement(const Expr &e, std::string &array, int &index) {
  if (e.args.size() != 1)
    return false;
  if (e.kind == Expr::Kind::Name) {
    if (lookup(e, false) || findProcedure(e).proc || (named(e).builtin != kNoBuiltin))
      return false;
    array = objectKey(e.name);
  } else if (e.kind == Expr::Kind::Member && e.object->kind == Expr::Kind::Name &&
             e.object->args.empty()) {
    // FORM.CTL(i), or through a variable that refers to the form; a record's
    // field (r.Items(3)) is none.
    std::string form;
    if (SlotPtr slot = lookup(*e.object, false)) {
      if (slot->isArray || slot->value.type() != Type::Object)
        return false;
      form = slot->value.text();
    } else {
      form = objectKey(e.object->name);
    }
    if (form.empty())
      return false;
    array = objects_.memberKey(form, e.name);
  } else {
    return false;
  }
  if (array.empty())
    return false;
  const long n = eval(*e.args[0]).toLong();
  index = n < 0 || n > 32767 ? -1 : static_cast<int>(n);
  return true;
}

// The key of the member of a control array an expression names, "" when it
// names none; a member that is not there is error 340.
std::string Evaluator::arrayMember(const Expr &e) {
  std::string array;
  int index = -1;
  return arrayElement(e, array, index) ? objects_.elementKey(array, index) : "";
}

// Load FORM and Unload FORM (or Me, or a variable that refers to a form).
bool Evaluator::formStatement(const Expr &target) {
  const std::string word = canonicalName(target.name);
  if (word != "LOAD" && word != "UNLOAD")
    return false;
  if (target.args.size() != 1)
    raise(450);
  // Load CTL(i) and Unload CTL(i): a member of a control array.
  std::string array;
  int index = -1;
  if (arrayElement(*target.args[0], array, index)) {
    if (word == "LOAD")
      objects_.loadMember(array, index);
    else
      objects_.unloadMember(array, index);
    afterHost();
    return true;
  }
  const std::string key = objectName(*target.args[0]);
  if (word == "LOAD")
    objects_.loadObject(key);
  else
    objects_.unloadObject(key);
  afterHost();
  return true;
}

std::vector<SlotPtr> Evaluator::bindArguments(const Procedure &proc,
                                              const std::vector<ExprPtr> &args) {
  std::vector<SlotPtr> slots;
  slots.reserve(proc.params.size());
  for (size_t i = 0; i < proc.params.size() && i < args.size(); ++i) {
    const Parameter &p = proc.params[i];
    const Expr &a = *args[i];
    if (p.isArray) {
      // a() or a: the caller's array itself.
      SlotPtr var = a.kind == Expr::Kind::Name && a.args.empty() ? lookup(a, false) : nullptr;
      if (!var || !var->isArray || (p.type != Type::Variant && p.type != var->type))
        raise(13);
      slots.push_back(var);
      continue;
    }
    if (!p.byVal && a.kind == Expr::Kind::Name && !a.args.empty()) {
      // An element passed ByRef: a copy that goes back to the element.
      SlotPtr var = lookup(a, false);
      if (var && var->isArray && (p.type == Type::Variant || p.type == var->type)) {
        auto slot = std::make_shared<Slot>();
        slot->type = var->type;
        slot->fixedLength = var->fixedLength;
        slot->record = var->record;
        slot->elementAt = elementOffset(var->dims, subscripts(a.args));
        slot->value = var->elements[slot->elementAt];
        slot->elementOf = var;
        slots.push_back(slot);
        continue;
      }
    }
    if (!p.byVal && a.kind == Expr::Kind::Name && a.args.empty() && !a.hasParens &&
        !findProcedure(a) && !(!objectKey(a.name).empty() && !lookup(a, false))) {
      SlotPtr var = lookup(a, !(named(a).builtin != kNoBuiltin));
      if (var && !var->isArray && !var->isConst &&
          (p.type == Type::Variant || p.type == var->type)) {
        slots.push_back(var);
        continue;
      }
    }
    auto slot = std::make_shared<Slot>();
    slot->type = p.type;
    slot->value = (p.type == Type::Object || p.type == Type::Variant ? evalReference(a) : eval(a))
                      .convertTo(p.type);
    slots.push_back(slot);
  }
  return slots;
}

// A field of a record variable or element (r.Name, a(2).Inner.X, r.Items(3)):
// its place and its declaration; no place when e names no record's field.
Evaluator::FieldPlace Evaluator::fieldPlace(const Expr &e) {
  if (e.kind == Expr::Kind::Name) {
    SlotPtr slot = lookup(e, false);
    if (!slot || !slot->record || slot->isArray != !e.args.empty())
      return {};
    return {slot->isArray ? &element(*slot, e.args) : &slot->value, nullptr};
  }
  if (e.kind != Expr::Kind::Member)
    return {};
  FieldPlace base = fieldPlace(*e.object);
  if (!base.value || !base.value->recordType() || (base.field && !base.field->dims.empty()))
    return {};
  const RecordType &type = *base.value->recordType();
  int i = type.fieldIndex(e.name);
  if (i < 0)
    raise(438);
  const RecordType::Field &f = type.fields[static_cast<size_t>(i)];
  Value *v = &base.value->record()->items[static_cast<size_t>(i)];
  if (f.dims.empty() != e.args.empty())
    raise(f.dims.empty() ? 9 : 13);
  if (!f.dims.empty())
    v = &v->record()->items[elementOffset(f.dims, subscripts(e.args))];
  return {v, &f};
}

// A value stored into a field, converted to its type as a variable's is.
void Evaluator::storeField(const RecordType::Field &f, Value &place, const Value &v) {
  if (v.type() == Type::Object)
    raise(13);
  if (f.record) {
    if (v.recordType() != f.record)
      raise(13);
    place = v.copied();
    return;
  }
  place = fitToLength(v.convertTo(f.type), f.fixedLength);
}

Value Evaluator::evalMember(const Expr &e) {
  if (FieldPlace field = fieldPlace(e); field.value)
    return *field.value;
  if (std::string member = arrayMember(e); !member.empty())
    return valueOf(Value::object(member)); // Form2.Btn(2)
  const std::string &object = objectName(*e.object);
  if (e.args.empty())
    if (std::string key = objects_.memberKey(object, e.name); !key.empty())
      return valueOf(Value::object(key)); // FORM.CONTROL: its value property
  if (e.args.size() == 1 &&
      (canonicalName(e.name) == "TEXTWIDTH" || canonicalName(e.name) == "TEXTHEIGHT")) {
    Value v = objects_.textExtent(object, canonicalName(e.name) == "TEXTHEIGHT",
                                  eval(*e.args[0]).toString());
    afterHost();
    return v;
  }
  if (e.args.size() == 2 && canonicalName(e.name) == "POINT") { // OBJECT.Point(x, y)
    GraphicsCall call;
    call.method = "Point";
    call.first = GraphicsCall::Point{eval(*e.args[0]).toDouble(), eval(*e.args[1]).toDouble()};
    Value v = objects_.graphics(object, call);
    afterHost();
    return v;
  }
  std::optional<int> index = propertyIndex(e.args);
  Value v = objects_.getProperty(object, e.name, index);
  afterHost();
  return v;
}

// A built-in's arguments; the one it takes as an array (values()) comes as
// its elements, 13 when it names no array.
std::vector<Value> Evaluator::builtinArgs(const Expr &e) {
  const size_t array = static_cast<size_t>(arrayArgumentOf(e.builtin));
  if (array >= e.args.size())
    return evalArgs(e.args);
  std::vector<Value> values;
  for (size_t i = 0; i < e.args.size(); ++i) {
    const Expr &a = *e.args[i];
    if (i != array) {
      values.push_back(eval(a));
      continue;
    }
    SlotPtr slot = a.kind == Expr::Kind::Name && a.args.empty() ? lookup(a, false) : nullptr;
    if (!slot || !slot->isArray)
      raise(13);
    auto elements = std::make_shared<Record>();
    elements->items = slot->elements;
    values.push_back(Value::record(std::move(elements)));
  }
  return values;
}

std::vector<Value> Evaluator::evalArgs(const std::vector<ExprPtr> &args) {
  std::vector<Value> values;
  values.reserve(args.size());
  for (const auto &a : args)
    values.push_back(eval(*a));
  return values;
}

// A method's arguments are values, but the menu PopupMenu shows is the control itself.
std::vector<Value> Evaluator::evalMethodArgs(const Expr &target) {
  std::vector<Value> values = evalArgs(target.args);
  if (!target.args.empty() && platform::sameName(target.name, "PopupMenu"))
    values[0] = evalReference(*target.args[0]);
  return values;
}

// No index and index 0 are kept apart: the first gives an empty optional.
std::optional<int> Evaluator::propertyIndex(const std::vector<ExprPtr> &args) {
  if (args.empty())
    return std::nullopt;
  if (args.size() > 1)
    raise(5);
  return eval(*args[0]).toInteger();
}

// The object an expression names: a control or form, a control of a form
// (FORM.CONTROL), or a variable that refers to one (an unset Control
// variable is error 91).
std::string Evaluator::objectName(const Expr &object) {
  if (std::string member = arrayMember(object); !member.empty())
    return member;
  if (object.kind == Expr::Kind::Member && object.args.empty()) {
    std::string key = objects_.memberKey(objectName(*object.object), object.name);
    if (key.empty())
      raise(438);
    return key;
  }
  if (object.kind != Expr::Kind::Name || !object.args.empty())
    raise(424);
  if (SlotPtr slot = lookup(object, false); slot && !slot->isArray) {
    if (slot->value.type() == Type::Object)
      return referredObject(slot->value);
    if (slot->type == Type::Object)
      raise(91);
  }
  if (std::string key = objectKey(object.name); !key.empty())
    return key;
  if (!formProperty(object.name).empty()) // a form's own object property (ActiveForm)
    if (Value v = evalName(object); v.type() == Type::Object)
      return referredObject(v);
  raise(424);
}

SlotPtr Evaluator::lookup(const std::string &name, bool create) {
  return lookup(canonicalName(name), name, create);
}

SlotPtr Evaluator::lookup(const Expr &name, bool create) {
  if (!frames_.empty()) {
    Frame &f = *frames_.back();
    if (name.placeIn != f.proc) {
      name.place = f.proc->places.of(named(name).key);
      name.placeIn = f.proc;
    }
    if (SlotPtr *local = f.local(name.place))
      return *local;
  }
  return lookupShared(named(name).key, name.name, create);
}

// The variable of a canonical key where the code runs: a local, the file's, a Global.
SlotPtr Evaluator::lookup(const std::string &key, const std::string &name, bool create) {
  if (!frames_.empty())
    if (SlotPtr *local = frames_.back()->local(key))
      return *local;
  return lookupShared(key, name, create);
}

// A name that is no local: the file's, a Global, or (create) a new local.
SlotPtr Evaluator::lookupShared(const std::string &key, const std::string &name, bool create) {
  if (!frames_.empty()) {
    Variables &shared = *frames_.back()->shared;
    if (auto it = shared.find(key); it != shared.end())
      return it->second;
  }
  if (auto it = globals_.find(key); it != globals_.end())
    return it->second;
  if (!create)
    return nullptr;
  auto slot = std::make_shared<Slot>();
  slot->type = code().implicitType(name);
  slot->value = defaultValue(slot->type);
  if (frames_.empty())
    globals_[key] = slot;
  else
    frames_.back()->setLocal(key, slot);
  if (!frames_.empty() && frames_.back()->proc->isStatic)
    statics_[frames_.back()->proc][key] = slot;
  return slot;
}

Value &Evaluator::element(Slot &slot, const std::vector<ExprPtr> &args) {
  return slot.elements[elementOffset(slot.dims, subscripts(args))];
}

std::vector<long> Evaluator::subscripts(const std::vector<ExprPtr> &args) {
  std::vector<long> at;
  for (const auto &a : args)
    at.push_back(eval(*a).toLong());
  return at;
}

// A handler that a host call ran may have stopped the program: nothing more
// of this procedure runs then.
void Evaluator::afterHost() {
  if (outcome_.ended)
    throw EndSignal{};
}

} // namespace basic
