#pragma once

#include "app/Prelude.h"

#include <string>
#include <utility>

namespace TWGame {

/// Fills the text on its object from the string table each time the object is switched on.
class LocalizedText : public Component {
public:
    explicit LocalizedText(std::string textKey = {}) : key(std::move(textKey)) {}

    std::string key;

private:
    void OnEnable() override;
};

} // namespace TWGame
