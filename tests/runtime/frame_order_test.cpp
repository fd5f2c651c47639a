/*
 * Pins the order of the phases within a frame by letting components and frame hooks append to one
 * shared log, which is then compared line by line. Recorder prefixes each entry with the frame
 * number, so the log shows both the frame and the place within it. The first tests step a headless
 * engine, while the last calls RunFrame directly with some modules left out. The log has to be
 * attached before the first frame, since the hooks write to it without a null check.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/runtime/frame_phases.h"
#include "tests/runtime/headless_engine.h"

namespace eng {
namespace {

// Writes "<frame> <what>" for every hook the engine calls on it.
class Recorder : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    std::function<void()> onLateUpdate;

    void Start() override {
        Write("start");
        // The routine runs up to its first wait and writes only after it, so a recorder started in
        // frame 1 logs its first "routine" in frame 2.
        StartRoutine(EveryFrame());
    }
    void Update() override { Write("update"); }
    void LateUpdate() override {
        Write("late");
        if (onLateUpdate) onLateUpdate();
    }
    void OnTriggerEnter2D(Collider2D&) override { Write("trigger"); }
    void OnDestroy() override { Write("destroy"); }

protected:
    void Write(const std::string& what) { log->push_back(std::to_string(scene().time().frameCount()) + " " + what); }

private:
    Routine EveryFrame() {
        while (true) {
            co_await NextFrame{};
            Write("routine");
        }
    }
};

// Speaks only when a camera starts to see it.
class VisibilityWitness : public Recorder {
public:
    // These empty overrides silence the inherited entries, and without the inherited Start no
    // routine runs either. OnDestroy still writes, but the witness lives until TearDown, after the
    // log has been compared.
    void Start() override {}
    void Update() override {}
    void LateUpdate() override {}
    void OnBecameVisible() override { Write("visible"); }
};

class FrameOrder : public test::HeadlessEngine {
protected:
    template <class T = Recorder>
    T& AddRecorder(GameObject& object) {
        auto& recorder = object.AddComponent<T>();
        recorder.log = &log;
        return recorder;
    }
    void AddTrigger(GameObject& object) {
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetIsTrigger(true);
    }
    // The recorders write to the log as they go, so they go first.
    void TearDown() override { engine.scene().UnloadNonPersistent(); }

    // Members of a derived fixture are destroyed before those of its base, so a recorder that
    // outlived TearDown would write to a dead vector.
    std::vector<std::string> log;
};

TEST_F(FrameOrder, PhysicsStartUpdateRoutinesLateRenderThenDestruction) {
    Scene& scene = engine.scene();
    scene.CreateObject("Camera").AddComponent<Camera>();

    GameObject& witness = scene.CreateObject("Witness");
    auto& line = witness.AddComponent<LineRenderer>();
    // Far to the side of the camera's view, so that frame 1 logs no "visible".
    line.positions = {{100, 0, 0}, {101, 0, 0}};
    AddRecorder<VisibilityWitness>(witness);

    GameObject& subject = scene.CreateObject("Subject");
    // Both triggers stay where they were created, so they overlap from the start and frame 1
    // reports the contact. Only the subject carries a recorder, hence a single "trigger" entry.
    AddTrigger(subject);
    AddTrigger(scene.CreateObject("Other Trigger"));
    Recorder& recorder = AddRecorder(subject);
    recorder.onLateUpdate = [&] {
        if (scene.time().frameCount() != 2) return;
        // Moved into view during LateUpdate of frame 2. "2 visible" can then appear in the same
        // frame only if rendering comes after LateUpdate.
        line.positions = {{0, 0, 0}, {1, 0, 0}};
        // Destroy only marks the subject here; "2 destroy" is expected after "2 visible", so the
        // removal waits until rendering is done.
        scene.Destroy(&subject);
    };

    engine.Step();
    engine.Step();

    EXPECT_EQ(log, (std::vector<std::string>{"1 trigger", "1 start", "1 update", "1 late", "2 update", "2 routine",
                                             "2 late", "2 visible", "2 destroy"}));
}

TEST_F(FrameOrder, SceneLoadRequestedInAFrameHappensAtItsEnd) {
    Scene& scene = engine.scene();
    // The builder logs how many objects it finds. "build 0" directly after "1 destroy" shows that
    // Old was gone before the new scene was built.
    engine.sceneManager().Register("Next",
                                   [&](Scene& s) { log.push_back("build " + std::to_string(s.objectCount())); });
    GameObject& old = scene.CreateObject("Old");
    Recorder& recorder = AddRecorder(old);
    recorder.onLateUpdate = [&] { engine.sceneManager().LoadScene("Next"); };

    engine.Step();

    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back(), "build 0");
    EXPECT_EQ(log[log.size() - 2], "1 destroy");
    EXPECT_EQ(engine.sceneManager().activeSceneName(), "Next");
}

// Writes where in the frame each hook is called.
class LoggedHooks final : public FrameHooks {
public:
    explicit LoggedHooks(std::vector<std::string>& log) : log_(log) {}
    void OnInput(Input&) override { log_.push_back("input"); }
    // Answering false does not suppress OnRendered: the expected lists have "rendered" right after
    // "draws?". Without a renderer neither hook is called.
    bool Draws() override {
        log_.push_back("draws?");
        return false;
    }
    void OnRendered() override { log_.push_back("rendered"); }

private:
    std::vector<std::string>& log_;
};

TEST(FramePhases, HooksComeAtTheirPhasesAndThePhasesOfMissingModulesAreSkipped) {
    struct Case {
        bool input, renderer;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {true, true, {"input", "1 start", "1 update", "1 late", "draws?", "rendered", "1 destroy"}},
        {true, false, {"input", "1 start", "1 update", "1 late", "1 destroy"}},
        {false, true, {"1 start", "1 update", "1 late", "draws?", "rendered", "1 destroy"}},
        {false, false, {"1 start", "1 update", "1 late", "1 destroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("input ") + (c.input ? "on" : "off") + ", renderer " + (c.renderer ? "on" : "off"));
        Time time;
        Input input;
        Renderer renderer;
        std::string error;
        ASSERT_TRUE(renderer.Initialize({.headless = true, .width = 8, .height = 8}, error)) << error;
        Scene scene(time);
        std::vector<std::string> log;
        GameObject& subject = scene.CreateObject("Subject");
        Recorder& recorder = subject.AddComponent<Recorder>();
        recorder.log = &log;
        // Destroying the subject in its only frame yields "1 destroy" and leaves no recorder to
        // write later. That matters because log is declared after scene and so is destroyed before
        // it.
        recorder.onLateUpdate = [&] { scene.Destroy(&subject); };
        LoggedHooks hooks(log);

        RunFrame(scene, time, 1.0 / 60,
                 {.input = c.input ? &input : nullptr, .renderer = c.renderer ? &renderer : nullptr}, hooks);

        EXPECT_EQ(log, c.expected);
    }
}

}  // namespace
}  // namespace eng
