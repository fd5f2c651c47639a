/*
 * Exercises the scene's registry of parts, which holds one component per type key. Claim takes a
 * key if it is free or already held by the same component, Register takes it over, and Release
 * gives it up for the holder alone. A destroyed holder loses its key during the teardown in
 * EndFrame, not at the call to Destroy. Lookups go through a given scene or, with ActivePart,
 * through the active one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace eng {
namespace {

struct Manager : Behaviour {};

// The interface is not the first base, so its pointer differs from the component's.
struct Greeter {
    virtual ~Greeter() = default;
    virtual int Greet() const = 0;
};
struct Padding {
    virtual ~Padding() = default;
    int filler = 0;
};
// Padding sits between the two bases so that the Greeter part lies at an offset. A registry that
// handed back the component's raw address as a Greeter would call through the wrong vtable.
struct FrenchGreeter : Behaviour, Padding, Greeter {
    int Greet() const override { return 33; }
};

// Reads the manager while its own object is torn down, after the manager's hooks have run.
struct TeardownReader : Behaviour {
    std::function<void()> onDestroy;
    void OnDestroy() override { onDestroy(); }
};

class ScenePartsTest : public ::testing::Test {
protected:
    Manager& MakeManager(const char* name = "manager") { return scene.CreateObject(name).AddComponent<Manager>(); }
    Time time;
    Scene scene{time};
};

TEST_F(ScenePartsTest, ADestroyedPartReadsNullOnceItsHooksHaveRunAndNeverBefore) {
    Manager& manager = MakeManager();
    ASSERT_TRUE(scene.Claim<Manager>(manager));
    // Starts as true so that the check below also fails if the hook never runs.
    bool seenDuringTeardown = true;
    // Added after the manager on the same object, which puts its OnDestroy behind the manager's
    // own hooks.
    TeardownReader& reader = manager.gameObject().AddComponent<TeardownReader>();
    reader.onDestroy = [&] { seenDuringTeardown = scene.Part<Manager>() != nullptr; };

    scene.Destroy(&manager.gameObject());
    EXPECT_EQ(scene.Part<Manager>(), &manager) << "the rest of the frame still reaches it";
    scene.EndFrame();
    EXPECT_FALSE(seenDuringTeardown) << "a later hook of the same teardown must not reach it";
    EXPECT_EQ(scene.Part<Manager>(), nullptr);
}

TEST_F(ScenePartsTest, ASecondLivePartTakesTheKeyOnlyByRegister) {
    struct Case {
        const char* name;
        bool registerSecond;
        bool secondHolds;
    };
    for (const Case& c : {Case{"claim: the first keeps it", false, false}, Case{"register: the newest", true, true}}) {
        SCOPED_TRACE(c.name);
        // A fresh scene per case, so the key starts out free and no holder carries over.
        Scene own(time);
        Manager& first = own.CreateObject("first").AddComponent<Manager>();
        Manager& second = own.CreateObject("second").AddComponent<Manager>();
        own.Claim<Manager>(first);
        if (c.registerSecond) {
            own.Register<Manager>(second);
        } else {
            // A refused claim returns false and leaves the holder in place.
            EXPECT_FALSE(own.Claim<Manager>(second));
            EXPECT_TRUE(own.Claim<Manager>(first)) << "claiming again what it holds";
        }
        EXPECT_EQ(own.Part<Manager>(), c.secondHolds ? &second : &first);
    }
}

TEST_F(ScenePartsTest, AClaimSucceedsOnceTheHolderIsDestroyed) {
    Manager& first = MakeManager("first");
    Manager& second = MakeManager("second");
    scene.Claim<Manager>(first);
    scene.Destroy(&first.gameObject());
    // The key is freed here; after Destroy alone the first manager would still hold it.
    scene.EndFrame();
    EXPECT_TRUE(scene.Claim<Manager>(second));
    EXPECT_EQ(scene.Part<Manager>(), &second);
}

TEST_F(ScenePartsTest, OnlyTheHolderReleasesTheKey) {
    Manager& holder = MakeManager("holder");
    Manager& other = MakeManager("other");
    scene.Register<Manager>(holder);
    // Releasing on behalf of a component that does not hold the key changes nothing, so a leftover
    // duplicate cannot unlist the real part.
    scene.Release<Manager>(other);
    EXPECT_EQ(scene.Part<Manager>(), &holder);
    scene.Release<Manager>(holder);
    EXPECT_EQ(scene.Part<Manager>(), nullptr);
}

TEST_F(ScenePartsTest, APartListedUnderAnInterfaceIsReachedThroughIt) {
    FrenchGreeter& greeter = scene.CreateObject("greeter").AddComponent<FrenchGreeter>();
    scene.Register<Greeter>(greeter);
    Greeter* found = scene.Part<Greeter>();
    // The cast moves the pointer to the Greeter base, the address that the lookup has to return.
    ASSERT_EQ(found, static_cast<Greeter*>(&greeter));
    EXPECT_EQ(found->Greet(), 33);
    EXPECT_EQ(scene.Part<FrenchGreeter>(), nullptr) << "listed under the interface only";
}

TEST_F(ScenePartsTest, EachSceneHasItsOwnPartsAndTheAccessorsReadTheActiveOne) {
    Manager& older = MakeManager();
    scene.Claim<Manager>(older);
    // Constructing a scene makes it the active one, so ActivePart finds nothing although the older
    // scene still has its manager.
    auto newer = std::make_unique<Scene>(time);
    EXPECT_EQ(newer->Part<Manager>(), nullptr);
    EXPECT_EQ(Scene::ActivePart<Manager>(), nullptr);
    Manager& own = newer->CreateObject("manager").AddComponent<Manager>();
    EXPECT_TRUE(newer->Claim<Manager>(own)) << "the older scene's part does not hold the key here";
    EXPECT_EQ(Scene::ActivePart<Manager>(), &own);
    // Destroying the newer scene makes the older one active again, with its parts untouched.
    newer.reset();
    EXPECT_EQ(Scene::ActivePart<Manager>(), &older);
}

}  // namespace
}  // namespace eng
