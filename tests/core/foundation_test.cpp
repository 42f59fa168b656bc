/*
 * Exercises the scene-object foundation: singletons, an ordered keyed map, the prefab database
 * with its pools, and the helpers that walk children and parts. The fixture gives each test a
 * database with one pooled template that has a copy ready, one that is not pooled and one whose
 * pool starts empty, and the expected counts and identities rest on those amounts. A copy goes
 * from Spawn to its user and back through Despawn, which either shelves it for reuse or dooms it.
 * Expected error texts are announced before the call that logs them.
 */
#include "core/duty/game_manager.hpp"
#include "core/foundation/base_component.hpp"
#include "core/foundation/base_effect.hpp"
#include "core/foundation/extensions.hpp"
#include "core/foundation/nice_dictionary.hpp"
#include "core/foundation/prefabs_database.hpp"
#include "support/game_test.hpp"

namespace Tovrane {
namespace {

struct Manager : Singleton<Manager> {};

struct Line : Engine::SceneObject {
    // Clears what the last user left: 5 points set before Despawn read as 0 after the next Spawn.
    void onRecycle() override { points = 0; }

    int points = 0;
    // Bound to its owner at construction. A Ref to this part has to lapse together with the Ref to
    // the owner when the copy is given back.
    BaseComponent<Line> part{*this};
};

struct Mark : Engine::Part {
    using Part::Part;
};

/// An object with a mark of its own, under which further marked objects can hang.
struct Marked : Engine::SceneObject {
    Mark mark{*this};
};

class FoundationTest : public Testing::GameTest {
protected:
    // Line has 1 copy ready and room for 2, Spark has none ready and room for 1, Plain has no
    // pool. Changing these amounts changes the counts expected below.
    PrefabsDatabase& database = Engine::scene().create<PrefabsDatabase>(std::vector<PrefabsSet>{
        {PrefabSetItem::pooled<Line>("Line", 1, 2), PrefabSetItem::of<Engine::SceneObject>("Plain"),
         PrefabSetItem::pooled<BaseEffect>("Spark", 0, 1)}});

