/*
 * Gives grid tests a small editable list, with a data source that turns each item's fields into
 * cell values and back. Reads go through GetValue and edits through WriteValue, both choosing the
 * field by the column's position. The source works on the list its List pointer names, which must
 * be set before records are added, inserted or deleted.
 */
#pragma once

#include <string>

#include "core/identity/object.h"
#include "core/identity/object_list.h"
#include "core/runtime/date_time.h"
#include "core/runtime/money.h"
#include "ui/grid/grid_data_source.h"
#include "ui/grid/grid_values.h"

namespace brantor::testing {

// A model list of one item of every column kind, with the source over it the grids use.
struct ToyItem : VObject {
  bool Flag = true;
  Money Amount = Money::FromRaw(50000);
  double Rate = 6.5;
  TDateTime Start = 40000;
  VObject* Partner = nullptr;
};

// The order must match the captions passed to the base constructor, since the position there is
// the column number. kToyColumns comes last and so equals the number of columns, 6.
enum ToyColumn { kName, kFlag, kAmount, kRate, kStart, kPartner, kToyColumns };

class ToySource : public TGridDataSource {
 public:
  explicit ToySource(VObject& defaultPartner)
      : TGridDataSource(
            {{.Caption = "Name"},
             {.Caption = "Flag", .Kind = TColumnKind::Check},
             {.Caption = "Amount", .Kind = TColumnKind::Money, .Format = ",0", .Summed = true},
             {.Caption = "Rate", .Kind = TColumnKind::Percent, .Format = "0.000%"},
             {.Caption = "Start", .Kind = TColumnKind::Date},
             {.Caption = "Partner", .Kind = TColumnKind::Reference}}),
        default_(defaultPartner) {}

  VObjectListOf<ToyItem>* List = nullptr;
  VObject* Other = nullptr;

  // With no list set the source counts as empty instead of reading through null.
  int RecordCount() const override { return List == nullptr ? 0 : List->GetCount(); }
  QVariant GetValue(int record, int column) const override {
    if (!IsRecord(record)) return {};
    const ToyItem& item = *List->GetItem(record);
    switch (column) {
      case kName:
        return QString::fromStdString(item.Name);
      case kFlag:
        return item.Flag;
      case kAmount:
        return QVariant::fromValue(item.Amount);
      case kRate:
        return item.Rate;
      case kStart:
        return DateToVariant(item.Start);
      case kPartner:
        // A null Partner means the default one, so the cell shows the default object; WriteValue
        // turns that choice back into null.
        return ObjectToVariant(item.Partner != nullptr ? item.Partner : &default_);
      default:
        return {};
    }
  }
  TNamedObjects Choices(int, int) const override {
    // Other is read at each call, so a test may set it after building the source.
    return {{"Default", &default_}, {"Other", Other}};
  }

 protected:
  int AppendItem() override { return List->Add(new ToyItem); }
  void InsertItem(int record) override { List->Insert(record, new ToyItem); }
  void DeleteItem(int record) override { List->Delete(record); }
  // The record is not checked here, unlike in GetValue, so it must already exist in List.
  void WriteValue(int record, int column, const QVariant& value) override {
    ToyItem& item = *List->GetItem(record);
    switch (column) {
      case kName:
        item.Name = VariantToString(value);
        break;
      case kFlag:
        item.Flag = VariantToBoolean(value);
        break;
      case kAmount:
        item.Amount = VariantToMoney(value);
        break;
      case kRate:
        item.Rate = VariantToFloat(value);
        break;
      case kStart:
        item.Start = VariantToDate(value);
        break;
      case kPartner: {
        VObject* partner = VariantToObject(value);
        item.Partner = partner == &default_ ? nullptr : partner;
        break;
      }
    }
  }

 private:
  // Held by reference, so the default partner must outlive the source.
  VObject& default_;
};

}  // namespace brantor::testing
