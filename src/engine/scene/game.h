#pragma once

#include <atomic>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/core/system.h"
#include "engine/platform/options.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"

namespace vesk {

class Tasks;

/// A scene on its way in.
struct SceneLoad {
    std::string name;
    std::atomic<float> progress = 0;  ///< 0.9 when all is ready, and 1 once the scene stands
    bool failed = false;              ///< the log says why, and the old scene goes on
    PreferenceValues save;            ///< as the load began, for its recipes
};

/// One running game. It owns everything, so several can run side by side.
class Game final : public Object {
public:
    explicit Game(Options setup);
    ~Game() override;

    const Options options;
    Log log;
    Clock clock;
    Random random;
    Resources resources;
    Preferences prefs;
    Scene scene;
    bool quitting = false;

    Registry& registry() { return *registry_; }
    Tasks& tasks() { return *tasks_; }

    /// This game's one `T`, made at its first use, from `Game&` if it takes that. It is the home of services,
    /// and of whatever would otherwise be static. One that is a `System` joins the frame.
    template <class T>
    T& shared() {
        if (T* found = sharedIfMade<T>()) return *found;
        if constexpr (std::is_constructible_v<T, Game&>)
            return provide<T>(std::make_shared<T>(*this));
        else
            return provide<T>(std::make_shared<T>());
    }
    template <class T>
    T* sharedIfMade() {
        return static_cast<T*>(findShared(typeid(T)));
    }
    template <class T>
    T& provide(std::shared_ptr<T> instance) {
        if constexpr (std::is_base_of_v<System, T>) systems_.push_back(instance.get());
        shared_.emplace_back(&typeid(T), instance);
        return *instance;
    }

    bool hasScene(std::string_view name) const;
    /// Prepares a scene in the background and swaps it in at the start of a later frame. While one is on its
    /// way, further requests only give that one.
    std::shared_ptr<const SceneLoad> loadScene(std::string name);
    bool loadingScene() const { return loading_ != nullptr; }
    void loadSceneNow(const std::string& name);  ///< for tools, between frames; throws on a mistake

    /// Advances everything by that much real time.
    void frame(float seconds, bool draw = false);
    void close();  ///< destroys every node, as quitting does

private:
    void* findShared(const std::type_info& type) const;
    void report(const std::exception& failure) override;
    Template prepareScene(SceneLoad& load);
    void enter(SceneLoad& load, const Template& content);
    void advanceClock(float seconds);
    void runPhysics();
    void runSystems(void (System::*phase)());

    std::unique_ptr<Registry> registry_;
    std::unique_ptr<Tasks> tasks_;
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> shared_;
    std::vector<System*> systems_;
    std::shared_ptr<SceneLoad> loading_;
    double physicsDebt_ = 0;  // game seconds not yet simulated
};

}  // namespace vesk
