/*
 * Checks how a scene drives the hooks of its behaviours: the order within a frame, destruction
 * held back to the end of the frame, activation through the hierarchy, and the lists that the
 * update passes walk. Recorder appends its id and the hook's name to the shared log g_calls, and a
 * test compares that log with the sequence it expects. SceneTest clears the log and supplies a
 * clock and a scene; the tests outside the fixture build their own scenes, so that they can repeat
 * cases or destroy scenes out of order. A test either runs whole frames or calls single passes
 * such as RunUpdate and EndFrame to look between them.
 */
#include "engine/core/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/runtime/frame_phases.h"

namespace eng {
namespace {

// Global because hooks have no other route back to the test. It outlives a single test, so it has
// to be cleared before a sequence is compared, or older entries would show up in it.
std::vector<std::string> g_calls;

class Recorder : public Behaviour {
public:
    // The order defaults to 0, so recorders given just an id tie with one another and fall back on
    // creation order.
    explicit Recorder(std::string id, int order = 0) : id_(std::move(id)), order_(order) {}
    int ExecutionOrder() const override { return order_; }
    void Awake() override { g_calls.push_back(id_ + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id_ + ".OnEnable"); }
    void OnDisable() override { g_calls.push_back(id_ + ".OnDisable"); }
    void Start() override { g_calls.push_back(id_ + ".Start"); }
    void Update() override { g_calls.push_back(id_ + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id_ + ".LateUpdate"); }
    void OnDestroy() override { g_calls.push_back(id_ + ".OnDestroy"); }

private:
    std::string id_;
    int order_;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    void Frame() { RunFrame(scene, time, 1.0f / 60); }
    // Must stay declared before scene, which is initialised with it; members are built in
    // declaration order and destroyed in reverse, so the clock also outlives the scene.
    Time time;
    Scene scene{time};
};

TEST_F(SceneTest, LifecycleHooksRunInOrder) {
    GameObject& go = scene.CreateObject("a");
    go.AddComponent<Recorder>("a");
    Frame();
    // The request is made between frames, so the object still gets the whole next frame: a second
    // Update and LateUpdate come before OnDisable and OnDestroy.
    scene.Destroy(&go);
    EXPECT_EQ(scene.objectCount(), 1u) << "destruction waits for the end of the frame";
    Frame();
    EXPECT_EQ(scene.objectCount(), 0u);
    std::vector<std::string> expected = {"a.Awake", "a.OnEnable", "a.Start",      "a.Update",   "a.LateUpdate",
                                         "a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(SceneTest, ExecutionOrderThenCreationOrder) {
    GameObject& go = scene.CreateObject("a");
    // Added first but ordered last: creation order alone would put it in front. The two at -5 tie
    // and keep the order in which they were added.
    go.AddComponent<Recorder>("late", 10);
    go.AddComponent<Recorder>("first", -5);
    go.AddComponent<Recorder>("second", -5);
    g_calls.clear();
    scene.RunStart();
    // Drops what RunStart logged, so that the comparison sees the Update pass alone.
    g_calls.clear();
    scene.RunUpdate();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Update", "second.Update", "late.Update"}));
}

TEST_F(SceneTest, RefReadsNullAfterDestruction) {
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.transform());
    Recorder& r = child.AddComponent<Recorder>("c");
    Ref<GameObject> childRef(child);
    Ref<Recorder> compRef(r);
    Ref<Transform> transformRef(child.transform());
    // Destroying the parent takes the child, its component and its transform along. The refs stay
    // set after the request and turn null once EndFrame has carried it out.
    scene.Destroy(&parent);
    EXPECT_TRUE(childRef);
    scene.EndFrame();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(compRef);
    EXPECT_FALSE(transformRef);
}

TEST_F(SceneTest, DeactivationDisablesSubtreeAndReactivationEnables) {
    GameObject& parent = scene.CreateObject("p");
    GameObject& child = scene.CreateObject("c", &parent.transform());
    child.AddComponent<Recorder>("c");
    g_calls.clear();
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    // A frame while the parent is inactive must add nothing to the log: the child has not started
    // yet, and neither Start nor Update may reach it. Reactivation then logs OnEnable without a
    // second Awake.
    Frame();
    parent.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(SceneTest, InactiveObjectIsWokenOnFirstActivation) {
    GameObject& go = scene.CreateObject("x");
    // Deactivated before the component is added, so Awake is held back as well as OnEnable; the
    // first activation then runs both at once, without waiting for a frame.
    go.SetActive(false);
    go.AddComponent<Recorder>("x");
    EXPECT_TRUE(g_calls.empty());
    go.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"x.Awake", "x.OnEnable"}));
}

