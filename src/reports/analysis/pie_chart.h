#pragma once

#include <QPicture>
#include <QSize>
#include <string>
#include <vector>

namespace brantor {

// One slice of a pie: its label and its share in percent.
struct TPieSlice {
  std::string Label;
  double Percent = 0;
};

// A pie of slices in their order over size units, each marked with its label and share
// ("0.00%") on a callout, and a legend of the shares on the right; drawn as lines and shapes so
// that it stays sharp at any scale. No slices give an empty frame.
QPicture DrawPieChart(const std::vector<TPieSlice>& slices, QSize size);

}  // namespace brantor
