/*
 * Turns a game's cameras, sun shadows and interface into GL draws, one frame at a time. A frame is
 * prepared first, which picks the quality and whether to draw into `frame_` or the window; then
 * each camera is painted in order and the interface goes on top. Within a camera come its shadows,
 * solid things, the sky and see-through things. The passes share GL state and leave it changed, so
 * each sets what it relies on. Part of a frame may be done early by `paintAhead`, which leaves
 * notes that the next `paint` uses up.
 */
#include "engine/render/gl/painter.h"

#include "engine/render/gl/noise.h"
#include "engine/render/overlay.h"
#include "engine/render/portrait.h"
#include "engine/render/screen.h"

namespace vesk::gl {
namespace {

// Looks for the word anywhere in the driver's text, so it needs a current context and matches
// upper and lower case exactly.
bool driverSays(GLenum topic, std::string_view word) {
    return std::string_view(reinterpret_cast<const char*>(glGetString(topic))).find(word) !=
           std::string_view::npos;
}

std::vector<Quality> qualityLevels(Resources& resources) {
    const bool software = driverSays(GL_RENDERER, "llvmpipe") || driverSays(GL_RENDERER, "softpipe") ||
                          driverSays(GL_RENDERER, "SwiftShader");
    auto levels = read<std::array<Quality, Screen::qualityLevels>>(
        resources.file("settings", "quality").at(software ? "withoutGpu" : "withGpu"), resources);
    GLint mostSamples = 0, largestTexture = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    // The settings are wishes: a level that asks for 8 samples gets 4 where the driver allows no
    // more.
    for (Quality& level : levels) {
        level.samples = std::min(level.samples, mostSamples);
        level.shadowSize = std::min(level.shadowSize, largestTexture);
        if (!driverSays(GL_EXTENSIONS, "texture_filter_anisotropic")) level.anisotropy = 1;
    }
    return {levels.begin(), levels.end()};
}

void scissor(const Box2& box) {
    // Rounds the two edges, not the size, so boxes that share an edge leave no gap: 10.4 to 20.6
    // becomes 10 to 21, 11 pixels. A box turned inside out gets size 0, as GL refuses negative
    // sizes.
    const glm::ivec2 from = round(box.min), size = max(glm::ivec2(round(box.max)) - from, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(from.x, from.y, size.x, size.y);
}

void clear(GLbitfield what, Color color = {0, 0, 0, 1}) {
    // Clearing obeys the depth mask, which the sky and see-through things leave off; without this
    // the old depths would stay.
    glDepthMask(true);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(what);
}

/// Half as large each way, with the alpha divided out of the colours again.
Texture halved(const Texture& blended) {
    Texture small(blended.size() / 2);
    small.wrap = Texture::Wrap::Clamp;
    for (int y = 0; y < small.size().y; ++y) {
        for (int x = 0; x < small.size().x; ++x) {
            Vec4 sum(0);
            for (int i = 0; i < 4; ++i) sum += Vec4(blended.at(2 * x + i % 2, 2 * y + i / 2));
            // Blending onto transparent black has already multiplied the colours by alpha. One
            // pixel of (128, 0, 0, 128) among three empty ones sums to red 128 and alpha 128,
            // which gives full red at alpha 128 / 1020, about 0.13. The lower bound of 1 keeps
            // four empty pixels from dividing by zero.
            small.set(x, y, Color::from({Vec3(sum) / std::max(sum.a, 1.f), sum.a / (4 * 255)}));
        }
    }
    return small;
}

}  // namespace

Painter::Painter(Game& game)
    : game_(game), levels_(qualityLevels(game.resources)), programs_(game.resources), noise_(makeNoise()) {
    // Lets a fragment at the farthest depth, 1, pass against a freshly cleared buffer.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    // The layout remembers the buffer that is bound when each input is fed, so both must be bound
    // first.
    glBindVertexArray(overlayLayout_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVertices_);
    feed(0, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, position));
    feed(2, 2, sizeof(OverlayVertex), offsetof(OverlayVertex, uv));
    feed(3, 4, sizeof(OverlayVertex), offsetof(OverlayVertex, color));

