// The financial built-ins: annuities (FV, PV, Pmt, IPmt, PPmt, NPer, Rate)
// and depreciation (DDB, SLN, SYD), as the host computes them in Doubles.
// Payments due at the end of each period unless type is 1 (the start);
// money paid out is negative. Arguments no answer fits are error 5.
#pragma once

#include <vector>

#include "builtins.h"

namespace basic {

using MoneyArgs = std::vector<Value>;

Value fnFV(const MoneyArgs &a, BuiltinContext &ctx);   // FV(rate, nper, pmt[, pv[, type]])
Value fnPV(const MoneyArgs &a, BuiltinContext &ctx);   // PV(rate, nper, pmt[, fv[, type]])
Value fnPmt(const MoneyArgs &a, BuiltinContext &ctx);  // Pmt(rate, nper, pv[, fv[, type]])
Value fnIPmt(const MoneyArgs &a, BuiltinContext &ctx); // IPmt(rate, per, nper, pv[, fv[, type]])
Value fnPPmt(const MoneyArgs &a, BuiltinContext &ctx); // PPmt(rate, per, nper, pv[, fv[, type]])
Value fnNPer(const MoneyArgs &a, BuiltinContext &ctx); // NPer(rate, pmt, pv[, fv[, type]])
// Rate(nper, pmt, pv[, fv[, type[, guess]]]): found by iteration from guess
// (0.1), 5 when 20 steps do not settle it within 0.00001 percent.
Value fnRate(const MoneyArgs &a, BuiltinContext &ctx);
Value fnDDB(const MoneyArgs &a, BuiltinContext &ctx); // DDB(cost, salvage, life, period[, factor])
Value fnSLN(const MoneyArgs &a, BuiltinContext &ctx); // SLN(cost, salvage, life)
Value fnSYD(const MoneyArgs &a, BuiltinContext &ctx); // SYD(cost, salvage, life, period)
// Of a series of cash flows, one a period (the array's elements, as a Record):
// NPV(rate, values()) from one period on, IRR(values()[, guess]) the rate
// that makes it nothing (found as Rate is), MIRR(values(), finance rate,
// reinvest rate). IRR and MIRR want a payment and a receipt, else 5.
Value fnNPV(const MoneyArgs &a, BuiltinContext &ctx);
Value fnIRR(const MoneyArgs &a, BuiltinContext &ctx);
Value fnMIRR(const MoneyArgs &a, BuiltinContext &ctx);

} // namespace basic
