#pragma once

namespace vesk {

class Registry;

void registerLevel(Registry& registry);

}  // namespace vesk
