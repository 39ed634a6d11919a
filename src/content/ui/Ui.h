#pragma once

// All that a layout is written in. docs/ui.md shows it at work.

#include "content/ui/Buttons.h"
#include "content/ui/Containers.h"
#include "content/ui/Displays.h"
#include "content/ui/Element.h"
#include "content/ui/Frames.h"
#include "content/ui/Labels.h"
#include "content/ui/Theme.h"
