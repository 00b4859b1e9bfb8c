/*
 * A model is shown as a texture rendered at the pixel size its box needs. paint works out that
 * size, and the shared Album finds a picture with the same model, studio and size or takes a new
 * one.
 */
#include "engine/ui/model_picture.h"

#include "engine/render/window/display.h"
#include "engine/ui/painter.h"

namespace vesk {
namespace {

constexpr std::size_t mostKept = 32;
constexpr float largestSide = 1536;

/// The pictures taken so far, the latest used last.
class Album {
public:
    explicit Album(Game& game) : game_(game) {}

    Asset<Texture> pictureOf(const Asset<Template>& model, const Studio& studio, glm::ivec2 size) {
        const auto found = std::ranges::find_if(pages_, [&](const Page& page) {
            return page.model == model && page.picture->size() == size && page.studio == studio;
        });
        if (found != pages_.end()) {
            // Moves the page to the end, so the front one, which is dropped when the album is
            // full, is the one unused for longest.
            std::rotate(found, found + 1, pages_.end());
        } else {
            if (pages_.size() == mostKept) pages_.erase(pages_.begin());
            const Portrait portrait(*model, studio, size, game_.resources);
            pages_.push_back(
                {model, studio, std::make_shared<Texture>(game_.shared<Display>().take(portrait))});
        }
        return pages_.back().picture;
    }

private:
    struct Page {
        Asset<Template> model;
        Studio studio;
        Asset<Texture> picture;
    };

    Game& game_;
    std::vector<Page> pages_;
};

}  // namespace

void ModelPicture::paint(Painter& painter, const Frame& frame) {
    if (!model || frame.box.empty()) return;
    const Vec2 wanted = frame.box.size() * frame.restingScale;
    // One factor for both sides keeps the proportions: 3072 by 1024 becomes 1536 by 512. The
    // minimum of 1 stops a very thin box from rounding to no pixels.
    const Vec2 size = max(round(wanted * std::min(1.f, largestSide / std::max(wanted.x, wanted.y))), 1.f);
    painter.picture(frame, frame.box, game().shared<Album>().pictureOf(model, studio, size), {{0, 0}, {1, 1}},
                    color);
}

}  // namespace vesk
