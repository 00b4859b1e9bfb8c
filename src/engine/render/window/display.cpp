#include "engine/render/window/display.h"

#include <SDL_image.h>

#include "engine/platform/device.h"
#include "engine/render/gl/painter.h"
#include "engine/render/screen.h"
#include "engine/render/surface.h"

namespace vesk {
namespace {

void require(bool succeeded, std::string_view what) {
    if (!succeeded) throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Keeps SDL's video running.
struct Video {
    explicit Video(bool unseen) {
        if (unseen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "there is no display");
        // With no display SDL falls back on one that nobody sees.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("there is no display to open a window on");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SDL_Window* createWindow(glm::ivec2 size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The frame is mostly drawn straight into the window, which needs depths for that.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window =
        SDL_CreateWindow("Vesk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    require(window, "cannot open a window");
    return window;
}

SDL_GLContext createContext(SDL_Window* window) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    require(context, "cannot start OpenGL ES 3");
    return context;
}

}  // namespace

struct Display::Window {
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> handle;
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
    gl::Painter painter;

    explicit Window(Game& game)
        : video(game.options.simulated),
          handle(createWindow(game.options.size), SDL_DestroyWindow),
          context(createContext(handle.get()), SDL_GL_DeleteContext),
          painter(game) {}
    ~Window() { makeCurrent(); }

    /// Games that run side by side take turns.
    void makeCurrent() { SDL_GL_MakeCurrent(handle.get(), context.get()); }
    bool has(Uint32 flags) const { return SDL_GetWindowFlags(handle.get()) & flags; }
    glm::ivec2 pixels() const {
        glm::ivec2 size;
        SDL_GL_GetDrawableSize(handle.get(), &size.x, &size.y);
        return size;
    }
};

Display::Display(Game& game) : game_(game) {}
Display::~Display() = default;

void Display::open() {
    if (window_) return window_->makeCurrent();
    window_ = std::make_unique<Window>(game_);
    setVsync(!game_.options.simulated);
    screenSleeps_ = SDL_IsScreenSaverEnabled();
    beginFrame();
}

void Display::toggleFullScreen() {
    if (!window_ || game_.options.simulated) return;
    SDL_SetWindowFullscreen(window_->handle.get(),
                            window_->has(SDL_WINDOW_FULLSCREEN) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Display::setVsync(bool on) {
    open();
    SDL_GL_SetSwapInterval(on);
    vsync_ = on;
}

void Display::followDevice() {
    const Device& device = game_.shared<Device>();
    if (device.verticalSync != vsync_) setVsync(device.verticalSync);
    if (device.screenSleeps != screenSleeps_)
        (screenSleeps_ = device.screenSleeps) ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

bool Display::unseen() const {
    if (!window_ || game_.options.simulated) return false;
    const glm::ivec2 pixels = window_->pixels();
    return window_->has(SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN) || pixels.x <= 0 || pixels.y <= 0;
}

DrawStatistics Display::statistics() const {
    return window_ ? window_->painter.statistics() : DrawStatistics{};
}

Texture Display::picture() {
    open();
    // The window's own picture may be gone once it is shown, so the frame is drawn again and kept.
    window_->painter.paint(window_->pixels(), true);
    return window_->painter.readFrame();
}

Texture Display::take(const Portrait& portrait) {
    open();
    return window_->painter.take(portrait);
}

void Display::capture(const std::filesystem::path& png) {
    Texture frame = picture();
    const glm::ivec2 size = frame.size();
    const Surface surface = ownSurface(SDL_CreateRGBSurfaceWithFormatFrom(
        frame.pixels.data(), size.x, size.y, 32, size.x * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    require(surface && IMG_SavePNG(surface.get(), png.c_str()) == 0,
            fmt::format("cannot write {}", png.string()));
}

void Display::beginFrame() {
    if (!window_ || game_.options.simulated) return;
    followDevice();
    const glm::ivec2 pixels = window_->pixels();
    glm::ivec2 points;
    SDL_GetWindowSize(window_->handle.get(), &points.x, &points.y);
    if (pixels.x <= 0 || pixels.y <= 0 || points.x <= 0) return;
    Screen& screen = game_.shared<Screen>();
    screen.size = pixels;
    screen.pixelsPerPoint = static_cast<float>(pixels.x) / points.x;
}

// Without a GPU the driver goes on drawing a frame after it has been handed all of it, and showing it waits
// for that. So a frame is shown at the end of the next one, after that frame's logic and the sun's picture
// for it, which the driver draws meanwhile.
void Display::endFrame() {
    if (!std::exchange(due_, false)) return showDrawnFrame();
    open();
    window_->painter.paintAhead(window_->pixels());
    showDrawnFrame();
    window_->painter.paint(window_->pixels());
    glFlush();
    drawn_ = true;
}

void Display::showDrawnFrame() {
    if (!std::exchange(drawn_, false)) return;
    open();
    SDL_GL_SwapWindow(window_->handle.get());
    // An unseen window waits for nothing, and a frame should take the time it takes.
    if (game_.options.simulated) glFinish();
}

}  // namespace vesk
