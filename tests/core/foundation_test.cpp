#include "core/foundation/base_component.hpp"
#include "core/foundation/nice_dictionary.hpp"
#include "core/foundation/prefabs_database.hpp"
#include "support/game_test.hpp"

namespace Tovrane {
namespace {

struct Manager : Singleton<Manager> {};

struct Line : Engine::SceneObject {
    void onRecycle() override { points = 0; }

    int points = 0;
    BaseComponent<Line> part{*this};
};

class FoundationTest : public Testing::GameTest {
protected:
    PrefabsDatabase& database = Engine::scene().create<PrefabsDatabase>(std::vector<PrefabsSet>{
        {PrefabSetItem::pooled<Line>("Line", 1, 2), PrefabSetItem::of<Engine::SceneObject>("Plain")}});
};

TEST_F(FoundationTest, TheNewestManagerWins) {
    const Ref<Manager> older = &Engine::scene().create<Manager>();
    auto& newer = Engine::scene().create<Manager>();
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
    map.Add("z", 9);
    map.remove("m");
    map.set("a", 4);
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
    Line* const object = first;
    object->points = 5;
    database.Despawn(object);
    database.Despawn(object);

    const Ref<Line> second = database.Spawn<Line>("Line");
    EXPECT_EQ(second, object);
    EXPECT_EQ(second->points, 0);
    EXPECT_FALSE(first || firstPart);
    EXPECT_NE(database.Spawn<Line>("Line"), object);
}

TEST_F(FoundationTest, WhatThePoolHasNoRoomForIsDestroyed) {
    EXPECT_EQ(database.Pool->GetObjectCount("Line"), 1);
    const std::size_t before = Engine::scene().objectCount();
    const std::array spawned{database.Spawn("Line"), database.Spawn("Line"), database.Spawn("Line"),
                             database.Spawn("Plain")};
    for (const auto& object : spawned) database.Despawn(object);
    database.PreparePool("Line", 1);
    database.Despawn(spawned[2]);  // doomed already, although there is room again
    step();
    EXPECT_EQ(database.Pool->GetObjectCount("Line"), 1);
    EXPECT_EQ(Engine::scene().objectCount(), before);
}

TEST_F(FoundationTest, BadTemplateRequestsAreLoggedAndSkipped) {
    expectError("No object with name Ghost in PrefabsDatabase.");
    EXPECT_FALSE(database.Spawn("Ghost"));
    expectError("Trying to add second game object with name Plain to PrefabsDatabase!");
    database.AddToDictionary(PrefabSetItem::of<Line>("Plain"));
    expectError("The template Plain is not a");
    EXPECT_FALSE(database.Spawn<Line>("Plain"));
}

}  // namespace
}  // namespace Tovrane
