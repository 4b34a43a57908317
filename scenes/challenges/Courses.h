#pragma once
// The fifteen challenge courses as templates, "Challenges/Course_1" to "Challenges/Course_15" in
// challenge order.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace scenes::challenges {

std::string CourseName(int index);  // 0-based
void RegisterCourses();
// The registered templates in challenge order.
std::vector<std::shared_ptr<const engine::Prefab>> CourseTemplates();

}  // namespace scenes::challenges
