// Fractions, square roots, prime factors, divisor pairs and sign texts.
#include "tests/figure_fixture.h"

namespace cwtest {
namespace {

using NumberTexts = FigureTest;

// Both operands are read from X and R1B. TKAI is the gcd and TBBOYAKY the lcm. With 0 and 9 the
// gcd is 9 and the lcm 0. With 0 and 0 both are 0, and no 0/0 is computed.
TEST_F(NumberTexts, GcdAndLcm) {
  struct Case {
    float a, b, gcd, lcm;
  } cases[] = {{12, 18, 6, 36}, {18, 12, 6, 36}, {7, 5, 1, 35}, {0, 9, 9, 0}, {0, 0, 0, 0}};
  for (const Case& k : cases) {
    u.X = k.a;
    u.R1B = k.b;
    u.ComputeGcdLcm();
    EXPECT_EQ(u.TKAI, k.gcd) << k.a << " " << k.b;
    EXPECT_EQ(u.TBBOYAKY, k.lcm) << k.a << " " << k.b;  // never NaN
  }
  // RemainderOf never returns a negative result: -7 = 3 × (-3) + 2, so the remainder is 2.
  EXPECT_EQ(u.RemainderOf(-7, 3), 2);
  EXPECT_EQ(u.RemainderOf(7, 3), 1);
}

// A negative denominator's sign moves to the numerator, so 6/-8 becomes X = -3, R1B = 4 with DB1 =
// -1. FText always carries a sign, and XXText is "+" only for non-negative results. U gets "=" and
// the reduced form only when the fraction changed: 3/4 stays "ﾀ3/4ﾀ". A whole result such as 6/3
// is written as plain "2".
TEST_F(NumberTexts, ReduceFraction) {
  struct Case {
    float num, den;
    float x, r1b, db, db1;
    const char *tText, *fText, *u, *dbText, *hyouji, *xxText;
  } cases[] = {
      {6, 8, 3, 4, 2, 1, "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ6/8ﾀ=ﾀ3/4ﾀ", "+ﾀ6/8ﾀ=+ﾀ3/4ﾀ", "3/4", "+"},
      {-6, 8, -3, 4, 2, -1, "-ﾀ3/4ﾀ", "-ﾀ3/4ﾀ", "ﾀ-6/8ﾀ=-ﾀ3/4ﾀ", "ﾀ-6/8ﾀ=-ﾀ3/4ﾀ", "-3/4", ""},
      {6, -8, -3, 4, 2, -1, "-ﾀ3/4ﾀ", "-ﾀ3/4ﾀ", "ﾀ6/-8ﾀ=-ﾀ3/4ﾀ", "ﾀ6/-8ﾀ=-ﾀ3/4ﾀ", "-3/4", ""},
      {3, 4, 3, 4, 3, 1, "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "ﾀ3/4ﾀ", "+ﾀ3/4ﾀ", "3/4", "+"},
      {6, 3, 2, 1, 1, 1, "2", "+2", "ﾀ6/3ﾀ=2", "+ﾀ6/3ﾀ=+2", "2", "+"},
      {-6, 3, -2, 1, 1, -1, "-2", "-2", "ﾀ-6/3ﾀ=-2", "ﾀ-6/3ﾀ=-2", "-2", ""},
      {5, 1, 5, 1, 1, 1, "5", "+5", "ﾀ5/1ﾀ=5", "+ﾀ5/1ﾀ=+5", "5", "+"},
      {0, 5, 0, 1, 1, 1, "0", "+0", "ﾀ0/5ﾀ=0", "+ﾀ0/5ﾀ=+0", "0", "+"},
  };
  for (const Case& k : cases) {
    u.X = k.num;
    u.R1B = k.den;
    u.ReduceFraction();
    const std::string what = std::to_string(k.num) + "/" + std::to_string(k.den);
    EXPECT_EQ(u.X, k.x) << what;
    EXPECT_EQ(u.R1B, k.r1b) << what;
    EXPECT_EQ(u.DB, k.db) << what;
    EXPECT_EQ(u.DB1, k.db1) << what;
    EXPECT_EQ(u.TText.Utf8(), k.tText) << what;
    EXPECT_EQ(u.FText.Utf8(), k.fText) << what;
    EXPECT_EQ(u.U.Utf8(), k.u) << what;
    EXPECT_EQ(u.DBText.Utf8(), k.dbText) << what;
    EXPECT_EQ(u.HYOUJI.Utf8(), k.hyouji) << what;
    EXPECT_EQ(u.XXText.Utf8(), k.xxText) << what;
  }
  // Over 1 no divisor is taken.
  u.TKAI = 99;
  u.X = 5;
  u.R1B = 1;
  u.ReduceFraction();
  EXPECT_EQ(u.TKAI, 99);
}

// The case before writes texts for 3/4, so empty texts here show that a zero denominator clears
// them. U stops after the "=".
TEST_F(NumberTexts, ZeroDenominatorWritesNoLeftOverText) {
  u.X = 6;
  u.R1B = 8;
  u.ReduceFraction();
  u.X = 1;
  u.R1B = 0;
  u.ReduceFraction();
  EXPECT_EQ(u.DB, 0);
  EXPECT_EQ(u.X, 1);
  EXPECT_EQ(u.R1B, 0);
  EXPECT_TRUE(u.TText.Empty());
  EXPECT_TRUE(u.FText.Empty());
  EXPECT_EQ(u.U.Utf8(), "ﾀ1/0ﾀ=");
  EXPECT_TRUE(u.HYOUJI.Empty());
}

// Inputs are DSAlt/A31 and YAK1/LB8. For 1/4 + 1/6, R1B is 12, the numerators become KJ2 = 3 and
// X2 = 2, and their sum is X4 = 5. E1 writes "-" between the parts when X2 is negative. YYText and
// V start as "old" so each case shows they are written again.
TEST_F(NumberTexts, AddFractions) {
  struct Case {
    float n1, d1, n2, d2;
    float den, kj2, x2, x4;
    const char *e1, *u, *v, *yyText, *a4, *a5;
  } cases[] = {
      {1, 4, 1, 6, 12, 3, 2, 5, "ﾀ3/12ﾀ+ﾀ2/12ﾀ", "ﾀ3+2/12ﾀ", "ﾀ5/12ﾀ", "ﾀ3/12ﾀ", "ﾀ3/12ﾀ", "ﾀ2/12ﾀ"},
      {-1, 4, 1, 6, 12, -3, 2, -1, "-ﾀ3/12ﾀ+ﾀ2/12ﾀ", "ﾀ-3+2/12ﾀ", "-ﾀ1/12ﾀ", "-ﾀ3/12ﾀ", "ﾀ3/12ﾀ", "ﾀ2/12ﾀ"},
      {1, -4, 1, 6, 12, -3, 2, -1, "-ﾀ3/12ﾀ+ﾀ2/12ﾀ", "ﾀ-3+2/12ﾀ", "-ﾀ1/12ﾀ", "-ﾀ3/12ﾀ", "ﾀ3/12ﾀ", "ﾀ2/12ﾀ"},
      {1, 2, -1, 3, 6, 3, -2, 1, "ﾀ3/6ﾀ-ﾀ2/6ﾀ", "ﾀ3-2/6ﾀ", "ﾀ1/6ﾀ", "ﾀ3/6ﾀ", "ﾀ3/6ﾀ", "ﾀ2/6ﾀ"},
      {1, 2, 1, 1, 2, 1, 2, 3, "ﾀ1/2ﾀ+ﾀ2/2ﾀ", "ﾀ1+2/2ﾀ", "ﾀ3/2ﾀ", "ﾀ1/2ﾀ", "ﾀ1/2ﾀ", "ﾀ2/2ﾀ"},
      {3, 1, 1, 5, 5, 15, 1, 16, "ﾀ15/5ﾀ+ﾀ1/5ﾀ", "ﾀ15+1/5ﾀ", "ﾀ16/5ﾀ", "ﾀ15/5ﾀ", "ﾀ15/5ﾀ", "ﾀ1/5ﾀ"},
      {2, 1, 3, 1, 1, 2, 3, 5, "ﾀ2/1ﾀ+ﾀ3/1ﾀ", "ﾀ2+3/1ﾀ", "ﾀ5/1ﾀ", "ﾀ2/1ﾀ", "ﾀ2/1ﾀ", "ﾀ3/1ﾀ"},
      // Both parts negative is a positive fraction.
      {-1, -2, 1, 2, 2, 1, 1, 2, "ﾀ1/2ﾀ+ﾀ1/2ﾀ", "ﾀ1+1/2ﾀ", "ﾀ2/2ﾀ", "ﾀ1/2ﾀ", "ﾀ1/2ﾀ", "ﾀ1/2ﾀ"},
      // A zero numerator and a zero sum are written, not left over from before.
      {0, 4, 1, 4, 4, 0, 1, 1, "ﾀ0/4ﾀ+ﾀ1/4ﾀ", "ﾀ0+1/4ﾀ", "ﾀ1/4ﾀ", "ﾀ0/4ﾀ", "ﾀ0/4ﾀ", "ﾀ1/4ﾀ"},
      {1, 4, -1, 4, 4, 1, -1, 0, "ﾀ1/4ﾀ-ﾀ1/4ﾀ", "ﾀ1-1/4ﾀ", "ﾀ0/4ﾀ", "ﾀ1/4ﾀ", "ﾀ1/4ﾀ", "ﾀ1/4ﾀ"},
  };
  for (const Case& k : cases) {
    u.YYText = "old";
    u.V = "old";
    u.DSAlt = k.n1;
    u.A31 = k.d1;
    u.YAK1 = k.n2;
    u.LB8 = k.d2;
    u.AddFractionsToCommonDenominator();
    const std::string what =
        std::to_string(k.n1) + "/" + std::to_string(k.d1) + " + " + std::to_string(k.n2) + "/" + std::to_string(k.d2);
    EXPECT_EQ(u.R1B, k.den) << what;
    EXPECT_EQ(u.KJ2, k.kj2) << what;
    EXPECT_EQ(u.X2, k.x2) << what;
    EXPECT_EQ(u.X4, k.x4) << what;
    EXPECT_EQ(u.E1.Utf8(), k.e1) << what;
    EXPECT_EQ(u.U.Utf8(), k.u) << what;
    EXPECT_EQ(u.V.Utf8(), k.v) << what;
    EXPECT_EQ(u.YYText.Utf8(), k.yyText) << what;
    EXPECT_EQ(u.A4.Utf8(), k.a4) << what;
    EXPECT_EQ(u.A5.Utf8(), k.a5) << what;
  }
}

// TBSI1 is reduced to the part left under the root, HH4 is the square factor taken out, and ZY12
// keeps the input. For example, 72 = 6² · 2. AA_A and R1AText are written only when a factor above
// 1 comes out, so 7, 1 and 0 leave AA_A empty.
TEST_F(NumberTexts, SimplifySquareRoot) {
  struct Case {
    float n, factor, rest;
    const char *bb1, *aaA, *r1aText, *r1bText;
  } cases[] = {
      {12, 2, 3, "2!3ﾝ", "!12ﾝ=", "2", "!3ﾝ"}, {7, 1, 7, "!7ﾝ", "", "", "!7ﾝ"},
      {9, 3, 1, "3ﾝ", "!9ﾝ=", "3", "ﾝ"},       {72, 6, 2, "6!2ﾝ", "!72ﾝ=", "6", "!2ﾝ"},
      {1, 1, 1, "1ﾝ", "", "1", "ﾝ"},           {0, 1, 0, "!0ﾝ", "", "", "!0ﾝ"},  // ends: nothing is taken out of 0
  };
  for (const Case& k : cases) {
    u.TBSI1 = k.n;
    u.SimplifySquareRoot();
    EXPECT_EQ(u.HH4, k.factor) << k.n;
    EXPECT_EQ(u.TBSI1, k.rest) << k.n;
    EXPECT_EQ(u.ZY12, k.n);
    EXPECT_EQ(u.BB1.Utf8(), k.bb1) << k.n;
    EXPECT_EQ(u.AA_A.Utf8(), k.aaA) << k.n;
    EXPECT_EQ(u.R1AText.Utf8(), k.r1aText) << k.n;
    EXPECT_EQ(u.R1BText.Utf8(), k.r1bText) << k.n;
  }
}

// The rows of R1A hold prime and exponent pairs, Y7 is their count, and row 10 holds what is left
// with exponent 1. 58 leaves 29, and 1798 leaves 899 = 29 · 31, since those primes are never
// tried. TX ends as the absolute value.
TEST_F(NumberTexts, PrimeFactorize) {
  struct Case {
    float n;
    std::vector<std::pair<float, float>> rows;
    float rest;
  } cases[] = {
      {360, {{2, 3}, {3, 2}, {5, 1}}, 1},
      {58, {{2, 1}}, 29},
      {1, {}, 1},
      {-12, {{2, 2}, {3, 1}}, 1},
      {0, {}, 0},  // ends: 0 has no prime factors to take out
      {2 * 3 * 5 * 7 * 11 * 13, {{2, 1}, {3, 1}, {5, 1}, {7, 1}, {11, 1}, {13, 1}}, 1},
      {2 * 29 * 31, {{2, 1}}, 899},
  };
  for (const Case& k : cases) {
    u.R1A(4, 1) = 77;  // left from before: cleared
    u.TX = k.n;
    u.PrimeFactorize();
    ASSERT_EQ(u.Y7, static_cast<float>(k.rows.size())) << k.n;
    for (size_t r = 0; r < k.rows.size(); ++r) {
      EXPECT_EQ(u.R1A(r + 1, 1), k.rows[r].first) << k.n;
      EXPECT_EQ(u.R1A(r + 1, 2), k.rows[r].second) << k.n;
    }
    if (k.rows.size() < 4) {
      EXPECT_EQ(u.R1A(4, 1), 0);
    }
    EXPECT_EQ(u.R1A(10, 1), k.rest) << k.n;
    EXPECT_EQ(u.R1A(10, 2), 1);
    EXPECT_EQ(u.TX, k.n < 0 ? -k.n : k.n);
  }
}

// GY5 lists the divisors in ascending order and t0015 their cofactors, so for 12 that is 1·12
// through 12·1. TXM is half the count cut to a whole number: 6 gives 3 and 5 gives 2. The sign of
// SIZE is dropped first.
TEST_F(NumberTexts, DivisorPairs) {
  u.SIZE = -12;
  u.ListDivisorPairs();
  EXPECT_EQ(u.SIZE, 12);
  EXPECT_EQ(u.Y6, 6);
  EXPECT_EQ(u.TXM, 3);
  const float divisors[] = {1, 2, 3, 4, 6, 12};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(u.GY5(k), divisors[k - 1]);
    EXPECT_EQ(u.t0015(k), 12 / divisors[k - 1]);
  }
  u.SIZE = 0;  // the loop runs once
  u.ListDivisorPairs();
  EXPECT_EQ(u.Y6, 1);
  EXPECT_EQ(u.GY5(1), 1);
  EXPECT_EQ(u.t0015(1), 0);
  u.SIZE = 16;  // five divisors: half of 5 made whole
  u.ListDivisorPairs();
  EXPECT_EQ(u.Y6, 5);
  EXPECT_EQ(u.TXM, 2);
}

// The error is raised instead of writing the 240 pairs past the end of the table.
TEST_F(NumberTexts, MoreDivisorsThanThePointTableHoldsIsARuntimeError) {
  u.SIZE = 720720;  // 240 divisors
  try {
    u.ListDivisorPairs();
    FAIL();
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.code, rt::kSubscriptOutOfRange);
  }
}

// NegateSignedText flips a leading sign, or adds "-" when there is none, and leaves empty text
// unchanged. DropPlusSign removes only "+", while DropSign removes either sign.
// ParenthesizeNegative wraps "3-x" but leaves "3+x" unchanged.
TEST_F(NumberTexts, SignTexts) {
  using Routine = void (*)(cw::Courseware&);
  const Routine kNegateSignedText = [](cw::Courseware& c) { c.NegateSignedText(); };
  const Routine kDropPlusSign = [](cw::Courseware& c) { c.DropPlusSign(); };
  const Routine kDropSign = [](cw::Courseware& c) { c.DropSign(); };
  const Routine kParenthesizeNegative = [](cw::Courseware& c) { c.ParenthesizeNegative(); };
  struct Case {
    Routine routine;
    const char *in, *out;
  } cases[] = {
      {kNegateSignedText, "-5", "+5"},
      {kNegateSignedText, "+5", "-5"},
      {kNegateSignedText, "5", "-5"},
      {kNegateSignedText, "", ""},
      {kDropPlusSign, "+5", "5"},
      {kDropPlusSign, "-5", "-5"},
      {kDropSign, "-5", "5"},
      {kDropSign, "+x", "x"},
      {kDropSign, "x", "x"},
      {kParenthesizeNegative, "3-x", "(3-x)"},
      {kParenthesizeNegative, "3+x", "3+x"},
  };
  for (const Case& k : cases) {
    u.AText = k.in;
    k.routine(u);
    EXPECT_EQ(u.AText.Utf8(), k.out) << k.in;
  }
}

}  // namespace
}  // namespace cwtest