TEST_F(SceneTest, ConstructionScopeDelaysAwakeUntilClosed) {
    {
        // The inner block exists to end this scope: the held-back Awake and OnEnable run when its
        // destructor closes it.
        Scene::ConstructionScope scope(scene);
        scene.CreateObject("t").AddComponent<Recorder>("t");
        EXPECT_TRUE(g_calls.empty());
    }
    EXPECT_EQ(g_calls, (std::vector<std::string>{"t.Awake", "t.OnEnable"}));
}

TEST_F(SceneTest, DestroyedComponentLeavesObject) {
    GameObject& go = scene.CreateObject("x");
    Recorder& r = go.AddComponent<Recorder>("x");
    // Destroying a component leaves its owner alive, so after EndFrame the lookup gives null while
    // the object count stays at 1.
    scene.Destroy(&r);
    scene.EndFrame();
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(scene.objectCount(), 1u);
}

TEST_F(SceneTest, PersistentObjectsSurviveUnload) {
    GameObject& keep = scene.CreateObject("keep");
    scene.CreateObject("drop");
    scene.DontDestroyOnLoad(keep);
    scene.UnloadNonPersistent();
    // No EndFrame is needed here: the count has already dropped when the unload returns.
    ASSERT_EQ(scene.objectCount(), 1u);
    EXPECT_EQ(scene.Find("keep"), &keep);
}

TEST_F(SceneTest, TrackedListsFollowTrackType) {
    struct Tracked : Behaviour {
        // The type given here is the key under which the scene lists the component. Recorder does
        // not override it, so the list holds 1 entry although the object has two components.
        std::type_index TrackType() const override { return typeid(Tracked); }
    };
    GameObject& go = scene.CreateObject("x");
    go.AddComponent<Tracked>();
    go.AddComponent<Recorder>("r");
    EXPECT_EQ(scene.Tracked<Tracked>().size(), 1u);
    scene.Destroy(&go);
    scene.EndFrame();
    EXPECT_EQ(scene.Tracked<Tracked>().size(), 0u);
}

TEST_F(SceneTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    struct Spawner : Behaviour {
        void Update() override {
            // The new object wakes at once, in the middle of the Update pass, but gets no Start,
            // Update or LateUpdate in this frame, even though the late pass is still to come. The
            // flag keeps the second frame from spawning another.
            if (!spawned) gameObject().scene().CreateObject("n").AddComponent<Recorder>("n");
            spawned = true;
        }
        bool spawned = false;
    };
    scene.CreateObject("s").AddComponent<Spawner>();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"n.Awake", "n.OnEnable"}));
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"n.Start", "n.Update", "n.LateUpdate"}));
}

TEST_F(SceneTest, FindSkipsInactiveObjects) {
    scene.CreateObject("hidden").SetActive(false);
    EXPECT_EQ(scene.Find("hidden"), nullptr);
}

TEST_F(SceneTest, LaterComponentsTakeTheirPlaceInExecutionOrder) {
    GameObject& go = scene.CreateObject("a");
    go.AddComponent<Recorder>("zero", 0);
    go.AddComponent<Recorder>("ten", 10);
    Frame();
    // Added and destroyed before it ever runs. Its order, 5, lies between the live ones, so a
    // leftover entry would show up between alsoZero and ten.
    scene.Destroy(&go.AddComponent<Recorder>("gone", 5));
    go.AddComponent<Recorder>("alsoZero", 0);
    go.AddComponent<Recorder>("first", -10);
    Frame();
    g_calls.clear();
    scene.RunUpdate();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Update", "zero.Update", "alsoZero.Update", "ten.Update"}));
}

