#pragma once

#include <string>

namespace Engine {

// A kind of walker. Each kind has a navigation mesh of its own, baked to these measures.
struct NavAgentType {
    std::string name;
    float clearance = 0.5f;  // units kept free along the rim of the floors
    float headroom = 2.0f;   // units
    float stepHeight = 0.6f; // units
    float maxSlope = 45.0f;  // degrees
};

} // namespace Engine
