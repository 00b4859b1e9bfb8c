/*
 * Owns a running game and advances it frame by frame. Each frame moves the clock, lets finished
 * background tasks deliver, runs physics in fixed steps, then updates, presents and finally
 * destroys what was marked. The phases run in a fixed order, with systems and scene components
 * taking turns and sharing one clock. Scenes are prepared apart from the running one, and only
 * `enter` touches the live scene.
 */
#include "engine/scene/game.h"

#include "engine/core/tasks.h"
#include "engine/scene/registry.h"

namespace vesk {
namespace {

constexpr float longestFrame = 1 / 3.f;

bool showsScene(const Template& tree) {
    return std::ranges::any_of(tree.components,
                               [](const Template::Part& part) { return part.type->showsScene; }) ||
           std::ranges::any_of(tree.children, showsScene);
}

}  // namespace

Game::Game(Options setup)
    : options(std::move(setup)),
      log(options.verbose ? Log::Level::Info : Log::Level::Warning),
      random(options.seed),
      resources(options.dataFolders),
      prefs(options.saveFolder),
      scene(*this),
      registry_(std::make_unique<Registry>()),
      tasks_(std::make_unique<Tasks>(options.simulated)) {
    // The registry is built after the resources, so the recipe reaches it through `this` when a
    // template is asked for, not now.
    resources.define<Template>("templates", [this](const Data& description, Resources&) {
        return std::make_shared<Template>(expandTemplate(description, {resources, *registry_}));
    });
    for (const auto& [key, value] : options.preferences) prefs.setInt(key, value);
}

void Game::close() {
    tasks_->abandon();
    // `destroy` only marks a node, so the list of roots stays unchanged during the inner loop. The
    // outer loop takes another round for roots that are still there afterwards.
    while (!scene.roots().empty()) {
        for (Node* root : scene.roots()) root->destroy();
        scene.destroyMarked();
    }
}

Game::~Game() {
    close();
    // The newest first, since it may stand on the older.
    while (!shared_.empty()) {
        // Moved out first, so that the entry has left the list by the time its destructor runs. A
        // lookup from there can still find the older ones, but not the one being destroyed.
        const auto newest = std::move(shared_.back());
        shared_.pop_back();
    }
}

void* Game::findShared(const std::type_info& type) const {
    // Within one program a type has one `type_info`, and comparing addresses is far quicker than comparing
    // names.
    for (const auto& [id, instance] : shared_)
        if (id == &type) return instance.get();
    return nullptr;
}

void Game::report(const std::exception& failure) { log.error("{}", failure.what()); }

bool Game::hasScene(std::string_view name) const {
    return resources.has("scenes", name) || resources.has("levels", name);
}

Template Game::prepareScene(SceneLoad& load) {
    const auto stage = [&](float from, float to) {
        return Expansion{resources, *registry_, load.save, [&load, from, to](float share) {
                             // Maps a stage's own share onto its part of the whole: half of the
                             // stage from 0.05 to 0.6 gives 0.325. Taking the larger value keeps
                             // the progress from running backwards.
                             load.progress = std::max(load.progress.load(), lerp(from, to, share));
                         }};
    };
    // If both folders hold the name, the level wins.
    const Data description =
        resources.file(resources.has("levels", load.name) ? "levels" : "scenes", load.name);
    Template content = expandTemplate(description, stage(0.05f, 0.6f));
    if (!content.components.empty()) description.fail("a scene's components belong on its children");
    // Without a picture or a screen, not even a way back, the player would be left before a black screen.
    if (!showsScene(content)) description.fail("a scene needs a camera or a canvas, and has neither");
    prepareAssets(content, stage(0.6f, 0.9f));
    return content;
}

void Game::enter(SceneLoad& load, const Template& content) {
    // Set before the swap, so that callbacks of the new scene already see their own start time.
    clock.sceneStart = clock.time;
    scene.replaceWith(load.name, content, [&] { runSystems(&System::sceneChanged); });
    load.progress = 1;
}

std::shared_ptr<const SceneLoad> Game::loadScene(std::string name) {
    if (loading_) return loading_;
    const auto load = loading_ = std::make_shared<SceneLoad>();
    load->name = std::move(name);
    load->save = prefs.all();
    tasks_->run(
        *this, [this, load] { return prepareScene(*load); },
        [this, load](std::future<Template>& content) {
            // This load may have been dropped by `loadSceneNow`, or another begun since. Its
            // content is then ignored.
            if (loading_ != load) return;
            // Cleared before entering, so that the new scene may itself ask for the next one, and
            // a failure does not block later loads. `content.get()` throws again whatever went
            // wrong in the background.
            loading_ = nullptr;
            load->failed = true;  // until it has gone through without throwing
            enter(*load, content.get());
            load->failed = false;
        });
    return load;
}

void Game::loadSceneNow(const std::string& name) {
    // Disowns a load still under way, whose result is then ignored on delivery.
    loading_ = nullptr;
    SceneLoad load{name};
    load.save = prefs.all();
    enter(load, prepareScene(load));
}

void Game::frame(float seconds, bool draw) {
    advanceClock(seconds);
    runSystems(&System::beginFrame);
    tasks_->deliver();
    scene.startNewcomers();
    runSystems(&System::handleInput);
    runPhysics();
    scene.run(Component::Update);
    scene.sequences_.resumeTimed();
    runSystems(&System::animate);
    scene.run(Component::LateUpdate);
    scene.startNewcomers();  // so that nothing is drawn before it has started
    runSystems(&System::present);
    if (draw) runSystems(&System::draw);
    // Sequences waiting for the end of the frame go before the destruction, so nodes they destroy
    // still disappear in this frame.
    scene.sequences_.resume(Wait::Kind::EndOfFrame);
    scene.destroyMarked();
    runSystems(&System::endFrame);
    prefs.commit();
}

void Game::advanceClock(float seconds) {
    ++clock.frame;
    // A long pause counts as a third of a second at most, which also bounds the physics steps that
    // follow. With half a second and a time scale of 0.5, `dt` becomes about 0.167. A negative
    // scale stands still like 0.
    clock.unscaledDt = std::min(seconds, longestFrame);
    clock.dt = clock.unscaledDt * std::max(clock.timeScale, 0.f);
    clock.unscaledTime += clock.unscaledDt;
    clock.time += clock.dt;
}

void Game::runPhysics() {
    // During the steps `dt` is the fixed step, for components that read it there. The frame's own
    // value comes back below.
    const float frameDt = std::exchange(clock.dt, physicsStep);
    // What is left over waits for the next frame. If a step were 0.02, a debt of 0.05 would run
    // two steps and keep 0.01, for a `stepShare` of 0.5.
    for (physicsDebt_ += frameDt; physicsDebt_ >= physicsStep; physicsDebt_ -= physicsStep) {
        runSystems(&System::beforePhysicsStep);
        scene.run(Component::PhysicsStep);
        runSystems(&System::simulate);
        scene.sequences_.resume(Wait::Kind::PhysicsStep);
    }
    clock.dt = frameDt;
    clock.stepShare = static_cast<float>(physicsDebt_ / physicsStep);
    runSystems(&System::afterPhysics);
}

void Game::runSystems(void (System::*phase)()) {
    // Goes by index and reads the size anew, since a system may make another during a phase and so
    // grow the list. The newcomer then joins the same phase.
    for (std::size_t i = 0; i < systems_.size(); ++i) guard([&] { (systems_[i]->*phase)(); });
}

}  // namespace vesk
