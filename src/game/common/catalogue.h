#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace veskora {

class Item;
class Miti;
class Plot;
class Room;
class Door;
class Map;

// One object per id, index = id. Reads past the end answer null, never crash.
template <class T>
class ObjectArray {
public:
    T* at(int id) const { return id >= 0 && size_t(id) < objects_.size() ? objects_[size_t(id)].get() : nullptr; }
    size_t size() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }
    void push(std::unique_ptr<T> obj) { objects_.push_back(std::move(obj)); }
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

private:
    std::vector<std::unique_ptr<T>> objects_;
};

using ItemArray = ObjectArray<Item>;
using MitiArray = ObjectArray<Miti>;
using PlotArray = ObjectArray<Plot>;

// What the running game is made of: the catalogue arrays and the world objects. The
// controller fills it before the catalogue is created and empties it when its game goes;
// every subsystem reaches the same objects through it. Empty outside a game.
struct GameObjects {
    static std::shared_ptr<ItemArray> _item;
    static std::shared_ptr<MitiArray> _miti;
    static std::shared_ptr<PlotArray> _plot;
    static std::shared_ptr<Room> _room;
    static std::shared_ptr<Door> _door;
    static std::shared_ptr<Map> _map;

    static void release();  // the running game's objects go
};

// By id, or null: outside a game, or an id past the end.
Item* item(int id);
Miti* miti(int id);
Plot* plot(int id);
// The running game's world objects, or null outside a game.
Room* gameRoom();
Door* gameDoors();
Map* gameMap();

}  // namespace veskora
