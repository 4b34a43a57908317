#pragma once
// Materials are media data; physics-side code (renderers, damage stages) uses the same class.
#include "engine/media/Material.h"
