#pragma once

#include "engine/ui/element.h"

namespace vesk {

class Selectable;

/// Every active node of every canvas with its frame, from back to front, at one moment.
class ScreenMap {
public:
    struct Entry {
        Node* node;
        Frame frame;
        bool catchesPointer;
    };

    explicit ScreenMap(const Scene& scene);

    const std::vector<Entry>& entries() const { return entries_; }
    const Entry* entryOf(const Node& node) const;
    const Entry* hit(Vec2 pixel) const;  ///< the foremost that catches a pointer there

    static bool visible(const Entry& entry);  ///< not faded out, masked or off the screen
    /// The controls that a player could press now: in view or a scroll away, and not covered. Back to front.
    std::vector<Ref<Selectable>> usableControls() const;

private:
    void add(Node& node, const Frame& frame);
    bool usable(const Entry& entry) const;

    std::vector<Entry> entries_;
};

}  // namespace vesk
