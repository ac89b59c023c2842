#include <gtest/gtest.h>
#include "common/numtext.h"
TEST(Placeholder, Builds) { EXPECT_EQ(ostrel::plainText(0.5), "0.5"); }
