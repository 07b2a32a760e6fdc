#pragma once

namespace brantor {

// What a scroll bar of the formula tables was asked to do.
enum class TTableScroll { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom, EndScroll };

// The first rate or term after a scroll: a line moves it by step, a page by step x lines (the
// grid's column or row count), the thumb sets it to the bar's position; always from 0 to 300.
double ScrolledTableValue(double value, double step, int lines, TTableScroll scroll, int position);

inline constexpr int kTableScrollMaximum = 300;

}  // namespace brantor
