#pragma once

#include <functional>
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
  // Runs as a scope ends, so it never throws.
  virtual void EndRebuild() noexcept = 0;
};

// Runs read, where a model reads its new lists as a rebuild ends; false, the error shown as the
// guard shows any other, when it throws.
bool ReadNewLists(const std::function<void()>& read) noexcept;

// An item model given the pair above. Rebuilds may nest; only the outer pair resets the views.
// The model's rowCount (and data) answer as empty while Rebuilding(); Rebuilt() is where it
// reads the new lists before its views ask again. Rebuilt() runs as a scope ends, also while an
// exception from the work passes through, where a second one would end the program: what it
// throws is shown instead, and the model stays empty until a rebuild reads its lists whole.
template <typename ItemModel>
class TRebuildable : public ItemModel, public VRebuildableModel {
 public:
  using ItemModel::ItemModel;

  void BeginRebuild() override {
    if (rebuilds_++ > 0) return;
    this->beginResetModel();
    this->endResetModel();
  }
  void EndRebuild() noexcept override {
    if (rebuilds_ == 0 || --rebuilds_ > 0) return;
    this->beginResetModel();
    unread_ = !ReadNewLists([this] { Rebuilt(); });
    this->endResetModel();
  }
  bool Rebuilding() const { return rebuilds_ > 0 || unread_; }

 protected:
  virtual void Rebuilt() {}

 private:
  int rebuilds_ = 0;
  // The last Rebuilt() failed: the lists it read may not be the model's.
  bool unread_ = false;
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
