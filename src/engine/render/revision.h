#pragma once

#include <memory>

namespace vesk {

/// Tells the graphics card's copy of an asset when that has changed, and when it is gone.
class Revision {
public:
    Revision() = default;
    Revision(const Revision&) {}  ///< a copy is another asset
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): only advances, so itself is safe
    Revision& operator=(const Revision&) {
        advance();
        return *this;
    }

    void advance() { ++*number_; }
    unsigned number() const { return *number_; }
    const void* identity() const { return number_.get(); }
    std::weak_ptr<const void> life() const { return number_; }

private:
    std::shared_ptr<unsigned> number_ = std::make_shared<unsigned>(1);
};

/// Something measured from an asset, measured again only once the asset has changed. For the main thread.
template <class T>
class Kept {
public:
    template <class Measure>
    const T& of(const Revision& revision, const Measure& measure) const {
        if (identity_ != revision.identity() || number_ != revision.number()) {
            value_ = measure();
            identity_ = revision.identity();
            number_ = revision.number();
        }
        return value_;
    }

private:
    mutable T value_{};
    mutable const void* identity_ = nullptr;
    mutable unsigned number_ = 0;
};

}  // namespace vesk
