/*
 * Defines the defaulted Application destructor out of line, in this translation unit.
 */
#include "engine/Application.h"

namespace engine {

Application::~Application() = default;

} // namespace engine
