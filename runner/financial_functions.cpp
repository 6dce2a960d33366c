#include "financial_functions.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace basic {

namespace {

double optional(const MoneyArgs &a, size_t i, double absent = 0) {
  return i < a.size() && !a[i].isEmpty() ? a[i].toDouble() : absent;
}

Value answer(double v) {
  if (!std::isfinite(v))
    raise(5);
  return Value::dbl(v);
}

// The future value of pv with pmt paid each of nper periods.
double futureValue(double rate, double nper, double pmt, double pv, double type) {
  if (rate == 0)
    return -(pv + pmt * nper);
  const double growth = std::pow(1 + rate, nper);
  return -(pv * growth + pmt * (1 + rate * type) * (growth - 1) / rate);
}

double payment(double rate, double nper, double pv, double fv, double type) {
  if (nper == 0)
    raise(5);
  if (rate == 0)
    return -(pv + fv) / nper;
  const double growth = std::pow(1 + rate, nper);
  return -(fv + pv * growth) * rate / ((growth - 1) * (1 + rate * type));
}

// The interest of period per of nper.
double interest(const MoneyArgs &a) {
  const double rate = a[0].toDouble(), per = a[1].toDouble(), nper = a[2].toDouble();
  const double pv = a[3].toDouble(), fv = optional(a, 4), type = optional(a, 5) != 0;
  if (per < 1 || per >= nper + 1)
    raise(5);
  const double pmt = payment(rate, nper, pv, fv, type);
  double balance = 0;
  if (per == 1)
    balance = type != 0 ? 0 : -pv;
  else if (type != 0)
    balance = futureValue(rate, per - 2, pmt, pv, 1) - pmt;
  else
    balance = futureValue(rate, per - 1, pmt, pv, 0);
  return balance * rate;
}

// The rate where f is nothing, by Newton's steps from guess: 5 when 20
// steps do not settle it.
double settle(const std::function<double(double)> &f, double guess) {
  double rate = guess;
  for (int step = 0; step < 20; ++step) {
    const double h = std::max(1e-7, std::fabs(rate) * 1e-7);
    const double here = f(rate), slope = (f(rate + h) - here) / h;
    if (slope == 0 || !std::isfinite(slope))
      break;
    const double next = rate - here / slope;
    if (std::fabs(next - rate) < 1e-7)
      return next;
    rate = next;
  }
  raise(5);
}

// The flows of an array argument; 5 without a payment and a receipt when both is set.
std::vector<double> flowsOf(const Value &array, bool both) {
  if (array.type() != Type::Record)
    raise(13);
  std::vector<double> flows;
  bool in = false, out = false;
  for (const Value &v : array.record()->items) {
    flows.push_back(v.toDouble());
    in = in || flows.back() > 0;
    out = out || flows.back() < 0;
  }
  if (flows.empty() || (both && !(in && out)))
    raise(5);
  return flows;
}

// The flows' value at period 0, the first flow at period first.
double presentValue(double rate, const std::vector<double> &flows, int first) {
  if (rate == -1)
    raise(5);
  double total = 0;
  for (size_t i = 0; i < flows.size(); ++i)
    total += flows[i] / std::pow(1 + rate, static_cast<double>(i) + first);
  return total;
}

} // namespace

Value fnNPV(const MoneyArgs &a, BuiltinContext &) {
  return answer(presentValue(a[0].toDouble(), flowsOf(a[1], false), 1));
}

Value fnIRR(const MoneyArgs &a, BuiltinContext &) {
  const std::vector<double> flows = flowsOf(a[0], true);
  return answer(settle([&](double r) { return presentValue(r, flows, 0); }, optional(a, 1, 0.1)));
}

Value fnMIRR(const MoneyArgs &a, BuiltinContext &) {
  const std::vector<double> flows = flowsOf(a[0], true);
  const double finance = a[1].toDouble(), reinvest = a[2].toDouble();
  std::vector<double> paid, received;
  for (double f : flows) {
    paid.push_back(f < 0 ? f : 0);
    received.push_back(f > 0 ? f : 0);
  }
  const double n = static_cast<double>(flows.size());
  if (n < 2)
    raise(5);
  const double gained = -presentValue(reinvest, received, 1) * std::pow(1 + reinvest, n);
  const double spent = presentValue(finance, paid, 1) * (1 + finance);
  return answer(std::pow(gained / spent, 1 / (n - 1)) - 1);
}

