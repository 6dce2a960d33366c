// The base of every test: whatever a test creates must be gone when it ends.
#pragma once

#include <gtest/gtest.h>

#include "diagnostics.h"

class AccountedTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::resetDiagnostics();
    before_ = platform::liveCounts();
  }
  // Derived fixtures release what they made before this runs.
  void TearDown() override { expectNothingOutlives(); }
  void expectNothingOutlives() {
    platform::resetDiagnostics();
    EXPECT_EQ(platform::liveCounts().describe(), before_.describe())
        << "something this test created outlives it";
  }

private:
  platform::Counts before_;
};
