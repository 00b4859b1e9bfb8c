/*
 * Walks the tasks in a list swapped out beforehand, so that a continuation may start new ones.
 */
#include "engine/core/tasks.h"

namespace vesk {

void Tasks::deliver() {
    for (Task& task : std::exchange(running_, {})) {
        if (!task.ready(simulated_))
            running_.push_back(std::move(task));
        else if (task.owner)
            task.owner->guard(task.finish);
    }
}

}  // namespace vesk
