/*
 * Runs a SceneManager against a real Scene, one whole frame at a time. The fixture registers two
 * scene builders and records each sceneLoaded notification. A test queues a request with
 * LoadScene, lets Frame carry it out, then checks the objects, the active name and the
 * notifications. LoadScene alone leaves the scene as it was, so a loaded scene can be checked only
 * after a Frame.
 */
#include "engine/resources/scene_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/runtime/frame_phases.h"
#include "tests/resources/test_support.h"

namespace eng {
namespace {

using resources_test::LogCapture;

// Looks for another object of its scene when it wakes.
class Seeker : public Behaviour {
public:
    explicit Seeker(std::string wanted) : wanted_(std::move(wanted)) {}
    void Awake() override { found = scene().Find(wanted_) != nullptr; }
    bool found = false;

private:
    std::string wanted_;
};

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        manager.Register("Menu", [](Scene& scene) { scene.CreateObject("MenuCanvas"); });
        manager.Register("Game", [](Scene& scene) {
            // The Seeker is added before Map exists, so it finds Map only if Awake waits until the
            // builder has returned.
            scene.CreateObject("Player").AddComponent<Seeker>("Map");
            scene.CreateObject("Map");
        });
        manager.sceneLoaded.Subscribe([this](const std::string& name) { loaded.push_back(name); });
    }
    void Frame() { RunFrame(scene, time, 1.0 / 60, {.scenes = &manager}); }

    // The scene is built from time, so time must be declared before it.
    Time time;
    Scene scene{time};
    SceneManager manager;
    std::vector<std::string> loaded;
    LogCapture log;
};

TEST_F(SceneManagerTest, LoadTakesEffectAtTheEndOfTheFrame) {
    manager.LoadScene("Menu");
    EXPECT_EQ(scene.Find("MenuCanvas"), nullptr);
    EXPECT_EQ(manager.activeSceneName(), "");
    Frame();
    EXPECT_NE(scene.Find("MenuCanvas"), nullptr);
    EXPECT_EQ(manager.activeSceneName(), "Menu");
    EXPECT_EQ(loaded, std::vector<std::string>{"Menu"});
    Frame();
    EXPECT_EQ(loaded.size(), 1u) << "one request, one load";
}

TEST_F(SceneManagerTest, LoadReplacesAllButPersistentObjects) {
    GameObject& kept = scene.CreateObject("AudioManager");
    scene.DontDestroyOnLoad(kept);
    manager.LoadScene("Menu");
    Frame();
    // The Ref turns false once its object is destroyed, so it can still be tested after the load,
    // when a plain pointer would dangle.
    Ref<GameObject> menu(scene.Find("MenuCanvas"));

    manager.LoadScene("Game");
    Frame();
    EXPECT_FALSE(menu);
    EXPECT_NE(scene.Find("AudioManager"), nullptr);
    EXPECT_NE(scene.Find("Player"), nullptr);
    // AudioManager, Player and Map make 3; a MenuCanvas left behind would make 4.
    EXPECT_EQ(scene.objectCount(), 3u);
}

TEST_F(SceneManagerTest, SceneObjectsWakeOnceTheWholeSceneExists) {
    manager.LoadScene("Game");
    Frame();
    EXPECT_TRUE(scene.Find("Player")->GetComponent<Seeker>()->found);
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndChangesNothing) {
    manager.LoadScene("Menu");
    Frame();
    manager.LoadScene("Credits");
    // The unknown name is turned down inside LoadScene itself, so nothing is pending even before
    // the next frame.
    EXPECT_FALSE(manager.loadPending());
    Frame();
    EXPECT_EQ(manager.activeSceneName(), "Menu");
    EXPECT_NE(scene.Find("MenuCanvas"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Credits"), std::string::npos);
}

}  // namespace
}  // namespace eng
