#pragma once

// What most game classes need. Rarer things have their own headers: ui/scroll_view.h, ui/input_field.h, ui/layout.h,
// animation/, bundles/bundle.h, and scene/types.h for the file that defines a Describe.

#include "engine/runtime.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