TEST_F(SceneTest, UpdatePassesVisitOnlyBehavioursThatOverrideThem) {
    struct Idle : Behaviour {};
    struct LateOnly : Behaviour {
        void LateUpdate() override { g_calls.push_back("late.LateUpdate"); }
    };
    // Overrides nothing itself; the hooks it inherits from Recorder must still put it in both
    // passes. That gives 1 entry for Update and, together with LateOnly, 2 for LateUpdate, while
    // Idle is in neither.
    struct Inherited : Recorder {
        Inherited() : Recorder("inherited") {}
    };
    GameObject& go = scene.CreateObject("a");
    go.AddComponent<Idle>();
    go.AddComponent<LateOnly>();
    go.AddComponent<Inherited>();
    Frame();
    EXPECT_EQ(scene.updatePassSize(), 1u);
    EXPECT_EQ(scene.lateUpdatePassSize(), 2u);
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"inherited.Update", "late.LateUpdate", "inherited.LateUpdate"}));
}

// However a component is destroyed twice in one frame, its hooks run once and nothing freed is read.
TEST(SceneDestroyTwice, HooksRunOnce) {
    enum class Target { Component, Owner, OwnersParent };
    struct Case {
        const char* name;
        Target first, second;
    };
    const Case cases[] = {
        {"component twice", Target::Component, Target::Component},
        {"component then owner", Target::Component, Target::Owner},
        {"owner then component", Target::Owner, Target::Component},
        {"owner then its parent", Target::Owner, Target::OwnersParent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_calls.clear();
        Time time;
        Scene scene(time);
        GameObject& parent = scene.CreateObject("parent");
        GameObject& go = scene.CreateObject("x", &parent.transform());
        Recorder& component = go.AddComponent<Recorder>("x");
        // Both requests are made before the single EndFrame, so the second one meets a target that
        // is already due to be destroyed, directly or through its owner or parent.
        for (Target target : {c.first, c.second}) {
            switch (target) {
                case Target::Component: scene.Destroy(&component); break;
                case Target::Owner: scene.Destroy(&go); break;
                case Target::OwnersParent: scene.Destroy(&parent); break;
            }
        }
        scene.EndFrame();
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "x.OnDestroy"), 1);
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "x.OnDisable"), 1);
    }
}

// What an OnDestroy hook destroys is torn down in the same end of frame, its hooks once, and nothing
// freed stays queued or is read.
TEST(SceneDestroyFromOnDestroy, VictimsAreTornDownOnce) {
    struct DestroysOnDestroy : Behaviour {
        // Has to be set before the component is destroyed, since calling an empty std::function
        // throws.
        std::function<void()> hook;
        void OnDestroy() override { hook(); }
    };
    struct Case {
        const char* name;
        bool victimOnOwner;
    };
    for (const Case& c : {Case{"another object", false}, Case{"a sibling, then the owner", true}}) {
        SCOPED_TRACE(c.name);
        Time time;
        Scene scene(time);
        GameObject& owner = scene.CreateObject("owner");
        GameObject& victimHost = c.victimOnOwner ? owner : scene.CreateObject("other");
        Recorder& victim = victimHost.AddComponent<Recorder>("victim");
        auto& destroyer = owner.AddComponent<DestroysOnDestroy>();
        destroyer.hook = [&] {
            if (c.victimOnOwner) scene.Destroy(&victim);
            scene.Destroy(&victimHost);
        };
        g_calls.clear();
        // The test itself destroys just this component; the other requests come from its hook,
        // while EndFrame is already tearing things down.
        scene.Destroy(&destroyer);
        scene.EndFrame();
        EXPECT_EQ(g_calls, (std::vector<std::string>{"victim.OnDisable", "victim.OnDestroy"}));
        // With a separate host, that host goes and the owner stays, leaving 1. With the victim on
        // the owner, the owner goes too, leaving 0.
        EXPECT_EQ(scene.objectCount(), c.victimOnOwner ? 0u : 1u);
    }
}

TEST(SceneActive, IsTheNewestSceneStillAlive) {
    Time time;
    auto oldest = std::make_unique<Scene>(time);
    auto middle = std::make_unique<Scene>(time);
    auto newest = std::make_unique<Scene>(time);
    EXPECT_EQ(Scene::Active(), newest.get());
    // Dropping a scene that is not active must change nothing. Once the newest goes as well, the
    // search has to pass over the dead middle one and reach the oldest.
    middle.reset();
    EXPECT_EQ(Scene::Active(), newest.get());
    newest.reset();
    EXPECT_EQ(Scene::Active(), oldest.get());
}

}  // namespace
}  // namespace eng
