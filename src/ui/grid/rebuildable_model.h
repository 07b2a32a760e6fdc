#pragma once

#include <initializer_list>
#include <vector>

namespace brantor {

// A model over lists that long work rebuilds or frees. The progress window lets views repaint
// while the work runs, so from BeginRebuild to EndRebuild the model shows nothing: its views
// learn at once that it has no rows, and read the new ones only once the work is done.
class VRebuildableModel {
 public:
  virtual ~VRebuildableModel() = default;
  virtual void BeginRebuild() = 0;
  virtual void EndRebuild() = 0;
};

// An item model given the pair above. Rebuilds may nest; only the outer pair resets the views.
// The model's rowCount (and data) answer as empty while Rebuilding(); Rebuilt() is where it
// reads the new lists before its views ask again. Rebuilt() must not throw: it runs as a scope
// ends, also while an exception from the work passes through.
template <typename ItemModel>
class TRebuildable : public ItemModel, public VRebuildableModel {
 public:
  using ItemModel::ItemModel;

  void BeginRebuild() override {
    if (rebuilds_++ > 0) return;
    this->beginResetModel();
    this->endResetModel();
  }
  void EndRebuild() override {
    if (rebuilds_ == 0 || --rebuilds_ > 0) return;
    this->beginResetModel();
    Rebuilt();
    this->endResetModel();
  }
  bool Rebuilding() const { return rebuilds_ > 0; }

 protected:
  virtual void Rebuilt() {}

 private:
  int rebuilds_ = 0;
};

// Keeps models empty for the life of the scope, exceptions included.
class TRebuildScope {
 public:
  TRebuildScope(std::initializer_list<VRebuildableModel*> models) {
    for (VRebuildableModel* model : models) {
      if (model == nullptr) continue;
      model->BeginRebuild();
      models_.push_back(model);
    }
  }
  ~TRebuildScope() {
    for (auto model = models_.rbegin(); model != models_.rend(); ++model) (*model)->EndRebuild();
  }
  TRebuildScope(const TRebuildScope&) = delete;
  TRebuildScope& operator=(const TRebuildScope&) = delete;

 private:
  std::vector<VRebuildableModel*> models_;
};

}  // namespace brantor
