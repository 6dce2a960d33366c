// Form files that once broke the reader: each is read, or refused with a
// message naming its line, and nothing else happens.
#include <gtest/gtest.h>

#include <cmath>

#include "accounted_test.h"
#include "form_reader.h"

namespace {

class FormInput : public AccountedTest {};

TEST_F(FormInput, ALastLineWithoutANewlineEndsTheForm) {
  // The second text ends in a lone carriage return, which must neither spoil End nor turn up as
  // code.
  for (const char *text :
       {"VERSION 2.00\nBegin Form Form1\nEnd", "VERSION 2.00\r\nBegin Form Form1\r\nEnd\r"}) {
    SCOPED_TRACE(text);
    const quindle::LoadedForm loaded = quindle::loadForm(text, "short.frm");
    EXPECT_EQ(loaded.form.name, "Form1");
    EXPECT_TRUE(loaded.form.code.empty());
  }
}

TEST_F(FormInput, NumbersNoIntegerHoldsAreReadAsTheyAre) {
  struct Case {
    const char *value;
    double number;
    bool integral;
  };
  // The largest 64-bit integer, 9223372036854775807, is expected not to be integral: as a double
  // it rounds up to 2^63, one more than an int64_t holds. 70000 is expected to be, so the flag is
  // not bound to 16 bits.
  const Case cases[] = {
      {"36666666666666666666666666666666666666666666666666666666666666666666666666666666240",
       3.6666666666666667e82, false},
      {"-1E+300", -1e300, false},
      {"9223372036854775807", 9223372036854775807.0, false},
      {"70000", 70000, true},
      {"-32768", -32768, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.value);
    const std::string text =
        std::string("VERSION 2.00\nBegin Form Form1\n   ClientWidth = ") + c.value + "\nEnd\n";
    const quindle::LoadedForm loaded = quindle::loadForm(text, "big.frm");
    // Ends the test before the next line would dereference a property that was not found.
    ASSERT_TRUE(loaded.form.find("ClientWidth"));
    const quindle::PropertyText &v = loaded.form.find("ClientWidth")->value;
    EXPECT_DOUBLE_EQ(v.number, c.number);
    EXPECT_EQ(v.integral, c.integral);
  }
}

} // namespace