    // Walks visit siblings in the order in which they were attached, so the order of calls to this
    // helper decides the lists that a test expects.
    static Marked& markedUnder(Engine::SceneObject& parent, std::string name) {
        auto& object = Engine::scene().create<Marked>();
        object.name = std::move(name);
        object.attachTo(&parent);
        return object;
    }
};

TEST_F(FoundationTest, TheNewestManagerWins) {
    const Ref<Manager> older = &Engine::scene().create<Manager>();
    auto& newer = Engine::scene().create<Manager>();
    // The older manager's Ref turns empty as soon as a second one exists, without waiting for a
    // step. The instance is checked after the step, so nothing that happens to the older one by
    // then may clear it.
    EXPECT_FALSE(older);
    step();
    EXPECT_EQ(Manager::instance, &newer);

    newer.destroyNow();
    expectError("UNINITIALIZED ACESSS");
    EXPECT_EQ(Manager::getInstance(), nullptr);
}

TEST_F(FoundationTest, TheKeyedMapKeepsOrderAndNamesBadKeys) {
    NiceDictionary<int> map{{"z", 1}, {"m", 2}, {"a", 3}};
    expectError("Key/ID already exists error: 'z' \n");
    // A second Add under a known key logs an error and keeps the old value, so z stays 1. In
    // contrast, set overwrites or inserts without complaint.
    map.Add("z", 9);
    map.remove("m");
    map.set("a", 4);
    // Since m was removed, it comes back at the end, while a was overwritten in its place: z=1,
    // a=4, m=5. The copy is taken before clear, which shows that it does not depend on the map it
    // came from.
    map.set("m", 5);
    const NiceDictionary<int> copy = map;
    map.clear();
    EXPECT_THAT(copy.values(), testing::ElementsAre(1, 4, 5));

    EXPECT_EQ(copy.find("x"), nullptr);
    expectError("Key/ID Not Found: '(empty key/ID)'");
    EXPECT_THROW(copy[""], NiceKeyNotFoundException);
}

TEST_F(FoundationTest, APooledObjectServesOneUserAtATime) {
    const Ref<Line> first = database.Spawn<Line>("Line");
    const Ref<BaseComponent<Line>> firstPart = &first->part;
    // A raw pointer, because the Refs lapse on Despawn while the object itself lives on in the
    // pool and can still be compared.
    Line* const object = first;
    object->points = 5;
    EXPECT_FALSE(Extensions::IsNull(first));
    database.Despawn(object);
    // Giving the same copy back twice must shelve it once. Otherwise the two Spawn calls further
    // down would hand one object to two users.
    database.Despawn(object);
    EXPECT_TRUE(Extensions::IsNull(first)) << "a pooled copy is no one's any more";
    EXPECT_TRUE(Extensions::IsNull(Ref<Line>()));

    const Ref<Line> second = database.Spawn<Line>("Line");
    EXPECT_EQ(second, object);
    EXPECT_EQ(second->points, 0);
    // The object is in use again, yet the Refs from its first use stay empty, so an old holder
    // cannot reach into the new user's copy.
    EXPECT_FALSE(first || firstPart);
    EXPECT_NE(database.Spawn<Line>("Line"), object);
}

TEST_F(FoundationTest, WhatThePoolHasNoRoomForIsDestroyed) {
    EXPECT_EQ(database.Pool->GetObjectCount("Line"), 1);
    const std::size_t before = Engine::scene().objectCount();
    // The pool has one Line ready, so the other two are made anew. On return the first two fill
    // the room for 2, and the third Line and Plain are doomed.
    const std::array spawned{database.Spawn("Line"), database.Spawn("Line"), database.Spawn("Line"),
                             database.Spawn("Plain")};
    for (const auto& object : spawned) database.Despawn(object);
    // Brings the shelf from two copies down to one, which opens a place that the third copy must
    // not slip into.
    database.PreparePool("Line", 1);
    database.Despawn(spawned[2]);  // doomed already, although there is room again
    step();
    EXPECT_EQ(database.Pool->GetObjectCount("Line"), 1);
    EXPECT_EQ(Engine::scene().objectCount(), before);
}

TEST_F(FoundationTest, TheSetsAreRegisteredOnlyOnce) {
    EXPECT_TRUE(database.isInitalized);
    database.Initialize();
    EXPECT_EQ(database.Pool->GetObjectCount("Line"), 1);
}

TEST_F(FoundationTest, BadTemplateRequestsAreLoggedAndSkipped) {
    expectError("No object with name Ghost in PrefabsDatabase.");
    EXPECT_FALSE(database.Spawn("Ghost"));
    expectError("Trying to add second game object with name Plain to PrefabsDatabase!");
    // The name is taken, so the Line offered under it is refused and the first template stays.
    // That is why the typed Spawn below finds no Line there.
    database.AddToDictionary(PrefabSetItem::of<Line>("Plain"));
    expectError("The template Plain is not a");
    EXPECT_FALSE(database.Spawn<Line>("Plain"));
}

TEST_F(FoundationTest, ActionsReachChildrenAndPartsAsAsked) {
    auto& root = Engine::scene().create<Marked>();
    root.name = "root";
    Marked& near = markedUnder(root, "near");
    markedUnder(near, "deep");
    markedUnder(root, "off").setActive(false);
    // Runs a walk and notes, in visiting order, the name of the scene object that each visited
    // thing belongs to.
    const auto namesOf = [](auto walk) {
        std::vector<std::string> names;
        walk([&](auto& thing) { names.push_back(thing.sceneObject().name); });
        return names;
    };

    std::vector<std::string> children;
    // Without a type the walk covers direct children only, inactive ones included, so "deep" is
    // missing.
    Extensions::PerformActionOnChildren(root.mark,
                                        [&](Engine::SceneObject& child) { children.push_back(child.name); });
    EXPECT_THAT(children, testing::ElementsAre("near", "off"));
    // With a type it begins at the object itself and goes down the whole tree, depth first. The
    // inactive "off" is passed over unless the last argument is true.
    EXPECT_THAT(namesOf([&](auto act) { Extensions::PerformActionOnChildren<Mark>(root, act); }),
                testing::ElementsAre("root", "near", "deep"));
    EXPECT_THAT(namesOf([&](auto act) { Extensions::PerformActionOnChildren<Mark>(root.mark, act, true); }),
                testing::ElementsAre("root", "near", "deep", "off"));
    EXPECT_THAT(namesOf([&](auto act) { Extensions::PerformActionOnComponents<Mark>(near, act); }),
                testing::ElementsAre("near"));

    Mark* cache = nullptr;
    EXPECT_EQ(Extensions::GetReference(near, cache), &near.mark);
    // A filled cache wins over the object asked about: root has a mark of its own, yet near's
    // comes back.
    EXPECT_EQ(Extensions::GetReference(root, cache), &near.mark) << "a part once found is kept";
    Line* none = nullptr;
    EXPECT_EQ(Extensions::GetReference(root, none), nullptr);

    int visits = 0;
    const std::function<void(Marked&)> failing = [&](Marked&) {
        ++visits;
        throw std::runtime_error("mark refused");
    };
    expectError("mark refused");
    Extensions::PerformActionOnComponents<Marked>(near.mark, failing);
    EXPECT_EQ(visits, 1);
    EXPECT_THROW(Extensions::PerformActionOnComponents<Marked>(near, failing), std::runtime_error)
        << "only the walk that starts at a part catches";
}

TEST_F(FoundationTest, ATemplateCanBeReadWithoutSpawningIt) {
    Engine::SceneObject* const prototype = database.GetPrefabTemplate("Line");
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(database.GetPrefabTemplate("Line"), prototype);
    EXPECT_EQ(database.GetPrefabTemplate<Line>("Line"), prototype);
    EXPECT_NE(database.GetPrefabTemplate<BaseComponent<Line>>("Line"), nullptr);
    // Reading makes no copy, and the template stays hidden from scene searches, so code that looks
    // for a Line cannot pick it up by mistake.
    EXPECT_EQ(Engine::scene().find<Line>(), nullptr) << "no one may take the template for a copy";
    EXPECT_EQ(database.Pool->GetObjectCount("Line"), 1);
    EXPECT_NE(database.Spawn<Line>("Line"), prototype);

    expectError("The template Plain has no");
    EXPECT_EQ(database.GetPrefabTemplate<Line>("Plain"), nullptr);
    expectError("No object with name Ghost in PrefabsDatabase.");
    EXPECT_EQ(database.GetPrefabTemplate<Line>("Ghost"), nullptr);
}

TEST_F(FoundationTest, ATemplateIsLabelledWithItsPoolsAmounts) {
    EXPECT_EQ(PrefabSetItem{}.Name(), "EMPTY");
    EXPECT_EQ(PrefabSetItem::of<Line>("Line").Name(), "Line");
    EXPECT_EQ(PrefabSetItem::pooled<Line>("Line", 3, 8).Name(), "Line (Pooled : initial 3, max 8)");
}

TEST_F(FoundationTest, LooseTemplatesAreNeverPooled) {
    // Templates added this way get no pool even when made with pooled amounts: none of the 2
    // initial copies exists, and Despawn dooms the copy instead of shelving it.
    database.AddToDatabase({PrefabSetItem::pooled<Line>("Loose", 2, 2), PrefabSetItem::of<Line>("Other")});
    EXPECT_EQ(database.Pool->GetObjectCount("Loose"), 0);
    const Ref<Line> copy = database.Spawn<Line>("Loose");
    database.Despawn(copy);
    EXPECT_TRUE(copy->isDoomed());
    EXPECT_TRUE(database.Exists("Other"));
}

TEST_F(FoundationTest, AnEffectHangsOnItsObjectUntilGivenBack) {
    auto& holder = Engine::scene().create<Engine::SceneObject>();
    holder.setPosition({3, 4});
    const Ref<BaseEffect> effect = database.Spawn<BaseEffect>("Spark");
    effect->setPosition({9, 9});
    effect->AttachEffect(nullptr);
    EXPECT_EQ(effect->parent(), nullptr);

    // Attaching sets the parent and also moves the effect from (9, 9) to the holder's (3, 4).
    // Detaching gives it back to the pool, which began empty, so a count of 1 proves the return.
    effect->AttachEffect(&holder);
    EXPECT_EQ(effect->parent(), &holder);
    EXPECT_EQ(effect->position(), (Engine::Vec2{3, 4}));
    effect->DetachEffect();
    EXPECT_EQ(database.Pool->GetObjectCount("Spark"), 1);
}

TEST_F(FoundationTest, AMapNameIsLoadedAsAScene) {
    bool built = false;
    Engine::scene().define("Elsewhere", [&] { built = true; });
    GameManager::StartGameOnMap("Elsewhere");
    step();
    EXPECT_TRUE(built);
    EXPECT_EQ(Engine::scene().name(), "Elsewhere");
}

}  // namespace
}  // namespace Tovrane
