// Number routines for lessons on fractions, square roots, prime factors and
// divisors, with their results written in the text markup ("ﾀ3/4ﾀ", "2!3ﾝ"),
// and the sign texts.
#include <cmath>
#include <utility>

#include "framework/courseware.h"

namespace cw {

namespace {

const Text kBar = "ﾀ";

Text WithoutMinus(const Text& t) { return t.Left(1) == "-" ? t.Mid(2) : t; }

}  // namespace

Text Courseware::NumberText(float v) {
  AText = rt::Str(v);
  StripSpaces();
  return AText;
}

float Courseware::RemainderOf(float a, float b) { return a - b * rt::Int(a / b); }

void Courseware::ComputeGcdLcm() {
  KASANARIX = X;
  TKAI = R1B;
  H = X * R1B;
  EuclidGcdLoop();
  // gcd(0, 0) is 0 and has no multiple to divide by; both results are then 0.
  TBBOYAKY = TKAI == 0 ? 0 : H / TKAI;
}

// Euclid's loop over (KASANARIX, TKAI); leaves the divisor in TKAI.
void Courseware::EuclidGcdLoop() {
  float a = KASANARIX, b = TKAI;
  while (b != 0) {
    a = RemainderOf(a, b);
    std::swap(a, b);
  }
  KASANARIX = b;
  TKAI = a;
}

void Courseware::ReduceFraction() {
  Y = R1B;
  KJ2 = X;
  DB1 = X * R1B < 0 ? -1 : 1;
  float numerator = X, denominator = R1B;
  if (R1B == 0) {
    DB = 0;
  } else if (R1B == 1) {
    DB = 1;
  } else {
    X = std::fabs(X);
    R1B = std::fabs(R1B);
    ComputeGcdLcm();
    numerator = DB1 * X / TKAI;
    denominator = R1B / TKAI;
    if (numerator == 0 || denominator == 1) {
      DB = 1;
    } else if (denominator == Y && DB1 == 1) {
      DB = 3;  // a positive fraction already in lowest terms
    } else {
      DB = 2;
    }
  }
  X = numerator;
  R1B = denominator;
  DS1Text = NumberText(KJ2);
  E2 = NumberText(Y);
  YAK = NumberText(denominator);
  DA1 = WithoutMinus(NumberText(numerator));
  YYText = kBar + DS1Text + "/" + E2 + kBar;
  const bool negative = DB1 == -1;
  const Text sign = negative ? Text("-") : Text();
  if (DB == 1) {
    TText = sign + DA1;
    FText = negative ? TText : Text("+") + DA1;
  } else if (DB == 2) {
    TText = sign + kBar + DA1 + "/" + YAK + kBar;
    FText = negative ? TText : Text("+") + kBar + DA1 + "/" + YAK + kBar;
  } else if (DB == 3) {
    TText = kBar + DS1Text + "/" + E2 + kBar;
    FText = Text("+") + TText;
  } else {
    // No value over a zero denominator: nothing is written for it.
    TText = Text();
    FText = Text();
  }
  XXText = DB1 == 1 ? Text("+") : Text();
  if (DB == 3) {
    U = TText;
    DBText = FText;
  } else {
    U = YYText + "=" + TText;
    DBText = XXText + YYText + "=" + FText;
  }
  AText = TText;
  StripMarkup();
  HYOUJI = AText;
  AText = FText;
  StripMarkup();
  FPlainText = AText;
}

void Courseware::AddFractionsToCommonDenominator() {
  // The sign goes on the numerator; a denominator is kept positive.
  if (A31 < 0) {
    DSAlt = -DSAlt;
    A31 = -A31;
  }
  if (LB8 < 0) {
    YAK1 = -YAK1;
    LB8 = -LB8;
  }
  if (A31 == 1 && LB8 == 1) {
    R1B = 1;
    KJ2 = DSAlt;
    X2 = YAK1;
  } else if (A31 == 1) {
    R1B = LB8;
    KJ2 = DSAlt * LB8;
    X2 = YAK1;
  } else if (LB8 == 1) {
    R1B = A31;
    KJ2 = DSAlt;
    X2 = YAK1 * A31;
  } else {
    X = A31;
    R1B = LB8;
    ReduceFraction();
    if (LB8 == 0) {  // ReduceFraction takes no divisor over a zero denominator
      X = A31;
      R1B = 0;
      ComputeGcdLcm();
    }
    const float gcd = TKAI == 0 ? 1 : TKAI;
    R1B = TBBOYAKY;
    KJ2 = DSAlt * LB8 / gcd;
    X2 = YAK1 * A31 / gcd;
  }
  X4 = KJ2 + X2;
  DS1Text = NumberText(std::fabs(KJ2));
  A2Text = DS1Text;
  YAK = NumberText(R1B);
  DS2Alt = NumberText(std::fabs(X2));
  A3 = DS2Alt;
  DS4Text = NumberText(std::fabs(X4));
  // A zero numerator or sum is written like a positive one.
  YYText = (DSAlt < 0 ? Text("-") : Text()) + kBar + DS1Text + "/" + YAK + kBar;
  RABMText = DSAlt < 0 ? YYText : Text("+") + YYText;
  TText = (YAK1 < 0 ? Text("-") : Text()) + kBar + DS2Alt + "/" + YAK + kBar;
  FText = YAK1 < 0 ? TText : Text("+") + TText;
  if (DSAlt < 0) {
    X3 = DS1Text;
    DS1Text = Text("-") + DS1Text;
  }
  DS2Alt = (YAK1 < 0 ? Text("-") : Text("+")) + DS2Alt;
  V = (X4 < 0 ? Text("-") : Text()) + kBar + DS4Text + "/" + YAK + kBar;
  DBM2 = X4 < 0 ? V : Text("+") + V;
  U = kBar + DS1Text + DS2Alt + "/" + YAK + kBar;
  if (DSAlt < 0) {
    E1 = Text("-") + kBar + X3 + "/" + YAK + kBar + FText;
  } else {
    E1 = kBar + DS1Text + "/" + YAK + kBar + FText;
  }
  A4 = kBar + A2Text + "/" + YAK + kBar;
  A5 = kBar + A3 + "/" + YAK + kBar;
}

void Courseware::SimplifySquareRoot() {
  HH4 = 1;
  ZY12 = TBSI1;
  // 0 is divisible by every square: nothing is taken out of it.
  for (float t = 2; t != 201 && TBSI1 != 0;) {
    TY = t;
    if (RemainderOf(TBSI1, t * t) == 0) {
      HH4 *= t;
      TBSI1 /= t * t;
      t = 2;
    } else {
      t += 1;
    }
  }
  BB2 = TBSI1 == 1 ? Text() : Text("!") + rt::Str(TBSI1);
  if (HH4 == 1) {
    R1AText = TBSI1 == 1 ? Text("1") : Text();
  } else {
    R1AText = NumberText(HH4);
  }
  AText = R1AText + BB2 + "ﾝ";
  StripSpaces();
  BB1 = AText;
  if (TBSI1 == ZY12) {
    AA_A = Text();
  } else {
    AText = Text("!") + rt::Str(ZY12) + "ﾝ=";
    StripSpaces();
    AA_A = AText;
  }
  AText = BB2 + "ﾝ";
  StripSpaces();
  R1BText = AText;
}

void Courseware::PrimeFactorize() {
  static constexpr float kPrimes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23};
  for (int r = 1; r <= 10; ++r) {
    R1A(r, 1) = 0;
    R1A(r, 2) = 0;
  }
  for (int i = 1; i <= 9; ++i) Q(i) = kPrimes[i - 1];
  TX = std::fabs(TX);
  const float given = TX;
  int i = 1, row = 1;
  while (i < 10) {
    TJ = static_cast<float>(i);
    const float prime = Q(i);
    // 0 is divisible by every prime: it has no factors to take out.
    if (TX != 0 && RemainderOf(TX, prime) == 0) {
      R1A(row, 1) = prime;
      R1A(row, 2) = R1A(row, 2) + 1;
      TX /= prime;
      continue;
    }
    if (R1A(row, 1) != 0) ++row;
    ++i;
  }
  Y7 = static_cast<float>(row - 1);
  R1A(10, 1) = TX;
  R1A(10, 2) = 1;
  TX = given;
}