    // All three indices are 0 and name the same vertex, so the triangle covers no pixels however
    // it is transformed. `warmUp` draws it to get shaders compiled.
    constexpr Vertex vertex{};
    constexpr std::array<std::uint32_t, 3> corners{};
    glBindVertexArray(stillLayout_);
    glBindBuffer(GL_ARRAY_BUFFER, stillVertex_);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertex, &vertex, GL_STATIC_DRAW);
    feedVertices();
    // The index buffer's binding is kept in the bound layout, so `stillLayout_` must still be
    // bound here.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, stillCorners_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof corners, corners.data(), GL_STATIC_DRAW);
}

// Needs a frame that went through `frame_`; one drawn straight into the window drops it, and this
// then throws.
Texture Painter::readFrame() const {
    if (!frame_) throw std::runtime_error("no frame has been drawn yet");
    Texture frame = frame_->read();
    // Blending leaves odd values in the frame's alpha, which would make the picture partly
    // see-through.
    for (Pixel& pixel : frame.pixels) pixel.a = 255;
    return frame;
}

Texture Painter::take(const Portrait& portrait) {
    // Drawn at twice the size, which smooths edges with the shaders that are there already.
    const Target target(portrait.size * 2, 0);
    const View view(portrait);
    DrawList list(view.viewer);
    portrait.submit(list);
    glViewport(0, 0, target.size.x, target.size.y);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, {0, 0, 0, 0});
    share(view.block);
    uploads_.bind(noise_, Unit::Noise);
    // Lighting 0 leaves out lamps and shadows, so no shadow map is needed here.
    for (const DrawItem& item : list.items) paintItem(item, 0, false);
    return halved(target.read());
}

bool Painter::prepareFrame(glm::ivec2 window, bool keep) {
    const Screen& screen = game_.shared<Screen>();
    statistics_ = {};
    // Counted from `statistics_.triangles`, so the two must go back to zero together, or
    // `handOver` would wait for far too many triangles.
    handedOver_ = 0;
    quality_ = levels_[std::clamp(screen.quality, 0, Screen::qualityLevels - 1)];
    uploads_.beginFrame(quality_);
    // Drawn straight into the window where nothing needs the picture afterwards, which saves a copy of it.
    if (!keep && !quality_.samples && window == screen.size) {
        frame_.reset();
        return false;
    }
    // Kept from frame to frame, and made anew only when its size or sample count changes.
    if (!frame_ || frame_->size != screen.size || frame_->samples != quality_.samples)
        frame_.emplace(screen.size, quality_.samples);
    return true;
}

std::vector<Camera*> Painter::camerasInOrder() const {
    std::vector<Camera*> cameras = onStage<Camera>(game_);
    std::erase_if(cameras, [](const Camera* camera) { return camera->pixelRect().empty(); });
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->depth); });
    std::vector<Camera*> ordered;
    for (Camera* camera : cameras) {
        // Such a camera is added only through its viewer, so it is dropped when the viewer shows
        // nothing. With a map camera T that has a target, a main camera M and a mirror R that
        // paints for M, the order is T, R, M.
        if (camera->paintsFor) continue;
        for (Camera* before : cameras)
            if (before->paintsFor.get() == camera) ordered.push_back(before);
        ordered.push_back(camera);
    }
    return ordered;
}

void Painter::paintAhead(glm::ivec2 window) {
    // Set even when no shadows are drawn below, so that `paint` does not prepare the frame a
    // second time.
    keptAhead_ = prepareFrame(window, false);
    const std::vector<Camera*> cameras = camerasInOrder();
    // A mirror's picture for the first viewer takes no shadows.
    const auto first =
        std::ranges::find(cameras, nullptr, [](const Camera* camera) { return camera->paintsFor.get(); });
    if (first == cameras.end()) return;
    const View view(**first, quality_);
    if (!view.sunViewer) return;
    glEnable(GL_DEPTH_TEST);
    paintShadows(view, (*first)->cullingMask);
    shadowsAhead_ = *first;
}

