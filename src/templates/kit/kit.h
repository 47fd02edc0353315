#pragma once

// All that a template needs.
#include "templates/kit/box.h"
#include "templates/kit/frames.h"
#include "templates/kit/motion.h"
#include "templates/kit/theme.h"