void Courseware::ListDivisorPairs() {
  SIZE = std::fabs(SIZE);
  rt::CheckLoopBound(SIZE);
  int count = 0;
  double d = 1;
  do {
    A1 = static_cast<float>(d);
    if (std::fmod(static_cast<double>(SIZE), d) == 0) {
      ++count;
      // The point table holds 40 pairs; a 41st is an index out of range.
      GY5(count) = static_cast<float>(d);
      t0015(count) = static_cast<float>(SIZE / d);
    }
    ++d;
  } while (d <= SIZE);
  Y6 = static_cast<float>(count);
  TXM = static_cast<float>(rt::WholeNumber(Y6 / 2));
}

void Courseware::NegateSignedText() {
  if (AText.Empty()) return;
  const Text first = AText.Left(1);
  if (first == "-") {
    AText = Text("+") + AText.Mid(2);
  } else if (first == "+") {
    AText = Text("-") + AText.Mid(2);
  } else {
    AText = Text("-") + AText;
  }
}

void Courseware::DropPlusSign() {
  if (AText.Left(1) == "+") AText = AText.Mid(2);
}

void Courseware::DropSign() {
  const Text first = AText.Left(1);
  if (first == "+" || first == "-") AText = AText.Mid(2);
}

void Courseware::ParenthesizeNegative() {
  if (AText.Instr("-") > 0) AText = Text("(") + AText + ")";
}

}  // namespace cw
