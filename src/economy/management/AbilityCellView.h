#pragma once

#include "app/Prelude.h"
#include "economy/management/AbilityRowCellView.h"

#include <span>
#include <vector>

namespace TWGame {

/// A cell of the management centre's list: three abilities, one below the other.
class AbilityCellView : public Component {
public:
    static constexpr std::size_t kRows = 3;

    std::vector<Ref<AbilityRowCellView>> rows;

    /// Shows as many of the models as it has rows, one to a row, and hides the rows that are left over.
    void SetData(std::span<const ManagementCenterModel> models) {
        for (std::size_t index = 0; index < rows.size(); ++index) {
            rows[index]->GetObject().SetActive(index < models.size());
            if (index < models.size())
                rows[index]->SetData(models[index]);
        }
    }
};

} // namespace TWGame
