#pragma once

namespace vesk {

class Registry;

void registerMenus(Registry& registry);

}  // namespace vesk
