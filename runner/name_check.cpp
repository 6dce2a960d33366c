#include "name_check.h"

#include <set>

#include "builtins.h"
#include "host_names.h"
#include "source_error.h"

namespace basic {

namespace {

using Names = std::set<std::string>; // canonical names

void declaredIn(const Block &block, Names &names) {
  for (const auto &s : block) {
    for (const auto &d : s->decls)
      names.insert(canonicalName(d.name));
    for (const auto &b : s->blocks)
      declaredIn(b, names);
    for (const auto &c : s->cases)
      declaredIn(c.body, names);
  }
}

class NameCheck {
public:
  NameCheck(const Program &program, const std::vector<std::string> &objects) : program_(program) {
    for (const auto &o : objects)
      objects_.insert(canonicalName(o));
    objects_.insert("SCREEN"); // the host's own objects
    objects_.insert("APP");
    declaredIn(program.declarations, globals_);
  }

  void run() {
    if (const Procedure *load = program_.find("Form_Load"); load && !load->params.empty())
      fail(load->line, "the parameters of " + load->name + " do not match the event Load ()");
    locals_.clear();
    for (const auto &s : program_.declarations)
      statement(*s);
    for (const auto &p : program_.procedures) {
      locals_.clear();
      for (const auto &param : p->params)
        locals_.insert(canonicalName(param.name));
      if (p->isFunction)
        locals_.insert(canonicalName(p->name));
      declaredIn(p->body, locals_);
      for (const auto &s : p->body)
        statement(*s);
    }
  }

private:
  [[noreturn]] void fail(int line, const std::string &message) const {
    throw SourceError{program_.file, line, message};
  }

  bool declared(const std::string &key) const {
    return locals_.count(key) || globals_.count(key) || program_.find(key) || objects_.count(key);
  }

  // A name read, assigned or called (with that many arguments) at line. A
  // declared name, a procedure or an object hides a built-in of that name.
  void name(const std::string &name, int line, bool assigned, bool called, size_t arguments) {
    std::string key = canonicalName(name);
    if (declared(key))
      return;
    if (called && arguments == 1 && (key == "LOAD" || key == "UNLOAD"))
      return; // Load FORM, Unload FORM
    if (size_t lo = 0, hi = 0; isBuiltin(name, &lo, &hi)) {
      if (assigned && key != "ERR")
        fail(line, "cannot assign to " + name);
      if (!assigned && (arguments < lo || arguments > hi))
        fail(line, "wrong number of arguments to " + name);
      return;
    }
    if (key == "TAB" || key == "SPC")
      fail(line, name + " is only allowed in Print");
    if (isHostName(key))
      fail(line, name + " is not supported here");
    // An unknown Sub or Function is error 35 when it runs, as in the host.
    if (program_.optionExplicit && !called)
      fail(line, "variable not defined: " + name);
  }

  void expression(const Expr &e) {
    if (e.kind == Expr::Kind::Name)
      name(e.name, e.line, false, !e.args.empty() || e.hasParens, e.args.size());
    expression(e.object);
    for (const auto &a : e.args)
      expression(*a);
  }
  void expression(const ExprPtr &e) { // one that may be left out
    if (e)
      expression(*e);
  }

  void target(const Expr &t, int line, bool called) {
    if (t.kind == Expr::Kind::Name)
      name(t.name, line, !called, called, t.args.size());
    else
      expression(t.kind == Expr::Kind::Member ? *t.object : t);
    for (const auto &a : t.args)
      expression(*a);
  }

  void statement(const Stmt &s) {
    using K = Stmt::Kind;
    if (s.kind == K::Assign || s.kind == K::Call)
      target(*s.target, s.line, s.kind == K::Call);
    if (s.kind == K::Run || s.kind == K::Print)
      expression(s.target); // the file of Print #, the object of OBJECT.Print
    if (s.kind == K::For)
      name(s.name, s.line, true, false, 0);
    for (const auto &d : s.decls)
      for (const auto &b : d.bounds) {
        expression(b.lower);
        expression(b.upper);
      }
    for (const auto &e : s.exprs)
      expression(e);
    for (const auto &b : s.blocks)
      for (const auto &c : b)
        statement(*c);
    for (const auto &c : s.cases) {
      for (const auto &t : c.tests) {
        expression(t.value);
        expression(t.upper);
      }
      for (const auto &b : c.body)
        statement(*b);
    }
  }

  const Program &program_;
  Names objects_, globals_, locals_;
};

} // namespace

void checkNames(const Program &program, const std::vector<std::string> &objects) {
  NameCheck(program, objects).run();
}

} // namespace basic
