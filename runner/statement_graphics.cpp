// The graphics methods' statements, whose points are written in parentheses
// joined by a dash rather than as arguments:
//   Cls
//   PSet [Step] (x, y) [, color]
//   Line [[Step] (x1, y1)] - [Step] (x2, y2) [, [color] [, B[F]]]
//   Circle [Step] (x, y), radius [, [color] [, [start] [, [end] [, aspect]]]]
//   Scale [(x1, y1) - (x2, y2)]
// each alone (Me: the form the code belongs to) or after an object and a dot.
#include <strings.h>

#include "evaluator.h"
#include "statements.h"

namespace basic {

namespace {

// The expressions' slots of a graphics statement.
enum Slot : size_t { X1, Y1, X2, Y2, Color, Radius, Start, End, Aspect, SlotCount };

constexpr const char *kMethods[] = {"Cls", "PSet", "Line", "Circle", "Scale"};

bool isMethod(const Token &t) {
  if (t.kind != Tok::Identifier)
    return false;
  for (const char *m : kMethods)
    if (strcasecmp(t.text.c_str(), m) == 0)
      return true;
  return false;
}

// [Step] (x, y) into two slots; `step` is the letter options records it by.
void point(StatementParser &p, Stmt &s, size_t x, char step) {
  if (p.accept("Step"))
    s.options += step;
  p.expect("(");
  s.exprs[x] = p.expression();
  p.expect(",");
  s.exprs[x + 1] = p.expression();
  p.expect(")");
}

// The optional arguments after the point, each slot in turn; an empty one
// is left out.
void optionals(StatementParser &p, Stmt &s, std::initializer_list<size_t> slots) {
  for (size_t slot : slots) {
    if (!p.accept(","))
      return;
    if (!p.peek().is(",") && !p.atSeparator() && !p.peek().is("Else"))
      s.exprs[slot] = p.expression();
  }
}

std::optional<double> number(Evaluator &e, const ExprPtr &x) {
  if (!x)
    return std::nullopt;
  return e.evaluate(*x).toDouble();
}

std::optional<GraphicsCall::Point> pointOf(Evaluator &e, const Stmt &s, size_t x, char step) {
  if (!s.exprs[x])
    return std::nullopt;
  return GraphicsCall::Point{e.evaluate(*s.exprs[x]).toDouble(),
                             e.evaluate(*s.exprs[x + 1]).toDouble(),
                             s.options.find(step) != std::string::npos};
}

void runGraphics(Evaluator &e, const Stmt &s) {
  const std::string object = e.objectOf(*s.target);
  GraphicsCall call;
  call.method = s.name;
  call.first = pointOf(e, s, X1, '1');
  call.second = pointOf(e, s, X2, '2');
  call.color = number(e, s.exprs[Color]);
  call.radius = number(e, s.exprs[Radius]);
  call.start = number(e, s.exprs[Start]);
  call.end = number(e, s.exprs[End]);
  call.aspect = number(e, s.exprs[Aspect]);
  call.box = s.options.find('B') != std::string::npos;
  call.fill = s.options.find('F') != std::string::npos;
  e.objects().graphics(object, call);
}

// The method's name is next; what follows it, by method.
std::unique_ptr<Stmt> graphicsStatement(StatementParser &p, ExprPtr object) {
  const Token &word = p.advance();
  auto s = p.make(Stmt::Kind::Run, word.line);
  s->run = runGraphics;
  s->target = std::move(object);
  s->exprs.resize(SlotCount);
  for (const char *m : kMethods)
    if (strcasecmp(word.text.c_str(), m) == 0)
      s->name = m;
  if (s->name == "Line" && p.peek().is("Input"))
    p.fail(word.line, "Line Input is not supported here");
  if (s->name == "PSet") {
    point(p, *s, X1, '1');
    optionals(p, *s, {Color});
  } else if (s->name == "Line") {
    if (!p.peek().is("-"))
      point(p, *s, X1, '1');
    p.expect("-");
    point(p, *s, X2, '2');
    optionals(p, *s, {Color});
    if (p.accept(",")) {
      const std::string flag = p.identifier("B or BF");
      if (strcasecmp(flag.c_str(), "B") != 0 && strcasecmp(flag.c_str(), "BF") != 0)
        p.fail(word.line, "expected B or BF, not " + flag);
      s->options += flag.size() == 2 ? "BF" : "B";
    }
  } else if (s->name == "Circle") {
    point(p, *s, X1, '1');
    p.expect(",");
    s->exprs[Radius] = p.expression();
    optionals(p, *s, {Color, Start, End, Aspect});
  } else if (s->name == "Scale" && p.peek().is("(")) {
    point(p, *s, X1, '1');
    p.expect("-");
    point(p, *s, X2, '2');
  }
  if (!p.atSeparator() && !p.peek().is("Else"))
    p.fail(word.line, "unexpected " + p.describe(p.peek()));
  return s;
}

} // namespace

// Alone, a method draws on the form whose code it stands in.
std::unique_ptr<Stmt> parseGraphics(StatementParser &p) {
  auto me = std::make_unique<Expr>();
  me->kind = Expr::Kind::Name;
  me->line = p.peek().line;
  me->name = "Me";
  return graphicsStatement(p, std::move(me));
}

bool beginsGraphicsOnObject(const StatementParser &p) {
  return p.peek().kind == Tok::Identifier && p.peek(1).is(".") && isMethod(p.peek(2));
}

std::unique_ptr<Stmt> parseGraphicsOnObject(StatementParser &p) {
  auto object = std::make_unique<Expr>();
  object->kind = Expr::Kind::Name;
  object->line = p.peek().line;
  object->name = p.advance().text;
  p.advance(); // the dot
  return graphicsStatement(p, std::move(object));
}

} // namespace basic
