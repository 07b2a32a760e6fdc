#pragma once

class QWidget;

namespace brantor {

class VTenure;
struct VModelOptions;

// Opens the editor a tenure of a property's tenure list needs: the head-lease dialog on a working
// copy made by the list for a leasehold tenure, the freehold dialog otherwise. options: the
// model's. True when the user confirmed; the tenure is then changed.
bool EditTenureInDialog(VTenure& tenure, const VModelOptions& options, QWidget* parent = nullptr);

}  // namespace brantor