Value fnFV(const MoneyArgs &a, BuiltinContext &) {
  return answer(futureValue(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), optional(a, 3),
                            optional(a, 4) != 0));
}

Value fnPV(const MoneyArgs &a, BuiltinContext &) {
  const double rate = a[0].toDouble(), nper = a[1].toDouble(), pmt = a[2].toDouble();
  const double fv = optional(a, 3), type = optional(a, 4) != 0;
  if (rate == 0)
    return answer(-(fv + pmt * nper));
  const double growth = std::pow(1 + rate, nper);
  return answer(-(fv + pmt * (1 + rate * type) * (growth - 1) / rate) / growth);
}

Value fnPmt(const MoneyArgs &a, BuiltinContext &) {
  return answer(payment(a[0].toDouble(), a[1].toDouble(), a[2].toDouble(), optional(a, 3),
                        optional(a, 4) != 0));
}

Value fnIPmt(const MoneyArgs &a, BuiltinContext &) {
  return answer(interest(a));
}

Value fnPPmt(const MoneyArgs &a, BuiltinContext &) {
  const double pmt = payment(a[0].toDouble(), a[2].toDouble(), a[3].toDouble(), optional(a, 4),
                             optional(a, 5) != 0);
  return answer(pmt - interest(a));
}

Value fnNPer(const MoneyArgs &a, BuiltinContext &) {
  const double rate = a[0].toDouble(), pmt = a[1].toDouble(), pv = a[2].toDouble();
  const double fv = optional(a, 3), type = optional(a, 4) != 0;
  if (rate == 0) {
    if (pmt == 0)
      raise(5);
    return answer(-(pv + fv) / pmt);
  }
  const double due = pmt * (1 + rate * type);
  const double ratio = (due - fv * rate) / (due + pv * rate);
  if (ratio <= 0 || rate <= -1)
    raise(5);
  return answer(std::log(ratio) / std::log(1 + rate));
}

Value fnRate(const MoneyArgs &a, BuiltinContext &) {
  const double nper = a[0].toDouble(), pmt = a[1].toDouble(), pv = a[2].toDouble();
  const double fv = optional(a, 3), type = optional(a, 4) != 0;
  if (nper <= 0)
    raise(5);
  // The balance left after nper periods is nothing.
  return answer(settle([&](double r) { return futureValue(r, nper, pmt, pv, type) - fv; },
                       optional(a, 5, 0.1)));
}

Value fnDDB(const MoneyArgs &a, BuiltinContext &) {
  const double cost = a[0].toDouble(), salvage = a[1].toDouble(), life = a[2].toDouble();
  const double period = a[3].toDouble(), factor = optional(a, 4, 2);
  if (cost < 0 || salvage < 0 || life <= 0 || period < 1 || period > life || factor <= 0)
    raise(5);
  double taken = 0, depreciation = 0;
  for (int p = 1; p <= static_cast<int>(std::ceil(period)); ++p) {
    depreciation = std::max(0.0, std::min((cost - taken) * factor / life, cost - salvage - taken));
    taken += depreciation;
  }
  return answer(depreciation);
}

Value fnSLN(const MoneyArgs &a, BuiltinContext &) {
  const double life = a[2].toDouble();
  if (life == 0)
    raise(5);
  return answer((a[0].toDouble() - a[1].toDouble()) / life);
}

Value fnSYD(const MoneyArgs &a, BuiltinContext &) {
  const double cost = a[0].toDouble(), salvage = a[1].toDouble(), life = a[2].toDouble();
  const double period = a[3].toDouble();
  if (life <= 0 || period < 1 || period > life)
    raise(5);
  return answer((cost - salvage) * (life - period + 1) * 2 / (life * (life + 1)));
}

} // namespace basic