void Painter::paint(glm::ivec2 window, bool keep) {
    const std::optional<bool> ahead = std::exchange(keptAhead_, std::nullopt);
    // The early preparation assumed that nobody wants to keep the picture, so a call with `keep`
    // prepares again.
    const bool kept = ahead && !keep ? *ahead : prepareFrame(window, keep);
    const auto bindFrame = [&] { kept ? frame_->bind() : glBindFramebuffer(GL_FRAMEBUFFER, 0); };
    const std::vector<Camera*> cameras = camerasInOrder();
    const auto onScreen =
        std::ranges::find(cameras, nullptr, [](const Camera* camera) { return camera->target.get(); });
    // Clears the whole picture when no camera draws on screen, or when the first one that does
    // keeps the old colours or fills only a part. Otherwise the last frame would show through.
    if (onScreen == cameras.end() || (*onScreen)->clear == Camera::Clear::Depth ||
        (*onScreen)->viewport != Vec4(0, 0, 1, 1)) {
        bindFrame();
        glDisable(GL_SCISSOR_TEST);
        clear(GL_COLOR_BUFFER_BIT);
    }
    for (const Camera* camera : cameras) {
        if (camera->target) {
            const Target& target = uploads_.targetOf(*camera->target);
            paintCamera(
                *camera, [&] { target.bind(); }, target.size);
            // Done before the next camera, which may show this texture.
            target.resolve();
        } else {
            paintCamera(*camera, bindFrame, game_.shared<Screen>().size);
        }
    }
    // The early shadows serve one frame only; a pointer left here would make the camera skip its
    // shadows in the next.
    shadowsAhead_ = nullptr;
    if (kept) frame_->resolve();
    paintOverlay();
    if (kept) frame_->copyToWindow();
    statistics_.assetsHeld = uploads_.count();
    statistics_.objects = countObjects();
    // GL holds an error until asked, so the call at fault may be anywhere since the last check.
    if (const GLenum error = glGetError()) throw std::runtime_error(fmt::format("OpenGL error {:#x}", error));
}

