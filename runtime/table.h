#pragma once
// Tables indexed from 0 up to their bound, bound included. Every index is checked:
// an index outside the table is a run-time error for the error screen.
#include <source_location>
#include <vector>

#include "runtime/errors.h"

namespace rt {

template <class V>
class Table {
 public:
  Table() = default;
  explicit Table(int bound) : items_(static_cast<size_t>(bound) + 1) {}
  void Allocate(int bound) { items_.assign(static_cast<size_t>(bound) + 1, V{}); }
  int Bound() const { return static_cast<int>(items_.size()) - 1; }
  bool operator==(const Table&) const = default;

  V& operator()(double index, std::source_location loc = std::source_location::current()) {
    return items_[Slot(index, loc)];
  }
  const V& operator()(double index, std::source_location loc = std::source_location::current()) const {
    return items_[Slot(index, loc)];
  }

 private:
  size_t Slot(double index, std::source_location loc) const {
    int k = WholeNumber(index, loc);
    if (k < 0 || k >= static_cast<int>(items_.size())) Raise(kSubscriptOutOfRange, loc);
    return static_cast<size_t>(k);
  }
  std::vector<V> items_;
};

// A table with two indexes, each from 0 to its bound.
template <class V>
class Table2 {
 public:
  Table2() = default;
  void Allocate(int bound1, int bound2) {
    b1_ = bound1 + 1;
    b2_ = bound2 + 1;
    items_.assign(static_cast<size_t>(bound1 + 1) * static_cast<size_t>(b2_), V{});
  }
  V& operator()(double i, double j, std::source_location loc = std::source_location::current()) {
    int a = WholeNumber(i, loc), b = WholeNumber(j, loc);
    if (a < 0 || b < 0 || b >= b2_ || static_cast<size_t>(a * b2_ + b) >= items_.size())
      Raise(kSubscriptOutOfRange, loc);
    return items_[static_cast<size_t>(a * b2_ + b)];
  }
  bool operator==(const Table2&) const = default;
  int Bound1() const { return b1_ - 1; }
  int Bound2() const { return b2_ - 1; }

 private:
  int b1_ = 0, b2_ = 0;
  std::vector<V> items_;
};

}  // namespace rt
