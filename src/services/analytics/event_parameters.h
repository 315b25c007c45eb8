#pragma once

#include "platform/analytics_sink.h"

using platform::EventParameters;
