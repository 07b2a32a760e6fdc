#pragma once

#include <string>
#include <vector>

namespace brantor {

class TSAAxis;
class TSACalc;
class TSACalcList;

// One figure a sensitivity page shows, read from its calculation after each cell.
class TSAResult {
 public:
  TSAResult(std::string name, TSACalc& calc) : Name(std::move(name)), Calc(calc) {}
  virtual ~TSAResult() = default;
  TSAResult(const TSAResult&) = delete;
  TSAResult& operator=(const TSAResult&) = delete;

  virtual std::string GetText(const TSAAxis& colAxis, const TSAAxis& rowAxis) const = 0;
  // Called after the calculations of a cell ran, before the texts are read.
  virtual void Update(const TSAAxis& colAxis, const TSAAxis& rowAxis) {}

  std::string Name;
  TSACalc& Calc;
};

// Results shown together; the list does not own them.
class TSAResultList {
 public:
  void Add(TSAResult& result) { results_.push_back(&result); }
  void Clear() { results_.clear(); }
  int GetCount() const { return static_cast<int>(results_.size()); }
  TSAResult& GetItem(int index) const { return *results_[index]; }

  // Adds the calculation of every result to calcs, each once however many results read it.
  void CollectCalcs(TSACalcList& calcs) const;
  void UpdateAll(const TSAAxis& colAxis, const TSAAxis& rowAxis) const;
  // The texts in order, one a line (CR LF).
  std::string GetText(const TSAAxis& colAxis, const TSAAxis& rowAxis) const;
  // The names in order, joined by ", ".
  std::string GetNames() const;

 private:
  std::vector<TSAResult*> results_;
};

}  // namespace brantor