// Replaces the one block that the shaders read at binding 0. Draws already sent keep the old
// values, but each new view must share its own before drawing.
void Painter::share(const ViewBlock& block) {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBlock_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void Painter::count(std::size_t triangles) {
    ++statistics_.drawCalls;
    statistics_.triangles += static_cast<int>(triangles);
}

// Without a GPU the driver's threads shade a picture only once it is handed over, while this thread waits at
// the end of the frame. Handed over in parts, the first parts are shaded while the later ones are still being
// sent. Parts smaller than this cost more in hand-overs than they gain, and fewer leave less to overlap. The
// driver's threads have nothing to do at the start of a picture, so its first part is handed over sooner.
constexpr int trianglesHandedOver = 12000, firstTrianglesHandedOver = 3000;

void Painter::handOver(bool now) {
    const int due = firstPart_ ? firstTrianglesHandedOver : trianglesHandedOver;
    // If the first part goes out at 3200 triangles, the next is due at 15200.
    if (!now && statistics_.triangles - handedOver_ < due) return;
    glFlush();
    handedOver_ = statistics_.triangles;
    firstPart_ = false;
}

// The painter's own buffers and layouts are counted by hand, so a new member of either kind must
// be added to the figures.
GlObjects Painter::countObjects() const {
    // The five buffers and three layouts that the painter keeps for itself.
    GlObjects objects{.buffers = 5, .vertexArrays = 3, .programs = programs_.count()};
    uploads_.count(objects);
    if (frame_) Target::count(objects);
    if (shadowMap_) ShadowMap::count(objects);
    return objects;
}

void Painter::paintCamera(const Camera& camera, const std::function<void()>& bindTarget,
                          glm::ivec2 targetSize) {
    const View view(camera, quality_);
    glEnable(GL_DEPTH_TEST);
    // Comes before the target is bound, because drawing shadows changes the framebuffer, viewport,
    // scissor and shared block.
    if (view.sunViewer && &camera != shadowsAhead_) paintShadows(view, camera.cullingMask);

    Box2 rect = camera.pixelRect();
    // Pictures in textures are stored upside down relative to the window: in a target 256 high,
    // rows 0 to 64 become 192 to 256.
    if (camera.target)
        rect = {{rect.min.x, targetSize.y - rect.max.y}, {rect.max.x, targetSize.y - rect.min.y}};
    bindTarget();
    glViewport(rect.min.x, rect.min.y, rect.size().x, rect.size().y);
    scissor(rect);
    // The viewport does not confine a clear, so a camera that fills only a part needs the scissor
    // to protect its neighbours.
    enable(GL_SCISSOR_TEST, rect.size() != Vec2(targetSize));
    clear(GL_DEPTH_BUFFER_BIT | (camera.clear == Camera::Clear::Color ? GL_COLOR_BUFFER_BIT : 0),
          camera.background);
    share(view.block);
    uploads_.bind(noise_, Unit::Noise);

    // The exchange stores the new scene start and returns the old one, so this holds once per
    // scene. A camera with a target does not use it up.
    if (!camera.target && std::exchange(warmedFor_, game_.clock.sceneStart) != game_.clock.sceneStart)
        warmUp(view, camera.cullingMask);
    const DrawList list = gather(game_, view.viewer, camera.cullingMask);
    const auto paintAll = [&](bool seeThrough) {
        for (const DrawItem& item : list.items) {
            // GL leaves it undefined to read a texture while drawing into it, so whatever shows
            // this camera's own picture is skipped.
            const bool showsItself = camera.target && item.material->texture == camera.target;
            if (item.material->seeThrough() == seeThrough && !showsItself) {
                paintLit(item, view);
                handOver();
            }
        }
    };
    // Set after the shadows, whose forced hand-over clears it.
    firstPart_ = true;
    paintAll(false);
    if (camera.clear == Camera::Clear::Sky) paintSky();
    // See-through things blend with what is already there, so they must follow both the solid
    // things and the sky.
    paintAll(true);
}

void Painter::paintShadows(const View& view, LayerMask layers) {
    // The map is bound on the unit that the shaders' shadow sampler reads, and stays there for the
    // camera's draws. Unit 0 is then made active again.
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(Unit::Shadow));
    if (!shadowMap_ || shadowMap_->size != quality_.shadowSize) shadowMap_.emplace(quality_.shadowSize);
    glBindTexture(GL_TEXTURE_2D, shadowMap_->image);
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_->buffer);
    glViewport(0, 0, shadowMap_->size, shadowMap_->size);
    glDisable(GL_SCISSOR_TEST);
    clear(GL_DEPTH_BUFFER_BIT);

    // Only the projection changes to the sun's; the caller's view stays untouched and must be
    // shared again afterwards.
    ViewBlock block = view.block;
    block.worldToClip = view.sunViewer->worldToClip;
    share(block);
    const DrawList list = gather(game_, *view.sunViewer, layers);
    for (const DrawItem& item : list.items) paintItem(item, DepthOnly, false);
    handOver(true);
}

void Painter::paintSky() {
    programs_.use("sky");
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL}) glDisable(feature);
    glDepthMask(false);
    // No inputs are fed, so the shader has to place the three corners by itself.
    glBindVertexArray(noLayout_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    count(1);
}

void Painter::paintOverlay() {
    const auto& batches = game_.shared<Overlay>().batches;
    std::vector<OverlayVertex> vertices;
    for (const Overlay::Batch& batch : batches)
        vertices.insert(vertices.end(), batch.triangles.begin(), batch.triangles.end());
    glBindVertexArray(overlayLayout_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVertices_);
    // All batches go up in one buffer, and `first` walks through it: after a batch of 6 vertices,
    // one of 12 starts at 6 and counts as 4 triangles.
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(OverlayVertex), vertices.data(), GL_STREAM_DRAW);

    const glm::ivec2 size = game_.shared<Screen>().size;
    glViewport(0, 0, size.x, size.y);
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(feature);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: half over nothing gives 0.5, where
    // the colour factors would give 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    std::size_t first = 0;
    for (const Overlay::Batch& batch : batches) {
        programs_.use("overlay", batch.texture ? Textured : 0u).set("screen", Vec4(size, 0, 0));
        if (batch.texture) uploads_.bind(*batch.texture, Unit::Color);
        // Clips to the screen as well; an empty overlap gives a scissor of no size, and nothing is
        // drawn.
        scissor(batch.clip.overlap({{}, size}));
        glDrawArrays(GL_TRIANGLES, first, batch.triangles.size());
        count(batch.triangles.size() / 3);
        first += batch.triangles.size();
    }
}

}  // namespace vesk::gl
