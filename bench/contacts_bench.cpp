// The frame's contact pass beside the plain way, which tries every sensor against every trigger, on generated
// layouts the size of a city map: units with a touch and a sight sensor, driving a few legs a frame among
// incident markers and search sectors. Before anything is timed, the contacts of both are compared.
//
//     build/contacts_bench

#include "bench_main.hpp"
#include "engine/runtime.hpp"
#include "engine/trigger.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace Tovrane::Bench {
namespace {

using Engine::Sensor;
using Engine::Trigger;
using Engine::Vec2;

constexpr float kCityWidth = 198;  // world units, as on a city map
constexpr float kFrame = 1.f / 60;
constexpr int kFrames = 64;                // of movement, played round and round
constexpr int kTriggersPerUnit = 6;        // as many markers as sectors
constexpr float kSectorSide = 10;          // world units
constexpr float kLongestLeg = 2;           // world units in a frame, at a high game speed
constexpr std::array kUnitCounts{16, 64};  // a busy duty has about 16

struct Unit : Engine::SceneObject {
    Sensor touch{*this, 0.5f};
    Sensor sight{*this, 6};
};

struct Marker : Engine::SceneObject {
    template <class Extent>
    explicit Marker(Extent extent) : trigger(*this, extent) {}
    Trigger trigger;
};

struct Contact {
    int sensor;
    int trigger;
    friend bool operator==(Contact, Contact) = default;
};

class Layout {
public:
    explicit Layout(int units) {
        std::mt19937 random(static_cast<std::uint32_t>(units));
        std::uniform_real_distribution<float> anywhere(0, kCityWidth);
        std::uniform_real_distribution<float> leg(-kLongestLeg, kLongestLeg);
        for (int count = 0; count < units * kTriggersPerUnit / 2; ++count) {
            const Vec2 place{anywhere(random), anywhere(random)};
            addTrigger(Engine::scene().create<Marker>(1.f), place);
            addTrigger(Engine::scene().create<Marker>(Vec2{kSectorSide, kSectorSide}),
                       place + Vec2{leg(random), leg(random)} * kSectorSide);
        }
        for (int count = 0; count < units; ++count) {
            Unit& unit = Engine::scene().create<Unit>();
            units_.push_back(&unit);
            for (Sensor* sensor : {&unit.touch, &unit.sight}) {
                const int index = static_cast<int>(sensors_.size());
                sensors_.push_back(sensor);
                sensor->onEnter = sensor->onStay = [this, index](Trigger& trigger) {
                    found.push_back({index, triggerIndex_.at(&trigger)});
                };
            }
        }
        for (auto& ways : ways_) {
            for (std::size_t count = 0; count < units_.size(); ++count) {
                std::vector<Vec2> way{{anywhere(random), anywhere(random)}};
                for (auto legs = random() % 4; legs > 0; --legs)
                    way.push_back(way.back() + Vec2{leg(random), leg(random)});
                ways.push_back(std::move(way));
            }
        }
    }

    ~Layout() {
        for (Unit* unit : units_) unit->destroyNow();
        for (Trigger* trigger : triggers_) trigger->sceneObject().destroyNow();
        Engine::runtime().tick(kFrame);
    }

    /// Puts the units on their ways of the next frame. A way of one point is a unit that stands.
    void moveUnits() {
        const auto& ways = ways_[frame_++ % kFrames];
        for (std::size_t index = 0; index < units_.size(); ++index) {
            units_[index]->setPosition(ways[index].front());
            for (std::size_t point = 1; point < ways[index].size(); ++point)
                units_[index]->travelTo(ways[index][point]);
        }
    }

    void runContactPass() { Engine::runtime().tick(kFrame); }

    void tryEveryPair() {
        for (std::size_t sensor = 0; sensor < sensors_.size(); ++sensor) {
            const Engine::SceneObject& owner = sensors_[sensor]->sceneObject();
            for (std::size_t trigger = 0; trigger < triggers_.size(); ++trigger) {
                if (&triggers_[trigger]->sceneObject() != &owner &&
                    reaches(*sensors_[sensor], *triggers_[trigger])) {
                    found.push_back({static_cast<int>(sensor), static_cast<int>(trigger)});
                }
            }
        }
    }

    std::vector<Contact> found;

private:
    void addTrigger(Marker& marker, Vec2 place) {
        marker.setPosition(place);
        triggerIndex_[&marker.trigger] = static_cast<int>(triggers_.size());
        triggers_.push_back(&marker.trigger);
    }

    static bool reaches(const Sensor& sensor, const Trigger& trigger) {
        const Engine::SceneObject& owner = sensor.sceneObject();
        Vec2 to = owner.position();
        const auto trail = owner.trail();
        if (trail.empty()) return trigger.touches(to, to, sensor.radius);
        for (auto from = trail.rbegin(); from != trail.rend(); to = *from++) {
            if (trigger.touches(*from, to, sensor.radius)) return true;
        }
        return false;
    }

    std::vector<Unit*> units_;
    std::vector<Sensor*> sensors_;
    std::vector<Trigger*> triggers_;
    std::unordered_map<const Trigger*, int> triggerIndex_;
    std::array<std::vector<std::vector<Vec2>>, kFrames> ways_;
    std::size_t frame_ = 0;
};

void compareAnswers(int units) {
    Layout layout(units);
    std::size_t contacts = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        layout.moveUnits();
        layout.tryEveryPair();
        const auto expected = std::exchange(layout.found, {});
        layout.runContactPass();
        if (layout.found != expected) {
            throw std::runtime_error(fmt::format("with {} units, frame {} has other contacts", units, frame));
        }
        contacts += std::exchange(layout.found, {}).size();
    }
    if (contacts == 0) throw std::runtime_error(fmt::format("with {} units, nothing touches", units));
}

template <class Job>
void add(const char* name, Job job) {
    auto* benchmark = benchmark::RegisterBenchmark(name, [job](benchmark::State& state) {
        Layout layout(static_cast<int>(state.range(0)));
        for ([[maybe_unused]] const auto iteration : state) {
            layout.moveUnits();
            job(layout);
            layout.found.clear();
        }
    });
    for (const int units : kUnitCounts) benchmark->Arg(units);
    benchmark->ArgName("units")->Unit(benchmark::kMicrosecond);
}

void run() {
    // Nothing here reads or writes a file, so the folders need not exist.
    const auto nowhere = std::filesystem::temp_directory_path() / "dospelin-contacts-bench";
    Engine::LaunchOptions options;
    options.paths = {nowhere, nowhere, nowhere};
    const Engine::Runtime runtime(options);
    for (const int units : kUnitCounts) compareAnswers(units);

    // The pass runs in a whole frame, which the plain way is spared.
    add("contacts/ours", [](Layout& layout) { layout.runContactPass(); });
    add("contacts/everyPair", [](Layout& layout) { layout.tryEveryPair(); });
    benchmark::RunSpecifiedBenchmarks();
}

}  // namespace
}  // namespace Tovrane::Bench

int main(int argc, char** argv) {
    return Tovrane::Bench::benchMain(argc, argv, "contacts_bench", Tovrane::Bench::run);
}
